/*
 * Gives the shared details window its layout for one servo system and, for every system chosen, a
 * fresh set of texts keyed by label name. Choosing a system runs the alternate-temperature check
 * first, because Compute passes its outcome into the recalculation. Compute leaves two flags in
 * members, and Shown turns them into the visibility of the two groups of current figures. Label
 * names are the only link between the layout and the computed texts, so a name changed in one
 * place must be changed in the other.
 */
#include "search/windows/frmSearchDetails.h"

#include "foundation/errors/ErrorReport.h"
#include "common/texts/LanguageStrings.h"
#include "search/sizing/SizingSession.h"

#include <QLabel>

namespace search {

using texts::LoadLanguageString;

namespace {

// The labels of the alternate-temperature row, which comes and goes as a whole.
const char *const kAltRow[] = {"lblTcAltCaption",  "lblTcAltAvail",         "lblTcAltAvailUnits",
                               "lblTcAltRequired", "lblTcAltRequiredUnits", "lblRatioTcAlt"};

} // namespace

// The design is built by a lambda called on the spot, because the base class needs it before any
// member of this class exists. For that reason the lambda captures nothing and must not touch
// members.
frmSearchDetails::frmSearchDetails(QWidget *parent)
    : DetailsWindow(
          [] {
              Design d = TorqueDesign(QStringLiteral("frmSearchDetails"));
              // Each row lists its caption, then the names of the caption label, the available
              // value and its units, the required value and its units, and the ratio. The second
              // row gets its caption later from setAltTemp, once the temperature rise is known.
              d.grid = {
                  {LoadLanguageString(2176), "lblTcCaption", "lblTcAvail", "lblTcAvailUnits", "lblTcRequired",
                   "lblTcRequiredUnits", "lblRatioTc"},
                  {QString(), "lblTcAltCaption", "lblTcAltAvail", "lblTcAltAvailUnits", "lblTcAltRequired",
                   "lblTcAltRequiredUnits", "lblRatioTcAlt"},
                  {LoadLanguageString(2172), "Label2", "lblTpAvail", "lblTpAvailUnits", "lblTpRequired",
                   "lblTpRequiredUnits", "lblRatioTp"},
                  {LoadLanguageString(2168), "Label2", "lblNMax", "lblNMaxUnits", "lblNRequired", "lblNRequiredUnits",
                   "lblRatioN"},
                  {LoadLanguageString(2164), "Label2", "lblPowerAvail", "lblPowerAvailUnits", "lblPowerRequired",
                   "lblPowerRequiredUnits", "lblRatioPower"},
              };
              d.inertia = true;
              // The last entry of each figure is its group, the name SetGroupVisible takes. The
              // first three figures therefore come and go together as DCServo, the other two as
              // MotorOnly.
              d.figures = {
                  {LoadLanguageString(2153), "lblMinVoltageReqd", LoadLanguageString(2150), "DCServo"},
                  {LoadLanguageString(2152), "lblContAmpReqd", LoadLanguageString(2149), "DCServo"},
                  {LoadLanguageString(2151), "lblPeakAmpReqd", LoadLanguageString(2148), "DCServo"},
                  {QStringLiteral("Continuous current required:"), "lblWTXContAmpReqd", QStringLiteral("A RMS"),
                   "MotorOnly"},
                  {QStringLiteral("Peak current required:"), "lblWTXPeakAmpReqd", QStringLiteral("A RMS"), "MotorOnly"},
              };
              return d;
          }(),
          parent)
{
    // The base constructor has already made the labels by now, so they can be hidden here. Both
    // groups and the alternate row stay hidden until a system has been computed that calls for
    // them.
    SetGroupVisible("DCServo", false);
    SetGroupVisible("MotorOnly", false);
    setAltTempPresent(false);
}

// Stores the rise for Compute and writes it into the row's caption: a rise of 40 gives "Cont.
// Torque @ 40°C rise:". Whether the row shows is left to setAltTempPresent.
void frmSearchDetails::setAltTemp(int rise)
{
    altTemp_ = rise;
    SetText("lblTcAltCaption", QStringLiteral("Cont. Torque @ %1°C rise:").arg(rise));
}

// The flag is more than a display state: Compute hands it to the recalculation together with the
// rise. Every name in kAltRow has to be a label of the grid, since the pointer found for it is
// used directly.
void frmSearchDetails::setAltTempPresent(bool present)
{
    altTempPresent_ = present;
    for (const char *name : kAltRow)
        Label(name)->setVisible(present);
}

void frmSearchDetails::setSelectedSystem(int systemId)
{
    // This has to come before the base call, which recomputes using the rise and the flag set
    // here. The check has a guard of its own, separate from the recalculation that follows.
    errors::Guard(QStringLiteral("AltTempCheck"), [this, systemId] {
        const search::AltTempCurve curve = search::AltTempCheck(systemId);
        setAltTemp(curve.rise);
        setAltTempPresent(curve.present);
    });
    DetailsWindow::setSelectedSystem(systemId);
}

search::KindDetails frmSearchDetails::Compute()
{
    const search::DetailFigures f = search::SearchAgain(SelectedSystem(), UsesProfile(), search::Session().filters,
                                                        {altTempPresent_, altTemp_});
    search::KindDetails details;
    // Notices are copied before the test below, so they reach the caller whether or not the
    // figures could be filled.
    details.notices = f.notices;
    // Without figures only a message and its title are returned. The texts stay empty and the two
    // visibility flags keep their former values, as the code that sets them is not reached.
    if (!f.filled) {
        details.message = LoadLanguageString(f.message);
        details.title = LoadLanguageString(2593);
        return details;
    }
    details.filled = true;
    details.profileShown = UsesProfile();
    details.pointLoads = f.pointLoads;
    // These two are kept in members for Shown to read. The DC servo group needs both conditions: a
    // DC servo motor whose currents are unknown leaves it hidden.
    motorOnlyMotor_ = f.motorOnlyMotor;
    dcServoCurrents_ = f.dcServoMotor && f.currentsKnown;
    // Pairs each label name with its text. One units text serves several labels, for example
    // torqueUnits fills six of them, so available and required values are always shown in the same
    // units. A new label needs a line here to receive a computed text.
    const std::pair<const char *, QString> texts[] = {{"lblPeakAmpReqd", f.peakAmp},
                                                      {"lblContAmpReqd", f.contAmp},
                                                      {"lblMinVoltageReqd", f.minVoltage},
                                                      {"lblWTXContAmpReqd", f.wtxContAmp},
                                                      {"lblWTXPeakAmpReqd", f.wtxPeakAmp},
                                                      {"lblRatioTc", f.ratioTc},
                                                      {"lblRatioTp", f.ratioTp},
                                                      {"lblRatioN", f.ratioN},
                                                      {"lblRatioJ", f.ratioJ},
                                                      {"lblRatioPower", f.ratioPower},
                                                      {"lblJtr", f.jtr},
                                                      {"lblJtrUnits", f.inertiaUnits},
                                                      {"lblJm", f.jm},
                                                      {"lblJmUnits", f.inertiaUnits},
                                                      {"lblTcAvail", f.tcAvail},
                                                      {"lblTcAvailUnits", f.torqueUnits},
                                                      {"lblTpAvail", f.tpAvail},
                                                      {"lblTpAvailUnits", f.torqueUnits},
                                                      {"lblTcRequired", f.tcRequired},
                                                      {"lblTcRequiredUnits", f.torqueUnits},
                                                      {"lblTcAltAvail", f.tcAltAvail},
                                                      {"lblTcAltAvailUnits", f.torqueUnits},
                                                      {"lblTcAltRequired", f.tcAltRequired},
                                                      {"lblTcAltRequiredUnits", f.torqueUnits},
                                                      {"lblRatioTcAlt", f.ratioTcAlt},
                                                      {"lblTpRequired", f.tpRequired},
                                                      {"lblTpRequiredUnits", f.torqueUnits},
                                                      {"lblPowerRequired", f.powerRequired},
                                                      {"lblPowerRequiredUnits", f.powerUnits},
                                                      {"lblPowerAvail", f.powerAvail},
                                                      {"lblPowerAvailUnits", f.powerUnits},
                                                      {"lblNMax", f.nMax},
                                                      {"lblNMaxUnits", f.speedUnits},
                                                      {"lblNRequired", f.nRequired},
                                                      {"lblNRequiredUnits", f.speedUnits},
                                                      {"lblSystemName", f.systemName}};
    for (const auto &[name, text] : texts)
        details.texts[QLatin1String(name)] = text;
    return details;
}

// Sets both groups on each call, so a group shown for the previous system disappears when the next
// one does not need it.
void frmSearchDetails::Shown(const search::KindDetails &)
{
    SetGroupVisible("MotorOnly", motorOnlyMotor_);
    SetGroupVisible("DCServo", dcServoCurrents_);
}

} // namespace search
