#pragma once
// The one road to the profile editor ("frmTriangleProfile"): the editor is made for one mechanism and told whether
// that mechanism has a profile yet, values it keeps for as long as it is open.
#include <cstdint>

class QWidget;

namespace profile {

class frmTriangleProfile;

// The editor of mechanism `mechId`'s profile over `parent`, loaded but not shown (a report's picture of the
// profile, a road that places it itself); whether the profile is new is read from the stored rows.
frmTriangleProfile *ProfileEditorMake(std::int32_t mechId, QWidget *parent = nullptr);

// The editor of mechanism `mechId`'s profile shown in place of `caller` (ui::ShowInsteadOf), deleted when it goes;
// nullptr when the window registry has no profile editor, or when the mechanism's results are not calculated (the
// user is told either).
QWidget *ProfileEditorOpen(std::int32_t mechId, QWidget *caller);

} // namespace profile
