#include "search/windows/frmStepSearchDetails.h"

#include "common/texts/mdlInternational.h"

using mdlInternational::LoadLanguageString;

frmStepSearchDetails::frmStepSearchDetails(QWidget *parent)
    : DetailsWindow(
          [] {
              Design d;
              d.name = QStringLiteral("frmStepSearchDetails");
              d.title = LoadLanguageString(2146);
              d.detailsFor = LoadLanguageString(2147);
              d.available = LoadLanguageString(2175);
              d.required = LoadLanguageString(2174);
              d.margin = LoadLanguageString(2173);
              d.grid = {
                  {QStringLiteral("Torque"), "Label2", "lblTcAvail", "lblTcAvailUnits", "lblTcRequired",
                   "lblTcRequiredUnits", "lblRatioTc"},
                  {QStringLiteral("Speed"), "Label2", "lblNMax", "lblNMaxUnits", "lblNRequired", "lblNRequiredUnits",
                   "lblRatioN"},
              };
              d.inertia = true;
              d.loadHeading = LoadLanguageString(1086);
              return d;
          }(),
          parent)
{
}

Sizing::KindDetails frmStepSearchDetails::Compute()
{
    return Sizing::StepDetails(SelectedSystem(), UsesProfile());
}
