// Windows opened and left write nothing: every mechanism kind made, profiled, sized and its system selected
// through the windows, then the default units switched to English, and every window a user opens from the
// mechanism window opened and left without an edit. The projects file is then as it was, row for row.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/shell/Desktop.h"
#include "platform/ui/Dialogs.h"
#include "common/QStringPrint.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/frame/MechanismWindowSpec.h"
#include "shell/exchange/ExchangeReader.h"
#include "shell/exchange/ExchangeWriter.h"
#include "shell/main/MechanismKinds.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "fixtures/Rows.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <utility>

namespace {

using testsupport::ControlNeeded;

// A user who answers every box (road::UsersAnswer), names what is asked for, and leaves every modal window at
// once unless an action is set for it; an error report fails the test with its text.
class AnsweringUser : public ui::DialogBackend {
public:
    AnsweringUser() : previous_(ui::SetBackend(this)) {}
    ~AnsweringUser() override { ui::SetBackend(previous_); }

    void OnModal(const QString &window, std::function<void(QWidget *)> action) { modal_[window] = std::move(action); }

    ui::Answer Message(const ui::MessageRequest &request) override
    {
        asked << request.text;
        return road::UsersAnswer(request.buttons);
    }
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

    QStringList asked; // every message box's text, in order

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
            ControlNeeded<QCheckBox>(*profile, "chkDisplacement")->setChecked(true);
            ControlNeeded<QCheckBox>(*profile, "chkMoveTime")->setChecked(true);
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

    // How a window is left without an edit: its Exit, Escape with the focus where the window put it, its close box.
    enum class Gesture { Exit, Escape, CloseBox };
    static void LeaveBy(QWidget &window, Gesture gesture)
    {
        switch (gesture) {
        case Gesture::Exit: Press(window, "cmdExit"); break;
        case Gesture::Escape: {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(window.focusWidget() ? window.focusWidget() : &window, &escape);
            break;
        }
        case Gesture::CloseBox: window.close(); break;
        }
        QApplication::processEvents();
    }

    // Every part window of the mechanism opened by its button, the reducers chooser's four editors among them, and
    // left without an edit, each by the next of the three gestures.
    void EveryPartLeftUnedited(mechanisms::MechanismWindow &mechanism)
    {
        int turn = 0;
        const auto next = [&turn] { return static_cast<Gesture>(turn++ % 3); };
        for (const char *editor : {"frmCoupling1", "frmReducer1", "frmCoupling2", "frmReducer2"}) {
            const Gesture gesture = next();
            user.OnModal(QLatin1String(editor), [gesture](QWidget *window) { LeaveBy(*window, gesture); });
        }
        for (const mechanisms::PartButtonSpec &spec : mechanism.Kind().buttons) {
            auto *button = mechanism.findChild<QAbstractButton *>(spec.button);
            if (spec.partWindow == mechanism.Kind().pageMember || !button || !button->isVisible())
                continue;
            const bool chooser = spec.partWindow == mechanism.Kind().chooser;
            const Gesture gesture = next();
            const auto openEditors = [](QWidget &window) {
                for (const char *button : {"cmdCoupling1", "cmdReducer1", "cmdCoupling2", "cmdReducer2"})
                    Press(window, button);
            };
            if (chooser && mechanism.Kind().chooserModal)
                user.OnModal(spec.partWindow, [=](QWidget *window) {
                    openEditors(*window);
                    LeaveBy(*window, gesture);
                });
            mechanism.PartButtonClick(spec.button);
            QWidget *part = mechanism.PartWindow(spec.partWindow);
            if (!part || !part->isVisible())
                continue; // a modal chooser has come and gone
            if (chooser)
                openEditors(*part);
            LeaveBy(*part, gesture);
            EXPECT_FALSE(part->isVisible()) << spec.partWindow.toStdString() << " stays";
        }
    }

    AnsweringUser user;
    desktop::ScopedOpenRecorder viewer; // the PDF viewer
};

// The choices a mechanism stores, part row by part row: the part or reducer table, the column and its text.
QStringList StoredChoices(std::int32_t mechId)
{
    QStringList choices;
    const auto read = [&](const QString &sql, const QString &what) {
        auto rs = Databases().dbMech->OpenRecordset(sql, dao::RecordsetType::Snapshot, {mechId});
        if (rs->Eof())
            return;
        for (const QString &name : rs->FieldNames())
            choices << what + QLatin1Char('.') + name + QStringLiteral("=\"") + rs->Get(name).toString() + u'"';
    };
    read(QStringLiteral("SELECT RackBy FROM LeadScrews WHERE MechID = ?"), QStringLiteral("LeadScrews"));
    for (const database::PartLink &link : database::PartLinks()) {
        const bool reducer = link.table.startsWith(QLatin1String("Reducer"));
        read(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = (SELECT %4 FROM LeadScrews WHERE MechID = ?)")
                 .arg(reducer ? QStringLiteral("ReducerDefine, InputPulleyBy, OutputPulleyBy")
                              : QStringLiteral("strDefinedBy"),
                      link.table, link.keyColumn, link.idColumn),
             link.table);
    }
    return choices;
}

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
        made.emplace_back(kind.windowName, fixtures::NewestMechanism());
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

// A window only looked at marks nothing changed, whatever state its mechanism was stored in, and a choice is stored
// in one form whatever the language shown. Every kind is made in English and in German with only the parts it
// computes with left by their Exit (the others, the reducers chooser among them, keep their first state), and the
// two projects are copied by an export and an import. Then, in each language, every part window of every one of
// these mechanisms (the reducers chooser's four editors too) is opened and left without an edit, by its Exit, by
// Escape or by its close box, and the mechanism by its Exit: no question, and the projects file as it was.
TEST_F(OpenedAndLeft, PartWindowsLeftWithoutAnEditMarkNothingInEitherLanguage)
{
    const auto language = [this](int offsetIndex) {
        Main().findChild<QAction *>(QStringLiteral("mnuSetLanguage%1").arg(offsetIndex))->trigger();
    };
    std::map<int, std::vector<std::int32_t>> made; // by language: one mechanism of each kind
    std::vector<std::int32_t> projects;
    for (const int offsetIndex : {0, 2}) {
        language(offsetIndex);
        Main().findChild<QAction *>(QStringLiteral("mnuNewProject"))->trigger();
        projects.push_back(Current().CurrentProjectID);
        for (const shell::MechanismCommand &kind : MechanismKinds()) {
            SCOPED_TRACE(kind.windowName.toStdString());
            mechanisms::MechanismWindow *mechanism = NewMechanism(kind.windowName.toLatin1().constData());
            ASSERT_NE(mechanism, nullptr);
            if (auto *add = mechanism->findChild<QAbstractButton *>(QStringLiteral("cmdAddReducers"));
                add && add->isVisible())
                add->click();
            for (const mechanisms::PartButtonSpec &spec : mechanism->Kind().buttons) {
                bool typed = false;
                for (const road::PartInput &input : road::PartInputs()) {
                    if (kind.windowName != QLatin1String(input.kind) || spec.partWindow != QLatin1String(input.member))
                        continue;
                    if (!typed)
                        mechanism->PartButtonClick(spec.button);
                    typed = true;
                    Type(*mechanism->PartWindow(spec.partWindow), input.box, input.index, QLatin1String(input.text));
                }
                if (typed)
                    Press(*mechanism->PartWindow(spec.partWindow), "cmdExit");
            }
            Press(*mechanism, "cmdSave");
            made[offsetIndex].push_back(fixtures::NewestMechanism());
            Press(*mechanism, "cmdExit");
            QApplication::processEvents();
            ASSERT_EQ(Shown<mechanisms::MechanismWindow>(), nullptr);
        }
    }

    // Saved in English and in German, every choice holds the same text, without blanks around it.
    ASSERT_EQ(made[0].size(), made[2].size());
    for (std::size_t i = 0; i < made[0].size(); ++i) {
        const QStringList english = StoredChoices(made[0][i]);
        EXPECT_EQ(english, StoredChoices(made[2][i])) << MechanismKinds()[i].windowName.toStdString();
        for (const QString &choice : english)
            EXPECT_FALSE(choice.contains(QStringLiteral("=\" ")) || choice.contains(QStringLiteral(" \"")))
                << choice.toStdString();
    }

    const shell::ImportSummary imported = shell::ExchangeImport(shell::ExchangeText(projects), 0);
    ASSERT_EQ(imported.mechanismIds.size(), made[0].size() + made[2].size());
    Main().ProjectTreeFill();
    std::vector<std::int32_t> every = made[0];
    every.insert(every.end(), made[2].begin(), made[2].end());
    every.insert(every.end(), imported.mechanismIds.begin(), imported.mechanismIds.end());

    for (const int offsetIndex : {2, 0}) {
        language(offsetIndex);
        QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
        for (const std::int32_t id : every) {
            auto row = Databases().dbMech->OpenRecordset(
                QStringLiteral("SELECT ProjectID, MechType, strReducersState FROM LeadScrews WHERE MechID = ?"),
                dao::RecordsetType::Snapshot, {id});
            SCOPED_TRACE(QStringLiteral("%1 (reducers %2), %3")
                             .arg(row->Get(1).toString(), row->Get(2).toString(),
                                  offsetIndex ? QStringLiteral("German") : QStringLiteral("English"))
                             .toStdString());
            user.asked.clear();
            Main().TreeSelect(row->Get(0).toInt(), id);
            Main().MechanismOpen();
            auto *mechanism = Shown<mechanisms::MechanismWindow>();
            ASSERT_NE(mechanism, nullptr);
            EveryPartLeftUnedited(*mechanism);
            Press(*mechanism, "cmdExit");
            QApplication::processEvents();
            ASSERT_EQ(Shown<mechanisms::MechanismWindow>(), nullptr);
            EXPECT_TRUE(user.asked.isEmpty()) << "asked: " << user.asked.join(QStringLiteral(" | ")).toStdString();
            QStringList after = fixtures::DatabaseContent(*Databases().dbMech);
            EXPECT_EQ(fixtures::ContentChanges(before, after), "");
            before = std::move(after); // what the next mechanism opens over
        }
    }
}

} // namespace
