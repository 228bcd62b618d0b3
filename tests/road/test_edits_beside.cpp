// A window holding an edit beside every window that can be open beside it or be opened from it, each the real window
// on the demo catalog: whatever is opened, saved, cancelled or closed in the second window, the edit in the first is
// asked about at its own Exit and saved before its own sizing; a window without an edit asks nothing and stores
// nothing. A mechanism of each kind holds its edit in a part window (or the page it shows of itself) or in a part
// editor, the power supply window in its settings; the catalog browser stands open beside the main window
// throughout, as a user keeps it. (The project notes are modal: no other window is used while they hold an edit.)
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/shell/Desktop.h"
#include "common/QStringPrint.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/TagValue.h"
#include "database/Databases.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/parts/PartKinds.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/frame/MechanismWindowOpen.h"
#include "mechanisms/windows/frame/MechanismWindowSpec.h"
#include "mechanisms/windows/parts/PartForms.h"
#include "mechanisms/windows/subforms/SimplePartWindow.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "RoadUser.h"
#include "support/ControlNamed.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using mechanisms::MechanismWindow;

// Where a mechanism window holds its edit: nowhere, in a part window on its row, or in a part editor on a row of
// its own.
enum class EditIn { Nothing, PartWindow, PartEditor };

const char *EditInName(EditIn in)
{
    switch (in) {
    case EditIn::Nothing: return "no edit";
    case EditIn::PartWindow: return "an edit in a part window";
    case EditIn::PartEditor: return "an edit in a part editor";
    }
    return "";
}

// The figure typed into a mechanism window: its box, the text, and the figure as its row stores it.
struct Edit {
    QPointer<QLineEdit> box;
    QString typed;
    std::function<QVariant()> stored;
};

// What the user does in the second window while the first holds its edit (or none).
struct Beside {
    const char *what;
    std::function<void(QWidget &held)> act;
};

// The program with the catalog browser open beside the main window, and the user who answers only what a road asks.
class BrowserBeside : public road::FirstStart {
protected:
    void BrowserOpen()
    {
        PressShown(Main(), "cmdBrowseCatalog");
        browser_ = ShownWindow("frmSystemList");
        ASSERT_NE(browser_, nullptr);
    }

    // The catalog browser on the first system of each system type it lists, in turn, until `press` says done.
    void BrowserTypes(const std::function<bool()> &press)
    {
        for (int type = 0; type < 7; ++type) {
            auto *option = testsupport::ControlNamed<QRadioButton>(*browser_, "optSystemType", type);
            if (!option || !option->isVisible() || !option->isEnabled())
                continue;
            option->click();
            QApplication::processEvents();
            auto *list = browser_->findChild<QListWidget *>(QStringLiteral("lstSystems"));
            if (!list || list->count() == 0)
                continue;
            list->setCurrentRow(0);
            QApplication::processEvents();
            if (press())
                return;
        }
    }
    // The button of the catalog browser pressed on the first system of the first type that shows it.
    bool BrowserPress(const char *button)
    {
        bool pressed = false;
        BrowserTypes([&] { return pressed = PressShown(*browser_, button); });
        return pressed;
    }
    // The record window of a motor in developer mode, where it edits the catalog: a figure typed, then stored by its
    // Save, or left and its question answered No.
    void MotorRecordLeft(bool saved)
    {
        Flags().DeveloperMode = true;
        user.OnModal(QStringLiteral("frmMotorSpecs"), [this, saved](QWidget *w) {
            for (QLineEdit *box : w->findChildren<QLineEdit *>())
                if (keyfilters::IsNumberBox(box) && box->isVisible() && box->isEnabled() && !box->isReadOnly()) {
                    // A figure of another value: "1" over "1.00" is no change.
                    const bool showsOne = QLocale().toDouble(box->text()) == 1.0;
                    Type(*w, box->objectName().toLatin1().constData(), binding::ControlIndex(box),
                         showsOne ? QStringLiteral("2") : QStringLiteral("1"));
                    break;
                }
            if (saved)
                EXPECT_TRUE(PressShown(*w, "cmdSave"));
            else
                user.Expect(QStringLiteral("Data has changed"), ui::Answer::No);
            w->close();
        });
        EXPECT_TRUE(BrowserPress("cmdMotorSpecs"));
        user.ForgetModals();
        Flags().DeveloperMode = false;
    }

    // The record and curve windows of the catalog browser, each opened and closed (a curve printed first).
    std::vector<Beside> BrowserRoads()
    {
        const auto inBrowser = [this](const char *button) {
            return [this, button](QWidget &) { EXPECT_TRUE(BrowserPress(button)) << button << " shows nowhere"; };
        };
        return {
            {"nothing opened", [](QWidget &) {}},
            {"a motor's specifications from the catalog browser", inBrowser("cmdMotorSpecs")},
            {"a drive's specifications from the catalog browser", inBrowser("cmdAmpSpecs")},
            {"an electric cylinder's specifications from the catalog browser", inBrowser("cmdActuatorSpecs")},
            {"a curve window from the catalog browser, printed",
             [this](QWidget &) {
                 for (const char *curve :
                      {"frmLargeNTCurve", "frmStepLargeNTCurve", "frmLargeNFCurve", "frmLargeActuatorNFCurve"})
                     user.OnModal(QLatin1String(curve), [](QWidget *w) { PressShown(*w, "cmdPrint"); });
                 EXPECT_TRUE(BrowserPress("cmdNTCurve"));
                 user.ForgetModals();
             }},
            {"every record and curve window of every system type of the catalog browser",
             [this](QWidget &) {
                 BrowserTypes([this] {
                     for (const char *button : {"cmdMotorSpecs", "cmdAmpSpecs", "cmdActuatorSpecs", "cmdSlideSpecs",
                                                "cmdRodlessActuatorSpecs", "cmdNTCurve"})
                         PressShown(*browser_, button);
                     return false;
                 });
             }},
            {"a motor's record in developer mode, edited and saved", [this](QWidget &) { MotorRecordLeft(true); }},
            {"a motor's record in developer mode, edited and left unsaved",
             [this](QWidget &) { MotorRecordLeft(false); }},
        };
    }

    // The windows a button opened beside, each closed as its close box closes it (a modal one the user has closed).
    static void NewlyShownClosed(const QList<QWidget *> &before)
    {
        for (QWidget *w : ShownWindows())
            if (!before.contains(w))
                w->close();
        QApplication::processEvents();
    }

    road::RoadUser user;
    desktop::ScopedOpenRecorder viewer; // the PDF viewer
    QPointer<QWidget> browser_;
};

class EditsBeside : public BrowserBeside, public ::testing::WithParamInterface<std::string> {
protected:
    // Beside the first sizing's parts: what the nip rolls, the rotary table and the direct entry need so that each
    // asks something of a motor and takes the profile.
    static constexpr road::PartInput kMoreInputs[] = {
        {"frmNipRolls", "frmWeb", "txtValue", 1, "10"},
        {"frmNipRolls", "frmWeb", "txtValue", 3, "500"},
        {"frmRotary", "frmForcesSpeeds", "txtValue", 2, "0.5"},
        {"frmRotary", "frmForcesSpeeds", "txtValue", 3, "100"},
        {"frmRotary", "frmForcesSpeeds", "txtValue", 4, "100"},
        {"frmDirectDataEntry", "frmDirectEntryInputs", "txtValue", 1, "0.5"},
        {"frmDirectDataEntry", "frmDirectEntryInputs", "txtValue", 3, "0.001"},
        {"frmDirectDataEntry", "frmDirectEntryInputs", "txtValue", 4, "100"},
        {"frmDirectDataEntry", "frmDirectEntryInputs", "txtValue", 5, "100"},
    };
    static inline const QString kOther = QStringLiteral("frmLeadScrewMain");

    QString Kind() const { return QString::fromStdString(GetParam()); }

    // A mechanism of the kind made through its window, saved with its inputs and the first sizing's profile.
    std::int32_t Made(const QString &kind, const char *name)
    {
        MechanismWindow *window = NewMechanism(kind.toLatin1().constData());
        if (!window)
            return 0;
        PartsGiven(*window, kMoreInputs);
        user.names.push_back(QLatin1String(name));
        PressShown(*window, "cmdSave");
        const std::int32_t mechId = window->MechanismId();
        PressShown(*window, "cmdduviriprofile");
        if (auto *profile = Shown<profile::frmTriangleProfile>()) {
            const bool turns = kind == QLatin1String("frmRotary") || kind == QLatin1String("frmDirectDataEntry");
            SaveThirdTrapezoid(*profile, turns ? "0.25" : "100", "0.6", "0.4");
            PressShown(*profile, "cmdExit");
        }
        PressShown(*window, "cmdExit");
        return mechId;
    }

    // The project, the mechanism of the kind under test and another one, and the catalog browser opened beside the
    // main window.
    void SetUp() override
    {
        user.lenient = true;
        user.names.push_back(QStringLiteral("Beside"));
        Trigger("mnuNewProject");
        held_ = Made(Kind(), "Held");
        other_ = Made(kOther, "Other");
        user.lenient = false;
        ASSERT_NE(held_, 0);
        ASSERT_NE(other_, 0);
        BrowserOpen();
    }

    // The stored mechanism's window, opened from the tree by a double click.
    MechanismWindow *Opened(std::int32_t mechId)
    {
        Main().TreeSelect(Current().CurrentProjectID, mechId);
        auto *tree = Main().findChild<QTreeWidget *>(QStringLiteral("tvProjects"));
        emit tree->itemDoubleClicked(tree->currentItem(), 0);
        QApplication::processEvents();
        return Shown<MechanismWindow>();
    }

    // Another mechanism's window, opened beside through the one opener of mechanism windows (`mechId` 0: a new one).
    static MechanismWindow *BesideOpened(const QString &kind, std::int32_t mechId)
    {
        QWidget *opened = mechanisms::MechanismWindowOpen(
            kind, {.mechId = mechId, .projectId = Current().CurrentProjectID}, nullptr);
        QApplication::processEvents();
        EXPECT_NE(opened, nullptr) << "no window beside";
        return qobject_cast<MechanismWindow *>(opened);
    }

    // A figure typed into the first value box of the page the window shows of itself or of its first part window
    // (stored in the mechanism's row), or of its first part editor (stored in the part's row): 7, or 8 where it
    // holds 7. None when the window has no such part.
    std::optional<Edit> Typed(MechanismWindow &window, EditIn in) const
    {
        std::vector<std::pair<QString, QString>> parts; // part window, its button
        if (!window.Kind().pageMember.isEmpty())
            parts.emplace_back(window.Kind().pageMember, QString());
        for (const mechanisms::PartButtonSpec &spec : window.Kind().buttons)
            parts.emplace_back(spec.partWindow, spec.button);
        for (const auto &[member, button] : parts) {
            QWidget *part = window.PartWindow(member);
            auto *editor = dynamic_cast<mechanisms::CoreRollForm *>(part);
            const bool wanted = in == EditIn::PartEditor
                                    ? editor != nullptr
                                    : dynamic_cast<mechanisms::SimplePartWindow *>(part) != nullptr;
            const auto *shows = button.isEmpty() ? nullptr : window.findChild<QAbstractButton *>(button);
            if (!wanted || (shows && !shows->isVisible()))
                continue;
            if (!button.isEmpty())
                window.PartButtonClick(button);
            for (QLineEdit *box : part->findChildren<QLineEdit *>()) {
                const QString field = tags::TagValue(box, QStringLiteral("Field"));
                if (field.isEmpty() || !keyfilters::IsNumberBox(box) || !box->isVisibleTo(part) || !box->isEnabled())
                    continue;
                const QString typed = keyfilters::ReadNumberBox(box, box->text()).value == 7.0 ? QStringLiteral("8")
                                                                                               : QStringLiteral("7");
                Type(*part, box->objectName().toLatin1().constData(), binding::ControlIndex(box), typed);
                std::function<QVariant()> stored;
                if (editor) {
                    const mechanisms::PartKind *kind = mechanisms::Find(editor->CylinderType());
                    stored = [kind, editor = QPointer<QWidget>(part), field]() -> QVariant {
                        const auto *form = dynamic_cast<const mechanisms::CoreRollForm *>(editor.data());
                        if (!kind || !form)
                            return {};
                        dao::Recordset &rows = *(Databases().*(kind->table));
                        rows.Seek(QStringLiteral("="), {form->CylinderID()});
                        return rows.NoMatch() ? QVariant() : rows.Get(field);
                    };
                } else {
                    stored = [mechId = held_, field]() -> QVariant {
                        auto row = Databases().dbMech->OpenRecordset(
                            QStringLiteral("SELECT %1 FROM LeadScrews WHERE MechID = ?").arg(field),
                            dao::RecordsetType::Snapshot, {mechId});
                        return row->Eof() ? QVariant() : row->Get(0);
                    };
                }
                return Edit{box, typed, stored};
            }
        }
        return std::nullopt;
    }

    // The mechanism's row as stored.
    static QVariantMap Row(std::int32_t mechId)
    {
        auto row = Databases().dbMech->OpenRecordset(QStringLiteral("SELECT * FROM LeadScrews WHERE MechID = ?"),
                                                     dao::RecordsetType::Snapshot, {mechId});
        QVariantMap values;
        if (!row->Eof())
            for (const QString &name : row->FieldNames())
                values.insert(name, row->Get(name));
        return values;
    }
    static bool Stored(const Edit &edit) { return edit.stored().toDouble() == edit.typed.toDouble(); }

    // Each second window, driven as a user drives it.
    std::vector<Beside> Roads()
    {
        std::vector<Beside> roads = BrowserRoads();
        const std::vector<Beside> more = {
            {"another mechanism's window, edited, saved and left",
             [this](QWidget &) {
                 if (MechanismWindow *other = BesideOpened(kOther, other_)) {
                     Typed(*other, EditIn::PartWindow);
                     PressShown(*other, "cmdSave");
                     PressShown(*other, "cmdExit");
                 }
             }},
            {"another mechanism's window, edited and left unsaved",
             [this](QWidget &) {
                 if (MechanismWindow *other = BesideOpened(kOther, other_)) {
                     Typed(*other, EditIn::PartWindow);
                     user.Expect(texts::LoadLanguageString(2584), ui::Answer::No);
                     PressShown(*other, "cmdExit");
                 }
             }},
            {"a new mechanism's window of the kind, left unsaved",
             [this](QWidget &) {
                 if (MechanismWindow *fresh = BesideOpened(Kind(), 0)) {
                     Typed(*fresh, EditIn::PartWindow);
                     user.Expect(texts::LoadLanguageString(2583), ui::Answer::No);
                     PressShown(*fresh, "cmdExit");
                 }
             }},
            {"another mechanism's profile editor, left",
             [this](QWidget &) {
                 if (MechanismWindow *other = BesideOpened(kOther, other_)) {
                     PressShown(*other, "cmdduviriprofile");
                     if (auto *profile = Shown<profile::frmTriangleProfile>())
                         PressShown(*profile, "cmdExit");
                     PressShown(*other, "cmdExit");
                 }
             }},
            {"another mechanism's sizing, its results and a system's details",
             [this](QWidget &) {
                 MechanismWindow *other = BesideOpened(kOther, other_);
                 if (!other)
                     return;
                 PressShown(*other, "cmdSearch");
                 if (QWidget *sizing = ShownWindow("frmSearch")) {
                     for (QListWidget *list : sizing->findChildren<QListWidget *>())
                         if (list->isVisible())
                             list->selectAll();
                     PressShown(*sizing, "cmdSearch");
                     if (QWidget *results = ShownWindow("frmSearchResults")) {
                         auto *list = results->findChild<QTreeWidget *>(QStringLiteral("lvResults"));
                         if (list && list->topLevelItemCount() > 0) {
                             list->setCurrentItem(list->topLevelItem(0));
                             emit list->itemClicked(list->topLevelItem(0), 0);
                         }
                         const QList<QWidget *> before = ShownWindows();
                         EXPECT_TRUE(PressShown(*results, "cmdDetails")) << "no details";
                         NewlyShownClosed(before);
                         PressShown(*results, "cmdExit");
                     }
                     PressShown(*sizing, "cmdExit");
                 }
                 PressShown(*other, "cmdExit");
             }},
            // Opened from the window itself: its tool bar saves an edit first.
            {"its own profile editor, left",
             [](QWidget &held) {
                 PressShown(held, "cmdduviriprofile");
                 if (auto *profile = Shown<profile::frmTriangleProfile>())
                     PressShown(*profile, "cmdExit");
             }},
            {"its own results window",
             [](QWidget &held) {
                 if (!static_cast<MechanismWindow &>(held).Kind().resultsWindow.isEmpty())
                     PressShown(held, "cmdResults");
             }},
        };
        roads.insert(roads.end(), more.begin(), more.end());
        return roads;
    }

    std::int32_t held_ = 0, other_ = 0;
};

TEST_P(EditsBeside, AnEditIsAskedAboutAtItsExitAndSavedBeforeItsSizing)
{
    for (const Beside &beside : Roads()) {
        for (const EditIn in : {EditIn::PartWindow, EditIn::PartEditor, EditIn::Nothing}) {
            user.road = std::string(beside.what) + ", " + EditInName(in);
            SCOPED_TRACE(user.road);
            const QPointer<MechanismWindow> held = Opened(held_); // it goes at its Exit
            ASSERT_NE(held, nullptr);
            ASSERT_EQ(held->MechanismId(), held_) << "the window shows another mechanism";
            const std::optional<Edit> typed = in == EditIn::Nothing ? std::nullopt : Typed(*held, in);
            if (in == EditIn::PartWindow) {
                ASSERT_TRUE(typed) << "no part window to type into";
            }
            if (in == EditIn::PartEditor && !typed) { // the kind has none
                PressShown(*held, "cmdExit");
                continue;
            }
            const bool edited = typed.has_value();
            const Edit edit = typed.value_or(Edit{});
            const QVariantMap before = Row(held_);
            beside.act(*held);
            QApplication::processEvents();
            user.ExpectAllAsked();
            ASSERT_TRUE(held && held->isVisible()) << "the window holding the edit did not come back";
            if (!edited) {
                // Its tool bar opens the profile of this mechanism, whichever one the other window left current.
                PressShown(*held, "cmdduviriprofile");
                auto *profile = Shown<profile::frmTriangleProfile>();
                EXPECT_NE(profile, nullptr) << "no profile editor";
                if (profile) {
                    EXPECT_EQ(profile->findChild<QLabel *>(QStringLiteral("lblMechName"))->text(), "Held");
                    PressShown(*profile, "cmdExit");
                }
                ASSERT_TRUE(held && held->isVisible());
                PressShown(*held, "cmdExit"); // the user fails the test on any question
                EXPECT_TRUE(!held || !held->isVisible());
                EXPECT_EQ(Row(held_), before) << "stored without an edit";
                continue;
            }
            // Not saved by the window's own tool bar: the second window stored nothing of it, and its Exit asks.
            if (!Stored(edit)) {
                EXPECT_EQ(Row(held_), before) << "the other window stored this one's row";
                user.Expect(texts::LoadLanguageString(2584), ui::Answer::Cancel);
                PressShown(*held, "cmdExit");
                user.ExpectAllAsked();
                ASSERT_TRUE(held && held->isVisible()) << "Cancel left the window";
                EXPECT_EQ(Row(held_), before) << "Cancel stored the edit";
                EXPECT_FALSE(Stored(edit)) << "Cancel stored the edit";
                ASSERT_TRUE(edit.box);
                EXPECT_EQ(keyfilters::ReadNumberBox(edit.box, edit.box->text()).value, edit.typed.toDouble())
                    << "the edit is lost";
            }
            PressShown(*held, "cmdSearch");
            QWidget *sizing = ShownWindow(held->Kind().searchWindow.toLatin1().constData());
            EXPECT_NE(sizing, nullptr) << "no sizing";
            EXPECT_TRUE(Stored(edit)) << "sized without the edit saved first: it holds "
                                      << edit.stored().toString().toStdString();
            if (sizing)
                PressShown(*sizing, "cmdExit");
            ASSERT_TRUE(held && held->isVisible()) << "the sizing window's Exit did not bring the mechanism back";
            PressShown(*held, "cmdExit"); // nothing left to ask
            EXPECT_TRUE(!held || !held->isVisible())
                << "still shown: " << Names(ShownWindows()).join(u' ').toStdString();
            EXPECT_TRUE(Main().isVisible());
        }
    }
}

// The power supply window's settings, edited or not, beside the catalog browser's windows: its Exit saves an edit
// (it asks nothing), and without one stores nothing.
class PowerBeside : public BrowserBeside {
protected:
    void SetUp() override
    {
        user.lenient = true;
        user.names.push_back(QStringLiteral("Beside"));
        Trigger("mnuNewProject");
        user.lenient = false;
        projectId_ = Current().CurrentProjectID;
        BrowserOpen();
    }

    QVariantMap ProjectRow() const
    {
        auto row = Databases().dbMech->OpenRecordset(QStringLiteral("SELECT * FROM Projects WHERE ProjectID = ?"),
                                                     dao::RecordsetType::Snapshot, {projectId_});
        QVariantMap values;
        if (!row->Eof())
            for (const QString &name : row->FieldNames())
                values.insert(name.toLower(), row->Get(name));
        return values;
    }

    std::int32_t projectId_ = 0;
};

TEST_F(PowerBeside, AnEditIsSavedAtItsExitWhateverTheBrowserOpened)
{
    for (const Beside &beside : BrowserRoads()) {
        for (const bool edited : {true, false}) {
            user.road = std::string(beside.what) + (edited ? ", an edit held" : ", no edit");
            SCOPED_TRACE(user.road);
            PressShown(Main(), "cmdPowerSupply");
            const QPointer<QWidget> power = ShownWindow("frmPowerSupplySize");
            ASSERT_NE(power, nullptr);
            const QVariantMap before = ProjectRow();
            const QString typed = before.value(QStringLiteral("sngdutycycle")).toDouble() == 25.0
                                      ? QStringLiteral("30.0")
                                      : QStringLiteral("25.0");
            if (edited)
                Type(*power, "txtPctDutyCycle", typed);
            beside.act(*power);
            QApplication::processEvents();
            user.ExpectAllAsked();
            ASSERT_TRUE(power && power->isVisible()) << "the power supply window did not come back";
            PressShown(*power, "cmdExit");
            EXPECT_TRUE(!power || !power->isVisible());
            EXPECT_TRUE(Main().isVisible());
            if (edited)
                EXPECT_EQ(ProjectRow().value(QStringLiteral("sngdutycycle")).toDouble(), typed.toDouble());
            else
                EXPECT_EQ(ProjectRow(), before) << "stored without an edit";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EditsBeside, ::testing::ValuesIn(road::KindWindowNames()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

} // namespace
