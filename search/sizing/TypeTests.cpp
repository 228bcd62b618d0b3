/*
 * Reads catalog rows into TypeRow values and decides from those values alone whether a type passes
 * the chosen filters. Both row readers take the shared columns through ReadCommon and then add
 * their own table's columns; the fields they don't set keep the defaults of TypeRow. The matching
 * functions reject at the first filter that fails. The order of the flags in the feedback,
 * frameSize and driveMode arrays is a contract between the readers and the tests, which index them
 * by feedback code or by position in a list of choices.
 */
#include "search/sizing/TypeTests.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

namespace search {

namespace {

// Null is tested before the conversion, so an unset yes/no column counts as no and ToBool never
// sees it.
bool Flag(const dao::Recordset &row, const char *column)
{
    const dao::Value v = row.Get(QLatin1String(column));
    return !dao::IsNull(v) && dao::ToBool(v);
}

void ReadCommon(const dao::Recordset &row, TypeRow &type)
{
    type.id = dao::ToLong(row.Get(QStringLiteral("SystemTypeID")));
    const dao::Value name = row.Get(QStringLiteral("SystemType"));
    type.name = dao::ToText(name); // Null raises "Invalid use of Null"
    // Kept as the raw value because the tests treat Null differently: VoltageMatches accepts it,
    // the step test reads it as an empty text.
    type.voltage = row.Get(QStringLiteral("Voltage"));
    type.push = Flag(row, "logPush");
    type.active = Flag(row, "logActive");
    type.legacy = Flag(row, "logLegacy");
    type.obsolete = Flag(row, "logObsolete");
    type.qtv = Flag(row, "logQTV");
}

} // namespace

TypeRow ReadSystemTypeRow(const dao::Recordset &row)
{
    TypeRow type;
    ReadCommon(row, type);
    const dao::Value motorType = row.Get(QStringLiteral("MotorType"));
    // Unlike the type name, a missing motor type is no error, so Null is caught before ToText
    // could raise.
    type.motorType = dao::IsNull(motorType) ? QString() : dao::ToText(motorType);
    type.adProduct = Flag(row, "logADProduct");
    type.actuator = Flag(row, "logActuatorSystem");
    type.slide = Flag(row, "logSlideSystem");
    type.rodless = Flag(row, "logRodlessSystem");
    type.qtw = Flag(row, "logQTW");
    type.brake = Flag(row, "logBrake");
    type.shaftSeal = Flag(row, "logShaftSeal");
    // The position is the feedback code: code 3 reads logSinEnc. The leading false fills slot 0,
    // so the codes need no shifting.
    type.feedback = {false,
                     Flag(row, "logResolver"),
                     Flag(row, "logIncEnc"),
                     Flag(row, "logSinEnc"),
                     Flag(row, "logTFX"),
                     Flag(row, "logBiSS")};
    return type;
}

TypeRow ReadStepSystemTypeRow(const dao::Recordset &row)
{
    TypeRow type;
    ReadCommon(row, type);
    // Same order as the frames list in StepSystemMatchesFilter; reordering one without the other
    // would test the wrong size.
    type.frameSize = {Flag(row, "logSize17"), Flag(row, "logSize23"), Flag(row, "logSize34"), Flag(row, "logSize42")};
    // Same order as the modes list in StepSystemMatchesFilter.
    type.driveMode = {Flag(row, "logStepDir"), Flag(row, "logOSC"), Flag(row, "logIndexer"), Flag(row, "logProgram")};
    return type;
}

bool VoltageMatches(const QString &choice, const QVariant &voltage)
{
    if (dao::IsNull(voltage))
        return true;
    const QString text = voltage.toString();
    // The slash is looked for first. With "115/230" it stands at 3, so the parts are "115" and
    // "230", and a voltage text "230" passes through the second part.
    const int slash = choice.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        return text.contains(choice.left(slash)) || text.contains(choice.mid(slash + 1));
    const int orAt = choice.indexOf(QLatin1String(" or"));
    if (orAt >= 0)
        return text.contains(choice.left(orAt)) || text.contains(choice.mid(orAt + 1));
    return text.contains(choice);
}

namespace {

// Codes 1 to 5 test their device's column; any other code fails.
bool OffersFeedback(const TypeRow &type, int code)
{
    // The range check comes before the index, which keeps a stray code from reading outside the
    // six slots.
    return code >= 1 && code <= 5 && type.feedback[static_cast<std::size_t>(code)];
}

} // namespace

bool SystemMatchesFilter(const SearchFilters &f, const FamilyState &family, const TypeRow &type)
{
    // For this family the brake filter alone counts: a type fails only when the filter is on and
    // the type has no brake. Voltage, shaft seal and feedback choices are not looked at.
    if (family.TypeToDisplay == AerospaceDefence)
        return !(f.ADBrakeFilter && !type.brake);
    // Linear mode bypasses the filters below. The family test above comes first, so its brake
    // filter holds in linear mode too.
    if (family.LinearMode)
        return true;
    if (f.VoltageFilterActive && f.VoltagesToShow != AllEntry && !VoltageMatches(f.VoltagesToShow, type.voltage))
        return false;
    if (f.BrakeFilterActive && !type.brake)
        return false;
    if (f.ShaftSealFilterActive && !type.shaftSeal)
        return false;
    // Code 0 means no particular device is chosen. It has to be excluded here, because
    // OffersFeedback fails for 0 and the list would lose its types.
    if (f.FeedbackFilterActive && f.SelectedFeedbackFilter != 0 && !OffersFeedback(type, f.SelectedFeedbackFilter))
        return false;
    return true;
}

bool GearmotorMatchesFilter(const SearchFilters &f, const TypeRow &type)
{
    if (f.GearmotorVoltageFilterActive && f.GearmotorVoltagesToShow != AllEntry &&
        !VoltageMatches(f.GearmotorVoltagesToShow, type.voltage))
        return false;
    if (f.GearmotorBrakeFilter && !type.brake)
        return false;
    // Returns the result directly, so a further gearmotor test has to stand above this one.
    if (f.GearmotorFeedbackFilterActive && f.GearmotorFeedbackFilter != 0)
        return OffersFeedback(type, f.GearmotorFeedbackFilter);
    return true;
}

bool StepSystemMatchesFilter(const SearchFilters &f, const TypeRow &type)
{
    // Stricter than VoltageMatches: the choice is searched for as a whole, without splitting at a
    // slash, and a Null voltage becomes an empty text that contains no non-empty choice.
    if (f.StepVoltageFilterActive && f.StepVoltagesToShow != AllEntry) {
        const QString voltage = dao::IsNull(type.voltage) ? QString() : type.voltage.toString();
        if (!voltage.contains(f.StepVoltagesToShow))
            return false;
    }
    if (f.NemaFilterActive) {
        static const QStringList frames = {QStringLiteral("SIZE 17"), QStringLiteral("SIZE 23"),
                                           QStringLiteral("SIZE 34"), QStringLiteral("SIZE 42")};
        // Upper-casing makes the comparison ignore case: "Size 34" gives index 2, the logSize34
        // flag. A choice not in the list gives -1 and filters nothing.
        const int i = frames.indexOf(f.NEMAFrameToShow.toUpper());
        if (i >= 0 && !type.frameSize[static_cast<std::size_t>(i)])
            return false;
    }
    if (f.DriveModeFilterActive) {
        static const QStringList modes = {QStringLiteral("STEP AND DIRECTION"), QStringLiteral("OSCILLATOR DRIVE"),
                                          QStringLiteral("PIVOT RELAY INDEXING"), QStringLiteral("FULLY PROGRAMMABLE")};
        const int i = modes.indexOf(f.DriveModesToShow.toUpper());
        // An unknown mode falls through to true, as an unknown frame size does above.
        if (i >= 0)
            return type.driveMode[static_cast<std::size_t>(i)];
    }
    return true;
}

} // namespace search
