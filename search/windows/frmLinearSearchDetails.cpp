#include "search/windows/frmLinearSearchDetails.h"

#include "common/errors/ErrorReport.h"
#include "common/texts/mdlInternational.h"
#include "search/SearchCode.h"

using mdlInternational::LoadLanguageString;

frmLinearSearchDetails::frmLinearSearchDetails(QWidget *parent)
    : DetailsWindow(
          [] {
              Design d;
              d.name = QStringLiteral("frmLinearSearchDetails");
              d.title = LoadLanguageString(1515);
              d.detailsFor = LoadLanguageString(1516);
              d.available = LoadLanguageString(1547);
              d.required = LoadLanguageString(1546);
              d.margin = LoadLanguageString(1545);
              d.grid = {
                  {LoadLanguageString(1548), "Label2", "lblFcAvail", "lblFcAvailUnits", "lblFcReqd", "lblFcReqdUnits",
                   "lblMarginFc"},
                  {LoadLanguageString(1540), "Label2", "lblFpAvail", "lblFpAvailUnits", "lblFpReqd", "lblFpReqdUnits",
                   "lblMarginFp"},
                  {LoadLanguageString(1544), "Label2", "lblNAvail", "lblNAvailUnits", "lblNReqd", "lblNReqdUnits",
                   "lblMarginN"},
              };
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
              d.loadHeading = LoadLanguageString(2715);
              d.loadUnitType = "Force";
              d.rotaryByMechanism = false;
              d.loadRule = Sizing::LoadUnitRule::Newtons;
              return d;
          }(),
          parent)
{
}

void frmLinearSearchDetails::setCustomMode(bool custom)
{
    mdlErrorHandling::Guard(QStringLiteral("CustomMode"), [&] {
        customMode_ = custom;
        SetGroupVisible("Power", !custom);
    });
}

void frmLinearSearchDetails::setSelectedSystem(int systemId)
{
    DetailsWindow::setSelectedSystem(systemId);
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("SelectedSystem"), this),
                            [systemId] { mdlCode::LinearSystemProfileRecalculate(systemId); });
}

Sizing::KindDetails frmLinearSearchDetails::Compute()
{
    return Sizing::LinearDetails(SelectedSystem());
}

void frmLinearSearchDetails::Shown(const Sizing::KindDetails &details)
{
    setCustomMode(details.customMode);
}
