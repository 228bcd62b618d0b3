// Windows opened and left write nothing: every mechanism kind made, profiled, sized and its system selected
// through the windows, then the default units switched to English, and every window a user opens from the
// mechanism window opened and left without an edit. The projects file is then as it was, row for row.
#include "foundation/state/AppState.h"
#include "platform/shell/Desktop.h"
#include "platform/ui/Dialogs.h"
#include "database/Databases.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/frame/MechanismWindowSpec.h"
#include "shell/main/MechanismKinds.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "fixtures/Rows.h"

#include <QAction>
#include <QCheckBox>
#include <QTreeWidget>

#include <functional>
#include <map>

namespace {

using road::Control;

// A user who answers every box (road::UsersAnswer), names what is asked for, and leaves every modal window at
// once unless an action is set for it; an error report fails the test with its text.
class AnsweringUser : public ui::DialogBackend {
public:
    AnsweringUser() : previous_(ui::SetBackend(this)) {}
    ~AnsweringUser() override { ui::SetBackend(previous_); }

    void OnModal(const QString &window, std::function<void(QWidget *)> action) { modal_[window] = std::move(action); }

    ui::Answer Message(const ui::MessageRequest &request) override { return road::UsersAnswer(request.buttons); }
    QString Input(const ui::InputRequest &) override { return QStringLiteral("Axis %1").arg(++names_); }
    QString OpenFile(const ui::FileRequest &) override { return QString(); }
    QString SaveFile(const ui::FileRequest &) override { return QString(); }
    int Modal(QWidget *window) override
    {
        if (road::FailsAsErrorReport(*window))
            return 0;
        const QPointer<QWidget> guard(window);
        window->show();
        if (const auto found = modal_.find(window->objectName()); found != modal_.end())
            found->second(window);
        if (guard && guard->isVisible())
            guard->close();
        return 0;
    }

private:
    DialogBackend *previous_ = nullptr;
    std::map<QString, std::function<void(QWidget *)>> modal_;
    int names_ = 0;
};

class OpenedAndLeft : public road::FirstStart {
protected:
    static void Press(QWidget &window, const char *button)
    {
        for (QAbstractButton *b : window.findChildren<QAbstractButton *>(QLatin1String(button)))
            if (b->isVisible() && b->isEnabled())
                return b->click();
    }

    // Every part window by its button, typed into when `inputs`, left with its Exit.
    void Parts(mechanisms::MechanismWindow &mechanism, bool inputs)
    {
        for (const mechanisms::PartButtonSpec &spec : mechanism.Kind().buttons) {
            if (spec.partWindow == mechanism.Kind().pageMember)
                continue;
            auto *button = mechanism.findChild<QAbstractButton *>(spec.button);
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            mechanism.PartButtonClick(spec.button);
            QWidget *part = mechanism.PartWindow(spec.partWindow);
            if (!part || !part->isVisible())
                continue; // a modal chooser has come and gone
            for (const road::PartInput &input : road::PartInputs())
                if (inputs && mechanism.objectName() == QLatin1String(input.kind) &&
                    spec.partWindow == QLatin1String(input.member))
                    Type(*part, input.box, input.index, QLatin1String(input.text));
            Press(*part, "cmdExit");
        }
    }

    // The profile window opened; a new mechanism gets the first sizing's 1/3 trapezoid; left with its Exit.
    static void Profile(mechanisms::MechanismWindow &mechanism, bool plot)
    {
        Press(mechanism, "cmdduviriprofile");
        auto *profile = Shown<profile::frmTriangleProfile>();
        ASSERT_NE(profile, nullptr) << mechanism.objectName().toStdString();
        if (plot) {
            Press(*profile, "picProfileType(1)");
            Control<QCheckBox>(*profile, "chkDisplacement")->setChecked(true);
            Control<QCheckBox>(*profile, "chkMoveTime")->setChecked(true);
            Type(*profile, "txtDispLTri", QStringLiteral("100"));
            Type(*profile, "txtTmTri", QStringLiteral("0.6"));
            Type(*profile, "txtTDwell", QStringLiteral("0.4"));
            Press(*profile, "cmdSave");
        }
        Press(*profile, "cmdExit");
        QApplication::processEvents();
    }

    // The sizing window; a search whose first row is selected when `select`; both left with their Exit.
    static void Sizing(mechanisms::MechanismWindow &mechanism, bool select)
    {
        Press(mechanism, "cmdSearch");
        QWidget *search = ShownWindow(mechanism.Kind().searchWindow.toLatin1().constData());
        if (!search) {
            if (auto *profile = Shown<profile::frmTriangleProfile>())
                profile->close(); // sizing this mechanism is not possible yet: the profile editor came instead
            return;
        }
        if (select) {
            Press(*search, "cmdSearch");
            for (const char *name : {"frmSearchResults", "frmStepSearchResults", "frmGearmotorSearchResults",
                                     "frmLinearSearchResults", "frmActuatorSearchResults"}) {
                QWidget *results = ShownWindow(name);
                if (!results)
                    continue;
                if (auto *list = results->findChild<QTreeWidget *>(QStringLiteral("lvResults"));
                    list && list->topLevelItemCount() > 0) {
                    list->setCurrentItem(list->topLevelItem(0));
                    emit list->itemClicked(list->currentItem(), 0);
                    Press(*results, "cmdSaveSelection");
                }
                Press(*results, "cmdExit");
            }
        }
        if (search->isVisible())
            Press(*search, "cmdExit");
        QApplication::processEvents();
    }

    // Any window a button left open (a details window beside the mechanism) closed, as the user closes it.
    void LeaveOthers(QWidget &mechanism)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &mechanism && w != &Main() && w->isVisible() &&
                (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
                w->close();
        QApplication::processEvents();
    }

    AnsweringUser user;
    desktop::ScopedOpenRecorder viewer; // the PDF viewer
};

TEST_F(OpenedAndLeft, EveryWindowOfEveryMechanismKindWritesNothing)
{
    Main().findChild<QAction *>(QStringLiteral("mnuNewProject"))->trigger(); // named by the user's answer
    const std::int32_t projectId = Current().CurrentProjectID;
    std::vector<std::pair<QString, std::int32_t>> made;
    for (const shell::MechanismCommand &kind : MechanismKinds()) {
        SCOPED_TRACE(kind.windowName.toStdString());
        mechanisms::MechanismWindow *mechanism = NewMechanism(kind.windowName.toLatin1().constData());
        ASSERT_NE(mechanism, nullptr);
        Parts(*mechanism, true);
        Press(*mechanism, "cmdSave");
        Profile(*mechanism, true);
        Sizing(*mechanism, true);
        made.emplace_back(kind.windowName, Current().CurrentMechID);
        Press(*mechanism, "cmdExit");
        QApplication::processEvents();
        ASSERT_EQ(Shown<mechanisms::MechanismWindow>(), nullptr);
    }
    // A selection stores the required torque (force) of every point with the profile, for the report to print.
    int selected = 0;
    for (const auto &[kind, id] : made) {
        auto rs = Databases().dbMech->OpenRecordset(
            QStringLiteral("SELECT SelectedSystem FROM LeadScrews WHERE MechID = ?"), dao::RecordsetType::Snapshot,
            {id});
        if (rs->Eof() || dao::IsNull(rs->Get(0)))
            continue;
        ++selected;
        auto points = Databases().dbMech->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) FROM ProfilePoints WHERE ProfileID = ? AND (strTqRequiredUnits IS NULL "
                           "OR TRIM(strTqRequiredUnits) = '')"),
            dao::RecordsetType::Snapshot, {id});
        EXPECT_EQ(points->Get(0).toInt(), 0) << kind.toStdString() << ": points without a required torque or force";
    }
    EXPECT_GE(selected, 3) << "too few kinds with a selected system to show anything";

    user.OnModal(QStringLiteral("frmSetDefaultUnits"), [](QWidget *units) {
        Press(*units, "cmdEnglish");
        Press(*units, "cmdSave");
    });
    Main().DefaultUnits();
    user.OnModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) { Press(*setup, "cmdPrint"); });

    for (const auto &[kind, id] : made) {
        SCOPED_TRACE(kind.toStdString());
        const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
        // Each window is judged as it is left, so a failure names the window that wrote.
        const auto unchanged = [&](const char *window) {
            EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "")
                << "written by " << window;
        };
        Main().TreeSelect(projectId, id);
        Main().MechanismOpen();
        auto *mechanism = Shown<mechanisms::MechanismWindow>();
        ASSERT_NE(mechanism, nullptr);
        unchanged("the mechanism window");
        Parts(*mechanism, false);
        unchanged("the part windows");
        Profile(*mechanism, false);
        unchanged("the profile window");
        const std::size_t printed = viewer.Requests().size();
        for (const char *button : {"cmdResults", "cmdPrint", "cmdSelectedDetails"}) {
            Press(*mechanism, button);
            LeaveOthers(*mechanism);
            unchanged(button);
        }
        EXPECT_EQ(viewer.Requests().size(), printed + 1) << "the report is printed";
        Sizing(*mechanism, false);
        LeaveOthers(*mechanism);
        unchanged("the sizing window");
        ASSERT_TRUE(mechanism->isVisible());
        Press(*mechanism, "cmdExit");
        QApplication::processEvents();
        unchanged("the mechanism window's Exit");
    }
}

} // namespace
