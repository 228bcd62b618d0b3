/*
 * Sets up the step details window from a design built on TorqueDesign and leaves its figures to
 * Compute.
 */
#include "search/windows/frmStepSearchDetails.h"

#include "common/texts/LanguageStrings.h"

namespace search {

using texts::LoadLanguageString;

frmStepSearchDetails::frmStepSearchDetails(QWidget *parent)
    : DetailsWindow(
          [] {
              // The design is completed inside a lambda because the base constructor takes it
              // whole, before this class's own constructor body runs.
              Design d = TorqueDesign(QStringLiteral("frmStepSearchDetails"));
              d.grid = {
                  {QStringLiteral("Torque"), "Label2", "lblTcAvail", "lblTcAvailUnits", "lblTcRequired",
                   "lblTcRequiredUnits", "lblRatioTc"},
                  {QStringLiteral("Speed"), "Label2", "lblNMax", "lblNMaxUnits", "lblNRequired", "lblNRequiredUnits",
                   "lblRatioN"},
              };
              d.inertia = true;
              return d;
          }(),
          parent)
{}

search::KindDetails frmStepSearchDetails::Compute() { return search::StepDetails(SelectedSystem(), UsesProfile()); }

} // namespace search
