/*
 * Maps curve kinds to window names and keeps one table, shared by the whole program, of figures
 * that can stand in for a record window. Registering a name again replaces its entry. A lookup
 * runs the entry's own standForWindow test at that moment, so the answer can change between calls.
 */
#include "reports/builders/ReportWindows.h"

#include <QHash>

namespace reports {

QString CurveWindowName(CurveKind kind)
{
    switch (kind) {
    case CurveKind::Servo: return QStringLiteral("frmLargeNTCurve");
    case CurveKind::Step: return QStringLiteral("frmStepLargeNTCurve");
    case CurveKind::Linear: return QStringLiteral("frmLargeNFCurve");
    case CurveKind::Actuator: return QStringLiteral("frmLargeActuatorNFCurve");
    }
    return QString();
}

namespace {

QHash<QString, RecordFigures> &Figures()
{
    static QHash<QString, RecordFigures> figures;
    return figures;
}

} // namespace

void RecordFiguresRegister(const QString &windowName, RecordFigures figures)
{
    Figures().insert(windowName, std::move(figures));
}

bool RecordFiguresStand(const QString &windowName)
{
    const auto found = Figures().constFind(windowName);
    return found != Figures().constEnd() && found->standForWindow();
}

// Null covers both an unregistered name and figures that do not stand now.
std::unique_ptr<RecordWindow> RecordFiguresOf(const QString &windowName, const QVariantMap &beforeLoad)
{
    if (!RecordFiguresStand(windowName))
        return nullptr;
    return Figures().value(windowName).make(beforeLoad);
}

} // namespace reports
