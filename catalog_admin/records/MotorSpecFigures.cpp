/*
 * Builds the figures of the motor specification window from one motor row, as they stand after
 * loading and before the user picks any option. The constructor first shows the table-driven rows,
 * then sets the headings that depend on the motor's kind and load rules. After that it runs a
 * temporary MotorOptions through the loading steps, publishes its state as properties, and
 * overwrites the inertia and weight values with the totals. The totals read units back from the
 * rows already shown, so they must come last.
 */
#include "catalog_admin/records/MotorSpecFigures.h"

#include "common/binding/FieldText.h"
#include "common/texts/LanguageStrings.h"
#include "catalog_lookups/MotorRow.h"
#include "catalog_admin/records/MotorOptions.h"
#include "catalog_admin/records/MotorSpecRows.h"

#include <QStringList>

namespace catalog_admin {
namespace {

// A null field counts as 0, and so as not given.
bool NonZero(const dao::Value &value) { return dao::ToSingle(dao::ValueOr(value, 0.0f)) != 0.0f; }

// The kind list's entry for the stored kind (matched without regard to case), or none.
QString KindOf(const dao::Value &stored)
{
    const QString text = dao::ValueOr(stored, QString()).toString();
    if (text.trimmed().isEmpty())
        return QString();
    // Returns the list's own spelling, so a stored "gearmotor" becomes "Gearmotor" and the exact
    // comparisons further down work. An unlisted kind becomes an empty text and gets the general
    // headings.
    for (const char *kind : {"Brushless Servo", "DC Servo", "Stepper", "Linear", "Spindle", "Gearmotor"})
        if (text.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(kind);
    return QString();
}

} // namespace

MotorLoadRules MotorLoadRulesOf(const std::function<dao::Value(const QString &field)> &field)
{
    const auto given = [&](const char *name) { return NonZero(field(QString::fromLatin1(name))); };
    MotorLoadRules rules;
    rules.deratingsActive = given("sngBrakeDerate100C") || given("sngEncodDerate100C") ||
                            given("sngBrakeEncodDerate100C");
    // The torque decides whether the row is present, not the temperature. With sngTcAltTemp 3.2
    // and sngAltTemp 62.5 the rise is 62; with a torque of 0 or null the temperature is not read
    // at all.
    if (given("sngTcAltTemp")) {
        rules.altTempPresent = true;
        rules.altTemp = AltTempRise(dao::ToSingle(dao::ValueOr(field(QStringLiteral("sngAltTemp")), 0.0f)));
    }
    return rules;
}

std::optional<std::int32_t> CommutationHeadingText(const QString &kind)
{
    if (kind == QLatin1String("Brushless Servo") || kind == QLatin1String("Gearmotor"))
        return 2516;
    if (kind == QLatin1String("DC Servo"))
        return 2517;
    // Steppers, linear and spindle motors and unknown kinds have no text of their own; the
    // constructor then writes "Commutation".
    return std::nullopt;
}

QString MotorInertiaCaption(bool gearmotor)
{
    return gearmotor ? QStringLiteral("Gearmotor inertia:") : texts::LoadLanguageString(2260);
}

QString MotorWeightCaption(bool gearmotor)
{
    return gearmotor ? QStringLiteral("Gearmotor weight:") : texts::LoadLanguageString(2249);
}

MotorSpecFigures::MotorSpecFigures(const catalog_lookups::MotorRow &motor)
    : WindowFigures(QStringLiteral("frmMotorSpecs"))
{
    const auto field = [&motor](const QString &name) { return motor.Get(name); };
    const auto text = [&motor](const char *name) {
        return binding::ValueText(motor.Get(QString::fromLatin1(name)), QString(), QString());
    };
    const auto showRow = [&](const RecordRow &row) { ShowRow(row, field); };
    SetText(QStringLiteral("txtMName"), text("strMName"));
    for (const RecordRow &row : MotorTopRows)
        showRow(row);
    for (const MotorElectricalRow &row : MotorElectricalRows) {
        showRow(row.main);
        // One electrical row carries two figures. The second is put together here from the
        // six-step members by position, so a change to the field order of RecordRow must be
        // followed in this list.
        showRow({nullptr, -1, 0, nullptr, row.sixBox, -1, row.sixTag, row.sixUnitsName, row.sixUnitsIndex,
                 row.sixUnitsText, nullptr, row.sixUnitsTag});
    }
    for (const RecordRow &row : MotorLowerRows)
        showRow(row);
    for (const RecordRow &row : MotorDeratingRows)
        showRow(row);
    showRow(MotorAltTempRow);
    SetText(QStringLiteral("frm6Step"), texts::LoadLanguageString(2227));

    // The kind's layout.
    const QString kind = KindOf(motor.Get(QStringLiteral("strMType")));
    const bool gearmotor = kind == QLatin1String("Gearmotor");
    const std::optional<std::int32_t> commutation = CommutationHeadingText(kind);
    SetText(QStringLiteral("frmSinusoidal"),
            commutation ? texts::LoadLanguageString(*commutation) : QStringLiteral("Commutation"));
    SetText(QStringLiteral("Label1(18)"), MotorInertiaCaption(gearmotor));
    SetText(QStringLiteral("Label1(34)"), MotorWeightCaption(gearmotor));

    const MotorLoadRules rules = MotorLoadRulesOf(field);
    SetProperty("DeratingsActive", rules.deratingsActive);
    SetProperty("AltTempPresent", rules.altTempPresent);
    SetProperty("AltTemp", rules.altTemp);
    // The properties above are set in either case, but the caption is written only when there is
    // an alternate-temperature torque.
    if (rules.altTempPresent)
        SetText(QStringLiteral("lblAltTemp"), AltTempCaption(rules.altTemp));

    // The options as loading leaves them, and the totals they give.
    const auto offered = [&](const char *name) {
        const dao::Value value = motor.Get(QString::fromLatin1(name));
        // Null is tested first and means not offered, so ValueChecks never gets a null.
        return !dao::IsNull(value) && binding::ValueChecks(value);
    };
    MotorOptions options;
    options.SetBrakeAvailable(offered("logBrake"));
    options.SetShaftSealAvailable(offered("logShaftSeal"));
    options.SetIncEncAvailable(offered("logIncEnc"));
    options.SetSinEncAvailable(offered("logSinEnc"));
    options.SetResolverAvailable(offered("logResolver"));
    options.SetFeedbackCode(text("strFBRank"));
    options.ClearSelections();
    options.SetFeedbackCode(text("strFBRank"));
    // This picks the device without switching feedback on, so FeedbackSelected stays false while a
    // device flag can be true. With the code "DXO", ResolverSelected is true and the resolver's
    // inertia counts in the total.
    options.ChooseStandardDevice();
    SetProperty("BrakeSelected", options.BrakeSelected());
    SetProperty("ShaftSealSelected", options.ShaftSealSelected());
    SetProperty("FeedbackSelected", options.FeedbackSelected());
    SetProperty("ResolverSelected", options.ResolverSelected());
    SetProperty("SinEncSelected", options.SinEncSelected());
    SetProperty("IncEncSelected", options.IncEncSelected());
    SetProperty("TFXSelected", options.TFXSelected());
    SetProperty("BissSinEncSelected", options.BissSinEncSelected());
    // The values go through their text form and back, as the hidden labels would hold them, so an
    // empty field adds 0. The brake values have no effect here, because no brake is selected after
    // loading.
    const MotorComponents parts{ComponentValue(text("sngJm")), ComponentValue(text("sngBrakeJ")),
                                ComponentValue(text("sngResJ")), ComponentValue(text("sngMWeight")),
                                ComponentValue(text("sngBrakeWtAdd"))};
    SetProperty("TotalMotorJ", options.TotalJ(parts));
    SetProperty("TotalMotorWeight", options.TotalWeight(parts));
    for (const RecordRow &row : MotorLowerRows) {
        const bool inertia = row.valueIndex == 1, weight = row.valueIndex == 2;
        // The index identifies inertia (1) and weight (2) only within the txtValue array, so the
        // control name has to match too.
        if (QLatin1String(row.valueName) != QLatin1String("txtValue") || (!inertia && !weight))
            continue;
        // Replaces the motor's own value, shown earlier by ShowRow, with the total. With sngJm
        // 0.002 and a standard resolver of 0.0001 the row shows 0.0021 in the stored unit, before
        // conversion to the unit the row displays.
        SetText(ControlName(row.valueName, row.valueIndex),
                TotalText(inertia ? options.TotalJ(parts) : options.TotalWeight(parts),
                          RowTag(row.valueTag, "StoredUnits"), Text(ControlName(row.unitsName, row.unitsIndex)),
                          RowTag(row.valueTag, "Digits")));
    }
}

} // namespace catalog_admin
