#pragma once
// The dialogs the profile editor asks through: the block dialog of its segment list and the question
// before its stored profile is deleted.
class QWidget;

namespace profile {

class ProfileEditor;

// Installs both on the editor. The block dialog is frmTriangleSegments, made through the window registry
// with `parent` and shown modal; it starts at the end of the editor's current segment. The delete
// question asks Yes or No.
void InstallEditorDialogs(ProfileEditor &editor, QWidget *parent);

} // namespace profile
