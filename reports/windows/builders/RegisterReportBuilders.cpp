#include "reports/windows/builders/RegisterReportBuilders.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "reports/builders/CatalogSheets.h"
#include "reports/windows/builders/DeviceDocument.h"
#include "reports/windows/builders/ProgramReportWindows.h"

#include <QWidget>

#include <functional>

namespace reports {
namespace {

// A builder started by name from a window's print button: it prints, reports a failure under its own name
// and the window's, and hands back a stand-in that is gone at the next turn of the event loop (a factory
// that answers nothing would make the opener say the command is not available).
void RegisterBuilder(const QString &name, std::function<void(ReportWindows &, QWidget *caller)> build)
{
    ui::Windows().Register(name, [name, build](QWidget *caller) -> QWidget * {
        const QString where = caller ? name + QStringLiteral(" in ") + caller->objectName() : name;
        errors::Guard(where, [&] {
            ProgramReportWindows windows(caller);
            build(windows, caller);
        });
        auto *done = new QWidget;
        done->deleteLater();
        return done;
    });
}

MotorSheetOptions MotorOptionsOf(const QWidget *caller)
{
    MotorSheetOptions options;
    if (caller && caller->objectName() == QLatin1String("frmMotorSpecs")) {
        options.shaftSealRows = caller->property("ShaftSealSelected").toBool();
        options.brakeRows = caller->property("BrakeSelected").toBool();
        options.optionsCaptionOff = caller->property("SuppressFilterOptions").toBool();
    }
    if (caller && caller->objectName() == QLatin1String("frmLinearMotorSpecs"))
        options.performanceSystem = caller->property("PerformanceSystemName").toString();
    return options;
}

// The system the asking window holds (a curve window, the catalog browser); 0 for none.
std::int32_t SystemOf(const QWidget *caller) { return caller ? caller->property("SystemID").toInt() : 0; }

// The record the asking record window shows; 0 for none.
std::int32_t RecordOf(const QWidget *caller) { return caller ? caller->property("RecordID").toInt() : 0; }

} // namespace

void RegisterReportBuilders()
{
    DeviceDocumentsInstall();
    RegisterBuilder(QStringLiteral("AmpSpecsPrint"), [](ReportWindows &w, QWidget *) { reports::AmpSpecsPrint(w); });
    RegisterBuilder(QStringLiteral("StepAmpSpecsPrint"),
                    [](ReportWindows &w, QWidget *) { reports::StepAmpSpecsPrint(w); });
    RegisterBuilder(QStringLiteral("NTSpecsPrint"),
                    [](ReportWindows &w, QWidget *caller) { reports::NTSpecsPrint(w, SystemOf(caller)); });
    RegisterBuilder(QStringLiteral("StepNTSpecsPrint"),
                    [](ReportWindows &w, QWidget *caller) { reports::StepNTSpecsPrint(w, SystemOf(caller)); });
    RegisterBuilder(QStringLiteral("MotorSpecsPrint"),
                    [](ReportWindows &w, QWidget *caller) { reports::MotorSpecsPrint(w, MotorOptionsOf(caller)); });
    RegisterBuilder(QStringLiteral("StepMotorSpecsPrint"),
                    [](ReportWindows &w, QWidget *) { reports::StepMotorSpecsPrint(w); });
    RegisterBuilder(QStringLiteral("ActuatorSpecsPrint"),
                    [](ReportWindows &w, QWidget *caller) { reports::ActuatorSpecsPrint(w, RecordOf(caller)); });
    RegisterBuilder(QStringLiteral("PrecisionTableSpecsPrint"),
                    [](ReportWindows &w, QWidget *caller) { reports::PrecisionTableSpecsPrint(w, RecordOf(caller)); });
    RegisterBuilder(QStringLiteral("PrintFullSpecs"), [](ReportWindows &w, QWidget *caller) {
        reports::PrintFullSpecs(w, SystemOf(caller), caller && caller->property("ShowingSteppers").toBool());
    });
    RegisterBuilder(QStringLiteral("RodlessActuatorSpecsPrint"),
                    [](ReportWindows &w, QWidget *caller) { reports::RodlessActuatorSpecsPrint(w, RecordOf(caller)); });
}

} // namespace reports
