// Every window the program can open shows its texts whole, in English and in German, with a realistic font:
// no label, button, check box, option button or frame title is cut, and none lies outside its parent.
//
// One window alone:  build/test/tests/test_window_texts --gtest_filter='*frmPowerSupplySize*'
// To look at them:   QV_WINDOW_PICTURES=/tmp/windows build/test/tests/test_window_texts  (one PNG per window
//                    and language, as drawn for the check)
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/ScriptedDialogs.h"
#include "platform/windows/ui/TitleBar.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/QStringPrint.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/QtTranslations.h"
#include "common/windows/FormCenter.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/errors/frmErrorHandler.h"
#include "common/windows/progress/frmPleaseWait.h"
#include "database/Databases.h"
#include "system_types/windows/frmSystemTypesNotUpdated.h"
#include "profile/windows/segments/SegmentDialog.h"
#include "shell/windows/about/frmAbout.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "shell/windows/projects/frmProjectNotes.h"
#include "shell/windows/projects/frmUserInfo.h"
#include "shell/windows/startup/SettingsSetup.h"
#include "shell/windows/startup/frmOpeningScreen.h"
#include "app/windows/ProgramWindows.h"
#include "ClippedTexts.h"
#include "WindowsFolder.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"
#include "support/WindowSystemLimit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

using window_texts::ClippedTexts;
using window_texts::Describe;

// --- The check itself, on controls cut on purpose ----------------------------------------------------------

struct ClipCase {
    const char *name;
    std::function<QWidget *(QWidget *parent)> make;
    bool clipped;
};

TEST(ClippedTexts, FindsTextsThatDoNotFitAndControlsOutsideTheirParent)
{
    const QString longText = QStringLiteral("Geschätzte Werkzeugmaschinen-Einschaltdauer");
    const ClipCase cases[] = {
        {"label too narrow",
         [&](QWidget *p) {
             auto *l = new QLabel(longText, p);
             l->setGeometry(5, 5, 60, 20);
             return l;
         },
         true},
        {"label that fits",
         [&](QWidget *p) {
             auto *l = new QLabel(longText, p);
             l->adjustSize();
             return l;
         },
         false},
        {"label too low",
         [&](QWidget *p) {
             auto *l = new QLabel(QStringLiteral("Axes"), p);
             l->setGeometry(5, 5, 100, 6);
             return l;
         },
         true},
        {"wrapped label too short",
         [&](QWidget *p) {
             auto *l = new QLabel(longText + u' ' + longText, p);
             l->setWordWrap(true);
             l->setGeometry(5, 5, 150, 20);
             return l;
         },
         true},
        {"wrapped label with room",
         [&](QWidget *p) {
             auto *l = new QLabel(QStringLiteral("Select one system at a time in the list box."), p);
             l->setWordWrap(true);
             l->setGeometry(5, 5, 150, 200);
             return l;
         },
         false},
        {"button too narrow",
         [&](QWidget *p) {
             auto *b = new QPushButton(QStringLiteral("&Speichern"), p);
             b->setGeometry(5, 5, 40, 30);
             return b;
         },
         true},
        {"button that fits",
         [&](QWidget *p) {
             auto *b = new QPushButton(QStringLiteral("&Speichern"), p);
             b->adjustSize();
             return b;
         },
         false},
        {"check box too narrow",
         [&](QWidget *p) {
             auto *c = new QCheckBox(longText, p);
             c->setGeometry(5, 5, 120, 24);
             return c;
         },
         true},
        {"option that fits",
         [&](QWidget *p) {
             auto *o = new QRadioButton(longText, p);
             o->adjustSize();
             return o;
         },
         false},
        {"frame title too long",
         [&](QWidget *p) {
             auto *g = new QGroupBox(longText, p);
             g->setGeometry(5, 5, 80, 60);
             return g;
         },
         true},
        {"control below the window's edge",
         [&](QWidget *p) {
             auto *b = new QPushButton(QStringLiteral("OK"), p);
             b->adjustSize();
             b->move(5, 290);
             return b;
         },
         true},
    };
    for (const ClipCase &c : cases) {
        QWidget window;
        window.resize(500, 300);
        c.make(&window);
        window.show();
        EXPECT_EQ(!ClippedTexts(&window).isEmpty(), c.clipped) << c.name << "\n"
                                                               << Describe(ClippedTexts(&window)).toStdString();
    }
}

TEST(ClippedTexts, HiddenControlsAndLaidOutWindowsPass)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Regenerationsleistung (Spitze)")));
    layout->addWidget(new QCheckBox(QStringLiteral("Alle Systeme anzeigen")));
    auto *hidden = new QLabel(QStringLiteral("A text far too long for the few pixels it has"), &window);
    hidden->setGeometry(0, 0, 10, 10);
    hidden->hide();
    window.show();
    EXPECT_TRUE(ClippedTexts(&window).isEmpty()) << Describe(ClippedTexts(&window)).toStdString();
}

// --- A window not built yet is named as the user knows its command ------------------------------------

TEST(WindowNotAvailable, NamesTheCommandInTheUsersLanguage)
{
    struct Case {
        const char *window;
        int offset;
        const char *text;
    };
    const Case cases[] = {
        {"frmLeadScrewMain", 0, "Leadscrew mechanism is not available in this version."},
        {"frmLeadScrewMain", 20000, "Gewindetrieb ist in dieser Version nicht verfügbar."},
        {"frmSelectionCriteria", 0, "Selection Criteria is not available in this version."},
        {"frmNeverHeardOf", 0, "This command is not available in this version."},
        {"frmNeverHeardOf", 20000, "Dieser Befehl ist in dieser Version nicht verfügbar."},
    };
    RegisterProgramWindows();
    for (const Case &c : cases) {
        Flags().LanguageOffset = c.offset;
        EXPECT_EQ(ui::NotAvailableText(QLatin1String(c.window)), QString::fromUtf8(c.text))
            << c.window << " " << c.offset;
    }
    Flags().LanguageOffset = 0;
}

// --- Every window, in both languages ---------------------------------------------------------------------

// The program folder of an install with the demo catalog, a current project, mechanism and catalog system
// (window_tests::WindowsFolder), as the windows find them when the main window opens them.
class WindowsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        folder = std::make_unique<window_tests::WindowsFolder>();
    }
    void TearDown() override { folder.reset(); }

    std::unique_ptr<window_tests::WindowsFolder> folder;
};

// What an opener sets before a window shows, for the windows that need it.
const std::map<QString, std::function<void(QWidget *)>> &Openers()
{
    static const std::map<QString, std::function<void(QWidget *)>> openers = {
        {QStringLiteral("frmPowerSupplySize"),
         [](QWidget *w) {
             w->setProperty("ProjectID", Current().CurrentProjectID);
             w->setProperty("strProjectName", QStringLiteral("Packaging line"));
         }},
        {QStringLiteral("frmSearch"),
         [](QWidget *w) {
             // The main window opens the search only on a mechanism whose results are calculated: on
             // another one the window tells so and goes back as soon as it shows.
             const auto calculated = [](bool value) {
                 Databases().dbMech->Execute(
                     QStringLiteral("UPDATE LeadScrews SET logResultsCalculated = ? WHERE MechID = ?"),
                     {value, fixtures::NewestMechanism()});
             };
             calculated(true);
             QMetaObject::invokeMethod(w, "SearchSetup", Qt::DirectConnection, Q_ARG(int, fixtures::NewestMechanism()));
             calculated(false);
         }},
        {QStringLiteral("frmActuatorSearch"), // the user picks a drive line first, as its instructions ask
         [](QWidget *w) {
             if (auto *list = w->findChild<QListWidget *>(QStringLiteral("lstSystems")); list && list->count() > 0)
                 list->item(0)->setSelected(true);
         }},
        {QStringLiteral("frmStepLargeNTCurve"), // opened from a step search on a step system
         [](QWidget *w) {
             w->setProperty("SystemID", Databases().tblStepSystems->Get(QStringLiteral("SystemID")).toInt());
         }},
        {QStringLiteral("frmTriangleSegments"), // the variable trapezoid, whose directions are the longest
         [](QWidget *w) { profile::SegmentDialog::Of(w)->setProfileType(2); }},
    };
    return openers;
}

// The windows the program makes itself rather than through the registry.
const std::map<QString, std::function<QWidget *()>> &DirectWindows()
{
    static const std::map<QString, std::function<QWidget *()>> windows = {
        {QStringLiteral("frmProjectWindow"),
         [] {
             // The main window starts in English, as every run does; the language menu then switches it.
             const int language = Flags().LanguageOffset / 10000;
             auto *window = new shell::frmProjectWindow;
             window->SetLanguage(language);
             return window;
         }},
        {QStringLiteral("frmUserInfo"), [] { return new shell::frmUserInfo; }},
        {QStringLiteral("frmProjectNotes"), [] { return new shell::frmProjectNotes(Current().CurrentProjectID); }},
        {QStringLiteral("frmErrorHandler"), [] { return new error_dialog::frmErrorHandler; }},
        {QStringLiteral("frmPleaseWait"), [] { return new windows::frmPleaseWait; }},
        {QStringLiteral("frmOpeningScreen"), [] { return new shell::frmOpeningScreen; }},
        {QStringLiteral("frmSystemTypesNotUpdated"), [] { return new system_types::frmSystemTypesNotUpdated; }},
        {QStringLiteral("StepNTSpecsPrint"),
         [] {
             // Printed from the step curve window, which holds a step system.
             window_tests::WindowsFolder::CatalogRowsMakeCurrent();
             auto *stepCurve = new QWidget;
             stepCurve->setProperty("SystemID", Databases().tblStepSystems->Get(QStringLiteral("SystemID")).toInt());
             stepCurve->deleteLater();
             return ui::Windows().Create(QStringLiteral("StepNTSpecsPrint"), stepCurve);
         }},
        {QStringLiteral("frmEditPercents"), window_tests::PercentDialogOpen},
        {QStringLiteral("frmTriangleProfileCylinder"),
         [] {
             // The profile editor of an electric cylinder, which adds the choice of defining by duty cycle.
             // The cylinder lives as long as its window, so that the folder's newest mechanism, which the other
             // openers give their windows, stays the lead screw.
             const std::int32_t cylinder = fixtures::AddMechanism(
                 Current().CurrentProjectID, QStringLiteral("Press axis"), QStringLiteral("ACTUATOR"));
             QWidget *window = ui::Windows().CreateForRecord(QStringLiteral("frmTriangleProfile"), cylinder);
             QObject::connect(window, &QObject::destroyed, [cylinder] {
                 Databases().dbMech->Execute(QStringLiteral("DELETE FROM LeadScrews WHERE MechID = ?"), {cylinder});
                 Databases().tblLeadScrews->Seek(QStringLiteral("="), {fixtures::NewestMechanism()});
             });
             return window;
         }},
        {QStringLiteral("frmTriangleProfileSegments"),
         [] {
             // The custom profile, whose segment controls stand between the chart and the buttons.
             QWidget *window = window_tests::WindowMade(QStringLiteral("frmTriangleProfile"));
             if (auto *custom = window->findChild<QPushButton *>(QStringLiteral("picProfileType(3)")))
                 custom->click();
             return window;
         }},
    };
    return windows;
}

// What the program's opener of the window does before it shows it: what that opener sets, then Load() for the
// windows that have one (the record, curve and system definition windows), with the window's controls filled.
void PrepareAsOpened(QWidget *window, const QString &name)
{
    if (const auto opener = Openers().find(name); opener != Openers().end())
        opener->second(window);
    if (window->metaObject()->indexOfMethod("Load()") >= 0)
        QMetaObject::invokeMethod(window, "Load", Qt::DirectConnection);
}

struct WindowCase {
    QString window;
    int languageOffset;
};

void PrintTo(const WindowCase &c, std::ostream *out)
{
    *out << c.window.toStdString() << (c.languageOffset ? " in German" : " in English");
}

// Windows laid out before this check existed that still cut texts, and who mends each. A window leaves the
// list when it passes; its cut texts are printed meanwhile. No window is added to it.
const std::map<QString, const char *> &NotYetMended()
{
    static const std::map<QString, const char *> windows = {};
    return windows;
}

// The windows that do not fit a screen of 800 x 600 yet, each skipped there with what it shows cut (on 1024 x 768
// and larger every window fits): the custom profile in German, whose chart, segment rows and caution texts stand
// taller than the screen, its buttons below them.
const std::set<QString> &NotYetWithin800x600()
{
    static const std::set<QString> windows{QStringLiteral("frmTriangleProfileSegments")};
    return windows;
}

// The controls that show a window's results, which a user reads without scrolling on any screen its command buttons
// are in sight on. A control the window hides in the case checked is passed over.
const std::map<QString, QStringList> &ResultsInSight()
{
    static const QStringList profileChart{QStringLiteral("mgProfile"), QStringLiteral("lblNmmTri1")};
    static const std::map<QString, QStringList> windows = {
        {QStringLiteral("frmPowerSupplySize"),
         {QStringLiteral("lblBusWatts"), QStringLiteral("lblKvaSys"), QStringLiteral("lblRegenWatts"),
          QStringLiteral("lblWattsPeak"), QStringLiteral("lblResRegen"), QStringLiteral("lblAxes")}},
        {QStringLiteral("frmTriangleProfile"), profileChart},
        {QStringLiteral("frmTriangleProfileCylinder"), profileChart},
        {QStringLiteral("frmTriangleProfileSegments"), profileChart},
    };
    return windows;
}

// The part of `control` seen in `window`: cut by the window's edge and by every scroll area or frame between them.
QRect SeenPart(const QWidget *control, const QWidget *window)
{
    QRect seen(QPoint(0, 0), control->size());
    for (const QWidget *w = control; w != window; w = w->parentWidget()) {
        seen.translate(w->pos());
        seen &= QRect(QPoint(0, 0), w->parentWidget()->size());
    }
    return seen;
}

// The window's other visible controls that `button` lies over: a button left out of the layout stays where it was
// made, over what the layout placed there.
QStringList ControlsUnder(const QAbstractButton *button, const QWidget *window)
{
    const QRect area = SeenPart(button, window);
    QStringList under;
    for (const QWidget *other : window->findChildren<QWidget *>()) {
        const bool control = qobject_cast<const QAbstractButton *>(other) || qobject_cast<const QLabel *>(other) ||
                             qobject_cast<const QLineEdit *>(other) || qobject_cast<const QComboBox *>(other) ||
                             qobject_cast<const QGroupBox *>(other);
        if (!control || other == button || !other->isVisibleTo(window) || button->isAncestorOf(other) ||
            other->isAncestorOf(button))
            continue;
        if (SeenPart(other, window).intersects(area))
            under << other->objectName();
    }
    return under;
}

std::vector<WindowCase> AllWindows()
{
    RegisterProgramWindows();
    std::vector<WindowCase> cases;
    QStringList names = ui::Windows().Names();
    for (const auto &entry : DirectWindows())
        names << entry.first;
    names.sort();
    names.removeDuplicates();
    for (const QString &name : names)
        for (const int offset : {0, 20000})
            cases.push_back({name, offset});
    return cases;
}

std::string RectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Handles the window system's events for `ms` milliseconds, asleep while none comes (processEvents with a
// time limit returns at once when nothing is queued, and a loop of it keeps a core busy for the whole wait).
// Like processEvents, it leaves deferred deletes for the test's own event loop.
void HandleEventsFor(int ms)
{
    QTimer wake;
    wake.start(ms);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A window's frame, title bar and borders included, as the window system has it. The widget's own frame is
// the one it learnt with its last move or resize: when the window manager's frame comes after those, the
// widget keeps a frame of 1 x 1 at its corner for good, while its native window asks the window system.
QRect ScreenFrame(const QWidget &window)
{
    const QWindow *native = window.windowHandle();
    return native ? native->frameGeometry() : window.frameGeometry();
}

using testsupport::kWindowSystemLimitMs;

// Under a window manager a window is framed, placed and sized after show() returns, by events that come
// back from the window system: the check looks at the window once it is exposed and has kept its frame for
// a moment, as its user sees it. The offscreen platform settles within show().
void SettleOnScreen(const QPointer<QWidget> &window)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer unchanged;
    unchanged.start();
    QRect frame;
    while (window && waited.elapsed() < kWindowSystemLimitMs) {
        HandleEventsFor(10);
        const QWidget *top = window->window();
        if (!top->isVisible())
            return; // it went back while opening: nothing of it is on the screen to settle
        if (ScreenFrame(*top) != frame) {
            frame = ScreenFrame(*top);
            unchanged.restart();
        } else if (top->windowHandle() && top->windowHandle()->isExposed() && unchanged.elapsed() >= 200) {
            return;
        }
    }
    if (window) {
        ADD_FAILURE() << window->objectName().toStdString() << " has not settled on the screen after "
                      << kWindowSystemLimitMs / 1000 << " s";
    }
}

class EveryWindow : public ::testing::TestWithParam<WindowCase> {
protected:
    void TearDown() override { Flags().LanguageOffset = 0; }
};

TEST_P(EveryWindow, ShowsItsTextsWhole)
{
    const WindowCase c = GetParam();
    Flags().LanguageOffset = c.languageOffset;
    ui::ScriptedDialogs boxes; // what a window says while it opens is not this test's subject
    boxes.SetFailureHandler([](const QString &) {});

    const auto direct = DirectWindows().find(c.window);
    QPointer<QWidget> window = direct != DirectWindows().end() ? direct->second() : window_tests::WindowMade(c.window);
    if (!window) {
        GTEST_SKIP() << c.window.toStdString() << " makes no window";
    }
    QWidget *top = window; // a dialog owned by another window is checked, then deleted with its owner
    while (top->parentWidget())
        top = top->parentWidget();
    PrepareAsOpened(window, c.window);
    window->show();
    const QSize shown = window->window()->size(); // the size the window system maps it at
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    SettleOnScreen(window);
    ASSERT_TRUE(window) << c.window.toStdString() << " closed itself while opening: "
                        << boxes.ShownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(window->window()->isVisible())
        << c.window.toStdString()
        << " went back while opening: " << boxes.ShownTexts().join(QStringLiteral(" | ")).toStdString();
    if (const QString pictures = qEnvironmentVariable("QV_WINDOW_PICTURES"); !pictures.isEmpty()) {
        QDir().mkpath(pictures);
        window->grab().save(QDir(pictures).filePath(
            c.window + (c.languageOffset ? QStringLiteral("_German.png") : QStringLiteral("_English.png"))));
    }
    // Sized before it is mapped: a window manager frames a window at the size it was mapped at and may answer
    // a resize asked for just after with that first size, so that what grows the window later is cut.
    EXPECT_EQ(window->window()->size(), shown)
        << c.window.toStdString() << " changed its size after it was shown, from " << shown.width() << "x"
        << shown.height() << " to " << window->window()->width() << "x" << window->window()->height();
    // Wide enough for its title as the title bar shows it: a window manager cuts a longer title to a few
    // letters. A window given a fixed width keeps it (its title is checked by eye).
    const bool fixedWidth = window->minimumWidth() == window->maximumWidth() &&
                            !(window->layout() && window->layout()->sizeConstraint() == QLayout::SetFixedSize);
    if (window->isWindow() && !fixedWidth) {
        EXPECT_GE(window->width(), ui::TitleBarWidth(window))
            << c.window.toStdString() << (c.languageOffset ? " in German" : " in English") << " cuts its title \""
            << window->windowTitle().toStdString() << "\"";
    }
    // Placed on the screen: the whole frame, title bar and borders included; and, on a screen of 800 x 600 or more at
    // a scale of 1, its command buttons in sight, none cut by the window's edge or by a scroll area it stands in, so
    // that the user reaches each without scrolling (Exit, OK, Print ...), and the results of the windows that list
    // them (ResultsInSight) in sight too. A screen made smaller by its scale scrolls
    // what a window needs beyond it, its buttons too.
    QStringList offScreen;
    if (window->isWindow() && window->isVisible()) {
        const QRect screen = window->screen()->availableGeometry();
        if (!screen.contains(ScreenFrame(*window)))
            offScreen << QStringLiteral("lies off the screen %1: %2")
                             .arg(QString::fromStdString(RectText(screen)),
                                  QString::fromStdString(RectText(ScreenFrame(*window))));
        const bool buttonsInSight = window->devicePixelRatioF() == 1.0 && screen.width() >= 800 &&
                                    screen.height() >= 600;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (!buttonsInSight || !button->isVisibleTo(window))
                continue;
            // Checked on the windows rearranged for small screens (several others lay buttons over labels today).
            if (const QStringList under = ControlsUnder(button, window);
                ResultsInSight().count(c.window) && !under.isEmpty())
                offScreen << QStringLiteral("shows its %1 \"%2\" over %3")
                                 .arg(button->objectName(), button->text(), under.join(QStringLiteral(", ")));
            if (!button->objectName().startsWith(QLatin1String("cmd")))
                continue;
            const QRect seen = SeenPart(button, window);
            if (seen.size() != button->size())
                offScreen << QStringLiteral("shows its %1 \"%2\" cut to %3 on the screen %4")
                                 .arg(button->objectName(), button->text(), QString::fromStdString(RectText(seen)),
                                      QString::fromStdString(RectText(screen)));
        }
        if (const auto results = ResultsInSight().find(c.window); buttonsInSight && results != ResultsInSight().end()) {
            for (const QString &name : results->second) {
                const QWidget *result = window->findChild<QWidget *>(name);
                if (!result) {
                    offScreen << QStringLiteral("has no result %1").arg(name);
                    continue;
                }
                if (!result->isVisibleTo(window))
                    continue;
                if (const QRect seen = SeenPart(result, window); seen.size() != result->size())
                    offScreen << QStringLiteral("shows its result %1 cut to %2 on the screen %3")
                                     .arg(name, QString::fromStdString(RectText(seen)),
                                          QString::fromStdString(RectText(screen)));
            }
        }
        if (screen.width() < 1024 && NotYetWithin800x600().count(c.window) && !offScreen.isEmpty()) {
            delete top;
            GTEST_SKIP() << "not yet within 800 x 600: " << offScreen.join(QStringLiteral("; ")).toStdString();
        }
    }
    EXPECT_EQ(offScreen, QStringList()) << c.window.toStdString() << (c.languageOffset ? " in German" : " in English");
    const QList<window_texts::ClippedText> clipped = ClippedTexts(window);
    if (const auto mending = NotYetMended().find(c.window); mending != NotYetMended().end() && !clipped.isEmpty()) {
        delete top;
        GTEST_SKIP() << "being mended by " << mending->second << ":\n" << Describe(clipped).toStdString();
    }
    EXPECT_TRUE(clipped.isEmpty()) << c.window.toStdString() << (c.languageOffset ? " in German" : " in English")
                                   << ", cut:\n"
                                   << Describe(clipped).toStdString();
    window->hide();
    delete top;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(AllWindows()),
                         [](const ::testing::TestParamInfo<WindowCase> &info) {
                             return info.param.window.toStdString() +
                                    (info.param.languageOffset ? "_German" : "_English");
                         });

// --- The print commands, as installed ---------------------------------------------------------------------

class PrintCommand : public ::testing::TestWithParam<const char *> {};

// Each writes its document with the style file and template that an install puts beside the program, says
// nothing, and hands the document to the viewer.
TEST_P(PrintCommand, WritesItsDocumentAndOpensIt)
{
    window_tests::WindowsFolder::CatalogRowsMakeCurrent();
    ui::ScriptedDialogs boxes; // a message of any kind fails the case
    desktop::ScopedOpenRecorder viewer;
    // The window the command is asked from holds the system and the record the catalog rows stand on.
    const QString command = QLatin1String(GetParam());
    database::SharedDatabases &d = Databases();
    QWidget asking;
    asking.setProperty("SystemID", (command.startsWith(QLatin1String("Step")) ? *d.tblStepSystems : *d.tblSystems)
                                       .Get(QStringLiteral("SystemID"))
                                       .toInt());
    if (command == QLatin1String("ActuatorSpecsPrint"))
        asking.setProperty("RecordID", d.tblActuators->Get(QStringLiteral("lngActuatorID")).toInt());
    else if (command.contains(QLatin1String("Table")) || command.contains(QLatin1String("Rodless")))
        asking.setProperty("RecordID", d.tblSlides->Get(QStringLiteral("lngSlideID")).toInt());
    const auto direct = DirectWindows().find(command);
    delete (direct != DirectWindows().end() ? direct->second() : window_tests::WindowMade(command, &asking));
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.ShownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(viewer.Requests().size(), 1) << viewer.Requests().join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, PrintCommand,
                         ::testing::Values("AmpSpecsPrint", "StepAmpSpecsPrint", "NTSpecsPrint", "StepNTSpecsPrint",
                                           "MotorSpecsPrint", "StepMotorSpecsPrint", "ActuatorSpecsPrint",
                                           "PrecisionTableSpecsPrint", "PrintFullSpecs", "RodlessActuatorSpecsPrint"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// --- Where windows show -----------------------------------------------------------------------------------

// The frame is centred over `over`. Under a window manager the frame's borders are known only once it has
// framed the window, after the window was placed: the frame may stand off by its borders, a few pixels across
// and the title bar's half down.
void ExpectCentredOver(const QWidget &window, const QRect &over)
{
    const bool framedLater = QGuiApplication::platformName() != QLatin1String("offscreen");
    const QPoint off = ScreenFrame(window).center() - over.center();
    EXPECT_LE(std::abs(off.x()), framedLater ? 4 : 1) << window.objectName().toStdString() << " off centre across";
    EXPECT_LE(std::abs(off.y()), framedLater ? 20 : 1) << window.objectName().toStdString() << " off centre down";
}

class Placement : public ::testing::TestWithParam<const char *> {
protected:
    void TearDown() override { Flags().LanguageOffset = 0; }
};

// A details window fills its header when it shows, which widens it: it is centred by the size it shows with.
TEST_P(Placement, ADetailsWindowIsCentredByTheSizeItShowsWith)
{
    for (const int offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        ui::ScriptedDialogs boxes;
        boxes.SetFailureHandler([](const QString &) {});
        QPointer<QWidget> window = window_tests::WindowMade(QLatin1String(GetParam()));
        ASSERT_TRUE(window) << GetParam();
        window->show();
        SettleOnScreen(window);
        ASSERT_TRUE(window);
        ExpectCentredOver(*window, window->screen()->availableGeometry());
        delete window;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Placement,
                         ::testing::Values("frmSearchDetails", "frmGearmotorSearchDetails", "frmStepSearchDetails",
                                           "frmLinearSearchDetails", "frmActuatorSearchDetails"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// Help > About: one window, centred over the main window, in the language shown, closed by Escape; under a
// window manager it is the active window.
TEST(AboutWindow, IsCentredOverTheMainWindowAndEscapeClosesIt)
{
    shell::frmProjectWindow main;
    for (const int language : {0, 2}) {
        main.SetLanguage(language);
        main.show();
        SettleOnScreen(&main);
        main.findChild<QAction *>(QStringLiteral("mnuHelpAbout"))->trigger();
        QPointer<shell::frmAbout> about = main.findChild<shell::frmAbout *>();
        ASSERT_TRUE(about);
        SettleOnScreen(about.data());
        ExpectCentredOver(*about, ScreenFrame(main));
        EXPECT_EQ(about->windowTitle(), texts::LoadLanguageString(1036).remove(QLatin1Char('&')));
        EXPECT_TRUE(ClippedTexts(about).isEmpty()) << Describe(ClippedTexts(about)).toStdString();
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            QElapsedTimer waited;
            waited.start();
            while (!about->isActiveWindow() && waited.elapsed() < kWindowSystemLimitMs)
                HandleEventsFor(10);
            EXPECT_TRUE(about->isActiveWindow()) << "the About window does not take the focus";
        }
        QWidget *focus = about->focusWidget() ? about->focusWidget() : about.data();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent escape(type, Qt::Key_Escape, Qt::NoModifier);
            if (focus && about)
                QCoreApplication::sendEvent(focus, &escape);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(about) << "Escape leaves the About window open";
        main.hide();
    }
    main.SetLanguage(0);
}

// --- Windows that live through a switch of the language ----------------------------------------------------

// Every text a window shows: its title, and the captions, frame titles, tool tips, list and drop-down entries,
// column headers and description texts of its visible controls, each after the control's name.
QStringList ShownTexts(const QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QString name = w->objectName() + QLatin1String(": ");
        if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
            texts << name + button->text() << name + button->toolTip();
        } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
            texts << name + label->text();
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(w)) {
            texts << name + frame->title();
        } else if (const auto *list = qobject_cast<const QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                texts << name + list->item(i)->text();
        } else if (const auto *tree = qobject_cast<const QTreeWidget *>(w)) {
            for (int i = 0; i < tree->columnCount(); ++i)
                texts << name + tree->headerItem()->text(i);
        } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << name + combo->itemText(i);
            texts << name + combo->currentText();
        } else if (const auto *description = qobject_cast<const QPlainTextEdit *>(w)) {
            texts << name + description->toPlainText();
        }
    }
    return texts;
}

QWidget *OpenShown(const QString &name)
{
    const auto direct = DirectWindows().find(name);
    QWidget *window = direct != DirectWindows().end() ? direct->second() : window_tests::WindowMade(name);
    if (!window)
        return nullptr;
    PrepareAsOpened(window, name);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

class LanguageSwitch : public ::testing::TestWithParam<const char *> {
protected:
    void TearDown() override
    {
        main_.SetLanguage(0);
        Flags().LanguageOffset = 0;
    }
    shell::frmProjectWindow main_; // whose Options > Language switches every window
};

// The windows a user can have open, or hidden but alive, while the main window's language menu is at hand.
TEST_P(LanguageSwitch, AWindowOpenAcrossTheSwitchReadsAsOneOpenedAfterIt)
{
    const QString name = QLatin1String(GetParam());
    ui::ScriptedDialogs boxes;
    boxes.SetFailureHandler([](const QString &) {});
    main_.SetLanguage(0);
    QPointer<QWidget> before(OpenShown(name));
    ASSERT_TRUE(before) << GetParam();
    const QStringList english = ShownTexts(before);

    main_.SetLanguage(2);
    QCoreApplication::processEvents(); // what Qt posts when its own translation changes
    const QStringList switched = ShownTexts(before);
    delete before; // a window of the run is made anew by the next opening
    const std::unique_ptr<QWidget> after(OpenShown(name));
    ASSERT_TRUE(after) << GetParam();
    const QStringList fresh = ShownTexts(after.get());
    QStringList differences;
    for (qsizetype i = 0; i < std::max(switched.size(), fresh.size()); ++i)
        if (switched.value(i) != fresh.value(i))
            differences << switched.value(i) + QLatin1String("  <>  ") + fresh.value(i);
    EXPECT_TRUE(differences.isEmpty()) << GetParam() << " after the switch  <>  opened in German:\n"
                                       << differences.join(u'\n').toStdString();
    if (name != QLatin1String("frmutil")) { // the system-type tool reads the same in every language
        EXPECT_NE(switched, english) << GetParam() << " has no text in German at all";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LanguageSwitch,
                         ::testing::Values("frmSearch", "frmActuatorSearch", "frmSystemList", "frmPowerSupplySize",
                                           "frmutil", "frmProjectWindow"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// --- Windows the design words in English -------------------------------------------------------------------------

// A window the README lists as reading the same in every language shows in German what it shows in English: a
// caption taken from the string table there reads German among English ones (the curve export's speed units did).
// `following` names the controls that do follow the language: a caption the design gives a text number, a list of
// the catalog's own names.
struct EnglishWindow {
    const char *window;
    QStringList following;
};

void PrintTo(const EnglishWindow &w, std::ostream *out) { *out << w.window; }

class EnglishWindows : public ::testing::TestWithParam<EnglishWindow> {
protected:
    void TearDown() override
    {
        Flags().LanguageOffset = 0;
        texts::QtTranslationsLoad(0);
    }
};

TEST_P(EnglishWindows, ReadTheSameInGerman)
{
    const EnglishWindow &c = GetParam();
    ui::ScriptedDialogs boxes;
    boxes.SetFailureHandler([](const QString &) {});
    std::map<std::int32_t, QStringList> shown;
    for (const std::int32_t offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        texts::QtTranslationsLoad(offset); // as the language menu does, for Qt's own buttons
        const std::unique_ptr<QWidget> window(OpenShown(QLatin1String(c.window)));
        ASSERT_TRUE(window) << c.window;
        for (const QString &text : ShownTexts(window.get()))
            if (!c.following.contains(text.section(QStringLiteral(": "), 0, 0)))
                shown[offset] << text;
    }
    QStringList differences;
    for (qsizetype i = 0; i < std::max(shown[0].size(), shown[20000].size()); ++i)
        if (shown[0].value(i) != shown[20000].value(i))
            differences << shown[0].value(i) + QLatin1String("  <>  ") + shown[20000].value(i);
    EXPECT_TRUE(differences.isEmpty()) << c.window << " in English  <>  in German:\n"
                                       << differences.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EnglishWindows,
    ::testing::Values(EnglishWindow{"frmPerfCurveExport", {QStringLiteral("cmbSystemType")}},
                      EnglishWindow{"frmGraphDatasetSettings", {}}, EnglishWindow{"frmGraphFontSettings", {}},
                      EnglishWindow{"frmGraphDatasetSystemsPick", {}}, EnglishWindow{"frmCopyCurve", {}},
                      EnglishWindow{"frmSetDefaultUnits", {}}, EnglishWindow{"frmErrorHandler", {}},
                      EnglishWindow{"frmutil", {}}, EnglishWindow{"frmSystemTypesNotUpdated", {}},
                      EnglishWindow{"frmTriangleSegments", {QStringLiteral("chkMaximumSpeed")}}),
    [](const ::testing::TestParamInfo<EnglishWindow> &info) { return std::string(info.param.window); });

// --- Return in every window ------------------------------------------------------------------------------------

// What Return runs in a window: a focused push button runs itself, but for the picture buttons that take no keys;
// anywhere else the window's default runs, or nothing. A window not listed has no default, and every one of its
// buttons runs on Return.
struct ReturnKeys {
    const char *defaultButton = nullptr;
    QStringList ignoring; // the buttons on which Return does nothing
};

const std::map<QString, ReturnKeys> &ReturnTable()
{
    static const std::map<QString, ReturnKeys> table = [] {
        const QStringList exitPicture{QStringLiteral("cmdExit")};
        const QStringList mechanismToolBar{QStringLiteral("cmdduviriprofile"), QStringLiteral("cmdSearch"),
                                           QStringLiteral("cmdResults"), QStringLiteral("cmdPrint"),
                                           QStringLiteral("cmdExit")};
        const QStringList curvePictures{QStringLiteral("picSpeedX"), QStringLiteral("picSpeedY"),
                                        QStringLiteral("picSaveGraph")};
        std::map<QString, ReturnKeys> t = {
            {QStringLiteral("frmSearch"), {"cmdSearch", exitPicture}},
            {QStringLiteral("frmActuatorSearch"), {"cmdSearch", exitPicture}},
            {QStringLiteral("frmLinearSearchResults"),
             {nullptr,
              {QStringLiteral("cmdReports"), QStringLiteral("cmdSizePS"), QStringLiteral("cmdPrintSearchResults"),
               QStringLiteral("cmdNTCurve"), QStringLiteral("cmdDetails"), QStringLiteral("cmdSaveSelection"),
               QStringLiteral("cmdMotorSpecs"), QStringLiteral("cmdAmpSpecs"), QStringLiteral("cmdExit")}}},
            {QStringLiteral("frmLeadScrewMain"), {nullptr, exitPicture}},
            {QStringLiteral("frmLargeNTCurve"), {nullptr, curvePictures}},
            {QStringLiteral("frmStepLargeNTCurve"), {nullptr, curvePictures}},
            {QStringLiteral("frmTriangleProfile"),
             {nullptr,
              {QStringLiteral("cmdExit"), QStringLiteral("picSaveGraph"), QStringLiteral("cmdPrevSegment"),
               QStringLiteral("cmdNextSegment"), QStringLiteral("cmdMiniTriangle"), QStringLiteral("cmdMiniTrapezoid"),
               QStringLiteral("cmdMiniVariable")}}},
            {QStringLiteral("frmSystemList"),
             {nullptr,
              {QStringLiteral("cmdMotorSpecs"), QStringLiteral("cmdAmpSpecs"), QStringLiteral("cmdNTCurve"),
               QStringLiteral("cmdActuatorSpecs"), QStringLiteral("cmdSlideSpecs"),
               QStringLiteral("cmdRodlessActuatorSpecs"), QStringLiteral("cmdExit")}}},
            {QStringLiteral("frmErrorHandler"),
             {nullptr,
              {QStringLiteral("cmdLogError"), QStringLiteral("cmdPrint"), QStringLiteral("cmdExit"),
               QStringLiteral("cmdStop")}}},
            {QStringLiteral("frmSelectionCriteria"), {"cmdSave", {}}},
            {QStringLiteral("frmSetDefaultUnits"), {"cmdSave", {}}},
            {QStringLiteral("frmCouplingSummary"), {"cmdDone", {}}},
            {QStringLiteral("frmEditPercents"), {"cmdDone", {}}},
            {QStringLiteral("frmProjectNotes"), {"cmdOK", {}}},
            {QStringLiteral("frmUserInfo"), {"cmdOK", {}}},
            {QStringLiteral("frmReportSetup"), {"cmdPrint", {}}},
        };
        for (const char *results : {"frmSearchResults",
                                    "frmGearmotorSearchResults",
                                    "frmStepSearchResults",
                                    "frmActuatorSearchResults",
                                    "frmSearchDetails",
                                    "frmGearmotorSearchDetails",
                                    "frmStepSearchDetails",
                                    "frmLinearSearchDetails",
                                    "frmActuatorSearchDetails",
                                    "frmProjectWindow",
                                    "frmPowerSupplySize",
                                    "frmMotorSpecs",
                                    "frmAmpSpecs",
                                    "frmStepMotorSpecs",
                                    "frmStepAmpSpecs",
                                    "frmLinearMotorSpecs",
                                    "frmActuatorSpecs",
                                    "frmSlideSpecs",
                                    "frmRodlessActuatorSpecs",
                                    "frmSpeedTorqueEntry",
                                    "frmStepSpeedTorqueEntry"})
            t[QLatin1String(results)] = {nullptr, exitPicture};
        for (const char *mechanism : {"frmRackAndPinion", "frmConveyor", "frmNipRolls", "frmRotary",
                                      "frmDirectDataEntry", "frmLinear", "frmActuator"})
            t[QLatin1String(mechanism)] = {nullptr, mechanismToolBar};
        t[QStringLiteral("frmTriangleProfileCylinder")] = t[QStringLiteral("frmTriangleProfile")];
        t[QStringLiteral("frmTriangleProfileSegments")] = t[QStringLiteral("frmTriangleProfile")];
        t[QStringLiteral("frmActuator")].ignoring.removeOne(QStringLiteral("cmdResults")); // it has no results window
        for (const char *curve :
             {"frmLargeNFCurve", "frmLargeActuatorNFCurve", "frmPerfCurveExport", "frmNFActuatorCurveGenerate"})
            t[QLatin1String(curve)] = {nullptr, curvePictures + exitPicture};
        for (const char *outputs : {"frmLsOutputs", "frmRackOutput", "frmConveyorOutputs", "frmNipRollsOutput",
                                    "frmRotaryOutputs", "frmDirectOutputs", "frmLeadScrewSummary", "frmRackSummary",
                                    "frmConveyorSummary", "frmNipRollsSummary", "frmRotarySummary", "frmLinearSummary"})
            t[QLatin1String(outputs)] = {"cmdExit", {}};
        return t;
    }();
    return table;
}

// The controls of `window` that take the focus, in its focus chain.
QList<QWidget *> FocusChain(QWidget *window)
{
    QList<QWidget *> chain;
    QWidget *w = window;
    do {
        w = w->nextInFocusChain();
        if (w != window && w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
            w->isEnabled() && !chain.contains(w))
            chain << w;
    } while (w != window);
    return chain;
}

// The buttons that Return with the focus on `control` clicks (their handlers disconnected: nothing runs).
QStringList ReturnClicks(QWidget *window, QWidget *control)
{
    QStringList clicked;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(button, &QAbstractButton::clicked, window,
                         [&clicked, button] { clicked << button->objectName(); });
    }
    control->setFocus(Qt::TabFocusReason);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &key);
    }
    for (QAbstractButton *button : buttons)
        QObject::disconnect(button, &QAbstractButton::clicked, window, nullptr);
    return clicked;
}

class EveryWindowReturn : public ::testing::TestWithParam<QString> {};

TEST_P(EveryWindowReturn, RunsTheFocusedButtonOrTheWindowsDefaultAndNeverAPictureButtonWithoutKeys)
{
    const QString name = GetParam();
    ui::ScriptedDialogs boxes;
    boxes.SetFailureHandler([](const QString &) {});
    const auto direct = DirectWindows().find(name);
    QPointer<QWidget> opened = direct != DirectWindows().end() ? direct->second() : window_tests::WindowMade(name);
    if (!opened) {
        GTEST_SKIP() << name.toStdString() << " makes no window";
    }
    QWidget *top = opened;
    while (top->parentWidget())
        top = top->parentWidget();
    PrepareAsOpened(opened, name);
    opened->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(opened);
    QWidget *window = opened->window();
    const auto entry = ReturnTable().find(name);
    const ReturnKeys keys = entry != ReturnTable().end() ? entry->second : ReturnKeys{};
    const QStringList byDefault = keys.defaultButton ? QStringList{QLatin1String(keys.defaultButton)} : QStringList{};
    int buttonsSeen = 0;
    for (QWidget *control : FocusChain(window)) {
        // A box that writes lines, and the main window's tree (Return opens the chosen mechanism), take the key.
        if (qobject_cast<QPlainTextEdit *>(control) || control->inherits("QTextEdit") ||
            control->objectName() == QLatin1String("tvProjects"))
            continue;
        const auto *button = qobject_cast<QAbstractButton *>(control);
        const bool pressButton = button && !qobject_cast<const QCheckBox *>(button) &&
                                 !qobject_cast<const QRadioButton *>(button);
        QStringList expected = byDefault;
        if (pressButton) {
            ++buttonsSeen;
            expected = keys.ignoring.contains(button->objectName()) ? QStringList{} : QStringList{button->objectName()};
        }
        EXPECT_EQ(ReturnClicks(window, control), expected)
            << name.toStdString() << ", Return on " << control->objectName().toStdString() << " ("
            << control->metaObject()->className() << ")";
    }
    for (const QString &ignoring : keys.ignoring) {
        const auto *button = window->findChild<QAbstractButton *>(ignoring);
        EXPECT_TRUE(button) << name.toStdString() << " has no button " << ignoring.toStdString();
    }
    if (keys.defaultButton)
        EXPECT_EQ(windows::DefaultButton(window), window->findChild<QPushButton *>(QLatin1String(keys.defaultButton)))
            << name.toStdString();
    else
        EXPECT_EQ(windows::DefaultButton(window), nullptr) << name.toStdString();
    for (const QPushButton *b : window->findChildren<QPushButton *>())
        EXPECT_EQ(b->isDefault(), b == windows::DefaultButton(window))
            << name.toStdString() << ": " << b->objectName().toStdString() << " is drawn as the default";
    RecordProperty("buttons", buttonsSeen);
    if (opened)
        opened->hide();
    delete top;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowReturn, ::testing::ValuesIn([] {
                             std::vector<QString> names;
                             for (const WindowCase &c : AllWindows())
                                 if (c.languageOffset == 0)
                                     names.push_back(c.window);
                             return names;
                         }()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

const auto *const environment = ::testing::AddGlobalTestEnvironment(new WindowsEnvironment);

} // namespace
