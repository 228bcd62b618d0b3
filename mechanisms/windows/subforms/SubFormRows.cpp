/*
 * Builds rows for the simple part windows: ArrayValue returns a row whose tag comes from ValueTag
 * and leaves adding it to the caller, while ElevationRowAdd adds its row to the window itself.
 */
#include "mechanisms/windows/subforms/SubFormRows.h"

#include <QLabel>

namespace mechanisms {

QString ValueTag(const char *field, const char *format, const QString &units, int unitsIndex)
{
    QString tag = QStringLiteral("Field=%1;Default=0.0;Format=%2;UnitsControl=%3;")
                      .arg(QLatin1String(field), QLatin1String(format), units);
    // With cmbUnits and index 2 the tag ends in "UnitsControl=cmbUnits;UnitsControlIndex=2;"; with
    // -1 the index part is left out.
    if (unitsIndex >= 0)
        tag += QStringLiteral("UnitsControlIndex=%1;").arg(unitsIndex);
    return tag;
}

SimplePartWindow::ValueRow ArrayValue(int index, int labelRc, const char *field, const char *format,
                                      const char *unitType, const char *unitField)
{
    const QString units = QStringLiteral("cmbUnits");
    return {QStringLiteral("txtValue"),
            index,
            labelRc,
            ValueTag(field, format, units, index),
            {units, index, QLatin1String(unitType), QLatin1String(unitField)},
            0,
            keyfilters::KeyFilterKind::Number,
            SimplePartWindow::LeaveRule::Format};
}

void ElevationRowAdd(SimplePartWindow *window, int labelRc, int suffixRc)
{
    window->AddValue({QStringLiteral("txtSlideElev"),
                      -1,
                      labelRc,
                      QStringLiteral("Field=sngEdg;Default=0.0;"),
                      {},
                      suffixRc,
                      keyfilters::KeyFilterKind::Number,
                      SimplePartWindow::LeaveRule::NumberRequired});
    // AddBeside works on the row added last, so it must follow AddValue; after a suffix the
    // asterisk takes the next column.
    window->AddBeside(new QLabel(QStringLiteral("*")));
}


} // namespace mechanisms
