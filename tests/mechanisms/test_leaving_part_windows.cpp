// Every part window of every mechanism kind left by a close that moves no focus (the close box, a close from
// code) while a box still holds a text it refuses: the box's message, the window stays, and the save stores
// the box's last good number, never the refused text nor a Null. A refused text given back its number is no
// change: the mechanism is left without the question whether to save. Any other difference, whatever control made it,
// is asked about at every way out, and one put back is none.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/TagValue.h"
#include "database/Databases.h"
#include "mechanisms/parts/PartKinds.h"
#include "mechanisms/windows/kinds/MechanismKinds.h"
#include "mechanisms/windows/motorkinds/RegisterMotorMechanismWindows.h"
#include "mechanisms/windows/parts/MechanismEdits.h"
#include "mechanisms/windows/parts/PartForms.h"
#include "mechanisms/windows/shaftkinds/RegisterShaftMechanismWindows.h"
#include "mechanisms/windows/summaries/RegisterSummaryWindows.h"
#include "MechanismFixture.h"
#include "fixtures/PressedButtons.h"
#include "fixtures/RefusedNumberText.h"
#include "fixtures/Rows.h"
#include "support/WindowSystemLimit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class LeavingPartWindows : public MechanismFixture {
protected:
    LeavingPartWindows()
    {
        RegisterSummaryWindows();
        RegisterLinearMechanismWindows();
        RegisterShaftMechanismWindows();
        RegisterMotorMechanismWindows();
        keyfilters::InstallNumberBoxGuard();
    }
    ~LeavingPartWindows() override { keyfilters::RemoveNumberBoxGuard(); }

    // The first box of the window a user types a number into that is stored in a field.
    static QLineEdit *StoredNumberBox(QWidget *window)
    {
        for (QLineEdit *box : window->findChildren<QLineEdit *>())
            if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && keyfilters::IsNumberBox(box) &&
                !tags::TagValue(box, QStringLiteral("Field")).isEmpty())
                return box;
        return nullptr;
    }

    // The row the part window's save writes: a part editor's own row, else the mechanism row.
    static dao::Recordset &StoredRow(const mechanisms::PartWindowSpec &spec, QWidget *part)
    {
        if (auto *cylinder = dynamic_cast<mechanisms::CoreRollForm *>(part))
            return SeekRow(Databases().*(mechanisms::Find(spec.partType)->table), cylinder->CylinderID());
        if (auto *reducer = dynamic_cast<mechanisms::ReducerForm *>(part))
            return SeekRow(spec.partType.endsWith(QLatin1Char('2')) ? Databases().tblReducer2 : Databases().tblReducer1,
                           reducer->ReducerID());
        return MechanismRow(fixtures::NewestMechanism());
    }

    // Every mechanism kind of the registry, its window made for a new mechanism and shown. Returns how many.
    static int EveryMechanismKind(const std::function<void(mechanisms::MechanismWindow &)> &visit)
    {
        int kinds = 0;
        for (const QString &name : ui::Windows().Names()) {
            std::unique_ptr<QWidget> made = MakeWindow(name);
            auto *mechanism = qobject_cast<mechanisms::MechanismWindow *>(made.get());
            if (!mechanism)
                continue;
            ++kinds;
            SCOPED_TRACE(name.toStdString());
            mechanism->show();
            visit(*mechanism);
        }
        return kinds;
    }

    // Every part window of the mechanism, shown; `page` when it is shown inside the mechanism window (and is
    // left with it).
    using PartVisit = std::function<void(const mechanisms::PartWindowSpec &, QWidget &part, bool page)>;
    static void EveryPartWindow(mechanisms::MechanismWindow &mechanism, const PartVisit &visit)
    {
        for (const mechanisms::PartWindowSpec &spec : mechanism.Kind().partWindows) {
            QWidget *part = mechanism.PartWindow(spec.member);
            if (!dynamic_cast<mechanisms::PartForm *>(part))
                continue;
            SCOPED_TRACE(spec.member.toStdString());
            part->show();
            visit(spec, *part, spec.member == mechanism.Kind().pageMember);
        }
    }

    // Every part window of the registry no mechanism opens (yet), made and shown on its own.
    static void EveryPartWindowAlone(const std::set<QString> &opened, const std::function<void(QWidget &)> &visit)
    {
        PartOwner owner;
        for (const QString &name : ui::Windows().Names()) {
            std::unique_ptr<QWidget> made(ui::Windows().Create(name));
            auto *part = dynamic_cast<mechanisms::PartForm *>(made.get());
            if (!part || qobject_cast<mechanisms::MechanismWindow *>(made.get()) || opened.count(name))
                continue;
            SCOPED_TRACE(name.toStdString());
            part->setFrmMainForm(&owner);
            made->show();
            visit(*made);
        }
    }

    // The first save of the mechanism; what it says of the parts left at their defaults is not judged here.
    void SaveAtDefaults(mechanisms::MechanismWindow &mechanism)
    {
        dialogs.SetFailureHandler([](const QString &) {});
        SaveNew(mechanism);
        dialogs.SetFailureHandler([](const QString &message) { ADD_FAILURE() << message.toStdString(); });
    }
};

TEST_F(LeavingPartWindows, ARefusedTextInTheFocusBoxKeepsThePartWindowAndItsLastGoodNumberIsStored)
{
    const char *const good = "2";
    const char *const refused[] = {"12l5", "1e39"}; // refused by every number box
    int attempt = 0;
    // A good number, then a refused text in the part's box with the focus still in it, and the window that
    // holds the box closed: the message, the window stays, the box shows the good number. Returns the box.
    const auto closeRefused = [&](QWidget *closing, QWidget *part) -> QLineEdit * {
        QLineEdit *box = StoredNumberBox(part);
        if (!box)
            return nullptr;
        box->setText(QLatin1String(good));
        keyfilters::RememberGoodText(box);
        box->setFocus(Qt::MouseFocusReason);
        const char *typed = refused[attempt++ % std::size(refused)];
        SCOPED_TRACE(typed);
        box->selectAll();
        box->insert(QLatin1String(typed));
        const std::size_t before = dialogs.Shown().size();
        dialogs.QueueAnswer(ui::Answer::OK);
        EXPECT_FALSE(closing->close());
        EXPECT_EQ(dialogs.Shown().size(), before + 1) << "closed without a word";
        if (dialogs.Shown().size() > before) {
            EXPECT_TRUE(dialogs.Shown().back().text.contains(keyfilters::BoxCaption(box)))
                << dialogs.Shown().back().text.toStdString();
        }
        EXPECT_TRUE(closing->isVisible());
        EXPECT_EQ(box->text(), QLatin1String(good));
        return box;
    };

    std::set<QString> partWindowsLeft;
    const int kinds = EveryMechanismKind([&](mechanisms::MechanismWindow &mechanism) {
        std::map<QString, QString> stored; // member -> the field its box stores
        EveryPartWindow(mechanism, [&](const mechanisms::PartWindowSpec &spec, QWidget &part, bool page) {
            QLineEdit *box = closeRefused(page ? static_cast<QWidget *>(&mechanism) : &part, &part);
            if (!box) {
                if (!page)
                    part.hide();
                return;
            }
            partWindowsLeft.insert(spec.windowName);
            if (!page) {
                // Mended, the window goes as its Exit goes.
                part.close();
                EXPECT_FALSE(part.isVisible());
            }
            stored[spec.member] = tags::TagValue(box, QStringLiteral("Field"));
        });
        SaveAtDefaults(mechanism);
        for (const auto &[member, field] : stored) {
            SCOPED_TRACE(member.toStdString());
            for (const mechanisms::PartWindowSpec &spec : mechanism.Kind().partWindows)
                if (spec.member == member) {
                    EXPECT_FLOAT_EQ(StoredRow(spec, mechanism.PartWindow(member)).Get(field).toFloat(), 2.0f)
                        << field.toStdString();
                }
        }
        mechanism.hide();
    });
    EXPECT_GE(kinds, 8);
    // A part window no mechanism opens (yet) is left the same way on its own.
    EveryPartWindowAlone(partWindowsLeft, [&](QWidget &part) { closeRefused(&part, &part); });
}

// A part window left open with a refused text in the box being edited, while the mechanism window saves (its
// Save, its Exit's save): the box's message, nothing saved, and the next save stores the box's last good number.
TEST_F(LeavingPartWindows, ASaveWhileAPartWindowHoldsARefusedTextStoresItsLastGoodNumber)
{
    for (const bool byExit : {false, true}) {
        SCOPED_TRACE(byExit ? "Exit" : "Save");
        std::unique_ptr<QWidget> made = MakeWindow(QStringLiteral("frmLeadScrewMain"));
        auto *mechanism = qobject_cast<mechanisms::MechanismWindow *>(made.get());
        ASSERT_NE(mechanism, nullptr);
        mechanism->show();
        mechanism->PartButtonClick(QStringLiteral("cmdScrew"));
        QWidget *screw = mechanism->PartWindow(QStringLiteral("frmLeadScrewScrew"));
        QLineEdit *efficiency = PartBox(*mechanism, "frmLeadScrewScrew", "txtEffs");
        ASSERT_TRUE(screw && efficiency);
        efficiency->setText(QStringLiteral("90.0"));
        keyfilters::RememberGoodText(efficiency);
        efficiency->setFocus(Qt::MouseFocusReason);
        efficiency->selectAll();
        efficiency->insert(QStringLiteral("900"));
        const std::int32_t before = MechanismCount();
        dialogs.QueueAnswer(ui::Answer::OK);
        if (byExit)
            mechanism->cmdExit_Click();
        else
            mechanism->cmdSave_Click();
        ASSERT_FALSE(dialogs.Shown().empty());
        EXPECT_TRUE(dialogs.Shown().back().text.startsWith(keyfilters::BoxCaption(efficiency)))
            << dialogs.Shown().back().text.toStdString();
        EXPECT_EQ(efficiency->text(), "90.0");
        EXPECT_EQ(MechanismCount(), before) << "saved with the refused text in the box";
        EXPECT_TRUE(mechanism->isVisible());
        EXPECT_TRUE(screw->isVisible());
        dialogs.SetFailureHandler([](const QString &) {});
        SaveNew(*mechanism);
        dialogs.SetFailureHandler([](const QString &message) { ADD_FAILURE() << message.toStdString(); });
        EXPECT_FLOAT_EQ(MechanismRow(fixtures::NewestMechanism()).Get(QStringLiteral("sngEffS")).toFloat(), 90.0f);
        mechanism->hide();
    }
}

// A stored mechanism of every kind, a refused text typed into a box of each of its part windows and the box
// left: the box's message, its number back, and nothing counts as changed; Exit asks nothing. The same for a
// part window no mechanism opens (yet), on its own.
TEST_F(LeavingPartWindows, ARefusedTextGivenBackItsNumberIsNoChange)
{
    // `edited`: whether the box's mechanism window holds a change (none for a part window on its own).
    const auto typeRefusedAndLeave = [&](QLineEdit *box, const std::function<bool()> &edited) {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(box, &in);
        const QString before = box->text();
        box->selectAll();
        box->insert(QStringLiteral("12l5"));
        if (edited) {
            ASSERT_TRUE(edited()) << "typing makes no change";
        }
        const std::size_t shown = dialogs.Shown().size();
        dialogs.QueueAnswer(ui::Answer::OK);
        Leave(box);
        EXPECT_EQ(dialogs.Shown().size(), shown + 1) << "the refused text was taken";
        EXPECT_EQ(keyfilters::ReadNumberBox(box, box->text()).value, keyfilters::ReadNumberBox(box, before).value)
            << box->text().toStdString();
        if (edited) {
            EXPECT_FALSE(edited()) << tags::TagValue(box, QStringLiteral("Field")).toStdString();
        }
    };

    std::set<QString> partWindowsLeft;
    const int kinds = EveryMechanismKind([&](mechanisms::MechanismWindow &mechanism) {
        SaveAtDefaults(mechanism);
        ASSERT_FALSE(mechanism.MechanismNew());
        EveryPartWindow(mechanism, [&](const mechanisms::PartWindowSpec &spec, QWidget &part, bool page) {
            QLineEdit *box = StoredNumberBox(&part);
            if (box) {
                partWindowsLeft.insert(spec.windowName);
                typeRefusedAndLeave(box, [&mechanism] { return mechanism.Edited(); });
            }
            // A window without a box is not left through its Exit: what that does is not judged here.
            if (!page && box)
                part.close();
            else if (!page)
                part.hide();
        });
        const std::size_t shown = dialogs.Shown().size();
        mechanism.cmdExit_Click();
        for (std::size_t i = shown; i < dialogs.Shown().size(); ++i)
            EXPECT_NE(dialogs.Shown()[i].text, texts::LoadLanguageString(2584)) << "asked to save nothing changed";
        EXPECT_FALSE(mechanism.isVisible());
    });
    EXPECT_GE(kinds, 8);
    EveryPartWindowAlone(partWindowsLeft, [&](QWidget &part) {
        if (QLineEdit *box = StoredNumberBox(&part))
            typeRefusedAndLeave(box, {});
    });
}

} // namespace

namespace {

using fixtures::RefusedText;

// The boxes of the window a user types a stored figure into.
QList<QLineEdit *> StoredNumberBoxes(QWidget *window)
{
    QList<QLineEdit *> boxes;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && keyfilters::IsNumberBox(box) &&
            !tags::TagValue(box, QStringLiteral("Field")).isEmpty())
            boxes << box;
    return boxes;
}

// The user enters the box and types the text over what it holds; the focus stays in the box.
void TypeOver(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// What a box of the window stores, by its field: the number it shows.
using StoredFigures = std::vector<std::pair<QString, QPointer<QLineEdit>>>;

} // namespace

// The focus moved from the box being edited to `to` by a road that judged no box: the window's own code moved
// it while the window was away (as a part window's handling of its activation once did).
void FocusMovedWhileAway(QWidget &window, QWidget *to)
{
    // A window of its own: a modal window lets no other be activated in the program.
    QWidget other(&window, Qt::Window);
    other.setGeometry(900, 700, 200, 120);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&other] { return QApplication::activeWindow() == &other; },
                                testsupport::kWindowSystemLimitMs));
    to->setFocus();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; },
                                testsupport::kWindowSystemLimitMs));
}

// Every part window of every mechanism kind: each box of a stored figure holds a text it refuses while the
// window's Exit or Next is run with the focus still in the box, by its Alt+letter (a real shortcut event) or by a
// click that moves no focus, or by a click once the focus has left the box by a road that judged no box (Exit and
// Next judge it before their own checks read it: the reducer read a ratio of "." as 0 and said so, a -5 passed
// without a word): the box's message, the window stays with the box's last good number, and the mechanism's save
// stores that number, never the refused text.
TEST_F(LeavingPartWindows, ExitAndNextByTheirKeysJudgeTheBoxBeingEditedFirst)
{
    std::size_t turn = 0;
    int commandsRun = 0;
    const int kinds = EveryMechanismKind([&](mechanisms::MechanismWindow &mechanism) {
        std::map<QString, StoredFigures> stored; // member -> its boxes
        EveryPartWindow(mechanism, [&](const mechanisms::PartWindowSpec &spec, QWidget &part, bool page) {
            if (page)
                return; // the mechanism window's own Save judges these (below)
            part.activateWindow();
            const QList<QLineEdit *> boxes = StoredNumberBoxes(&part);
            if (boxes.isEmpty() || !QTest::qWaitForWindowActive(&part, testsupport::kWindowSystemLimitMs)) {
                part.hide();
                return;
            }
            std::vector<std::pair<std::string, std::function<void(QLineEdit *)>>> commands;
            for (QAbstractButton *button : part.findChildren<QAbstractButton *>()) {
                if (!button->isVisible() || button->shortcut().isEmpty())
                    continue;
                const QKeySequence keys = button->shortcut();
                commands.emplace_back(button->objectName().toStdString() + " by " + keys.toString().toStdString(),
                                      [keys](QLineEdit *box) { QTest::keySequence(box, keys); });
                if (button->objectName() == QLatin1String("cmdExit"))
                    commands.emplace_back("cmdExit clicked", [button](QLineEdit *) { button->click(); });
            }
            for (const char *name : {"cmdExit", "cmdNext"})
                if (auto *button = part.findChild<QPushButton *>(QLatin1String(name)); button && button->isVisible())
                    commands.emplace_back(std::string(name) + " clicked once the focus left the box unjudged",
                                          [&part, button](QLineEdit *) {
                                              FocusMovedWhileAway(part, button);
                                              QTest::mouseClick(button, Qt::LeftButton);
                                          });
            ASSERT_FALSE(commands.empty()) << spec.member.toStdString() << ": no Exit with a key";
            for (QLineEdit *box : boxes) {
                const QString good = box->text();
                for (const auto &[name, run] : commands) {
                    const QString typed = RefusedText(box, turn++);
                    SCOPED_TRACE(box->objectName().toStdString() + " holding " + typed.toStdString() + ", " + name);
                    TypeOver(box, typed);
                    const std::size_t shown = dialogs.Shown().size();
                    dialogs.QueueAnswer(ui::Answer::OK);
                    run(box);
                    fixtures::LetPressedButtonsClick(&part);
                    QApplication::processEvents();
                    ++commandsRun;
                    ASSERT_EQ(dialogs.Shown().size(), shown + 1) << "left without a word";
                    EXPECT_TRUE(dialogs.Shown().back().text.contains(keyfilters::BoxCaption(box)))
                        << dialogs.Shown().back().text.toStdString();
                    EXPECT_TRUE(part.isVisible());
                    EXPECT_EQ(box->text(), good);
                }
                stored[spec.member].emplace_back(tags::TagValue(box, QStringLiteral("Field")), box);
            }
            part.close();
            EXPECT_FALSE(part.isVisible()) << "the mended window does not go";
        });
        SaveAtDefaults(mechanism);
        for (const mechanisms::PartWindowSpec &spec : mechanism.Kind().partWindows)
            for (const auto &[field, box] : stored[spec.member]) {
                SCOPED_TRACE(spec.member.toStdString() + "." + field.toStdString());
                const QVariant value = StoredRow(spec, mechanism.PartWindow(spec.member)).Get(field);
                ASSERT_TRUE(box);
                EXPECT_FALSE(value.isNull());
                EXPECT_FLOAT_EQ(value.toFloat(), static_cast<float>(keyfilters::ReadNumberBox(box, box->text()).value));
            }
        mechanism.hide();
    });
    EXPECT_GE(kinds, 8);
    EXPECT_GT(commandsRun, 0);
}


// The mechanism window's own boxes (the part shown as its page: direct entry's loads, speeds and inertia) are
// judged before it saves, by its Save's Alt+letter or from code (as its Exit's question runs the save): a refused
// text gets its message and nothing is saved nor calculated; the next save stores the box's last good number.
TEST_F(LeavingPartWindows, TheMechanismWindowsOwnBoxesAreJudgedBeforeItSaves)
{
    int pageBoxes = 0;
    std::size_t turn = 0;
    EveryMechanismKind([&](mechanisms::MechanismWindow &mechanism) {
        StoredFigures figures;
        EveryPartWindow(mechanism, [&](const mechanisms::PartWindowSpec &, QWidget &part, bool page) {
            if (!page) {
                part.hide();
                return;
            }
            mechanism.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&mechanism, testsupport::kWindowSystemLimitMs));
            auto *save = mechanism.findChild<QAbstractButton *>(QStringLiteral("cmdSave"));
            ASSERT_TRUE(save && !save->shortcut().isEmpty());
            for (QLineEdit *box : StoredNumberBoxes(&part)) {
                ++pageBoxes;
                const QString good = box->text();
                for (const bool byKey : {true, false}) {
                    const QString typed = RefusedText(box, turn++);
                    SCOPED_TRACE(box->objectName().toStdString() + box->property("index").toString().toStdString() +
                                 " holding " + typed.toStdString() +
                                 (byKey ? ", Save by its key" : ", Save from code"));
                    TypeOver(box, typed);
                    const std::int32_t mechanisms = MechanismCount();
                    const std::size_t shown = dialogs.Shown().size();
                    dialogs.QueueAnswer(ui::Answer::OK);
                    if (byKey)
                        QTest::keySequence(box, save->shortcut());
                    else
                        mechanism.cmdSave_Click();
                    fixtures::LetPressedButtonsClick(&mechanism);
                    QApplication::processEvents();
                    ASSERT_EQ(dialogs.Shown().size(), shown + 1) << "saved without a word";
                    EXPECT_TRUE(dialogs.Shown().back().text.contains(keyfilters::BoxCaption(box)))
                        << dialogs.Shown().back().text.toStdString();
                    EXPECT_EQ(box->text(), good);
                    EXPECT_EQ(MechanismCount(), mechanisms) << "saved with the refused text";
                    EXPECT_TRUE(mechanism.MechanismNew());
                }
                figures.emplace_back(tags::TagValue(box, QStringLiteral("Field")), box);
            }
        });
        SaveAtDefaults(mechanism); // (the windows made after it read the current mechanism)
        for (const auto &[field, box] : figures) {
            SCOPED_TRACE(field.toStdString());
            ASSERT_TRUE(box);
            const QVariant value = MechanismRow(fixtures::NewestMechanism()).Get(field);
            EXPECT_FALSE(value.isNull());
            EXPECT_FLOAT_EQ(value.toFloat(), static_cast<float>(keyfilters::ReadNumberBox(box, box->text()).value));
        }
        mechanism.hide();
    });
    EXPECT_GT(pageBoxes, 0) << "no mechanism kind shows a part as its page";
}

// A box emptied, then its window closed (the close box, a close from code, Exit by its key): the box gets its last
// good number back without a word and the first close closes the window; it never needs a second.
TEST_F(LeavingPartWindows, AnEmptiedBoxHoldsNoCloseUp)
{
    int closed = 0;
    EveryMechanismKind([&](mechanisms::MechanismWindow &mechanism) {
        EveryPartWindow(mechanism, [&](const mechanisms::PartWindowSpec &, QWidget &part, bool page) {
            const QList<QLineEdit *> boxes = StoredNumberBoxes(&part);
            if (page || boxes.isEmpty()) {
                if (!page)
                    part.hide();
                return;
            }
            QAbstractButton *exit = part.findChild<QAbstractButton *>(QStringLiteral("cmdExit"));
            ASSERT_TRUE(exit && !exit->shortcut().isEmpty());
            for (const bool byKey : {false, true}) {
                SCOPED_TRACE(byKey ? "Exit by its key" : "close");
                part.show();
                part.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&part, testsupport::kWindowSystemLimitMs));
                QLineEdit *box = boxes.front();
                const QString good = box->text();
                TypeOver(box, QString());
                ASSERT_TRUE(box->text().isEmpty());
                const std::size_t shown = dialogs.Shown().size();
                if (byKey) {
                    QTest::keySequence(box, exit->shortcut());
                    fixtures::LetPressedButtonsClick(&part);
                } else {
                    EXPECT_TRUE(part.close());
                }
                QApplication::processEvents();
                EXPECT_FALSE(part.isVisible()) << "the first close did not close";
                EXPECT_EQ(dialogs.Shown().size(), shown);
                EXPECT_EQ(keyfilters::ReadNumberBox(box, box->text()).value, keyfilters::ReadNumberBox(box, good).value)
                    << box->text().toStdString() << " instead of " << good.toStdString();
                ++closed;
            }
        });
        SaveAtDefaults(mechanism); // (the windows made after it read the current mechanism)
        mechanism.hide();
    });
    EXPECT_GT(closed, 0);
}

namespace {

// One control of each kind the part windows hold, changed and put back as the user would.
struct ShownEdit {
    const char *kind;
    QWidget *control = nullptr;
    std::function<void()> change, back;
};

std::vector<ShownEdit> ShownEdits(mechanisms::MechanismWindow &window)
{
    std::vector<ShownEdit> edits;
    const auto firstOf = [&window](const std::function<bool(QWidget *)> &accept) -> QWidget * {
        for (const mechanisms::PartWindowSpec &spec : window.Kind().partWindows) {
            for (QWidget *control : window.PartWindow(spec.member)->findChildren<QWidget *>()) {
                if (control->isEnabled() && accept(control))
                    return control;
            }
        }
        return nullptr;
    };
    if (auto *box = static_cast<QLineEdit *>(firstOf([](QWidget *w) {
            auto *line = qobject_cast<QLineEdit *>(w);
            return line && !line->isReadOnly() && keyfilters::IsNumberBox(line);
        }))) {
        const QString before = box->text();
        edits.push_back(
            {"text", box, [box] { box->setText(QStringLiteral("12.5")); }, [box, before] { box->setText(before); }});
    }
    if (auto *list = static_cast<QComboBox *>(firstOf(
            [](QWidget *w) { return qobject_cast<QComboBox *>(w) && static_cast<QComboBox *>(w)->count() > 1; }))) {
        const int before = list->currentIndex();
        edits.push_back({"list", list, [list, before] { list->setCurrentIndex(before == 0 ? 1 : 0); },
                         [list, before] { list->setCurrentIndex(before); }});
    }
    if (auto *check = static_cast<QCheckBox *>(firstOf([](QWidget *w) { return qobject_cast<QCheckBox *>(w); })))
        edits.push_back({"check box", check, [check] { check->click(); }, [check] { check->click(); }});
    if (auto *option = static_cast<QRadioButton *>(firstOf([](QWidget *w) {
            auto *other = qobject_cast<QRadioButton *>(w);
            return other && !other->isChecked();
        }))) {
        QRadioButton *before = nullptr;
        for (auto *sibling : option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
            if (sibling->isChecked())
                before = sibling;
        }
        edits.push_back({"option", option, [option] { option->click(); },
                         [before] {
                             if (before)
                                 before->click();
                         }});
    }
    return edits;
}

} // namespace

// A stored mechanism of every kind holds a change exactly when its windows show something other than they loaded,
// whatever control of which part window made it: every way out asks (Cancel keeps the window and stores nothing), a
// control changed and put back asks nothing, and No leaves storing nothing. The mechanism's row compared before and
// after.
TEST_F(LeavingPartWindows, EveryKindOfChangeIsAskedAboutAtEveryWayOutAndNothingElse)
{
    const struct Way {
        const char *name;
        std::function<void(mechanisms::MechanismWindow &)> leave;
    } ways[] = {
        {"Exit", [](mechanisms::MechanismWindow &w) { w.cmdExit_Click(); }},
        {"close box", [](mechanisms::MechanismWindow &w) { w.close(); }},
        {"Escape",
         [](mechanisms::MechanismWindow &w) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&w, &press);
         }},
    };
    const QString asked = texts::LoadLanguageString(2584);
    std::set<std::string> kinds;
    EveryMechanismKind([&](mechanisms::MechanismWindow &mechanism) {
        SaveAtDefaults(mechanism);
        ASSERT_FALSE(mechanism.MechanismNew());
        ASSERT_FALSE(mechanism.Edited());
        const std::int32_t mechId = mechanism.MechanismId();
        const QVariantMap before = RowValues(MechanismRow(mechId));
        const std::vector<ShownEdit> edits = ShownEdits(mechanism);
        ASSERT_FALSE(edits.empty());
        for (const ShownEdit &edit : edits) {
            kinds.insert(edit.kind);
            for (const Way &way : ways) {
                SCOPED_TRACE(std::string(way.name) + ", " + edit.kind + " " + edit.control->objectName().toStdString());
                edit.change();
                EXPECT_TRUE(mechanism.Edited());
                const std::size_t shown = dialogs.Shown().size();
                dialogs.QueueAnswer(ui::Answer::Cancel);
                way.leave(mechanism);
                ASSERT_EQ(dialogs.Shown().size(), shown + 1) << "left without the question";
                EXPECT_EQ(dialogs.Shown().back().text, asked);
                ASSERT_TRUE(mechanism.isVisible());
                edit.back();
                EXPECT_FALSE(mechanism.Edited());
                EXPECT_EQ(RowValues(MechanismRow(mechId)), before);
            }
        }
        edits.front().change();
        const std::size_t shown = dialogs.Shown().size();
        dialogs.QueueAnswer(ui::Answer::No);
        mechanism.cmdExit_Click();
        EXPECT_EQ(dialogs.Shown().size(), shown + 1);
        EXPECT_FALSE(mechanism.isVisible());
        EXPECT_EQ(RowValues(MechanismRow(mechId)), before);
    });
    EXPECT_EQ(kinds, (std::set<std::string>{"text", "list", "check box", "option"}));
}
