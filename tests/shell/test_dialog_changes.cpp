// The project's notes, the user's details and the default units are asked about when left with a difference from what they loaded, by
// every way that drops (Cancel, Escape, the close box), with the real question box: Cancel keeps the dialog and what
// it shows, No leaves storing nothing, Yes stores it as OK does. Changed and changed back, they leave at once. What
// is stored (the project row, the settings) compared before and after.
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "common/units/UnitCodes.h"
#include "shell/projects/ProjectStore.h"
#include "shell/windows/projects/frmProjectNotes.h"
#include "shell/windows/projects/frmUserInfo.h"
#include "shell/windows/units/frmSetDefaultUnits.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"
#include "support/RealBoxes.h"

#include <QApplication>
#include <QComboBox>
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

// Typed at the end of a box, as the user types.
void TypeAtEnd(QWidget *box, const QString &text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, text);
}

void EraseAtEnd(QWidget *box, int count)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    for (int i = 0; i < count; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
}

// The next entry of a list chosen by the arrow keys (the one before at its end); -1 goes back over that step.
void StepList(QWidget *list, int direction)
{
    auto *units = static_cast<QComboBox *>(list);
    units->setFocus();
    if (direction > 0)
        units->setProperty("testStep", units->currentIndex() + 1 < units->count() ? 1 : -1);
    const int step = units->property("testStep").toInt() * direction;
    QTest::keyClick(units, step > 0 ? Qt::Key_Down : Qt::Key_Up);
}

// A dialog, the control the change is made in, the change and its undoing, and what is stored.
struct ChangedDialog {
    const char *name;
    std::function<std::unique_ptr<QDialog>(std::int32_t project)> make;
    const char *control;
    std::function<void(QWidget *)> change, back;
    std::function<QString(std::int32_t project)> stored;
    std::function<QString(QWidget *)> toStore; // what OK would store from the control
};

QString SettingOf(const char *section, const char *key)
{
    return settings::GetSetting(QLatin1String(section), QLatin1String(key));
}

std::vector<ChangedDialog> ChangedDialogs()
{
    const auto typed = [](QWidget *box) { TypeAtEnd(box, QStringLiteral(" 2")); };
    const auto erased = [](QWidget *box) { EraseAtEnd(box, 2); };
    return {
        {"notes", [](std::int32_t project) { return std::make_unique<shell::frmProjectNotes>(project); }, "txtNotes",
         typed, erased, [](std::int32_t project) { return shell::ProjectNotes(project); },
         [](QWidget *box) { return static_cast<QPlainTextEdit *>(box)->toPlainText(); }},
        {"user information", [](std::int32_t) { return std::make_unique<shell::frmUserInfo>(); }, "txtCompany", typed,
         erased, [](std::int32_t) { return SettingOf("User Info", "Company"); },
         [](QWidget *box) { return static_cast<QLineEdit *>(box)->text(); }},
        {"default units",
         [](std::int32_t) {
             auto window = std::make_unique<shell::frmSetDefaultUnits>();
             window->Load();
             return window;
         },
         "cmbUnits2", [](QWidget *list) { StepList(list, +1); }, [](QWidget *list) { StepList(list, -1); },
         [](std::int32_t) { return SettingOf("Default Units 440", "Force"); },
         [](QWidget *list) { return units::StandardizedUnits(static_cast<QComboBox *>(list)->currentText()); }},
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
        auto *control = dialog.findChild<QWidget *>(QLatin1String(kind.control));
        EXPECT_NE(control, nullptr) << kind.control;
        control->setFocus();
        QApplication::processEvents();
        return control;
    }

    QTemporaryDir store;
    settings::ScopedSettingsFolder scoped{store.path()};
    fixtures::ProgramFolder folder{{.units = true}};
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
            kind.change(box);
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
            kind.change(box);
            const QString shown = kind.toStore(box);
            ASSERT_NE(shown, before);
            {
                testsupport::RealBoxes boxes;
                boxes.Answer(Button::Yes);
                way.leave(*dialog, box);
                EXPECT_EQ(boxes.Shown().size(), 1u);
            }
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(kind.stored(project), shown);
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
                    kind.change(box);
                    kind.back(box);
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
