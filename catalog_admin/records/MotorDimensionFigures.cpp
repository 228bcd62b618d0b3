#include "catalog_admin/records/MotorDimensionFigures.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "common/binding/FieldText.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "catalog_admin/records/FrameOutlines.h"

#include <QPixmap>

namespace catalog_admin {
namespace {

constexpr int kDigits = 4;

QString Element(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}

// A row's caption control: "Label1" is an element of a control array.
QString CaptionName(int row)
{
    return row == 1 ? Element(MotorDimensionCaptionNames[row], 1)
                    : QString::fromLatin1(MotorDimensionCaptionNames[row]);
}

// The user's default unit of the type, else the stored unit in its display form.
QString ShownUnits(const QString &unitType, const QString &stored)
{
    const QString chosen = units::DisplayUnits(units::StandardizedUnits(units::UnitCodePad(
                                                   settings::GetSetting(units::DefaultUnitsSection(), unitType))))
                               .trimmed();
    return chosen.isEmpty() ? units::DisplayUnits(units::StandardizedUnits(stored)) : chosen;
}

QString CaptionOf(const Caption &caption)
{
    return caption.text ? texts::LoadLanguageString(caption.text) : caption.fixed;
}

// The frame list's entry for the stored code (the list matches it without regard to case), if any.
const FrameOutline *OutlineOf(const dao::Value &code)
{
    const QString stored = dao::ValueOr(code, QString()).toString();
    if (stored.trimmed().isEmpty())
        return nullptr;
    for (const FrameOutline &outline : FrameOutlines(FrameFamily::Motor))
        if (outline.code.compare(stored, Qt::CaseInsensitive) == 0)
            return &outline;
    return nullptr;
}

} // namespace

MotorDimensionFigures::MotorDimensionFigures(const MotorDimensionChoices &choices) : choices_(choices)
{
    const dao::Recordset &motor = *Databases().tblMotors;
    const auto part = [&](const char *field) {
        return binding::ValueText(motor.Get(QString::fromLatin1(field)), QString(), QString());
    };
    const MotorDimensionParts parts{part("sngLem"),       part("sngBrakeLenAdd"),   part("sngSinEncLenAdd"),
                                    part("sngDis"),       part("sngSinEncBoreAdd"), part("sngMWeight"),
                                    part("sngBrakeWtAdd")};
    const dao::Value stored[DimensionRows] = {motor.Get(QStringLiteral("sngDIm")), MotorLength(parts, choices),
                                              ShaftDiameter(parts, choices), motor.Get(QStringLiteral("sngLes")),
                                              MotorWeight(parts, choices)};
    for (int row = 0; row < DimensionRows; ++row) {
        const bool mass = row == 4;
        const QString storedUnits = mass ? QStringLiteral("kg(m)") : QStringLiteral("mm");
        const QString units = ShownUnits(mass ? QStringLiteral("Mass") : QStringLiteral("Linear Displacement"),
                                         storedUnits);
        texts_.insert(CaptionName(row), texts::LoadLanguageString(MotorDimensionCaptionTexts[row]));
        texts_.insert(Element("txtMotorSizes", row),
                      format::SigDigsFormat(units::ValueConvert(stored[row], storedUnits, units), kDigits));
        texts_.insert(Element("cmbUnits", row), units);
    }
    const FrameOutline *outline = OutlineOf(motor.Get(QStringLiteral("strMFrameType")));
    if (!outline)
        return;
    const Drawing &drawing = outline->drawing;
    outline_ = QPixmap(drawing.number ? QStringLiteral(":/pictures/%1.png").arg(drawing.number)
                                      : QStringLiteral(":/pictures/%1.png").arg(drawing.name))
                   .toImage();
    for (int row = 0; row < DimensionRows; ++row) {
        const auto at = static_cast<std::size_t>(row);
        if (outline->captions[at])
            texts_.insert(CaptionName(row), CaptionOf(*outline->captions[at]));
        if (outline->shown[at] && !*outline->shown[at]) {
            for (const QString &name : {CaptionName(row), Element("txtMotorSizes", row), Element("cmbUnits", row)})
                hidden_.insert(name);
        }
    }
}

QVariant MotorDimensionFigures::Property(const char *name) const
{
    const QByteArray property(name);
    if (property == "BrakeSelected")
        return choices_.brake;
    if (property == "SinEncSelected")
        return choices_.sineEncoder;
    if (property == "ShaftSealSelected")
        return choices_.shaftSeal;
    return QVariant();
}

QString MotorDimensionFigures::Text(const QString &control) const
{
    const auto found = texts_.constFind(control);
    if (found == texts_.constEnd())
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("The motor dimensions have no figure %1.").arg(control));
    return *found;
}

bool MotorDimensionFigures::Shown(const QString &control) const
{
    Text(control);
    return !hidden_.contains(control);
}

QImage MotorDimensionFigures::Picture(const QString &control) const
{
    if (control != QLatin1String("imgMotorType"))
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("The motor dimensions have no picture %1.").arg(control));
    return outline_;
}

} // namespace catalog_admin
