#pragma once
// What the curve window tests share: a program folder with the unit seed, a settings store of their own,
// scripted dialogs, recording charts, the curve windows registered by name, and helpers that add curves.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "database/Databases.h"
#include "curves/windows/CurveWindows.h"
#include "FakeChart.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace curvestest {

class CurveWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterCurveWindows();
        // The program-wide current system on none of the systems the windows are opened on: a window that read it
        // in place of the system it is given would draw nothing.
        Current().CurrentSystemID = kDecoySystem;
    }
    static constexpr std::int32_t kDecoySystem = 4242;
    void TearDown() override { ResetAppState(); }

    // Points (speed i x step in speedUnits, value start - i x fall in valueUnits), i = 0 .. count - 1.
    static void AddCurve(const char *table, std::int32_t systemId, int count, float step, float start, float fall,
                         const QString &speedUnits = QStringLiteral("RPM"),
                         const QString &valueUnits = QStringLiteral("N-m"), const QVariantMap &more = {})
    {
        for (int i = 0; i < count; ++i) {
            QVariantMap row{{"SystemID", systemId},
                            {"sngSpeed", i * step},
                            {"sngSpeedUnits", speedUnits},
                            {"sngTorque", start - i * fall},
                            {"sngTorqueUnits", valueUnits}};
            for (auto it = more.begin(); it != more.end(); ++it)
                row.insert(it.key(), it.value());
            fixtures::AddRow(*Databases().dbSystems, QString::fromLatin1(table), row);
        }
    }

    // Makes the system the current row of tblSystems and the one the next window opened is given.
    void SystemCurrent(std::int32_t systemId, const char *table = "tblSystems")
    {
        dao::Recordset &systems = QString::fromLatin1(table) == "tblStepSystems" ? *Databases().tblStepSystems
                                                                                 : *Databases().tblSystems;
        systems.SetIndex(QStringLiteral("Primary"));
        systems.Seek(QStringLiteral("="), {systemId});
        systemToOpen = systemId;
    }

    // A window made by name, as its openers make it; the flags are set before Load.
    template <typename Window>
    std::unique_ptr<Window> Open(const char *name, const QVariantMap &flags = {}, bool load = true)
    {
        std::unique_ptr<Window> window(qobject_cast<Window *>(ui::Windows().Create(QString::fromLatin1(name))));
        EXPECT_TRUE(window) << name;
        if (systemToOpen > 0)
            window->setProperty("SystemID", systemToOpen);
        for (auto it = flags.begin(); it != flags.end(); ++it)
            window->setProperty(it.key().toLatin1().constData(), it.value());
        if (load)
            QMetaObject::invokeMethod(window.get(), "Load");
        return window;
    }

    QString Setting(const QString &key) const { return settings::GetSetting(QStringLiteral("Settings"), key); }

    std::int32_t systemToOpen = 0;
    QTemporaryDir settingsFolder;
    settings::ScopedSettingsFolder scopedSettings{settingsFolder.path()};
    fixtures::ProgramFolder folder{{.units = true}};
    ui::TestDialogs dialogs;
    FakeChartInstaller charts;
};

} // namespace curvestest
