#pragma once
// The drawings beside the part editor's and reducer editor's inputs: the part seen from its end and
// from its side, with the dimensions lettered as in the labels (a inside diameter, b outside or pitch
// diameter, c length or thickness, d inside diameter of the core).
#include <QPixmap>
#include <QString>

namespace mechanisms {

inline constexpr int Width = 200;
inline constexpr int Height = 110;

// The picture of that name ("imgLoadCPL", "imgCplRHO", "imgPinion", "imgPinionRho", "imgPinionDirect",
// "imgRoller", "imgRollerDirect"); a null pixmap for any other name.
QPixmap Diagram(const QString &name);

} // namespace mechanisms
