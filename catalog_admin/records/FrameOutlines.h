#pragma once
// The outline drawings of catalog products by frame code, and what each code sets in its dimension
// window: the captions of the dimension rows, which of the lower rows are shown, and the window title.
// Codes compare exactly (case counts). A drawing is a numbered picture or a named one.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dao {
class Recordset;
}

namespace catalog_admin {

// A caption: a string-table text (in the user's language) or a fixed English text.
struct Caption {
    std::int32_t text = 0;
    QString fixed;
};
QString CaptionText(const Caption &caption);

// The drawing of a frame: picture `number`, or the picture called `name` when the number is 0.
struct Drawing {
    int number = 0;
    QString name;
    bool IsNone() const { return number == 0 && name.isEmpty(); }
};

inline constexpr int DimensionRows = 5;

struct FrameOutline {
    QString code;
    Drawing drawing;
    std::array<std::optional<Caption>, DimensionRows> captions; // a row without one keeps its caption
    std::array<std::optional<bool>, DimensionRows> shown;       // a row without one keeps its visibility
    std::optional<Caption> title;
};

// The frames of each dimension window, in the order of its frame list.
enum class FrameFamily { Motor, StepMotor, PrecisionTable, ElectricCylinder, RodlessPositioner };
const std::vector<FrameOutline> &FrameOutlines(FrameFamily family);
QStringList FrameCodes(FrameFamily family);
// The outline of a code, or none for a code the family does not know.
const FrameOutline *FindFrame(FrameFamily family, const QString &code);

// The outline picture of a drive's frame letter; none for a letter without one.
std::optional<int> ServoDriveFramePicture(const QString &letter);
std::optional<int> StepDriveFramePicture(const QString &letter);
// The frame letters of the drive windows' lists.
QStringList ServoDriveFrameLetters();
QStringList StepDriveFrameLetters();

// The description of a drive frame letter: AmpTypeDesc of the last AmpTypes row, in the recordset's
// index order, whose AmpType holds the letter (case counts); "Missing" when none does or its
// description is empty. The recordset is left after its last row.
QString DriveFrameDescription(dao::Recordset &ampTypes, const QString &letter);

} // namespace catalog_admin
