/*
 * Describes the rows of a gearmotor's details window, has the figures worked out for the selected
 * system and fits the acceleration row to the result. The base class gets the layout at
 * construction; Compute supplies a KindDetails, and Shown takes one to decide which labels are
 * visible.
 */
#include "search/windows/frmGearmotorSearchDetails.h"

#include "common/texts/LanguageStrings.h"
#include "search/sizing/SizingSession.h"

#include <QLabel>

namespace search {

using texts::LoadLanguageString;

frmGearmotorSearchDetails::frmGearmotorSearchDetails(QWidget *parent)
    : DetailsWindow(
          [] {
              // The layout is an argument of the base constructor, so a lambda builds it before
              // any part of this window exists. Assigning grid replaces whatever rows TorqueDesign
              // put there, and Shown finds the acceleration labels by the names given here.
              Design d = TorqueDesign(QStringLiteral("frmGearmotorSearchDetails"));
              d.grid = {
                  {LoadLanguageString(2176), "lblTcCaption", "lblTcAvail", "lblTcAvailUnits", "lblTcRequired",
                   "lblTcRequiredUnits", "lblRatioTc"},
                  {QStringLiteral("Gearhead Equiv. Tq. (Teqm)"), "Label4", "lblTeqAvail", "lblTeqAvailUnits",
                   "lblTeqRequired", "lblTeqRequiredUnits", "lblTeqMargin"},
                  {LoadLanguageString(2172), "Label2", "lblTpAvail", "lblTpAvailUnits", "lblTpRequired",
                   "lblTpRequiredUnits", "lblRatioTp"},
                  {QStringLiteral("Accel. torque"), "lblAccelTorqueCaption", "lblTaAvail", "lblTaAvailUnits",
                   "lblTaRequired", "lblTaRequiredUnits", "lblRatioTa"},
                  {LoadLanguageString(2168), "Label2", "lblNMax", "lblNMaxUnits", "lblNRequired", "lblNRequiredUnits",
                   "lblRatioN"},
                  {LoadLanguageString(2164), "Label2", "lblPowerAvail", "lblPowerAvailUnits", "lblPowerRequired",
                   "lblPowerRequiredUnits", "lblRatioPower"},
              };
              d.inertia = true;
              return d;
          }(),
          parent)
{}

search::KindDetails frmGearmotorSearchDetails::Compute()
{
    // The filters are read from the session at each call, so a search run in between changes the
    // figures.
    return search::GearmotorDetails(SelectedSystem(), UsesProfile(), search::Session().filters);
}

void frmGearmotorSearchDetails::Shown(const search::KindDetails &details)
{
    // Without an acceleration-torque limit the row goes; its margin label stays, empty.
    for (const char *name :
         {"lblAccelTorqueCaption", "lblTaAvail", "lblTaAvailUnits", "lblTaRequired", "lblTaRequiredUnits"})
        Label(name)->setVisible(details.accelTorque);
    Label("lblRatioTa")->setVisible(true);
}

} // namespace search
