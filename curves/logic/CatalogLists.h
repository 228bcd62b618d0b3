#pragma once
// The catalog lists of the curve builder, the curve export and the system pickers: system types of a kind
// in display order, the systems of a type by name, the plain systems built on a motor and drive, and the
// language piece of a multilingual name. Each list reads a recordset of its own, so the shared recordsets
// keep their positions.
#include <QString>

#include <cstdint>
#include <vector>

namespace curves {

struct ListEntry {
    QString text;
    std::int32_t id = -1;
    bool operator==(const ListEntry &) const = default;
};

// The piece of a name for a language: the text after the marker "(<offset>)" up to the next "(", or the
// whole name when it has no such marker. "(0)Cylinder(20000)Zylinder" gives "Zylinder" for 20000.
QString LanguagePiece(const QString &name, std::int32_t languageOffset);

// Product families of the curve export and the secondary picker.
enum class Family { Servo = 1, Step = 2, Actuators = 3, Slides = 4 };

// The system types of a family, language pieces, in display order: actuators are the types flagged as
// actuator types, slides those flagged as slide types, servo the types with neither flag (a type flagged
// both ways is listed for actuators and for slides); step every step system type. A Null flag is no.
std::vector<ListEntry> FamilySystemTypes(Family family, std::int32_t languageOffset);

// The system types of a curve-builder generating type ("ACTUATOR", "RODLESS", "SLIDES"): those with its
// flag set. Any other generating type lists none.
std::vector<ListEntry> GeneratingSystemTypes(const QString &generatingType, std::int32_t languageOffset);

// Whether the catalog's (or the step catalog's) system-type table has any row.
bool SystemTypesExist(bool stepTypes);

// The systems of a type ordered by name without regard to case, names as stored.
std::vector<ListEntry> SystemsOfType(std::int32_t systemTypeId, bool stepSystems);

// The plain systems (a type that is neither actuator, slide nor rodless; a missing type or a Null flag
// drops the system) with this motor and drive, ordered by name.
std::vector<ListEntry> MatchingSystems(std::int32_t motorId, std::int32_t ampId);

// The export file of a system: the program folder, "Curves/", the name with every blank made "_" and
// every "/" taken out, ".bmp".
QString ExportFileName(const QString &programFolder, const QString &systemName);

} // namespace curves
