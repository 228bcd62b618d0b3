#pragma once
// The curve editors in tests: a servo system, a linear system and a step system of a small catalog, the
// editors registered by name, the large curve windows replaced by doubles, and the gestures of a user.
#include "platform/windows/glintplot/GlintplotControl.h"
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "catalog_admin/windows/curves/RegisterCurveWindows.h"
#include "CurveFixture.h"
#include "WindowDouble.h"
#include "WindowDriving.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>

namespace catalog_test {

constexpr std::int32_t kServo = 5;
constexpr std::int32_t kLinear = 6;
constexpr std::int32_t kStep = 7;
constexpr std::int32_t kDecoySystem = 4242; // a system no window is opened on

class CurveWindowTest : public CatalogTest {
protected:
    CurveWindowTest() : CatalogTest({.units = true})
    {
        Flags().DeveloperMode = true;
        catalog_admin::RegisterCurveWindows();
        Add("Motors", {{"lngMotorID", 11},
                       {"strMName", "BLM-40"},
                       {"sngIp", 20},
                       {"sngKb", 60},
                       {"sngRm", 2},
                       {"sngInductance", 10},
                       {"intPoleCount", 8},
                       {"sngKt", 1},
                       {"sngKtFactor", 1},
                       {"sngTf", 0.05},
                       {"sngDamping", 0.1},
                       {"sngAmpTurnsLimit", 100},
                       {"sngTurnsPerCoil", 1},
                       {"sngNMax", 3000}});
        Add("Amps", {{"lngAmpID", 21}, {"strAmpName", "VD-G1"}, {"sngDp", 10}});
        Add("Systems", {{"SystemID", kServo},
                        {"SystemName", "VD-G1 / BLM-40"},
                        {"SystemType", "G's 230V"},
                        {"MotorID", 11},
                        {"AmpID", 21}});
        Add("Systems", {{"SystemID", kLinear}, {"SystemName", "LM-200 linear"}, {"SystemType", "Linear"}});
        Add("StepSystems", {{"SystemID", kStep}, {"SystemName", "SD-40 / ST-23"}});
        for (const char *name : {"frmLargeNTCurve", "frmLargeNFCurve", "frmStepLargeNTCurve"})
            doubles.push_back(
                std::make_unique<ui::ScopedWindowFactory>(QString::fromLatin1(name), [this, name](QWidget *parent) {
                    return new WindowDouble(QString::fromLatin1(name), opened, parent);
                }));
    }

    // Picks `systemId` in the catalog browser: the one the next editor opened is given, its row current in the
    // systems table. The program-wide current system stays on a decoy, which no window is to read.
    void Pick(std::int32_t systemId, const QString &name, bool step = false)
    {
        Current().CurrentSystemID = kDecoySystem;
        Current().CurrentSystemName = QStringLiteral("decoy");
        picked = {systemId, name};
        dao::Recordset &systems = step ? *Databases().tblStepSystems : *Databases().tblSystems;
        systems.Seek("=", {systemId});
    }
    // What the browser gives an editor it opens: the picked system.
    void Give(QWidget &window) const
    {
        window.setProperty("SystemID", picked.first);
        window.setProperty("SystemName", picked.second);
    }

    template <typename Window>
    std::unique_ptr<Window> Open()
    {
        auto window = std::make_unique<Window>();
        Give(*window);
        window->Load();
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        return window;
    }

    template <typename T>
    static T *Control(QWidget *window, const char *name, int index = -1)
    {
        T *control = ControlNamed<T>(window, name, index);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    static QStringList Lines(QListWidget *list)
    {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    static void KeyUp(QWidget *control, int key, bool autoRepeat = false)
    {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(control, &release);
    }

    static void Type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->setText(text);
    }

    // A press, a release and the double-click of the second press, then its release.
    static void DoubleClick(QWidget *control, QPoint at = QPoint(20, 20))
    {
        const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, control->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(control, &event);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }

    // Double-clicks the line of the list, as a user edits it.
    static void DoubleClickLine(QListWidget *list, int row)
    {
        list->setCurrentRow(row);
        DoubleClick(list->viewport(), list->visualItemRect(list->item(row)).center());
    }

    // The chart's sets as drawn: "set:count" for each.
    static QStringList DrawnSets(glintplot::GlintplotControl *chart)
    {
        QStringList sets;
        for (const glintplot::DrawnSet &set : chart->Drawn().sets)
            sets << QStringLiteral("%1:%2").arg(set.set).arg(set.points.size());
        return sets;
    }

    // The point edit dialog's next showing: new texts for the two boxes (a null text leaves a box), then
    // Save, or Cancel when `save` is false.
    void QueuePointEdit(const QString &speed, const QString &torque, bool save = true)
    {
        dialogs.QueueModal(QStringLiteral("frmEditSpeedTorquePoint"), [=](QWidget *dialog) {
            if (!speed.isNull())
                dialog->findChild<QLineEdit *>(QStringLiteral("txtSpeed"))->setText(speed);
            if (!torque.isNull())
                dialog->findChild<QLineEdit *>(QStringLiteral("txtTorque"))->setText(torque);
            dialog->findChild<QPushButton *>(QString::fromLatin1(save ? "cmdSave" : "cmdCancel"))->click();
        });
    }

    ui::TestDialogs dialogs;
    std::vector<OpenedWindow> opened;
    std::pair<std::int32_t, QString> picked{0, {}};
    std::vector<std::unique_ptr<ui::ScopedWindowFactory>> doubles;
};

} // namespace catalog_test
