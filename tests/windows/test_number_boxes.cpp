// Every number box of every window the program can open, in English and in German: the texts a user types,
// typed key by key into the focused box through its key filter, and the box left as Tab leaves it. What the
// typed text means for the box's quantity decides: a number is taken as exactly that number (the box may show
// it in its own format), anything else is refused with a message naming the caption the user sees beside the
// box. A box passed through without typing says nothing; nothing escapes a handler or the window's save.
//
// The cases run window by window: a window opens once per language and goes from case to case for as long as they
// only look at it (SharedWindow); a case that types, clicks or closes gets one no case has touched. A run in parts
// gives each part whole windows (WindowsOfThisPart).
//
// One window alone:  build/test/tests/number_boxes --gtest_filter='*frmSelectionCriteria*'
#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Types.h"
#include "platform/windows/ui/ScriptedDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/format/NumberReading.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/keyfilters/OneLineBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/LengthLimit.h"
#include "database/Databases.h"
#include "curves/windows/frmGraphDatasetSettings.h"
#include "curves/windows/frmGraphFontSettings.h"
#include "curves/windows/frmPerfCurveExport.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/frame/MechanismWindowSpec.h"
#include "shell/exchange/ExchangeJudging.h"
#include "shell/exchange/ExchangeValues.h"
#include "app/windows/ProgramWindows.h"
#include "WindowsFolder.h"
#include "fixtures/ModalShow.h"
#include "fixtures/PressedButtons.h"
#include "fixtures/RefusedNumberText.h"
#include "fixtures/Rows.h"
#include "fixtures/WheelTurn.h"
#include "fixtures/WindowAway.h"
#include "support/WindowSystemLimit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using format::reading::Reading;
using format::reading::Verdict;

// The texts typed into every box, the ordinary ones last, so the window's save sees good numbers: among them
// letters among digits (the l beside the point key), whole numbers written with a decimal mark or an exponent
// ("2,0" is a number in German only) and a number too near 0 to be held.
const char *const kTyped[] = {
    "1.0E-4",    "1e39",    "1e308", "1e30", "1e-30", "2e",    "1,5",   "1.500",
    "1.000,5",   "-5",      "abc",   "12l5", "12x5",  "12abc", "",      "  2 ",
    "+3",        "0",       "2.0",   "2,0",  "1e1",   "2e0",   "1e-50", "123456789012345678901234567890123456789012",
    "0.0000474", "0.846876"};

// What every box is finally left with before the window saves or exits: a text it refuses.
const char *const kRefusedAtTheEnd = "1e39";


// Boxes whose window shows another number than the one typed on purpose, or whose mending is elsewhere: what
// they show after a number is taken is not judged (everything else is).
struct ShownOtherwise {
    const char *window;
    const char *boxes; // a pattern of box names
    const char *why;
};
const ShownOtherwise kShownOtherwise[] = {
    {"frmMotorSpecs", "^txtValue\\(1\\)$", "the rotor inertia box shows the motor's total with its chosen options"},
};

bool ShownOtherwiseOnPurpose(const QString &window, const QString &box)
{
    for (const ShownOtherwise &s : kShownOtherwise)
        if (window == QLatin1String(s.window) && QRegularExpression(QLatin1String(s.boxes)).match(box).hasMatch())
            return true;
    return false;
}

// Typed cases and how many of them failed, over the whole run.
std::atomic<int> typedCases{0};
std::atomic<int> failedCases{0};

void CloseSharedWindow();

class BoxesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        folder = std::make_unique<window_tests::WindowsFolder>();
        Flags().DeveloperMode = true;        // the catalog record windows are editable
        keyfilters::InstallNumberBoxGuard(); // as the program does at start-up
        keyfilters::InstallOneLineBoxRule();
    }
    void TearDown() override
    {
        CloseSharedWindow();
        Flags().DeveloperMode = false;
        folder.reset();
        std::printf("number_boxes: %d of %d typed cases failed\n", failedCases.load(), typedCases.load());
    }

    std::unique_ptr<window_tests::WindowsFolder> folder;
};

// Windows a chart window opens on its own chart: they open here on the curve export window's chart, as its
// Fonts and Data Sets buttons open them.
bool OpenedOnTheExportChart(const QString &name)
{
    return name == QLatin1String("frmGraphFontSettings") || name == QLatin1String("frmGraphDatasetSettings");
}

QWidget *OpenOnTheExportChart(const QString &name)
{
    QWidget *exportWindow = window_tests::WindowMade(QStringLiteral("frmPerfCurveExport"));
    auto *chartWindow = qobject_cast<curves::frmPerfCurveExport *>(exportWindow);
    if (!chartWindow) {
        delete exportWindow;
        return nullptr;
    }
    chartWindow->show();
    QWidget *window = window_tests::WindowMade(name, chartWindow);
    if (auto *fonts = qobject_cast<curves::frmGraphFontSettings *>(window)) {
        fonts->grfCurrentChart = &chartWindow->Frame().Chart();
        fonts->SettingsDisplay();
    } else if (auto *sets = qobject_cast<curves::frmGraphDatasetSettings *>(window)) {
        sets->grfCurrentChart = &chartWindow->Frame().Chart();
        sets->SettingsDisplay();
    }
    return window;
}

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
             QMetaObject::invokeMethod(w, "SearchSetup", Qt::DirectConnection, Q_ARG(int, fixtures::NewestMechanism()));
         }},
    };
    return openers;
}

struct BoxCase {
    QString window;
    bool german;
    bool operator==(const BoxCase &) const = default;
};

void PrintTo(const BoxCase &c, std::ostream *out)
{
    *out << c.window.toStdString() << (c.german ? " in German" : " in English");
}

// The windows with number boxes the program makes itself rather than through the registry.
const std::map<QString, std::function<QWidget *()>> &DirectWindows()
{
    static const std::map<QString, std::function<QWidget *()>> windows = {
        {QStringLiteral("frmEditPercents"), window_tests::PercentDialogOpen},
    };
    return windows;
}

std::vector<BoxCase> AllWindows()
{
    RegisterProgramWindows();
    std::vector<BoxCase> cases;
    QStringList names = ui::Windows().Names();
    for (const auto &direct : DirectWindows())
        names << direct.first;
    names.sort();
    for (const QString &name : names)
        for (const bool german : {false, true})
            cases.push_back({name, german});
    return cases;
}

void Send(QWidget *target, QEvent *event) { QApplication::sendEvent(target, event); }

void Enter(QLineEdit *box)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    Send(box, &in);
}

// Leaves the box as Tab would: the focus goes, then the box's editing is finished.
void Leave(QLineEdit *box)
{
    QPointer<QLineEdit> alive(box);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    Send(box, &out);
    if (alive)
        emit box->editingFinished();
}

// Enters the box, selects everything, types the text key by key as the keyboard sends it (the box's key
// filter sees every key) and leaves the box. Returns what reached the box.
QString TypeAndLeave(QLineEdit *box, const QString &text)
{
    Enter(box);
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    Send(box, &selectAll);
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    Send(box, &erase);
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        Send(box, &key);
    }
    const QString reached = box->text();
    Leave(box);
    return reached;
}

std::optional<double> NumberIn(const QString &text)
{
    const Reading reading = format::reading::Read(text);
    return reading.IsNumber() ? std::optional<double>(reading.value) : std::nullopt;
}

// Half a unit of the last digit a number's text shows ("20.0": 0.05, "1.5E+30": 5E+28): how far the number
// shown may be from the number meant.
double ShownRounding(const QString &text)
{
    static const QRegularExpression shape(
        QStringLiteral("^\\s*[+-]?[0-9]*(?:[.,]([0-9]*))?(?:[eE]([+-]?[0-9]+))?\\s*$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return 0.0;
    const int decimals = static_cast<int>(m.captured(1).size());
    const int exponent = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// Whether the box's text shows the number meant: the same number as a single holds it, up to the digits shown.
bool ShowsNumber(const QString &shown, double meant)
{
    const std::optional<double> number = NumberIn(shown);
    if (!number)
        return false;
    // A non-zero number shown as 0 reads as another number, whatever the rounding of the shown digits.
    if (meant != 0.0 && *number == 0.0)
        return false;
    return std::fabs(*number - meant) <= ShownRounding(shown) + 1e-6 * std::fabs(meant) + 1e-12;
}

// The same number, up to the digits shown.
bool SameNumber(const QString &a, const QString &b)
{
    const std::optional<double> x = NumberIn(a), y = NumberIn(b);
    if (!x || !y)
        return a.trimmed() == b.trimmed();
    return ShowsNumber(a, *y) || ShowsNumber(b, *x);
}

// Whether the caption is written on the window: on one of its labels, mark boxes, buttons or frames.
bool ShownOnWindow(const QWidget *window, const QString &caption)
{
    if (caption.isEmpty())
        return false;
    QStringList texts;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible())
            texts << label->text();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisible())
            texts << button->text();
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>())
        if (frame->isVisible())
            texts << frame->title();
    for (QString text : texts)
        if (text.remove(u'&').simplified().contains(caption))
            return true;
    return false;
}

// The internal error reports of a test, as "proc, number, description".
class ReportedErrors {
public:
    ReportedErrors()
    {
        caught_.emplace([this](std::int32_t number, const QString &desc, const QString &proc) {
            errors_ << QStringLiteral("%1, %2, %3").arg(proc).arg(number).arg(desc);
        });
    }
    ~ReportedErrors() { caught_.reset(); }
    // The reports since the last call, joined; empty when there were none.
    QString Since()
    {
        const QString text = errors_.mid(seen_).join(QStringLiteral(" | "));
        seen_ = errors_.size();
        return text;
    }

private:
    std::optional<errors::ErrorsCaught> caught_;
    QStringList errors_;
    qsizetype seen_ = 0;
};

// The cases of one window in one language.
class EveryNumberBox : public ::testing::Test {
public:
    explicit EveryNumberBox(BoxCase c) : case_(std::move(c)) {}

protected:
    void SetUp() override
    {
        previousLocale_ = QLocale();
        Flags().LanguageOffset = Case().german ? 20000 : 0;
        QLocale::setDefault(Case().german ? QLocale(QLocale::German, QLocale::Germany)
                                          : QLocale(QLocale::English, QLocale::UnitedStates));
        dialogs.SetFailureHandler([](const QString &) {});
    }
    void TearDown() override
    {
        Flags().LanguageOffset = 0;
        QLocale::setDefault(previousLocale_);
    }

    const BoxCase &Case() const { return case_; }

    ui::ScriptedDialogs dialogs; // messages are answered as closing them would
    ReportedErrors errors;

private:
    BoxCase case_;
    QLocale previousLocale_;
};


QWidget *TopOf(QWidget *window)
{
    QWidget *top = window;
    while (top->parentWidget())
        top = top->parentWidget();
    return top;
}

void Close(QWidget *window)
{
    if (QPointer<QWidget> alive = TopOf(window); alive) {
        alive->hide();
        delete alive.data();
    }
}

// Closes the window as the scope ends, however it ends.
struct ClosedAtTheEnd {
    QPointer<QWidget> window;
    ~ClosedAtTheEnd()
    {
        if (window)
            Close(window);
    }
};

// Opens the window as its opener does; null, with the reason, when it cannot be opened on its own.
QPointer<QWidget> Open(const QString &name, ReportedErrors &errors, QString *skipped)
{
    const auto direct = DirectWindows().find(name);
    QPointer<QWidget> window = direct != DirectWindows().end() ? direct->second()
                               : OpenedOnTheExportChart(name)  ? OpenOnTheExportChart(name)
                                                               : window_tests::WindowMade(name);
    if (!window) {
        *skipped = name + QStringLiteral(" makes no window");
        return nullptr;
    }
    // A catalog record window is loaded by the catalog browser that opens it, on the browser's row.
    static const QRegularExpression recordWindow(QStringLiteral("Specs$|Dimensions$"));
    if (recordWindow.match(name).hasMatch() && window->metaObject()->indexOfMethod("Load()") >= 0)
        QMetaObject::invokeMethod(window, "Load", Qt::DirectConnection);
    if (const auto opener = Openers().find(name); opener != Openers().end())
        opener->second(window);
    window->show();
    QCoreApplication::processEvents();
    if (!window) {
        *skipped = name + QStringLiteral(" closed itself while opening");
        return nullptr;
    }
    if (const QString opening = errors.Since(); !opening.isEmpty()) {
        *skipped = name + QStringLiteral(" needs what its opener gives it: ") + opening;
        Close(window);
        return nullptr;
    }
    return window;
}

// What a case finds of a window and the program: the texts and edit marks of the window's boxes, its mark boxes
// and lists, where the focus is, the windows shown, the rows stored and the mark of unsaved edits.
struct Found {
    QStringList controls;
    const QWidget *focus = nullptr;
    const QWidget *active = nullptr;
    QStringList windows;
    std::map<QString, quint64> tables;
    bool operator==(const Found &) const = default;
};

// The version of every table of both databases: a table written to has another.
std::map<QString, quint64> StoredVersions()
{
    std::map<QString, quint64> versions;
    for (const dao::Database *db : {Databases().dbMech.get(), Databases().dbSystems.get()}) {
        if (!db)
            continue;
        for (const QString &table : db->TableNames())
            if (!table.startsWith(QLatin1String("sqlite_")))
                versions[db->Name() + u':' + table] = db->TableVersion(table);
    }
    return versions;
}

Found FoundIn(QWidget *window)
{
    Found found;
    const QWidget *top = TopOf(window);
    for (const QLineEdit *box : top->findChildren<QLineEdit *>())
        found.controls << box->objectName() + u'=' + box->text() + (box->isModified() ? u'*' : u' ');
    for (const QPlainTextEdit *box : top->findChildren<QPlainTextEdit *>())
        found.controls << box->objectName() + u'=' + box->toPlainText() + (box->document()->isModified() ? u'*' : u' ');
    for (const QAbstractButton *button : top->findChildren<QAbstractButton *>())
        if (button->isCheckable())
            found.controls << button->objectName() + u'=' + QString::number(button->isChecked());
    for (const QComboBox *list : top->findChildren<QComboBox *>())
        found.controls << list->objectName() + u'=' + QString::number(list->currentIndex());
    found.focus = QApplication::focusWidget();
    found.active = QApplication::activeWindow();
    for (const QWidget *shown : QApplication::topLevelWidgets())
        if (shown->isVisible())
            found.windows << shown->objectName();
    found.tables = StoredVersions();
    return found;
}

// The window the cases of one window in one language share: opened by the first, handed on by each case that only
// looked at it (or found nothing to do in it) to the next, which gets it only if it finds everything as the first
// found it; a case that types, clicks or closes keeps it (and closes it, as it does one opened for it alone).
class SharedWindow {
public:
    QPointer<QWidget> Take(const BoxCase &c, ReportedErrors &errors, QString *skipped)
    {
        if (window_ && handedOn_ && of_ == c) {
            // What the last case left queued runs first, as it does before a window opened anew is handed over.
            QCoreApplication::processEvents();
            if (window_ && FoundIn(window_) == opened_) {
                handedOn_ = false;
                return window_;
            }
        }
        CloseIt();
        window_ = Open(c.window, errors, skipped);
        if (window_) {
            of_ = c;
            opened_ = FoundIn(window_);
        }
        return window_;
    }

    // After a case that only looked at the window (or the window it stands in), or found nothing to do in it.
    void HandOn(QWidget *window)
    {
        if (window && window_ && TopOf(window) == TopOf(window_))
            handedOn_ = true;
    }

    void CloseIt()
    {
        if (window_)
            Close(window_);
        window_.clear();
        handedOn_ = false;
    }

private:
    BoxCase of_;
    QPointer<QWidget> window_;
    Found opened_;
    bool handedOn_ = false;
};

SharedWindow &Shared()
{
    static SharedWindow shared;
    return shared;
}

void CloseSharedWindow() { Shared().CloseIt(); }

// The boxes a user can type a number into.
QList<QLineEdit *> NumberBoxesOf(const QWidget *window)
{
    QList<QLineEdit *> boxes;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && keyfilters::IsNumberBox(box))
            boxes << box;
    return boxes;
}

// A check of every window: a GoogleTest test of each window in each language (RegisterCases).
struct Check {
    const char *suite;
    const char *name;
    const char *file;
    int line;
    std::function<EveryNumberBox *(const BoxCase &)> make;
};

std::vector<Check> &Checks()
{
    static std::vector<Check> checks;
    return checks;
}

bool ListCheck(Check check)
{
    Checks().push_back(std::move(check));
    return true;
}

#define BOX_CHECK(Suite, Name)                                                                                         \
    class Suite##_##Name##_Test : public Suite {                                                                       \
    public:                                                                                                            \
        explicit Suite##_##Name##_Test(const BoxCase &c) : Suite(c) {}                                                 \
        void TestBody() override;                                                                                      \
    };                                                                                                                 \
    const bool Suite##_##Name##_listed = ListCheck(                                                                    \
        {#Suite, #Name, __FILE__, __LINE__,                                                                            \
         [](const BoxCase &c) -> EveryNumberBox * { return new Suite##_##Name##_Test(c); }});                          \
    void Suite##_##Name##_Test::TestBody()

BOX_CHECK(EveryNumberBox, TakesOnlyTheNumberMeant)
{
    const BoxCase c = Case();
    QString skipped;
    QPointer<QWidget> window = Shared().Take(c, errors, &skipped);
    if (!window) {
        GTEST_SKIP() << skipped.toStdString();
    }
    QPointer<QWidget> top = TopOf(window);

    const QList<QLineEdit *> boxes = NumberBoxesOf(window);
    const auto nameOf = [&c](const QLineEdit *box) {
        return (c.window + QLatin1Char('.') + box->objectName() + QLatin1Char('(') + box->property("index").toString() +
                QLatin1Char(')'))
            .toStdString();
    };

    // Passing through the boxes without typing (clicking from box to box, Tab) refuses nothing.
    for (const QPointer<QLineEdit> box : boxes) {
        if (!box || !window)
            continue;
        const std::size_t shownBefore = dialogs.Shown().size();
        Enter(box);
        Leave(box);
        if (dialogs.Shown().size() != shownBefore) {
            ADD_FAILURE() << nameOf(box) << " passed through untouched: \"" << dialogs.Shown().back().text.toStdString()
                          << "\"";
        }
    }

    for (const QPointer<QLineEdit> box : boxes) {
        if (!box || !window)
            continue;
        const QString caption = keyfilters::BoxCaption(box);
        if (!c.german && qEnvironmentVariableIsSet("QV_NUMBER_BOX_KINDS")) { // the verdict on every box
            format::reading::Quantity quantity = format::reading::Quantity::Free;
            keyfilters::IsNumberBox(box, &quantity);
            std::printf("%s\t%s\t%d\t%s\n", nameOf(box).c_str(), qPrintable(TagOf(box)), static_cast<int>(quantity),
                        qPrintable(caption));
        }
        EXPECT_TRUE(ShownOnWindow(window, caption)) << nameOf(box) << ": its messages name it \""
                                                    << caption.toStdString() << "\", which the window does not show";
        const bool shownOtherwise = ShownOtherwiseOnPurpose(
            c.window, box->objectName() + QLatin1Char('(') + box->property("index").toString() + QLatin1Char(')'));
        // The last text the box held that is good for it: what a refused text gives way to.
        std::optional<QString> lastGood;
        if (keyfilters::ReadNumberBox(box, box->text()).IsNumber())
            lastGood = box->text();
        for (const char *typed : kTyped) {
            if (!box || !window)
                break;
            const QString text = QLatin1String(typed);
            const Reading meant = keyfilters::ReadNumberBox(box, text);
            const std::size_t shownBefore = dialogs.Shown().size();
            const QString reached = TypeAndLeave(box, text);
            if (!box || !window)
                break;
            QStringList shown;
            for (std::size_t i = shownBefore; i < dialogs.Shown().size(); ++i)
                shown << dialogs.Shown()[i].text;
            const std::string what = nameOf(box) + " typed \"" + typed + "\"";
            QStringList faults;
            if (const QString reported = errors.Since(); !reported.isEmpty())
                faults << QStringLiteral("internal error: ") + reported;
            if (meant.IsNumber()) {
                // A number the box takes is the window's to judge by its own rules, with its own message; without
                // one it is taken as typed. A number the window refuses does not stay in the box as if good.
                if (shown.isEmpty() && !ShowsNumber(box->text(), meant.value) && !shownOtherwise)
                    faults << QStringLiteral("taken silently as \"%1\"").arg(box->text());
                else if (!shown.isEmpty() && lastGood && !SameNumber(box->text(), *lastGood) &&
                         ShowsNumber(box->text(), meant.value) && !SameNumber(text, *lastGood))
                    faults
                        << QStringLiteral("refused by the window (\"%1\"), yet kept in the box").arg(shown.join(u'|'));
            } else if (meant.verdict == Verdict::Empty || reached.isEmpty()) {
                // Emptied, or nothing of it a number could hold: the box keeps its number, silently or with a word.
                if (lastGood && !SameNumber(box->text(), *lastGood))
                    faults
                        << QStringLiteral("shows \"%1\" instead of its last good \"%2\"").arg(box->text(), *lastGood);
            } else if (shown.isEmpty()) {
                faults << QStringLiteral("taken silently: \"%1\" reached the box, it shows \"%2\"")
                              .arg(reached, box->text());
            } else if (!shown.join(u' ').contains(caption)) {
                faults << QStringLiteral("the message does not name the box: ") + shown.join(u'|');
            } else if (lastGood && !SameNumber(box->text(), *lastGood)) {
                faults << QStringLiteral("refused, yet shows \"%1\" instead of its last good \"%2\"")
                              .arg(box->text(), *lastGood);
            }
            if (!shown.isEmpty() && window && window->isActiveWindow()) {
                // The correction goes into the refused box, over its whole text.
                QCoreApplication::processEvents();
                if (box && !box->hasFocus())
                    faults << QStringLiteral("after the message the focus is in %1, not in the refused box")
                                  .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                   : QStringLiteral("no control"));
                else if (box && box->selectedText() != box->text())
                    faults << QStringLiteral("after the message the box's text is not selected");
            }
            if (keyfilters::ReadNumberBox(box, box->text()).IsNumber())
                lastGood = box->text();
            ++typedCases;
            if (!faults.isEmpty())
                ++failedCases;
            EXPECT_TRUE(faults.isEmpty()) << what << ": " << faults.join(QStringLiteral("; ")).toStdString();
        }
    }
    // Last, a text every box refuses: what the window saves or exits with is the box's last good number.
    std::map<QLineEdit *, QString> good;
    for (const QPointer<QLineEdit> box : boxes) {
        if (!box || !window || !box->isVisible())
            continue;
        TypeAndLeave(box, QLatin1String(kRefusedAtTheEnd));
        if (box && window)
            good[box] = box->text();
    }
    errors.Since();
    // The window's save, where it has one, else its Exit: whatever the boxes went through, nothing escapes it,
    // and no box holds the refused text afterwards (what a save stores is what the boxes hold).
    if (window) {
        for (const char *command : {"cmdSave", "cmdExit"}) {
            QPushButton *button = nullptr;
            for (QPushButton *b : window->findChildren<QPushButton *>(QLatin1String(command)))
                if (b->isVisible() && b->isEnabled())
                    button = b;
            if (!button)
                continue;
            button->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(errors.Since().toStdString(), "") << c.window.toStdString() << " " << command;
            break;
        }
    }
    for (const QPointer<QLineEdit> box : boxes) {
        if (!box || !window || !good.count(box))
            continue;
        EXPECT_FALSE(box->text().contains(QLatin1String(kRefusedAtTheEnd)))
            << nameOf(box) << ": holds the refused \"" << kRefusedAtTheEnd << "\" after Save or Exit";
    }
    RecordProperty("boxes", static_cast<int>(boxes.size()));
    if (top)
        Close(top);
}

// Escape in a number box of a window that just opened does what Escape on the window does, its Exit or Cancel:
// the window goes, or asks about its changes first. So it does at the first press in a box the user has emptied
// (the box gets its number back and holds nothing up). Every dialog answers Escape; another window is judged
// where Escape on the window itself answers.
BOX_CHECK(EveryNumberBox, EscapeInABoxAnswersAsExit)
{
    const QString name = Case().window;
    enum class EscapeOn { Window, Box, EmptiedBox };
    for (const EscapeOn on : {EscapeOn::Window, EscapeOn::Box, EscapeOn::EmptiedBox}) {
        SCOPED_TRACE(on == EscapeOn::Window ? "on the window" : on == EscapeOn::Box ? "in a box" : "in an emptied box");
        QString skipped;
        const QPointer<QWidget> window = Shared().Take(Case(), errors, &skipped);
        if (!window) {
            GTEST_SKIP() << skipped.toStdString();
        }
        const QPointer<QWidget> top = TopOf(window);
        const QList<QLineEdit *> boxes = NumberBoxesOf(window);
        QLineEdit *first = boxes.isEmpty() ? nullptr : boxes.front();
        const bool dialog = qobject_cast<QDialog *>(window) != nullptr;
        if (!first || (on == EscapeOn::Window && dialog)) {
            Shared().HandOn(window);
            if (!first) {
                GTEST_SKIP() << "no number box";
            }
            continue;
        }
        const std::string box = first->objectName().toStdString(); // the window may go with it
        QWidget *target = window;
        if (on != EscapeOn::Window) {
            target = first;
            Enter(first);
        }
        if (on == EscapeOn::EmptiedBox) {
            QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
            Send(first, &selectAll);
            QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            Send(first, &erase);
            ASSERT_TRUE(first->text().isEmpty());
        }
        const std::size_t shown = dialogs.Shown().size();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        Send(target, &escape);
        QCoreApplication::processEvents();
        const bool answered = !window || !window->isVisible() || dialogs.Shown().size() > shown;
        EXPECT_EQ(errors.Since().toStdString(), "");
        if (top)
            Close(top);
        if (on == EscapeOn::Window && !answered) {
            GTEST_SKIP() << "a window that does not answer Escape";
        }
        EXPECT_TRUE(answered) << name.toStdString() << "." << box << ": Escape did nothing";
    }
}

// A box the user emptied, then the window's close box (or a close from code): the box gets its number back and the
// first close does what it does on the untouched window, closes it or asks about its changes; it never needs a
// second.
BOX_CHECK(EveryNumberBox, AnEmptiedBoxHoldsNoCloseUp)
{
    const QString name = Case().window;
    for (const bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "an emptied box" : "untouched");
        QString skipped;
        const QPointer<QWidget> window = Shared().Take(Case(), errors, &skipped);
        if (!window) {
            GTEST_SKIP() << skipped.toStdString();
        }
        const QPointer<QWidget> top = TopOf(window);
        const QList<QLineEdit *> boxes = NumberBoxesOf(window);
        if (boxes.isEmpty()) {
            Shared().HandOn(window);
            GTEST_SKIP() << "no number box";
        }
        QLineEdit *first = boxes.front();
        const std::string box = first->objectName().toStdString();
        first->setFocus(Qt::TabFocusReason);
        Enter(first);
        if (emptied) {
            QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
            Send(first, &selectAll);
            QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            Send(first, &erase);
            ASSERT_TRUE(first->text().isEmpty());
        }
        const std::size_t shown = dialogs.Shown().size();
        top->close();
        QCoreApplication::processEvents();
        const bool answered = !top || !top->isVisible() || dialogs.Shown().size() > shown;
        EXPECT_EQ(errors.Since().toStdString(), "");
        if (top)
            Close(top);
        if (!emptied && !answered) {
            GTEST_SKIP() << "a window its close box does not close";
        }
        EXPECT_TRUE(answered) << name.toStdString() << "." << box << ": the first close did nothing";
    }
}

// A command a user runs while the focus is still in a box: from the keyboard, or by a click.
struct BoxCommand {
    std::string name;
    std::function<void(QLineEdit *box)> run;
};

// The window's own commands: its buttons' Alt+letter, its actions' keys (menus, tool bars), Enter on its default
// button, a click on each of its buttons (one that takes the focus, and one that takes none: tool buttons,
// picture buttons), and a turn of the mouse wheel over each of its lists that takes the focus so (a unit, a kind
// of drive).
std::vector<BoxCommand> CommandsOf(const QWidget *window)
{
    std::vector<BoxCommand> commands;
    const auto byKeys = [&commands](const QString &name, const QKeySequence &keys) {
        commands.push_back({name.toStdString() + " by " + keys.toString().toStdString(),
                            [keys](QLineEdit *box) { QTest::keySequence(box, keys); }});
    };
    const auto usable = [window](const QWidget *w) {
        return w->window() == window && w->isVisible() && w->isEnabled();
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!usable(button))
            continue;
        if (!button->shortcut().isEmpty())
            byKeys(button->objectName(), button->shortcut());
        const QPointer<QAbstractButton> clicked(button);
        commands.push_back({button->objectName().toStdString() + " clicked", [clicked](QLineEdit *) {
                                if (clicked)
                                    QTest::mouseClick(clicked, Qt::LeftButton);
                            }});
    }
    for (const QAction *action : window->findChildren<QAction *>()) {
        if (!action->isEnabled() || action->shortcut().isEmpty())
            continue;
        for (const QObject *on : action->associatedObjects())
            if (const auto *widget = qobject_cast<const QWidget *>(on); widget && widget->window() == window) {
                byKeys(action->objectName(), action->shortcut());
                break;
            }
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        if (usable(button) && button->isDefault())
            byKeys(QStringLiteral("Enter on ") + button->objectName(), QKeySequence(Qt::Key_Return));
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        if (!usable(list) || list->count() < 2 || (list->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus)
            continue;
        const QPointer<QComboBox> turned(list);
        commands.push_back({list->objectName().toStdString() + " turned by the wheel", [turned](QLineEdit *) {
                                if (turned)
                                    fixtures::TurnWheel(turned, turned->currentIndex() + 1 == turned->count());
                            }});
    }
    return commands;
}

// What a user sees of a window and what the program has stored: the values of its controls, the windows shown,
// the version of every table of both databases.
struct Seen {
    QStringList values;
    QStringList windows;
    std::map<QString, quint64> tables;
    bool operator==(const Seen &) const = default;
};

Seen SeenOf(const QWidget *window)
{
    Seen seen;
    for (const QLineEdit *box : window->findChildren<QLineEdit *>()) {
        // A number box by its number (a window may print it again in its own format as its box is left).
        const std::optional<Reading> reading = keyfilters::IsNumberBox(box)
                                                   ? std::optional(keyfilters::ReadNumberBox(box, box->text()))
                                                   : std::nullopt;
        const bool number = reading && reading->IsNumber();
        seen.values << box->objectName() + u'=' + (number ? QString::number(reading->value, 'g', 9) : box->text());
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isCheckable())
            seen.values << button->objectName() + u'=' + QString::number(button->isChecked());
    for (const QComboBox *list : window->findChildren<QComboBox *>())
        seen.values << list->objectName() + u'=' + QString::number(list->currentIndex());
    for (const QWidget *shown : QApplication::topLevelWidgets())
        if (shown->isVisible())
            seen.windows << shown->objectName();
    seen.windows.sort();
    seen.tables = StoredVersions();
    return seen;
}

// What differs between two lists, as "before -> after" lines.
std::string Changed(const QStringList &before, const QStringList &after)
{
    QStringList lines;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i) {
        const QString was = before.value(i), is = after.value(i);
        if (was != is)
            lines << was + QStringLiteral(" -> ") + is;
    }
    return lines.join(QStringLiteral("; ")).toStdString();
}

// A number the box takes, for a box that shows none yet.
QString TakenNumber(const QLineEdit *box)
{
    if (keyfilters::ReadNumberBox(box, box->text()).IsNumber())
        return box->text();
    for (const char *text : {"2", "1", "10", "0.5", "0"})
        if (keyfilters::ReadNumberBox(box, QLatin1String(text)).IsNumber())
            return QLatin1String(text);
    return box->text();
}

using fixtures::RefusedText;

// The user enters the box, which shows a good number (the last good text a refused one gives way to). False for a
// box that hands the focus on.
bool EnteredShowingAGoodNumber(QLineEdit *box)
{
    box->clearFocus();
    box->setText(TakenNumber(box));
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    return box->hasFocus();
}

// The text typed over the box's whole text, key by key.
void TypedOver(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

// A command run while the box held a refused text gave the box's message, once (the boxes shown since `shown`),
// and the box its last good number back.
void ExpectTheBoxsMessageAndItsGoodNumber(const ui::ScriptedDialogs &dialogs, std::size_t shown, const QLineEdit *box,
                                          const QString &good, const std::string &what)
{
    QStringList messages;
    for (std::size_t i = shown; i < dialogs.Shown().size(); ++i)
        messages << ui::BoxKindName(dialogs.Shown()[i].kind) + u':' + dialogs.Shown()[i].text;
    EXPECT_EQ(messages.size(), 1) << what << ": " << messages.join(u'|').toStdString();
    EXPECT_TRUE(!messages.isEmpty() && messages.front().contains(keyfilters::BoxCaption(box)))
        << what << ": the box's message was not shown: " << messages.join(u'|').toStdString();
    EXPECT_TRUE(SameNumber(box->text(), good)) << what << ": shows " << box->text().toStdString();
}

// How the user goes away from the window before running a command, with the focus still in a box holding a text
// it refuses: not at all, or the window loses the activation and gets it back.
enum class AwayFirst { No, ByActivation };

// Every command of a window, run by its key or a click while a box being edited holds a text it refuses: the
// box's message, its last good number back, and nothing else happens: the window stays as it was, no window
// opens, nothing is stored. Each box meets a command and each command a box. Where the window loses the
// activation first, the box keeps the refused text as typed and its edited mark meanwhile, says nothing and
// stores nothing; the command is judged as if the window had never been left.
void CommandsJudgeTheBox(const BoxCase &c, AwayFirst away, ui::ScriptedDialogs &dialogs, ReportedErrors &errors)
{
    const QString &name = c.window;
    QString skipped;
    QPointer<QWidget> window = Shared().Take(c, errors, &skipped);
    if (!window) {
        GTEST_SKIP() << skipped.toStdString();
    }
    const QPointer<QWidget> top = TopOf(window);
    window = window->window();
    window->activateWindow();
    QList<QLineEdit *> boxes = NumberBoxesOf(window);
    boxes.removeIf([&window](const QLineEdit *box) { return box->window() != window; });
    const std::vector<BoxCommand> commands = CommandsOf(window);
    if (boxes.isEmpty() || commands.empty()) {
        Shared().HandOn(top);
        GTEST_SKIP() << "no number box or no command with a key (" << boxes.size() << " boxes, " << commands.size()
                     << " commands)";
    }
    // A failed assertion leaves no window behind to stand in the way of the next case.
    const ClosedAtTheEnd closing{top};
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, testsupport::kWindowSystemLimitMs));
    // Each box meets a command and each command a box; every way away is taken, by every box of a window of fewer
    // boxes than ways.
    const std::size_t boxCount = static_cast<std::size_t>(boxes.size());
    const bool fewBoxes = boxCount < fixtures::kAwayWays;
    const std::size_t turns = std::max({boxCount, commands.size(),
                                        away == AwayFirst::No ? std::size_t{1}
                                        : fewBoxes            ? boxCount * fixtures::kAwayWays
                                                              : 0});
    const auto wayOf = [&](std::size_t turn) {
        return static_cast<fixtures::Away>((fewBoxes ? turn / boxCount : turn) % fixtures::kAwayWays);
    };
    for (std::size_t turn = 0; turn < turns && window; ++turn) {
        const QPointer<QLineEdit> box = boxes[static_cast<qsizetype>(turn % boxCount)];
        const BoxCommand &command = commands[turn % commands.size()];
        if (!box || !box->isVisible() || !box->isEnabled())
            continue;
        if (!EnteredShowingAGoodNumber(box))
            continue;
        const QString good = box->text();
        const Seen before = SeenOf(window);
        const QString typed = RefusedText(box, turn);
        TypedOver(box, typed);
        std::string what = name.toStdString() + "." + box->objectName().toStdString() + "(" +
                           box->property("index").toString().toStdString() + ") holding \"" + typed.toStdString() +
                           "\", then ";
        const std::size_t shown = dialogs.Shown().size();
        if (away == AwayFirst::ByActivation) {
            bool kept = true;
            const fixtures::Away way = wayOf(turn);
            what += std::string(fixtures::AwayName(way)) + " and the window activated again, then ";
            const bool back = fixtures::AwayAndBack(window, way, [&] {
                ASSERT_TRUE(box) << what;
                EXPECT_EQ(box->text(), typed) << what << ": the box was rewritten as the window lost the activation";
                EXPECT_TRUE(box->isModified()) << what << ": the box lost its edited mark";
                EXPECT_EQ(dialogs.Shown().size(), shown) << what << ": a message as the window lost the activation";
                EXPECT_TRUE(StoredVersions() == before.tables) << what << ": stored as the window lost it";
                kept = box->text() == typed && box->isModified();
            });
            // A window that goes when it loses the activation; a box rewritten meanwhile would let the command
            // run on what it made of the refused text (and open what it opens).
            if (!window || !window->isVisible() || !kept)
                break;
            ASSERT_TRUE(back) << what << ": the window did not come back";
            ASSERT_TRUE(box && box->hasFocus()) << what << ": the focus did not come back to the box";
            EXPECT_EQ(box->text(), typed) << what << ": the box was rewritten as the window came back";
            EXPECT_TRUE(box->isModified()) << what << ": the box lost its edited mark as the window came back";
        }
        what += command.name;
        command.run(box);
        fixtures::LetPressedButtonsClick(window);
        QCoreApplication::processEvents();
        ASSERT_TRUE(window) << what << ": the window is gone";
        EXPECT_EQ(errors.Since().toStdString(), "") << what;
        ASSERT_TRUE(box) << what;
        ExpectTheBoxsMessageAndItsGoodNumber(dialogs, shown, box, good, what);
        EXPECT_TRUE(window->isVisible()) << what;
        const Seen after = SeenOf(window);
        EXPECT_EQ(Changed(before.values, after.values), "") << what << ": the window changed";
        EXPECT_EQ(Changed(before.windows, after.windows), "") << what << ": windows opened or closed";
        EXPECT_TRUE(after.tables == before.tables) << what << ": something was stored";
    }
}

BOX_CHECK(EveryNumberBox, CommandsJudgeTheBoxBeingEditedFirst)
{
    CommandsJudgeTheBox(Case(), AwayFirst::No, dialogs, errors);
}

BOX_CHECK(EveryNumberBox, ARefusedTextOutlastsTheWindowLosingTheActivation)
{
    CommandsJudgeTheBox(Case(), AwayFirst::ByActivation, dialogs, errors);
}

// A part window of a mechanism left for the mechanism window with a refused text in the box being edited (a
// click on the mechanism window activates it): the box keeps the text as typed and its edited mark, and the
// mechanism window's Save (a click, its Alt+letter) and its Exit give the box's message, store nothing and leave
// the box its last good number.
BOX_CHECK(EveryNumberBox, APartWindowLeftForItsMechanismKeepsItsRefusedText)
{
    QString skipped;
    const QPointer<QWidget> window = Shared().Take(Case(), errors, &skipped);
    if (!window) {
        GTEST_SKIP() << skipped.toStdString();
    }
    auto *mechanism = qobject_cast<mechanisms::MechanismWindow *>(window.data());
    if (!mechanism) {
        Shared().HandOn(window);
        GTEST_SKIP() << "no mechanism window";
    }
    std::vector<std::pair<std::string, std::function<void()>>> commands;
    for (QAbstractButton *button : mechanism->findChildren<QAbstractButton *>()) {
        const QString name = button->objectName();
        if ((name != QLatin1String("cmdSave") && name != QLatin1String("cmdExit")) || !button->isVisible())
            continue;
        const QPointer<QAbstractButton> clicked(button);
        commands.emplace_back(name.toStdString() + " clicked", [clicked] {
            if (clicked)
                QTest::mouseClick(clicked, Qt::LeftButton);
        });
        // Its Alt+letter, where no other button of the window has it (an ambiguous letter only moves the focus).
        const QKeySequence keys = button->shortcut();
        const auto sameKeys = [&keys, mechanism](const QAbstractButton *other) {
            return other->window() == mechanism && other->isVisible() && other->shortcut() == keys;
        };
        const QList<QAbstractButton *> all = mechanism->findChildren<QAbstractButton *>();
        const QList<QLabel *> labels = mechanism->findChildren<QLabel *>();
        const bool labelHasKeys = std::any_of(labels.begin(), labels.end(), [&keys, mechanism](const QLabel *label) {
            return label->window() == mechanism && label->isVisible() && label->buddy() &&
                   QKeySequence::mnemonic(label->text()) == keys;
        });
        if (!keys.isEmpty() && !labelHasKeys && std::count_if(all.begin(), all.end(), sameKeys) == 1)
            commands.emplace_back(name.toStdString() + " by " + keys.toString().toStdString(),
                                  [mechanism, keys] { QTest::keySequence(mechanism, keys); });
    }
    ASSERT_FALSE(commands.empty());
    std::size_t turn = 0;
    for (const mechanisms::PartWindowSpec &spec : mechanism->Kind().partWindows) {
        QWidget *part = mechanism->PartWindow(spec.member);
        // A page of the mechanism window is judged by its own commands; a modal part window (a reducer) keeps the
        // mechanism window from being activated.
        if (!part || spec.member == mechanism->Kind().pageMember || part->windowModality() != Qt::NonModal ||
            (qobject_cast<QDialog *>(part) && qobject_cast<QDialog *>(part)->isModal()))
            continue;
        SCOPED_TRACE(spec.member.toStdString());
        part->show();
        for (QLineEdit *box : NumberBoxesOf(part)) {
            if (tags::TagValue(box, QStringLiteral("Field")).isEmpty())
                continue;
            const auto &[commandName, run] = commands[turn % commands.size()];
            // A part window just shown gets the activation, and the box's message of the turn before gave it back
            // (the refused box's window asks for it): a window manager may take a moment, and a second request
            // would take it from the mechanism window again later.
            ASSERT_TRUE(QTest::qWaitFor([part] { return part->isActiveWindow(); }, testsupport::kWindowSystemLimitMs));
            if (!EnteredShowingAGoodNumber(box))
                continue;
            const QString good = box->text();
            const Seen before = SeenOf(mechanism);
            const QString typed = RefusedText(box, turn++);
            TypedOver(box, typed);
            const std::string what = spec.member.toStdString() + "." + box->objectName().toStdString() + " holding \"" +
                                     typed.toStdString() + "\", the mechanism window activated, " + commandName;
            const std::size_t shown = dialogs.Shown().size();
            ASSERT_TRUE(fixtures::Activate(mechanism)) << what << ": the mechanism window was not activated";
            ASSERT_EQ(box->text(), typed) << what << ": the box was rewritten as its window lost the activation";
            ASSERT_TRUE(box->isModified()) << what << ": the box lost its edited mark";
            run();
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return dialogs.Shown().size() > shown; }, testsupport::kWindowSystemLimitMs))
                << what << ": no message";
            fixtures::LetPressedButtonsClick(mechanism);
            QCoreApplication::processEvents();
            EXPECT_EQ(errors.Since().toStdString(), "") << what;
            ExpectTheBoxsMessageAndItsGoodNumber(dialogs, shown, box, good, what);
            EXPECT_TRUE(part->isVisible() && mechanism->isVisible()) << what;
            EXPECT_TRUE(StoredVersions() == before.tables) << what << ": something was stored";
        }
        part->hide();
    }
    Close(window);
}

// The part windows a mechanism window shows modally over its chooser (the reducers and couplings; the chooser is
// modal itself in some kinds): a box holding a refused text as the window is minimised and restored (a window
// manager iconifies the chooser and the mechanism window with it) keeps the text as typed, its edited mark and
// the focus; then the part window's close box, its Alt+X, a click on Exit or on Next gives the box's message and
// its last good number, and the window stays, with nothing stored.
BOX_CHECK(EveryNumberBox, AModalPartWindowRestoredKeepsItsRefusedText)
{
    if (Case().german) {
        GTEST_SKIP() << "the activation is the same in every language";
    }
    QString skipped;
    const QPointer<QWidget> window = Shared().Take(Case(), errors, &skipped);
    if (!window) {
        GTEST_SKIP() << skipped.toStdString();
    }
    auto *mechanism = qobject_cast<mechanisms::MechanismWindow *>(window.data());
    if (!mechanism || mechanism->Kind().chooser.isEmpty()) {
        Shared().HandOn(window);
        GTEST_SKIP() << "no mechanism window with a chooser of part windows";
    }
    const ClosedAtTheEnd closing{window};
    if (mechanism->Kind().pictureWithReducers != 0)
        mechanism->cmdAddReducers_Click();
    QWidget *chooserButton = nullptr;
    for (const mechanisms::PartButtonSpec &spec : mechanism->Kind().buttons)
        if (spec.partWindow == mechanism->Kind().chooser)
            chooserButton = mechanism->findChild<QWidget *>(spec.button);
    ASSERT_TRUE(chooserButton && chooserButton->isVisible());
    QWidget *chooser = mechanism->PartWindow(mechanism->Kind().chooser);
    ASSERT_TRUE(chooser);
    QStringList editorButtons;
    for (const QPushButton *button : chooser->findChildren<QPushButton *>())
        if (button->objectName() != QLatin1String("cmdExit"))
            editorButtons << button->objectName();
    ASSERT_FALSE(editorButtons.isEmpty());

    using Command = std::pair<const char *, std::function<void(QWidget * editor)>>;
    const Command commands[] = {
        {"the close box", [](QWidget *editor) { editor->close(); }},
        {"Alt+X",
         [](QWidget *editor) {
             QTest::keySequence(editor, editor->findChild<QPushButton *>(QStringLiteral("cmdExit"))->shortcut());
         }},
        {"Exit clicked",
         [](QWidget *editor) {
             QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("cmdExit")), Qt::LeftButton);
         }},
        {"Next clicked",
         [](QWidget *editor) {
             QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("cmdNext")), Qt::LeftButton);
         }},
    };
    std::size_t turn = 0;
    const auto road = [&](const QString &editorButton, QWidget *editor) {
        ASSERT_TRUE(fixtures::ShowModallyAgain(editor)) << editorButton.toStdString() << ": the window manager kept it";
        ASSERT_TRUE(fixtures::Activate(editor)) << editorButton.toStdString();
        for (QLineEdit *box : NumberBoxesOf(editor)) {
            if (box->window() != editor || tags::TagValue(box, QStringLiteral("Field")).isEmpty())
                continue;
            const auto &[commandName, run] = commands[turn % std::size(commands)];
            if (!EnteredShowingAGoodNumber(box))
                continue;
            const QString good = box->text();
            const Seen before = SeenOf(mechanism);
            const QString typed = RefusedText(box, turn++);
            TypedOver(box, typed);
            const std::string what = editorButton.toStdString() + " " + editor->objectName().toStdString() + "." +
                                     box->objectName().toStdString() + " holding \"" + typed.toStdString() +
                                     "\", the window minimised and restored, then " + commandName;
            const std::size_t shown = dialogs.Shown().size();
            const bool back = fixtures::MinimisedAndRestored(editor, [&] {
                EXPECT_EQ(box->text(), typed) << what << ": the box was rewritten as the window went down";
                EXPECT_EQ(dialogs.Shown().size(), shown) << what << ": a message as the window went down";
            });
            ASSERT_TRUE(back) << what << ": the window did not come back";
            ASSERT_TRUE(box->hasFocus()) << what << ": the focus did not come back to the box";
            EXPECT_EQ(box->text(), typed) << what << ": the box was rewritten as the window came back";
            EXPECT_TRUE(box->isModified()) << what << ": the box lost its edited mark as the window came back";
            run(editor);
            fixtures::LetPressedButtonsClick(editor);
            QCoreApplication::processEvents();
            EXPECT_EQ(errors.Since().toStdString(), "") << what;
            ExpectTheBoxsMessageAndItsGoodNumber(dialogs, shown, box, good, what);
            ASSERT_TRUE(editor->isVisible()) << what << ": the window went";
            EXPECT_TRUE(StoredVersions() == before.tables) << what << ": something was stored";
        }
    };
    const bool chooserModal = mechanism->Kind().chooserModal;
    for (const QString &editorButton : editorButtons) {
        SCOPED_TRACE(editorButton.toStdString());
        const auto inTheChooser = [&](QWidget *shownChooser) {
            if (chooserModal) {
                ASSERT_TRUE(fixtures::ShowModallyAgain(shownChooser)) << "the window manager kept the chooser";
            }
            dialogs.QueueModal(QString(), [&](QWidget *editor) { road(editorButton, editor); });
            QTest::mouseClick(shownChooser->findChild<QPushButton *>(editorButton), Qt::LeftButton);
        };
        if (chooserModal)
            dialogs.QueueModal(mechanism->Kind().chooser, inTheChooser);
        QTest::mouseClick(chooserButton, Qt::LeftButton);
        if (!chooserModal) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser, testsupport::kWindowSystemLimitMs));
            inTheChooser(chooser);
        }
        ASSERT_EQ(dialogs.PendingAnswers(), 0) << "the chooser or its part window did not open";
    }
    EXPECT_GT(turn, 0u) << "no box of a part window over the chooser was tried";
}

// Text boxes users were seen to paste several lines into, by window: each is among the boxes a run checks, so
// that the check cannot pass by finding none.
const std::map<QString, QStringList> &PastedInto()
{
    static const std::map<QString, QStringList> boxes = {
        {QStringLiteral("frmReportSetup"),
         {"txtPreparedByName", "txtPreparedByCompany", "txtPreparedByAddress", "txtPreparedByAddress2",
          "txtPreparedByPhone", "txtPreparedForName", "txtPreparedForCompany", "txtPreparedForAddress",
          "txtPreparedForAddress2", "txtPreparedForPhone"}},
        {QStringLiteral("frmActuatorSpecs"), {"txtModelNumber"}},
        {QStringLiteral("frmMotorSpecs"), {"txtIndStd"}},
        {QStringLiteral("frmAmpSpecs"), {"txtIndStd"}},
    };
    return boxes;
}

// Boxes of several lines users were seen to paste into, by window (a project's notes are checked with the
// project window).
const std::map<QString, QStringList> &NotesPastedInto()
{
    static const std::map<QString, QStringList> boxes = {
        {QStringLiteral("frmStepMotorSpecs"), {"txtNotes"}},
    };
    return boxes;
}

// A text (a name, a model number, an address) pasted from two lines, with a tab or with other control characters
// (a NUL, a terminal's escapes, a delete) is one line in every text box of every window, as it is stored, listed,
// printed and exported. A box of several lines (notes) keeps its lines and tabs and holds no other control
// character.
using EveryTextBox = EveryNumberBox;

BOX_CHECK(EveryTextBox, HoldsOneLine)
{
    const QString name = Case().window;
    QString skipped;
    const QPointer<QWidget> window = Shared().Take(Case(), errors, &skipped);
    if (!window) {
        GTEST_SKIP() << skipped.toStdString();
    }
    const QPointer<QWidget> top = TopOf(window);
    const struct {
        QString pasted;
        QString shown;
    } pastes[] = {
        {QStringLiteral("VX-08-2-H\r\n / VD-G3\tleft"), QStringLiteral("VX-08-2-H / VD-G3 left")},
        {QStringLiteral("VX") + QChar(0) + QStringLiteral("08\x1b[2H\x7f / VD\x9bG3\x01"),
         QStringLiteral("VX 08 [2H / VD G3")},
    };
    QStringList checked;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        // Every box a user types one line into (the edit of a list or spin box is its control's).
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() ||
            qobject_cast<const QComboBox *>(box->parentWidget()) ||
            qobject_cast<const QAbstractSpinBox *>(box->parentWidget()))
            continue;
        SCOPED_TRACE(name.toStdString() + "." + box->objectName().toStdString());
        Enter(box);
        for (const auto &paste : pastes) {
            box->selectAll();
            QApplication::clipboard()->setText(paste.pasted);
            box->paste();
            EXPECT_EQ(box->text(), paste.shown.left(windows::LengthLimit(box)));
        }
        checked << box->objectName();
    }
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>()) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly())
            continue;
        SCOPED_TRACE(name.toStdString() + "." + box->objectName().toStdString());
        box->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("Line") + QChar(0) + QStringLiteral("1\x1b\nLine\t2\x7f"));
        box->paste();
        EXPECT_EQ(box->toPlainText(), QStringLiteral("Line 1 \nLine\t2 "));
        EXPECT_TRUE(box->document()->isModified());
        checked << box->objectName();
    }
    for (const auto *boxes : {&PastedInto(), &NotesPastedInto()})
        if (const auto named = boxes->find(name); named != boxes->end()) {
            for (const QString &box : named->second)
                EXPECT_TRUE(checked.contains(box))
                    << name.toStdString() << "." << box.toStdString() << " was not checked";
        }
    if (top)
        Close(top);
    if (checked.isEmpty()) {
        GTEST_SKIP() << "no text box a user types into";
    }
}

// The number boxes a window has, shown or not (a part window shows the boxes of the part's kind).
QList<QLineEdit *> AllNumberBoxesOf(const QWidget *window)
{
    QList<QLineEdit *> boxes;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (keyfilters::IsNumberBox(box))
            boxes << box;
    return boxes;
}

QString BoxName(const QString &window, const QLineEdit *box)
{
    return window + QLatin1Char('.') + box->objectName() + QLatin1Char('(') + box->property("index").toString() +
           QLatin1Char(')');
}

// The range the box holds beyond its quantity, as its refusal of a number far outside names it.
std::optional<format::reading::Range> BoxRange(const QLineEdit *box)
{
    for (const char *far : {"1e30", "-1e30"})
        if (const Reading reading = keyfilters::ReadNumberBox(box, QLatin1String(far)); reading.range)
            return reading.range;
    return std::nullopt;
}

// Whether the box's window shows a number other than 0 for a new record (its Default).
bool NewRecordValueIsNotZero(QLineEdit *box)
{
    bool number = false;
    const double given = tags::TagValue(box, QStringLiteral("Default")).toDouble(&number);
    return number && given != 0.0;
}

// A number as a user types it here (English).
QString Typed(double value) { return QString::number(value, 'g', 9); }

// Windows whose boxes are bound to fields of another database that share a name with a column of the projects
// file.
const char *const kNotProjectFileWindows[] = {
    "frmEditSpeedTorquePoint", // a point of a catalog system's curve
};

// The tables of the projects file that hold the box's field: the one its tag names, else every table with a
// column of that name; of a field some table holds typed and another computed (a part's friction torque, the
// mechanism's), the tables where it is typed.
std::vector<dao::TableDef> StoredIn(const QLineEdit *box)
{
    std::vector<dao::TableDef> tables;
    const QString field = tags::TagValue(const_cast<QLineEdit *>(box), QStringLiteral("Field"));
    const QString named = tags::TagValue(const_cast<QLineEdit *>(box), QStringLiteral("Table"));
    if (field.isEmpty())
        return tables;
    for (const QString &table : Databases().dbMech->TableNames()) {
        if (table.startsWith(QLatin1String("qv_")) || table.startsWith(QLatin1String("sqlite_")) ||
            (!named.isEmpty() && table.compare(named, Qt::CaseInsensitive) != 0))
            continue;
        dao::TableDef def = Databases().dbMech->TableDefinition(table);
        if (def.Field(field))
            tables.push_back(std::move(def));
    }
    std::vector<dao::TableDef> typed;
    for (const dao::TableDef &def : tables)
        if (shell::FigureRuleOf(def, *def.Field(field)))
            typed.push_back(def);
    return typed.empty() ? tables : typed;
}

// Whether the import takes the text as the value of the column, as it reads a field line of a file.
bool ImportTakes(const dao::TableDef &table, const QString &field, const QString &text)
{
    const dao::FieldDef &column = *table.Field(field);
    dao::Value value;
    if (!shell::ValueRead(column, text, value))
        return false;
    return shell::FigureRefusal(shell::FigureRuleOf(table, column), value).isEmpty();
}

// Every box bound to a figure of the projects file and the import of an exchange file judge the figure by the
// same rule: what the box refuses the import refuses, what it takes the import takes (a negative gib force, a
// text with a letter in it, a number too near 0 to be held, the ends of the box's range, 0).
BOX_CHECK(EveryNumberBox, JudgesItsStoredFigureAsTheImportDoes)
{
    if (Case().german) {
        GTEST_SKIP() << "the rules are the same in every language";
    }
    for (const char *other : kNotProjectFileWindows)
        if (Case().window == QLatin1String(other)) {
            GTEST_SKIP() << "its boxes store into the catalog";
        }
    QString skipped;
    const QPointer<QWidget> window = Shared().Take(Case(), errors, &skipped);
    if (!window) {
        GTEST_SKIP() << skipped.toStdString();
    }
    const bool catalogRecord = window->property("qvCatalogRecord").toBool();
    for (QLineEdit *box : AllNumberBoxesOf(window)) {
        if (catalogRecord || !tags::TagValue(box, QStringLiteral("StoredUnits")).isEmpty())
            continue; // a catalog rating
        const QString field = tags::TagValue(box, QStringLiteral("Field"));
        for (const dao::TableDef &table : StoredIn(box)) {
            QStringList texts = {"-5", "0", "1e-50", "12l5", "1"};
            std::optional<format::reading::Range> range = BoxRange(box);
            if (const std::optional<shell::FigureRule> imported = shell::FigureRuleOf(table, *table.Field(field));
                imported && imported->range)
                range = range ? range : imported->range;
            if (range)
                texts << Typed(range->lowest) << Typed(range->highest);
            for (const QString &text : texts) {
                const bool boxTakes = keyfilters::ReadNumberBox(box, text).IsNumber();
                // A record's untouched 0 (a figure not given yet) imports; a box whose window shows another
                // value for a new record refuses it typed (RefusesATypedZeroItsWindowNeverShows).
                if (text == QLatin1String("0") && !boxTakes && NewRecordValueIsNotZero(box))
                    continue;
                EXPECT_EQ(boxTakes, ImportTakes(table, field, text))
                    << BoxName(Case().window, box).toStdString() << " bound to " << table.Name.toStdString() << "."
                    << field.toStdString() << ", \"" << text.toStdString() << "\": the box "
                    << (boxTakes ? "takes" : "refuses") << " it, the import does not";
            }
        }
    }
    Shared().HandOn(window);
}

// Every box takes the value its window puts into it for a new record (0 for a solid part's inside diameter, a
// figure not given yet) and both ends of its range: a user can always type them back after a slip.
BOX_CHECK(EveryNumberBox, TakesItsDefaultAndTheEndsOfItsRange)
{
    if (Case().german) {
        GTEST_SKIP() << "the rules are the same in every language";
    }
    QString skipped;
    const QPointer<QWidget> window = Shared().Take(Case(), errors, &skipped);
    if (!window) {
        GTEST_SKIP() << skipped.toStdString();
    }
    for (QLineEdit *box : AllNumberBoxesOf(window)) {
        QStringList texts;
        if (const QString given = tags::TagValue(box, QStringLiteral("Default")); !given.isEmpty())
            texts << given;
        if (const std::optional<format::reading::Range> range = BoxRange(box)) {
            texts << Typed(range->lowest) << Typed(range->highest);
            if (range->zeroAllowed)
                texts << QStringLiteral("0");
        }
        for (const QString &text : texts) {
            const Reading reading = keyfilters::ReadNumberBox(box, text);
            EXPECT_TRUE(reading.IsNumber())
                << BoxName(Case().window, box).toStdString() << " refuses \"" << text.toStdString()
                << "\": " << format::reading::RefusalText(reading, text, keyfilters::BoxCaption(box)).toStdString();
        }
    }
    Shared().HandOn(window);
}

// A box that shows a figure other than 0 for a new record (an efficiency's 90 %) refuses a typed 0 of a figure
// that must be greater than 0 or within a range above it: the load model reads a stored 0 as a figure not given
// yet (an efficiency of 0 as 100 %), so taking it would give a plainly wrong result without a word.
BOX_CHECK(EveryNumberBox, RefusesATypedZeroItsWindowNeverShows)
{
    if (Case().german) {
        GTEST_SKIP() << "the rules are the same in every language";
    }
    QString skipped;
    const QPointer<QWidget> window = Shared().Take(Case(), errors, &skipped);
    if (!window) {
        GTEST_SKIP() << skipped.toStdString();
    }
    for (QLineEdit *box : AllNumberBoxesOf(window)) {
        format::reading::Quantity quantity = format::reading::Quantity::Free;
        keyfilters::IsNumberBox(box, &quantity);
        const std::optional<format::reading::Range> range = BoxRange(box);
        const bool zeroNoFigure = quantity == format::reading::Quantity::Positive ||
                                  (range && !range->zeroAllowed && range->lowest > 0.0);
        if (!zeroNoFigure || (range && range->zeroAllowed) || !NewRecordValueIsNotZero(box))
            continue;
        EXPECT_FALSE(keyfilters::ReadNumberBox(box, QStringLiteral("0")).IsNumber())
            << BoxName(Case().window, box).toStdString() << " (new record "
            << tags::TagValue(box, QStringLiteral("Default")).toStdString() << ") takes a typed 0";
    }
    Shared().HandOn(window);
}

// The order the checks run in on each window: those that only look at it first, then those that find nothing to
// do in most windows (the part windows of a mechanism window; the commands of a window without number boxes), so
// that one window serves them all; then those that type, click or close, each on a window of its own. A check
// missing here runs last.
const char *const kCheckOrder[] = {
    "JudgesItsStoredFigureAsTheImportDoes",
    "TakesItsDefaultAndTheEndsOfItsRange",
    "RefusesATypedZeroItsWindowNeverShows",
    "AModalPartWindowRestoredKeepsItsRefusedText",
    "APartWindowLeftForItsMechanismKeepsItsRefusedText",
    "CommandsJudgeTheBoxBeingEditedFirst",
    "ARefusedTextOutlastsTheWindowLosingTheActivation",
    "EscapeInABoxAnswersAsExit",
    "AnEmptiedBoxHoldsNoCloseUp",
    "TakesOnlyTheNumberMeant",
};

std::vector<const Check *> ChecksInOrder()
{
    std::vector<const Check *> checks;
    for (const char *name : kCheckOrder)
        for (const Check &check : Checks())
            if (qstrcmp(check.name, name) == 0)
                checks.push_back(&check);
    for (const Check &check : Checks())
        if (std::find(checks.begin(), checks.end(), &check) == checks.end())
            checks.push_back(&check);
    return checks;
}

// About how long the cases of a window take in one language, in tenths of a second, where that is more than a
// quarter of a second (the catalog record and mechanism windows, with many boxes, commands and part windows; the
// others take about a tenth). A run in parts deals the windows out by it, so that the parts end about together;
// a figure gone stale costs only that.
const std::map<QString, int> &LongWindows()
{
    static const std::map<QString, int> windows = {
        {QStringLiteral("frmSlideSpecs"), 23},
        {QStringLiteral("frmActuatorSpecs"), 22},
        {QStringLiteral("frmNipRolls"), 15},
        {QStringLiteral("frmRodlessActuatorSpecs"), 14},
        {QStringLiteral("frmMotorSpecs"), 13},
        {QStringLiteral("frmConveyor"), 11},
        {QStringLiteral("frmLeadScrewMain"), 11},
        {QStringLiteral("frmRackAndPinion"), 11},
        {QStringLiteral("frmRotary"), 9},
        {QStringLiteral("frmLinearMotorSpecs"), 7},
        {QStringLiteral("frmDirectDataEntry"), 7},
        {QStringLiteral("frmPerfCurveExport"), 5},
        {QStringLiteral("frmAmpSpecs"), 5},
        {QStringLiteral("frmSelectionCriteria"), 5},
        {QStringLiteral("frmSpeedTorqueEntry"), 4},
        {QStringLiteral("frmStepMotorSpecs"), 4},
        {QStringLiteral("frmLinear"), 4},
        {QStringLiteral("frmReducer"), 4},
        {QStringLiteral("frmTriangleProfile"), 4},
        {QStringLiteral("frmPowerSupplySize"), 3},
        {QStringLiteral("frmGraphFontSettings"), 3},
        {QStringLiteral("frmutil"), 3},
        {QStringLiteral("frmLeadScrewSlide"), 3},
        {QStringLiteral("frmActuator"), 3},
        {QStringLiteral("frmSlideDimensions"), 3},
        {QStringLiteral("PrintFullSpecs"), 3},
    };
    return windows;
}

// The windows of this part of a run in parts (CTest's parts and side_by_side.sh's processes set
// GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX): whole windows in one language, so that their cases share the
// window, the longest dealt out first, each to the part with the least so far. GoogleTest then runs every case
// registered here, as its own division, case by case, would part a window's cases.
std::vector<BoxCase> WindowsOfThisPart()
{
    const std::vector<BoxCase> windows = AllWindows();
    const int parts = qEnvironmentVariableIntValue("GTEST_TOTAL_SHARDS");
    const int part = qEnvironmentVariableIntValue("GTEST_SHARD_INDEX");
    qunsetenv("GTEST_TOTAL_SHARDS");
    qunsetenv("GTEST_SHARD_INDEX");
    if (parts < 2)
        return windows;
    const auto weight = [](const BoxCase &c) {
        const auto known = LongWindows().find(c.window);
        return known == LongWindows().end() ? 1 : known->second;
    };
    std::vector<BoxCase> longestFirst = windows;
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [&weight](const BoxCase &a, const BoxCase &b) { return weight(a) > weight(b); });
    std::vector<int> load(static_cast<std::size_t>(parts), 0);
    std::vector<BoxCase> dealt;
    for (const BoxCase &c : longestFirst) {
        const auto least = std::min_element(load.begin(), load.end());
        *least += weight(c);
        if (least - load.begin() == part)
            dealt.push_back(c);
    }
    std::vector<BoxCase> ours = windows; // in the order of their names
    std::erase_if(ours, [&dealt](const BoxCase &c) { return std::find(dealt.begin(), dealt.end(), c) == dealt.end(); });
    return ours;
}

// Every check of every window of this part, window by window, each in English and in German (the text boxes in
// English), as "Windows/EveryNumberBox.<check>/<window>_<language>" and "Windows/EveryTextBox.<check>/<window>".
bool RegisterCases()
{
    for (const BoxCase &c : WindowsOfThisPart()) {
        for (const Check *check : ChecksInOrder()) {
            const bool textBoxes = qstrcmp(check->suite, "EveryTextBox") == 0;
            if (textBoxes && c.german)
                continue;
            const std::string name = std::string(check->name) + '/' + c.window.toStdString() +
                                     (textBoxes  ? ""
                                      : c.german ? "_German"
                                                 : "_English");
            std::ostringstream value;
            PrintTo(c, &value);
            ::testing::RegisterTest((std::string("Windows/") + check->suite).c_str(), name.c_str(), nullptr,
                                    value.str().c_str(), check->file, check->line,
                                    [c, make = check->make]() -> EveryNumberBox * { return make(c); });
        }
    }
    return true;
}

const bool casesRegistered = RegisterCases();

const auto *const environment = ::testing::AddGlobalTestEnvironment(new BoxesEnvironment);

} // namespace
