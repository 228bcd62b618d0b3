#include "reports/builders/ReportWindows.h"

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

} // namespace reports
