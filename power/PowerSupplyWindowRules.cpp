/*
 * Turns a drive family code into a window layout, a typed duty cycle into a reading, and the
 * window's results into the texts its report takes. The functions share nothing but the constant
 * family lists, so they can be called in any order. For the report, the text made by
 * ReturnedPowerNote travels through ReportInputs into ReportFormulas, while
 * ReportSelectionCriteria gives a condition whose placeholders the caller has to fill.
 */
#include "power/PowerSupplyWindowRules.h"

#include "common/format/NumberFormat.h"
#include "common/format/StoredFieldRules.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"

namespace power {

namespace {

// Codes are compared whole and with their case: "G" does not match "GW", nor "g" match "G".
const QStringList kCoupledFamilies = {"F", "GW", "G", "W", "X", "NO"};
const QStringList kSeparateFamilies = {"H", "LMYZ", "I", "U", "J", "K"};

// Drive families that power supply sizing leaves out: their axes are sized with their own supplies.
const QStringList kFamiliesNotSized = {"I electric-cylinder drives", "J table and actuator drives", "Step motor drives",
                                       "Gearmotor drives"};

} // namespace

// A code in neither list keeps the FamilyLayout defaults: no notice frame, and several rows may be
// selected. A coupled family differs from that only by showing the frame.
FamilyLayout DriveFamilyLayout(const QString &ampType)
{
    const QString code = ampType.trimmed();
    FamilyLayout layout;
    if (kCoupledFamilies.contains(code)) {
        layout.noteShown = true;
    } else if (kSeparateFamilies.contains(code)) {
        layout.noteShown = true;
        layout.firstNoticeShown = false;
        layout.multipleSelection = false;
        layout.oneRowInstruction = true;
    }
    return layout;
}

bool DriveFamilyOffered(const QString &description, bool domestic)
{
    // The description is compared as a whole text after trimming, so a family whose wording in the
    // table differs from the list is offered.
    return domestic && !kFamiliesNotSized.contains(description.trimmed());
}

QString FamilyGNotice(int selectedRows)
{
    if (selectedRows > 1)
        return QStringLiteral("Requires interconnections of D.C. bus power supplies.");
    return QStringLiteral("Multiple servo amplifiers can be coupled via the DC link and thus share the combined "
                          "balast power.");
}

format::reading::Reading DutyCycleReading(const QString &text)
{
    // Taking the rule of the stored field keeps the box and the Projects table on one range; a
    // change of that rule reaches both.
    return format::reading::Read(
        text, format::reading::StoredFieldRule(QStringLiteral("Projects"), QStringLiteral("sngDutyCycle")).value());
}

bool DutyCycleAccepted(const QString &text) { return DutyCycleReading(text).IsNumber(); }

QStringList ReportFormulas(const ReportInputs &in)
{
    // The duty cycle is part of the text only under simultaneous deceleration; by profile the
    // caption stands alone.
    const QString regenBy = in.simultaneousPeak ? in.simultaneousCaption + QStringLiteral("   ") + in.dutyCycleText +
                                                      texts::LoadLanguageString(2649)
                                                : in.profileCaption;
    // The names on the left are what the report knows and differ in places from the inputs: the
    // second address lines go out as PreparedByCity and PreparedForCity.
    return {
        QStringLiteral("BusPowerBy=") + in.busPowerByCaption,
        QStringLiteral("RegenBy=") + regenBy,
        QStringLiteral("BusWatts=") + in.busWatts,
        QStringLiteral("VAWatts=") + in.vaWatts,
        QStringLiteral("RegenWatts=") + in.regenWatts,
        QStringLiteral("MaxResistance=") + in.maxResistance,
        QStringLiteral("RegenWattsPeak=") + in.regenWattsPeak,
        QStringLiteral("Axes=") + in.axes,
        QStringLiteral("ProjectName=") + in.projectName,
        QStringLiteral("PreparedByName=") + in.preparedByName,
        QStringLiteral("PreparedByCompany=") + in.preparedByCompany,
        QStringLiteral("PreparedByAddress=") + in.preparedByAddress1,
        QStringLiteral("PreparedByCity=") + in.preparedByAddress2,
        QStringLiteral("PreparedByPhone=") + in.preparedByPhone,
        QStringLiteral("PreparedForName=") + in.preparedForName,
        QStringLiteral("PreparedForCompany=") + in.preparedForCompany,
        QStringLiteral("PreparedForAddress=") + in.preparedForAddress,
        QStringLiteral("PreparedForCity=") + in.preparedForAddress2,
        QStringLiteral("PreparedForPhone=") + in.preparedForPhone,
        // The template prints each mechanism's fraction of rated power times this, as a percentage.
        QStringLiteral("Percent=100"),
        QStringLiteral("ReturnedPower=") + in.returnedPowerNote,
    };
}

QString ReturnedPowerNote(const QStringList &mechanismNames)
{
    if (mechanismNames.isEmpty())
        return {};
    // The names are joined first and put in by a single arg call, so a "%1" inside a mechanism's
    // name is not replaced in turn.
    return texts::LoadLanguageString(3986).arg(texts::Isolated(mechanismNames).join(QStringLiteral(", ")));
}

QString ReportSelectionCriteria(std::size_t count)
{
    // A count of 0 gives an empty text, which is no condition at all rather than one that matches
    // nothing.
    QStringList conditions;
    for (std::size_t i = 0; i < count; ++i)
        conditions << QStringLiteral("Leadscrews.Mechid = ?");
    return conditions.join(QStringLiteral(" OR "));
}

} // namespace power
