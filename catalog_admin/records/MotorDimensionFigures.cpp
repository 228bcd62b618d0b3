/*
 * Works out the texts, picture and hidden rows of the motor dimension window from one motor row
 * and the chosen options, all inside the constructor. The option-dependent totals come first, then
 * the five rows get their captions, values and units, and last the frame's outline overrides
 * captions and hides rows. That order matters, because the outline only replaces what the general
 * pass has already written.
 */
#include "catalog_admin/records/MotorDimensionFigures.h"

#include "common/binding/FieldText.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "catalog_lookups/MotorRow.h"
#include "catalog_admin/records/FrameOutlines.h"

#include <QPixmap>

namespace catalog_admin {
namespace {

// Row 1's caption is element 1 of a control array, "Label1(1)"; the other captions are single
// controls, for which the index is -1.
QString DimensionCaption(int row) { return ControlName(MotorDimensionCaptionNames[row], row == 1 ? 1 : -1); }

// The frame list's entry for the stored code (the list matches it without regard to case), if any.
const FrameOutline *OutlineOf(const dao::Value &code)
{
    const QString stored = dao::ValueOr(code, QString()).toString();
    // A null code reads as an empty text, so null, empty and blank codes all mean no frame. The
    // comparison below uses the untrimmed text, so a code stored with surrounding spaces matches
    // only an entry that has them too.
    if (stored.trimmed().isEmpty())
        return nullptr;
    for (const FrameOutline &outline : FrameOutlines(FrameFamily::Motor))
        if (outline.code.compare(stored, Qt::CaseInsensitive) == 0)
            return &outline;
    return nullptr;
}

} // namespace

MotorDimensionFigures::MotorDimensionFigures(const catalog_lookups::MotorRow &motor,
                                             const MotorDimensionChoices &choices)
    : WindowFigures(QStringLiteral("frmMotorDimensions"))
{
    SetProperty("BrakeSelected", choices.brake);
    SetProperty("SinEncSelected", choices.sineEncoder);
    SetProperty("ShaftSealSelected", choices.shaftSeal);
    const auto part = [&](const char *field) {
        return binding::ValueText(motor.Get(QString::fromLatin1(field)), QString(), QString());
    };
    const MotorDimensionParts parts{part("sngLem"),       part("sngBrakeLenAdd"),   part("sngSinEncLenAdd"),
                                    part("sngDis"),       part("sngSinEncBoreAdd"), part("sngMWeight"),
                                    part("sngBrakeWtAdd")};
    // Totals and fields complement each other by row: rows 1, 2 and 4 are computed from the
    // options, rows 0 and 3 are read from a field. A row moved from one array to the other must
    // change in both, or it would look up a null field name.
    const std::optional<float> totals[DimensionRows] = {std::nullopt, MotorLength(parts, choices),
                                                        ShaftDiameter(parts, choices), std::nullopt,
                                                        MotorWeight(parts, choices)};
    const char *fields[DimensionRows] = {"sngDIm", nullptr, nullptr, "sngLes", nullptr};
    const QString digits = QString::number(MotorDimensionDigits);
    for (int row = 0; row < DimensionRows; ++row) {
        const bool mass = row == 4;
        const QString storedUnits = mass ? QStringLiteral("kg(m)") : QStringLiteral("mm");
        const QString units = LoadedUnits(mass ? QStringLiteral("Mass") : QStringLiteral("Linear Displacement"),
                                          storedUnits);
        SetText(DimensionCaption(row), texts::LoadLanguageString(MotorDimensionCaptionTexts[row]));
        SetText(ControlName("txtMotorSizes", row),
                totals[row] ? TotalText(*totals[row], storedUnits, units, digits)
                            : binding::ValueText(
                                  units::ValueConvert(motor.Get(QString::fromLatin1(fields[row])), storedUnits, units),
                                  digits, QString()));
        SetText(ControlName("cmbUnits", row), units);
    }
    const FrameOutline *outline = OutlineOf(motor.Get(QStringLiteral("strMFrameType")));
    // Without an outline the captions written above stay and no row is hidden.
    if (!outline) {
        SetPicture(QStringLiteral("imgMotorType"), QImage());
        return;
    }
    const Drawing &drawing = outline->drawing;
    const QString picture = drawing.number ? QString::number(drawing.number) : drawing.name;
    // Picture number 12 gives ":/pictures/12.png"; number 0 uses the name instead. QPixmap needs a
    // running QGuiApplication, so this constructor needs one as well.
    SetPicture(QStringLiteral("imgMotorType"), QPixmap(QStringLiteral(":/pictures/%1.png").arg(picture)).toImage());
    for (int row = 0; row < DimensionRows; ++row) {
        const auto at = static_cast<std::size_t>(row);
        if (const auto &caption = outline->captions[at])
            SetText(DimensionCaption(row), CaptionText(*caption));
        // Only an explicit false hides a row, together with its caption, value and units. An unset
        // entry and true both leave the row alone.
        if (outline->shown[at] && !*outline->shown[at]) {
            for (const QString &name :
                 {DimensionCaption(row), ControlName("txtMotorSizes", row), ControlName("cmbUnits", row)})
                Hide(name);
        }
    }
}

} // namespace catalog_admin
