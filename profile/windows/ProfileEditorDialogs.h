#pragma once
// The dialogs the profile editor asks through: the block dialog of its segment list, the question
// before its stored profile is deleted and the one before a save stores a profile as not valid over a valid one.
class QWidget;

namespace profile {

class ProfileEditor;

// Installs both on the editor. The block dialog is frmTriangleSegments, made through the window registry
// with `parent` and shown modal; it starts at the end of the editor's current segment. Both questions ask
// Yes or No.
void InstallEditorDialogs(ProfileEditor &editor, QWidget *parent);

} // namespace profile
