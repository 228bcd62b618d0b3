#pragma once
// The simple part windows that several mechanism windows share, each made from SimplePartWindow:
//   frmLeadScrewScrew  "Screw parameters": diameter, length, lead, nut preload, efficiency (ScrewState)
//   frmLeadScrewSlide  "Leadscrew slide information": weights, elevation, counterbalance, gib force,
//                      speeds, friction coefficient (SlideState)
//   frmLeadScrewPart   "Part information": the part or tooling weight (PartState)
//   frmLeadScrewForces "Forces": thrust force and continuous force (ForcesState)
class QWidget;
namespace mechanisms {
class SimplePartWindow;
}

namespace mechanisms {

QWidget *NewScrewWindow(QWidget *parent);
QWidget *NewSlideWindow(QWidget *parent);
QWidget *NewPartWindow(QWidget *parent);
QWidget *NewForcesWindow(QWidget *parent);

// The fixed note under the values of an elevated mechanism's window.
void ElevationNoteAdd(SimplePartWindow *window);

} // namespace mechanisms
