// The project's notes and the user's details are asked about when left with a difference from what they loaded, by
// every way that drops (Cancel, Escape, the close box), with the real question box: Cancel keeps the dialog and what
// it shows, No leaves storing nothing, Yes stores it as OK does. Changed and changed back, they leave at once. What
// is stored (the project row, the settings) compared before and after.
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "shell/projects/ProjectStore.h"
#include "shell/windows/projects/frmProjectNotes.h"
#include "shell/windows/projects/frmUserInfo.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"
#include "support/RealBoxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Button = QMessageBox::StandardButton;

struct ChangedDialog {
    const char *name;
    std::function<std::unique_ptr<QDialog>(std::int32_t project)> make;
    std::function<QWidget *(QDialog &)> box; // where the change is typed
    std::function<QString(std::int32_t project)> stored;
};

std::vector<ChangedDialog> ChangedDialogs()
{
    return {
        {"notes", [](std::int32_t project) { return std::make_unique<shell::frmProjectNotes>(project); },
         [](QDialog &d) -> QWidget * { return d.findChild<QPlainTextEdit *>(QStringLiteral("txtNotes")); },
         [](std::int32_t project) { return shell::ProjectNotes(project); }},
        {"user information", [](std::int32_t) { return std::make_unique<shell::frmUserInfo>(); },
         [](QDialog &d) -> QWidget * { return d.findChild<QLineEdit *>(QStringLiteral("txtCompany")); },
         [](std::int32_t) { return settings::GetSetting(QStringLiteral("User Info"), QStringLiteral("Company")); }},
    };
}

struct DroppingWay {
    const char *name;
    std::function<void(QDialog &, QWidget *box)> leave;
};

std::vector<DroppingWay> DroppingWays()
{
    return {
        {"Cancel", [](QDialog &d, QWidget *) { d.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click(); }},
        {"Escape", [](QDialog &, QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"close box", [](QDialog &d, QWidget *) { d.close(); }},
    };
}

class DialogChanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::SaveSetting(QStringLiteral("User Info"), QStringLiteral("Company"), QStringLiteral("Axis works"));
        project = fixtures::AddProject("Line 4");
        shell::ProjectNotesSave(project, QStringLiteral("Belt axis"));
    }

    // Shown and with the focus in its box, as the user meets it.
    static QWidget *Shown(QDialog &dialog, const ChangedDialog &kind)
    {
        dialog.show();
        QWidget *box = kind.box(dialog);
        box->setFocus();
        QApplication::processEvents();
        return box;
    }

    QTemporaryDir store;
    settings::ScopedSettingsFolder scoped{store.path()};
    fixtures::ProgramFolder folder;
    std::int32_t project = 0;
};

TEST_F(DialogChanges, ADifferenceIsAskedAboutAtEveryWayThatDropsIt)
{
    for (const ChangedDialog &kind : ChangedDialogs()) {
        for (const DroppingWay &way : DroppingWays()) {
            SCOPED_TRACE(std::string(kind.name) + ", " + way.name);
            const QString before = kind.stored(project);
            const std::unique_ptr<QDialog> dialog = kind.make(project);
            QWidget *box = Shown(*dialog, kind);
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClicks(box, QStringLiteral(" 2"));
            {
                testsupport::RealBoxes boxes;
                boxes.Answer(Button::Cancel);
                way.leave(*dialog, box);
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].title, QStringLiteral("Save changes?"));
            }
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(kind.stored(project), before);
            {
                testsupport::RealBoxes boxes;
                boxes.Answer(Button::No);
                way.leave(*dialog, box);
                EXPECT_EQ(boxes.Shown().size(), 1u);
            }
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(kind.stored(project), before);
        }
    }
}

TEST_F(DialogChanges, YesStoresTheDifferenceAsOkDoes)
{
    for (const ChangedDialog &kind : ChangedDialogs()) {
        for (const DroppingWay &way : DroppingWays()) {
            SCOPED_TRACE(std::string(kind.name) + ", " + way.name);
            const QString before = kind.stored(project);
            const std::unique_ptr<QDialog> dialog = kind.make(project);
            QWidget *box = Shown(*dialog, kind);
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClicks(box, QStringLiteral("!"));
            {
                testsupport::RealBoxes boxes;
                boxes.Answer(Button::Yes);
                way.leave(*dialog, box);
                EXPECT_EQ(boxes.Shown().size(), 1u);
            }
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(kind.stored(project), before + QStringLiteral("!"));
        }
    }
}

TEST_F(DialogChanges, NothingDifferentLeavesAtOnce)
{
    for (const ChangedDialog &kind : ChangedDialogs()) {
        for (const DroppingWay &way : DroppingWays()) {
            for (const bool typedBack : {false, true}) {
                SCOPED_TRACE(std::string(kind.name) + ", " + way.name + (typedBack ? ", typed back" : ""));
                const QString before = kind.stored(project);
                const std::unique_ptr<QDialog> dialog = kind.make(project);
                QWidget *box = Shown(*dialog, kind);
                if (typedBack) {
                    QTest::keyClick(box, Qt::Key_End);
                    QTest::keyClicks(box, QStringLiteral("xy"));
                    QTest::keyClick(box, Qt::Key_Backspace);
                    QTest::keyClick(box, Qt::Key_Backspace);
                }
                testsupport::RealBoxes boxes;
                way.leave(*dialog, box);
                EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text.toStdString();
                EXPECT_FALSE(dialog->isVisible());
                EXPECT_EQ(kind.stored(project), before);
            }
        }
    }
}

} // namespace
