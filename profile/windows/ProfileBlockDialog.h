#pragma once
// The block dialog of the profile editor's segment list.
class QWidget;

namespace profile {

class ProfileEditor;

// Installs on the editor the block dialog frmTriangleSegments, made through the window registry with
// `parent` and shown modal; it starts at the end of the editor's current segment.
void InstallBlockDialog(ProfileEditor &editor, QWidget *parent);

} // namespace profile
