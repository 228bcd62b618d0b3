/*
 * Builds the figures of a drive window from the current row of the servo or stepper drive table.
 * The constructor does all the work: it sets the name, shows the size and weight rows, picks which
 * of two currents stays visible for a servo drive, and chooses the outline picture. The table must
 * already stand on the wanted drive, since nothing here moves it.
 */
#include "catalog_admin/records/DriveFigures.h"

#include "platform/dao/Recordset.h"
#include "common/binding/FieldText.h"
#include "database/Databases.h"
#include "catalog_admin/records/FrameOutlines.h"

#include <QPixmap>

#include <array>

namespace catalog_admin {
namespace {

// Each row ties a value box to the unit selector with the same index, and the two property texts
// name each other by that index. Indexes 0 to 2 are used here and 3 by DriveWeightRow, so a change
// has to be made in the number columns and in both texts.
const RecordRow DriveSizeRowsTable[] = {
    {"Label1",
     30,
     1435,
     {},
     "txtAmpSize",
     0,
     "Field=sngDh;Digits=3;StoredUnits=mm;UnitsControl=cmbUnits;UnitsControlIndex=0;",
     "cmbUnits",
     0,
     0,
     {},
     "UnitType=Linear Displacement;ValueControl=txtAmpSize;ValueControlIndex=0;"},
    {"Label1",
     31,
     1436,
     {},
     "txtAmpSize",
     1,
     "Field=sngDw;Digits=3;StoredUnits=mm;UnitsControl=cmbUnits;UnitsControlIndex=1;",
     "cmbUnits",
     1,
     0,
     {},
     "UnitType=Linear Displacement;ValueControl=txtAmpSize;ValueControlIndex=1;"},
    {"Label1",
     32,
     1437,
     {},
     "txtAmpSize",
     2,
     "Field=sngDd;Digits=3;StoredUnits=mm;UnitsControl=cmbUnits;UnitsControlIndex=2;",
     "cmbUnits",
     2,
     0,
     {},
     "UnitType=Linear Displacement;ValueControl=txtAmpSize;ValueControlIndex=2;"},
};

QImage PictureOf(const QString &name) { return QPixmap(QStringLiteral(":/pictures/%1.png").arg(name)).toImage(); }

// The list's entry of the stored text, matched without regard to case; empty when the list has none.
QString ListEntry(const QStringList &list, const dao::Value &stored)
{
    const QString text = dao::ValueOr(stored, QString()).toString();
    if (text.trimmed().isEmpty())
        return QString();
    // Returns the list's spelling, not the stored one: "servo" gives "Servo", which the exact
    // comparisons in ThirtyMinuteCurrentShown need.
    for (const QString &entry : list)
        if (entry.compare(text, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

} // namespace

const std::span<const RecordRow> DriveSizeRows(DriveSizeRowsTable);

QStringList DriveTypes() { return {QStringLiteral("Servo"), QStringLiteral("Stepper"), QStringLiteral("DUNMORIVAL")}; }

std::optional<bool> ThirtyMinuteCurrentShown(const QString &type)
{
    if (type == QLatin1String("DUNMORIVAL"))
        return true;
    if (type == QLatin1String("Servo") || type == QLatin1String("Stepper"))
        return false;
    return std::nullopt;
}

DriveFigures::DriveFigures(bool step)
    : WindowFigures(step ? QStringLiteral("frmStepAmpSpecs") : QStringLiteral("frmAmpSpecs"))
{
    dao::Recordset &drive = step ? *Databases().tblStepAmps : *Databases().tblAmps;
    // Reads from the table's current row at the moment ShowRow calls it.
    const auto field = [&drive](const QString &name) { return drive.Get(name); };
    SetText(QStringLiteral("txtAmpName"),
            binding::ValueText(drive.Get(QStringLiteral("strAmpName")), QString(), QString()));
    for (const RecordRow &row : DriveSizeRows)
        ShowRow(row, field);
    ShowRow(DriveWeightRow, field);
    if (!step) {
        ShowRow(DriveI30MinRow, field);
        ShowRow(DriveDcRow, field);
        // Both currents have been added above and one pair is hidden below. A type that is not in
        // the list gives no answer, and value_or(false) then keeps the continuous current.
        const bool thirtyMinutes =
            ThirtyMinuteCurrentShown(ListEntry(DriveTypes(), drive.Get(QStringLiteral("strAmpType")))).value_or(false);
        // An array by value: the backing array of an initializer_list chosen in a conditional ends with it.
        const auto hidden = thirtyMinutes ? std::array{"lblDC", "txtDc"} : std::array{"lblI30Min", "txtI30Min"};
        for (const char *name : hidden)
            Hide(QString::fromLatin1(name));
    }
    // The stored frame letter shows its outline, a letter without one the general outline.
    QImage outline = PictureOf(QStringLiteral("amp_default"));
    const QString letter = dao::ValueOr(drive.Get(QStringLiteral("strDriveType")), QString()).toString();
    if (!letter.trimmed().isEmpty()) {
        const auto picture = step ? StepDriveFramePicture(letter.trimmed()) : ServoDriveFramePicture(letter.trimmed());
        if (picture) {
            const QImage numbered = PictureOf(QString::number(*picture));
            if (!numbered.isNull())
                outline = numbered;
        }
    }
    SetPicture(QStringLiteral("imgAmpSize"), outline);
}

} // namespace catalog_admin
