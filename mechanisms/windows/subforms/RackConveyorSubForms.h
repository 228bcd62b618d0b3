#pragma once
// The simple part windows of the rack-and-pinion and conveyor windows:
//   frmSlideRack    "Slide / rack information": the slide window with the rack's weight and which part
//                   travels (the rack with the slide, or the motor) (SlideState)
//   frmPartConveyor "Part and conveyor": part and belt weights, belt friction, conveyor efficiency,
//                   elevation and the belt speeds (PartState)
class QWidget;

namespace mechanisms {

QWidget *NewSlideRackWindow(QWidget *parent);
QWidget *NewPartConveyorWindow(QWidget *parent);

} // namespace mechanisms
