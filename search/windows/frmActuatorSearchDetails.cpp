/*
 * Shows the sizing figures of one actuator system for the current mechanism. The constructor lays
 * out the labels, and Compute produces their values together with flags that Shown turns into
 * visible or hidden label groups. The holding-brake assumption is read from the sizing session
 * both for the figures and for the message that Activated writes.
 */
#include "search/windows/frmActuatorSearchDetails.h"

#include "common/texts/LanguageStrings.h"
#include "search/sizing/SizingSession.h"

#include <QLabel>

namespace search {

using texts::LoadLanguageString;

frmActuatorSearchDetails::frmActuatorSearchDetails(QWidget *parent)
    : DetailsWindow(
          [] {
              // The design is built by a lambda called on the spot because the base class takes it
              // before this constructor's body runs; it must not touch members.
              Design d = ForceDesign(QStringLiteral("frmActuatorSearchDetails"), QStringLiteral("Search Details"));
              d.figures = {
                  {QStringLiteral("Critical speed:"), "lblCriticalSpeed", QString()},
                  {QStringLiteral("Column load limit:"), "lblColumnLoadLimit", QString()},
                  {QStringLiteral("Required stroke length:"), "lblStrokeLengthRequired", QString(), "", 5},
                  {QStringLiteral("Suggested stroke length:"), "lblSuggestedStrokeLength", QString(), "", 5},
                  {QString(), "lblStrokeNote", QString(), "StrokeNote", 0},
                  {QStringLiteral("Includes additional length for:"), "lblAdditionalLength", QString(), "Additional",
                   0},
                  {QStringLiteral("Meets 1M inches (25 km):"), "lblMeets1MInches", QString(), "", 0},
                  {QStringLiteral("% Duty:"), "lblPctDuty", QString(), "", 0},
                  {QStringLiteral("Selection:"), "lblSelection", QString(), "", 0},
                  {QString(), "lblBrakeAppliedMessage", QString(), "", 0},
              };
              d.unitMenu = false;
              return d;
          }(),
          parent)
{
    // The sentence has no subject: it reads on from the suggested stroke length in the row above,
    // so these two rows belong together.
    Label("lblStrokeNote")
        ->setText(QStringLiteral("is the maximum length available for this model and does not meet "
                                 "the requirements of the application"));
    // Both groups start hidden; Shown reveals them according to the computed flags.
    SetGroupVisible("StrokeNote", false);
    SetGroupVisible("Additional", false);
}

search::KindDetails frmActuatorSearchDetails::Compute()
{
    search::KindDetails details = search::ActuatorDetails(SelectedSystem(),
                                                          search::Session().actuator.BrakeDuringDwell);
    // An unfilled result goes back as it is, without the duty texts.
    if (!details.filled)
        return details;
    const search::ActuatorDuty duty = search::ActuatorDutyOf(MechID());
    // The keys are label names from the constructor's figure list and must match them exactly.
    details.texts[QStringLiteral("lblSelection")] = duty.selection;
    details.texts[QStringLiteral("lblPctDuty")] = duty.duty;
    details.profileShown = !duty.byDutyCycle; // a duty cycle has no profile points to list
    return details;
}

void frmActuatorSearchDetails::Shown(const search::KindDetails &details)
{
    setCustomMode(details.customMode);
    SetGroupVisible("StrokeNote", details.strokeNote);
    SetGroupVisible("Additional", details.additionalLengths);
}

void frmActuatorSearchDetails::Activated()
{
    SetText("lblBrakeAppliedMessage", search::BrakeAppliedMessage(search::Session().actuator.BrakeDuringDwell));
}

} // namespace search
