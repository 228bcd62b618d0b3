/*
 * Lays out the force comparison and the motor figures of a linear system's details window, and
 * hides the figures when the evaluated motor is custom. The customMode flag travels in the
 * KindDetails, and Shown passes it to setCustomMode.
 */
#include "search/windows/frmLinearSearchDetails.h"

#include "foundation/errors/ErrorReport.h"
#include "common/texts/LanguageStrings.h"

namespace search {

using texts::LoadLanguageString;

frmLinearSearchDetails::frmLinearSearchDetails(QWidget *parent)
    : DetailsWindow(
          [] {
              // All these entries belong to the group named Power, the name setCustomMode hides
              // by, so a figure added under another group would stay visible for a custom motor.
              // The entry with a null label name has a caption but no value label.
              Design d = ForceDesign(QStringLiteral("frmLinearSearchDetails"), LoadLanguageString(1515));
              d.figures = {
                  {LoadLanguageString(1536), "lblMinBusVoltage", LoadLanguageString(1520), "Power", 3},
                  {LoadLanguageString(1535), "lblContAmpsRMS", LoadLanguageString(1529), "Power", 3},
                  {LoadLanguageString(1534), "lblPeakAmpsRMS", LoadLanguageString(1528), "Power", 3},
                  {LoadLanguageString(1533), "lblPeakPower", LoadLanguageString(1527), "Power", 3},
                  {LoadLanguageString(1532), "lblCoilTemp", LoadLanguageString(1526), "Power", 3},
                  {LoadLanguageString(1531), "lblPowerLosses", LoadLanguageString(1525), "Power", 3},
                  {LoadLanguageString(1530), nullptr, QString(), "Power"},
                  {LoadLanguageString(1524), "lblMaxTrackLengthHall", LoadLanguageString(1522), "Power", 3},
                  {LoadLanguageString(1523), "lblMaxTrackLengthNoHall", LoadLanguageString(1521), "Power", 3},
              };
              return d;
          }(),
          parent)
{}

void frmLinearSearchDetails::setCustomMode(bool custom)
{
    errors::Guard(QStringLiteral("CustomMode"), [&] {
        customMode_ = custom;
        // Works in both directions: a catalog motor evaluated after a custom one brings the group
        // back.
        SetGroupVisible("Power", !custom);
    });
}

search::KindDetails frmLinearSearchDetails::Compute() { return search::LinearDetails(SelectedSystem()); }

void frmLinearSearchDetails::Shown(const search::KindDetails &details) { setCustomMode(details.customMode); }

} // namespace search
