#pragma once
// The rules of the power supply sizing window that do not need the window: what a drive family shows,
// which drive families are offered, the duty cycle's range and the texts of the power supply report.
#include "common/format/NumberReading.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace power {

// What the window shows for a drive family.
struct FamilyLayout {
    bool noteShown = false;         // the notice frame
    bool firstNoticeShown = true;   // lblNotice1, else lblNotice2
    bool multipleSelection = true;  // several rows of the list, else one at a time
    bool oneRowInstruction = false; // the one-row instruction in front of the several-rows one
};

// Drives whose buses can be coupled ("F", "GW", "G", "W", "X", "NO"), drives whose supplies cannot be
// interconnected ("H", "LMYZ", "I", "U", "J", "K"), and any other code.
FamilyLayout DriveFamilyLayout(const QString &ampType);

// Whether an AmpTypes row is offered in the drive-type list: domestic drives of the families this window
// sizes.
bool DriveFamilyOffered(const QString &description, bool domestic);

// The notice of family "G" after a row click, by the number of selected rows.
QString FamilyGNotice(int selectedRows);

// The duty cycle box's text read by the rule of the stored figure (from 0.1 % to 50 %, StoredFieldRules.h).
format::reading::Reading DutyCycleReading(const QString &text);
// A duty cycle from 0.1 % to 50 % is taken; other texts, numbers or not, are not.
bool DutyCycleAccepted(const QString &text);

inline const QString kCoupledNotice = QStringLiteral(
    "Multiple servo amplifiers can be coupled via the DC bus connection and thus share the combined regeneration power.");
inline const QString kSeparateNotice = QStringLiteral("DC bus power supplies can not be interconnected.");
inline const QString kSeveralRowsInstruction = QStringLiteral(
    "Select one or more systems by holding down control key for combined requirements.  Select bus power and "
    "regeneration methods, and results will be automatically calculated.");
inline const QString kOneRowInstruction = QStringLiteral(
    "Select one system at a time in the list box for combined requirements.  Select bus power and regeneration "
    "methods, and results will be automatically calculated.");

// What the window and the report say of the axes whose load returns power (names as listed): that they add no
// power the supply must give and count 0; empty when there are none.
QString ReturnedPowerNote(const QStringList &mechanismNames);

// --- the power supply report -------------------------------------------------------------------------------------

// What the report prints besides the listed mechanisms: the window's captions and results and the sender and
// addressee of the report setup dialog.
struct ReportInputs {
    QString busPowerByCaption; // empty when no member is chosen
    bool simultaneousPeak = false;
    QString simultaneousCaption;
    QString profileCaption;
    QString dutyCycleText;
    QString busWatts, vaWatts, regenWatts, maxResistance, regenWattsPeak, axes, projectName;
    QString returnedPowerNote; // ReturnedPowerNote of the axes printed

    QString preparedByName, preparedByCompany, preparedByAddress1, preparedByAddress2, preparedByPhone;
    QString preparedForName, preparedForCompany, preparedForAddress, preparedForAddress2, preparedForPhone;
};

// The report's named values, in their order ("BusPowerBy=...", ..., "PreparedForPhone=...", "Percent=100",
// "ReturnedPower=...").
QStringList ReportFormulas(const ReportInputs &in);

// "Leadscrews.Mechid = ? OR Leadscrews.Mechid = ?" for `count` selected mechanisms, whose identifiers are
// bound in list order.
QString ReportSelectionCriteria(std::size_t count);

} // namespace power
