// Leaving the profile editor of a mechanism that has no profile yet, with the real window and the real boxes: every
// way out (Exit, Escape, the close box) after an edit, with each answer to "Save changes?", for an edit the profile
// takes and for one it refuses (one input marked), the projects file compared before and after; and a profile stored
// under its input's warning (as an earlier version stored a refused new one), opened and left without an edit.
#include "foundation/state/AppState.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "profile/ProfileMechanism.h"
#include "profile/windows/ProfileEditorOpen.h"
#include "profile/windows/RegisterProfileWindows.h"
#include "profile/windows/frmTriangleProfile.h"
#include "ProfileEditorFixture.h"
#include "fixtures/Rows.h"
#include "support/RealBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

using Button = QMessageBox::StandardButton;

enum class Way { Exit, Escape, CloseBox };

const char *WayName(Way way)
{
    switch (way) {
    case Way::Exit: return "Exit";
    case Way::Escape: return "Escape";
    case Way::CloseBox: return "the close box";
    }
    return "";
}

// The projects file without its profile tables: what leaving the editor never changes.
QStringList OutsideTheProfile(const QStringList &content)
{
    QStringList outside = content;
    outside.removeIf([](const QString &row) { return row.startsWith(QLatin1String("Profile")); });
    return outside;
}

class ProfileLeavingTest : public ProfileEditorFixture {
protected:
    ProfileLeavingTest() { profile::RegisterProfileWindows(); }
    ~ProfileLeavingTest() override { delete editorWindow.data(); }

    QVariantMap Limit() const
    {
        return {{QStringLiteral("sngNmm"), 10000.0f},
                {QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM"))},
                {QStringLiteral("sngLead"), 10.0f},
                {QStringLiteral("strLeadUnits"), fixtures::UnitCode(QStringLiteral("mm/rev"))}};
    }

    // The editor opened by its opener in place of `opener`, shown and active as the user meets it.
    bool Opened(QWidget &opener)
    {
        opener.show();
        editorWindow = qobject_cast<profile::frmTriangleProfile *>(
            profile::ProfileEditorOpen(fixtures::NewestMechanism(), &opener));
        if (!editorWindow)
            return false;
        QApplication::setActiveWindow(editorWindow);
        QApplication::processEvents();
        return true;
    }

    template <typename T>
    T *Control(const char *name)
    {
        T *control = editorWindow->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // A triangle of 100 mm in 1 s typed; `refused`: its move time not marked, so that one input alone is.
    void Typed(bool refused)
    {
        Control<QCheckBox>("chkDisplacement")->setChecked(true);
        Control<QLineEdit>("txtDispLTri")->setText(QStringLiteral("100"));
        if (!refused) {
            Control<QCheckBox>("chkMoveTime")->setChecked(true);
            Control<QLineEdit>("txtTmTri")->setText(QStringLiteral("1"));
        }
    }

    void Leave(Way way)
    {
        switch (way) {
        case Way::Exit: Control<QPushButton>("cmdExit")->click(); break;
        case Way::Escape: {
            QLineEdit *box = Control<QLineEdit>("txtDispLTri");
            box->setFocus();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
            break;
        }
        case Way::CloseBox: editorWindow->windowHandle()->close(); break;
        }
        QApplication::processEvents();
    }

    bool Left() const { return editorWindow.isNull() || !editorWindow->isVisible(); }

    QPointer<profile::frmTriangleProfile> editorWindow;
};

TEST_F(ProfileLeavingTest, EveryWayOutWithEachAnswerStoresOnlyAProfileThatSolves)
{
    const QString question = QStringLiteral("Save changes?");
    const QString why = QStringLiteral("You must select two data items for calculation.");
    const QString discard = texts::LoadLanguageString(3941).arg(why);
    const struct Case {
        const char *name;
        bool refused;
        std::vector<Button> answers;
        std::vector<QString> titles; // of the boxes shown, in order
        bool left, stored;
    } cases[] = {
        {"solves, Yes", false, {Button::Yes}, {question}, true, true},
        {"solves, No", false, {Button::No}, {question}, true, false},
        {"solves, Cancel", false, {Button::Cancel}, {question}, false, false},
        {"refused, Yes, discarded",
         true,
         {Button::Yes, Button::Yes},
         {question, texts::LoadLanguageString(3942)},
         true,
         false},
        {"refused, Yes, kept",
         true,
         {Button::Yes, Button::No},
         {question, texts::LoadLanguageString(3942)},
         false,
         false},
        {"refused, No", true, {Button::No}, {question}, true, false},
        {"refused, Cancel", true, {Button::Cancel}, {question}, false, false},
    };
    for (const Way way : {Way::Exit, Way::Escape, Way::CloseBox}) {
        SCOPED_TRACE(WayName(way));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            UseMechanism(QStringLiteral("Leadscrew"), Limit());
            const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
            QWidget opener;
            ASSERT_TRUE(Opened(opener));
            Typed(c.refused);
            {
                testsupport::RealBoxes boxes;
                for (const Button answer : c.answers)
                    boxes.Answer(answer);
                Leave(way);
                std::vector<QString> titles;
                for (const testsupport::RealBox &box : boxes.Shown())
                    titles.push_back(box.title);
                EXPECT_EQ(titles, c.titles);
                if (titles.size() > 1) {
                    EXPECT_EQ(boxes.Shown()[1].text, discard) << boxes.Shown()[1].text.toStdString();
                }
            }
            EXPECT_EQ(Left(), c.left);
            EXPECT_EQ(opener.isVisible(), c.left);
            const QStringList after = fixtures::DatabaseContent(*Databases().dbMech);
            EXPECT_EQ(fixtures::ContentChanges(OutsideTheProfile(before), OutsideTheProfile(after)), "");
            if (c.stored) {
                ASSERT_EQ(ProfileRows(), 1);
                EXPECT_TRUE(dao::ToBool(StoredProfileField("ValidProfile")));
                EXPECT_EQ(StoredPoints().Count(), 3);
            } else {
                EXPECT_EQ(fixtures::ContentChanges(before, after), "");
            }
            if (!c.left) { // the window kept what was typed; No leaves it, storing nothing
                ASSERT_FALSE(editorWindow.isNull());
                EXPECT_EQ(Control<QLineEdit>("txtDispLTri")->text().toDouble(), 100.0);
                testsupport::RealBoxes no;
                no.Answer(Button::No);
                Leave(way);
                EXPECT_TRUE(Left());
                EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
            }
            delete editorWindow.data();
        }
    }
}

// A cylinder's duty cycle without its speed at the applied force, or without the applied force, asks nothing of the
// motor: its Save says why in one box and stores nothing; Exit asks "Save changes?", and Yes says why in the box that
// asks to discard the changes.
TEST_F(ProfileLeavingTest, ADutyCycleThatAsksNothingOfTheMotorSaysWhyAndStoresNothing)
{
    const struct Case {
        const char *name;
        QVariantMap columns;
        const char *speed;
        int why;
    } cases[] = {
        {"speed 0", {}, "0", 3943},
        {"applied force 0", {{QStringLiteral("sngFt"), 0.0f}}, "25", 3983},
        {"applied force not stored", {{QStringLiteral("sngFt"), QVariant()}}, "25", 3983},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UseMechanism(QStringLiteral("ACTUATOR"), c.columns);
        const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
        QWidget opener;
        ASSERT_TRUE(Opened(opener));
        Control<QRadioButton>("optProfileDefineBy(1)")->setChecked(true);
        Control<QLineEdit>("txtPercentDuty")->setText(QStringLiteral("40"));
        Control<QLineEdit>("txtNft")->setText(QString::fromLatin1(c.speed));
        const QString why = texts::LoadLanguageString(c.why);
        {
            testsupport::RealBoxes boxes;
            Control<QPushButton>("cmdDutyCycleSave")->click();
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, why);
        }
        EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
        {
            testsupport::RealBoxes boxes;
            boxes.Answer(Button::Yes);
            boxes.Answer(Button::Yes);
            Leave(Way::Exit);
            ASSERT_EQ(boxes.Shown().size(), 2u);
            EXPECT_EQ(boxes.Shown()[1].text, texts::LoadLanguageString(3941).arg(why));
        }
        EXPECT_TRUE(Left());
        EXPECT_TRUE(opener.isVisible());
        EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
        delete editorWindow.data();
    }
}

// A profile stored not valid under its input's warning, without points (an earlier version stored a refused new
// profile so): opened and left without an edit, by any way out, with no box, and nothing of it is written.
TEST_F(ProfileLeavingTest, AProfileStoredUnderItsWarningIsLeftWithoutABox)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    TriangleForm("", "100", "", "", false);
    editor->storedResolve = true; // stored as a profile that no longer solves is
    EXPECT_FALSE(editor->ProfileSave());
    ASSERT_EQ(ProfileRows(), 1);
    ASSERT_FALSE(dao::ToBool(StoredProfileField("ValidProfile")));
    const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
    for (const Way way : {Way::Exit, Way::Escape, Way::CloseBox}) {
        SCOPED_TRACE(WayName(way));
        QWidget opener;
        ASSERT_TRUE(Opened(opener));
        EXPECT_TRUE(editorWindow->CancelFlagCurve()); // its caution shows
        testsupport::RealBoxes boxes;
        Leave(way);
        EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text.toStdString();
        EXPECT_TRUE(Left());
        EXPECT_TRUE(opener.isVisible());
        EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
        delete editorWindow.data();
    }
}

// A stored profile's editor holds a change exactly when it shows something other than what it loaded, whatever
// control made it: a typed figure, a mark, the define-by option, a unit list, a check box, the profile type. Every way
// out asks about it (Cancel keeps the window, No leaves storing nothing); changed and changed back, it asks nothing.
TEST_F(ProfileLeavingTest, EveryKindOfChangeIsAskedAboutAtEveryWayOutAndNothingElse)
{
    struct Kind {
        const char *name;
        const char *mechType;
        std::function<void()> change;
        std::function<void()> changeBack;
    };
    const auto click = [this](const char *name) { return [this, name]() { Control<QAbstractButton>(name)->click(); }; };
    const auto type = [this](const char *name, const QString &text) {
        return [this, name, text]() {
            QLineEdit *box = Control<QLineEdit>(name);
            box->setFocus();
            box->selectAll();
            box->insert(text);
        };
    };
    const auto unit = [this](int step) {
        return [this, step]() {
            QComboBox *list = Control<QComboBox>("cmbDispLTriUnits");
            list->setCurrentIndex((list->currentIndex() + step + list->count()) % list->count());
        };
    };
    const Kind kinds[] = {
        {"text", "Leadscrew", type("txtDispLTri", QStringLiteral("150")), type("txtDispLTri", QStringLiteral("100"))},
        {"mark", "Leadscrew", click("chkMoveTime"), click("chkMoveTime")},
        {"option", "ACTUATOR", click("optProfileDefineBy(1)"), click("optProfileDefineBy(0)")},
        {"list", "Leadscrew", unit(1), unit(-1)},
        {"check box", "Leadscrew", click("chkDwellTorqueRequired"), click("chkDwellTorqueRequired")},
        {"profile type", "Leadscrew", click("picProfileType(1)"), click("picProfileType(0)")},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        UseMechanism(QString::fromLatin1(kind.mechType), Limit());
        TriangleForm("", "100", "1", "", false);
        ASSERT_TRUE(editor->ProfileSave());
        const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
        for (const Way way : {Way::Exit, Way::Escape, Way::CloseBox}) {
            SCOPED_TRACE(WayName(way));
            QWidget opener;
            ASSERT_TRUE(Opened(opener));
            kind.change();
            EXPECT_TRUE(editorWindow->ProfileChanged());
            {
                testsupport::RealBoxes boxes;
                boxes.Answer(Button::Cancel);
                Leave(way);
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].title, QStringLiteral("Save changes?"));
            }
            ASSERT_FALSE(Left());
            {
                testsupport::RealBoxes boxes;
                boxes.Answer(Button::No);
                Leave(way);
                EXPECT_EQ(boxes.Shown().size(), 1u);
            }
            EXPECT_TRUE(Left());
            EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
            delete editorWindow.data();

            ASSERT_TRUE(Opened(opener));
            kind.change();
            kind.changeBack();
            EXPECT_FALSE(editorWindow->ProfileChanged());
            {
                testsupport::RealBoxes boxes;
                Leave(way);
                EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text.toStdString();
            }
            EXPECT_TRUE(Left());
            EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
            delete editorWindow.data();
        }
    }
}

} // namespace

namespace {

// A stored valid profile replaced by one the mechanism refuses (a lead screw asked for 100,000 mm/s, past its motor
// speed limit): before it is stored as not valid one box names the mechanism, says why and what becomes of the
// system selected against the stored profile; Yes stores it not valid, No keeps the stored profile and every row as
// it was. Asked by Plot and by Exit's "Save changes? Yes", with a selection weighed against the profile and without.
class NotValidOverValidTest : public ProfileLeavingTest {};

TEST_F(NotValidOverValidTest, OneBoxAsksBeforeAValidProfileIsStoredNotValid)
{
    const QString question = QStringLiteral("Save changes?");
    const QString notValid = texts::LoadLanguageString(3930);
    const struct Case {
        const char *name;
        bool selection;
        bool byExit;
        std::vector<Button> answers;
        std::vector<QString> titles;
        bool storedNotValid;
    } cases[] = {
        {"Plot, Yes, a selection", true, false, {Button::Yes}, {notValid}, true},
        {"Plot, No, a selection", true, false, {Button::No}, {notValid}, false},
        {"Plot, Yes, no selection", false, false, {Button::Yes}, {notValid}, true},
        {"Plot, No, no selection", false, false, {Button::No}, {notValid}, false},
        {"Exit, Yes, Yes", true, true, {Button::Yes, Button::Yes}, {question, notValid}, true},
        {"Exit, Yes, No", true, true, {Button::Yes, Button::No}, {question, notValid}, false},
        {"Exit, Yes, No, no selection", false, true, {Button::Yes, Button::No}, {question, notValid}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap columns = Limit();
        if (c.selection) {
            columns.insert(QStringLiteral("SelectedSystem"), 5);
            columns.insert(QStringLiteral("logSelectionUsesProfile"), true);
        }
        UseMechanism(QStringLiteral("Leadscrew"), columns);
        TriangleForm("", "100", "1", "", false);
        ASSERT_TRUE(editor->ProfileSave());
        ASSERT_TRUE(dao::ToBool(StoredProfileField("ValidProfile")));
        QWidget opener;
        ASSERT_TRUE(Opened(opener));
        const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
        Control<QLineEdit>("txtDispLTri")->setText(QStringLiteral("100000"));
        // 100 m in 1 s peaks at 200 m/s: 1,200,000 RPM on the 10 mm lead.
        const QString caution = profile::MotorSpeedLimitWarning(1200000.0f, 10000.0f,
                                                                fixtures::UnitCode(QStringLiteral("RPM")));
        {
            testsupport::RealBoxes boxes;
            for (const Button answer : c.answers)
                boxes.Answer(answer);
            if (c.byExit)
                Leave(Way::Exit);
            else
                Control<QPushButton>("cmdSave")->click();
            std::vector<QString> titles;
            for (const testsupport::RealBox &box : boxes.Shown())
                titles.push_back(box.title);
            ASSERT_EQ(titles, c.titles);
            const QString told = texts::LoadLanguageString(c.selection ? 3981 : 3982).arg(QStringLiteral("M"), caution);
            EXPECT_EQ(boxes.Shown().back().text.toStdString(),
                      QString(told).replace(QLatin1String("\r\n"), QLatin1String("\n")).toStdString());
        }
        EXPECT_EQ(Left(), c.byExit);
        const QStringList after = fixtures::DatabaseContent(*Databases().dbMech);
        if (c.storedNotValid) {
            EXPECT_EQ(fixtures::ContentChanges(OutsideTheProfile(before), OutsideTheProfile(after)), "");
            EXPECT_FALSE(dao::ToBool(StoredProfileField("ValidProfile")));
            EXPECT_EQ(StoredProfileField("Caution").toString(), caution);
            EXPECT_EQ(StoredPoints().Count(), 0);
        } else {
            EXPECT_EQ(fixtures::ContentChanges(before, after), "");
        }
        if (!c.byExit) { // the window stays with what was typed; leaving it without saving stores nothing more
            EXPECT_EQ(Control<QLineEdit>("txtDispLTri")->text().toDouble(), 100000.0);
            testsupport::RealBoxes boxes;
            boxes.Answer(Button::No);
            Leave(Way::Exit);
            EXPECT_TRUE(Left());
            EXPECT_EQ(fixtures::ContentChanges(after, fixtures::DatabaseContent(*Databases().dbMech)), "");
        }
        delete editorWindow.data();
    }
}

// What the editor stored or deleted is what it shows from then on: leaving it, by any way out, asks nothing.
TEST_F(ProfileLeavingTest, AfterASaveOrADeleteLeavingAsksNothing)
{
    const QString question = QStringLiteral("Save changes?");
    const struct Case {
        const char *name;
        std::function<void()> store;
        int rows; // profile rows after it
    } cases[] = {
        {"saved",
         [this] {
             QLineEdit *box = Control<QLineEdit>("txtDispLTri");
             box->setFocus();
             box->selectAll();
             box->insert(QStringLiteral("150"));
             Control<QPushButton>("cmdSave")->click();
         },
         1},
        {"deleted",
         [this] {
             testsupport::RealBoxes boxes;
             boxes.Answer(Button::Yes); // delete it?
             Control<QPushButton>("cmdDeleteProfile")->click();
         },
         0},
    };
    for (const Case &c : cases) {
        for (const Way way : {Way::Exit, Way::Escape, Way::CloseBox}) {
            SCOPED_TRACE(std::string(c.name) + ", " + WayName(way));
            UseMechanism(QStringLiteral("Leadscrew"), Limit());
            TriangleForm("", "100", "1", "", false);
            ASSERT_TRUE(editor->ProfileSave());
            QWidget opener;
            ASSERT_TRUE(Opened(opener));
            c.store();
            EXPECT_FALSE(editorWindow->ProfileChanged());
            const QStringList stored = fixtures::DatabaseContent(*Databases().dbMech);
            {
                testsupport::RealBoxes boxes;
                Leave(way);
                for (const testsupport::RealBox &box : boxes.Shown())
                    EXPECT_NE(box.title, question) << box.text.toStdString();
            }
            EXPECT_TRUE(Left());
            EXPECT_EQ(ProfileRows(), c.rows);
            EXPECT_EQ(fixtures::ContentChanges(stored, fixtures::DatabaseContent(*Databases().dbMech)), "");
            delete editorWindow.data();
        }
    }
}

} // namespace
