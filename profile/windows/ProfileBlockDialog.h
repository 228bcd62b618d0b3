#pragma once
// The block dialog of the profile editor's segment list.
class ProfileEditor;
class QWidget;

// Installs on the editor the block dialog frmTriangleSegments, made through the window registry with
// `parent` and shown modal; it starts at the end of the editor's current segment.
void InstallBlockDialog(ProfileEditor &editor, QWidget *parent);
