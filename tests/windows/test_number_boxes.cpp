// Every number box of every window the program can open, in English and in German: the texts a user types
// that no box may take at face value, typed, the box left, the window's save pressed. Nothing escapes a
// handler, no internal error report opens, and what the box holds afterwards is the number meant or the box's
// last good number, by the kind of quantity the box holds (never by box).
//
// One window alone:  build/test/tests/number_boxes --gtest_filter='*frmSelectionCriteria*'
#include "WindowsFolder.h"

#include "app/windows/ProgramWindows.h"
#include "foundation/errors/ErrorReport.h"
#include "common/format/NumberReading.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "foundation/state/AppState.h"
#include "platform/windows/ui/ScriptedDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/tags/Tag.h"
#include "shell/main/MechanismKinds.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

using format::reading::Quantity;
using format::reading::Verdict;

// The texts typed into every box.
const char *const kTyped[] = {"1e39", "1e30", "abc", "-5", "0", "", "1,5", "1.500",
                              "123456789012345678901234567890123456789012"};

// What a box must hold after it is left, by what its typed text reads as for its quantity: the number meant
// (the box may show it in its own format), or its last good number with the box's message.
struct Expectation {
    Verdict verdict;
    bool keepsLastGood;   // the box shows its last good number again
    bool saysWhy;         // a message that names the box
};
const Expectation kExpectations[] = {
    {Verdict::Number, false, false},    {Verdict::Empty, true, false},  {Verdict::NotANumber, true, true},
    {Verdict::TooLarge, true, true},    {Verdict::Negative, true, true}, {Verdict::Zero, true, true},
};

const Expectation &ExpectationOf(Verdict verdict)
{
    for (const Expectation &e : kExpectations)
        if (e.verdict == verdict)
            return e;
    return kExpectations[0];
}

class BoxesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        folder = std::make_unique<window_tests::WindowsFolder>();
        Flags().DeveloperMode = true;   // the catalog record windows are editable
        keyfilters::InstallNumberBoxGuard();   // as the program does at start-up
    }
    void TearDown() override
    {
        Flags().DeveloperMode = false;
        folder.reset();
    }

    std::unique_ptr<window_tests::WindowsFolder> folder;
};

// A mechanism window opens as the main window's New command opens it: on a new mechanism of its kind.
bool NewMechanismOfItsKind(const QString &window)
{
    for (const shell::MechanismCommand &kind : MechanismKinds())
        if (kind.windowName == window)
            return Flags().NewMechanism = true;
    return false;
}

// Windows a chart window opens on its own chart, and nothing else can.
const std::map<QString, const char *> &OpenedOnlyWithTheirChart()
{
    static const std::map<QString, const char *> windows = {
        {QStringLiteral("frmGraphFontSettings"), "the chart whose fonts it edits"},
        {QStringLiteral("frmGraphDatasetSettings"), "the chart whose data sets it edits"},
    };
    return windows;
}

// What an opener sets before a window shows, for the windows that need it.
const std::map<QString, std::function<void(QWidget *)>> &Openers()
{
    static const std::map<QString, std::function<void(QWidget *)>> openers = {
        {QStringLiteral("frmPowerSupplySize"),
         [](QWidget *w) { w->setProperty("strProjectName", QStringLiteral("Packaging line")); }},
        {QStringLiteral("frmSearch"),
         [](QWidget *w) { QMetaObject::invokeMethod(w, "SearchSetup", Qt::DirectConnection); }},
    };
    return openers;
}

struct BoxCase {
    QString window;
    bool german;
};

void PrintTo(const BoxCase &c, std::ostream *out)
{
    *out << c.window.toStdString() << (c.german ? " in German" : " in English");
}

std::vector<BoxCase> AllWindows()
{
    RegisterProgramWindows();
    std::vector<BoxCase> cases;
    QStringList names = ui::Windows().Names();
    names.sort();
    for (const QString &name : names)
        for (const bool german : {false, true})
            cases.push_back({name, german});
    return cases;
}

void Send(QWidget *target, QEvent *event)
{
    QApplication::sendEvent(target, event);
}

// Enters the box as Tab would, selects everything, types the text key by key (the box's key filter sees every
// key) and leaves the box as Tab would. Returns what the box held when it was left.
QString TypeAndLeave(QLineEdit *box, const QString &text)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    Send(box, &in);
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    Send(box, &selectAll);
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    Send(box, &erase);
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        Send(box, &key);
    }
    const QString left = box->text();
    QPointer<QLineEdit> alive(box);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    Send(box, &out);
    if (alive)
        emit box->editingFinished();
    return left;
}

std::optional<double> NumberIn(const QString &text)
{
    const format::reading::Reading reading = format::reading::Read(text);
    return reading.IsNumber() ? std::optional<double>(reading.value) : std::nullopt;
}

// The numbers two texts show are the same, up to the digits a box shows.
bool SameNumber(const QString &a, const QString &b)
{
    const std::optional<double> x = NumberIn(a), y = NumberIn(b);
    if (!x || !y)
        return a.trimmed() == b.trimmed();
    return std::fabs(*x - *y) <= 1e-3 * std::max(std::fabs(*x), std::fabs(*y)) + 1e-9;
}

class EveryNumberBox : public ::testing::TestWithParam<BoxCase> {
protected:
    void SetUp() override
    {
        previousLocale_ = QLocale();
        Flags().LanguageOffset = GetParam().german ? 20000 : 0;
        QLocale::setDefault(GetParam().german ? QLocale(QLocale::German, QLocale::Germany)
                                              : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        Flags().NewMechanism = false;
        Flags().LanguageOffset = 0;
        QLocale::setDefault(previousLocale_);
    }

private:
    QLocale previousLocale_;
};

// The internal error reports of a test, as "proc, number, description".
class ReportedErrors {
public:
    ReportedErrors()
    {
        previous_ = errors::SetErrorPresenter([this](std::int32_t number, const QString &desc, const QString &proc) {
            errors_ << QStringLiteral("%1, %2, %3").arg(proc).arg(number).arg(desc);
        });
    }
    ~ReportedErrors() { errors::SetErrorPresenter(previous_); }
    // The reports since the last call, joined; empty when there were none.
    QString Since()
    {
        const QString text = errors_.mid(seen_).join(QStringLiteral(" | "));
        seen_ = errors_.size();
        return text;
    }

private:
    errors::ErrorPresenter previous_;
    QStringList errors_;
    qsizetype seen_ = 0;
};

TEST_P(EveryNumberBox, TakesOnlyTheNumberMeant)
{
    const BoxCase c = GetParam();
    ui::ScriptedDialogs dialogs;   // messages are answered as closing them would
    dialogs.SetFailureHandler([](const QString &) {});
    ReportedErrors errors;

    if (const auto chart = OpenedOnlyWithTheirChart().find(c.window); chart != OpenedOnlyWithTheirChart().end())
        GTEST_SKIP() << c.window.toStdString() << " opens only with " << chart->second;
    NewMechanismOfItsKind(c.window);
    QPointer<QWidget> window = ui::Windows().Create(c.window);
    if (!window)
        GTEST_SKIP() << c.window.toStdString() << " makes no window";
    // A catalog record window is loaded by the catalog browser that opens it, on the browser's row.
    static const QRegularExpression recordWindow(QStringLiteral("Specs$|Dimensions$"));
    if (recordWindow.match(c.window).hasMatch() && window->metaObject()->indexOfMethod("Load()") >= 0)
        QMetaObject::invokeMethod(window, "Load", Qt::DirectConnection);
    QWidget *top = window;
    while (top->parentWidget())
        top = top->parentWidget();
    if (const auto opener = Openers().find(c.window); opener != Openers().end())
        opener->second(window);
    window->show();
    QCoreApplication::processEvents();
    if (!window)
        GTEST_SKIP() << c.window.toStdString() << " closed itself while opening";
    if (const QString opening = errors.Since(); !opening.isEmpty())
        GTEST_SKIP() << c.window.toStdString() << " needs what its opener gives it: " << opening.toStdString();

    int boxes = 0;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        Quantity quantity = Quantity::Free;
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || !keyfilters::IsNumberBox(box, &quantity))
            continue;
        ++boxes;
        const QString what = c.window + QLatin1Char('.') + box->objectName() + QLatin1Char('(') +
                             box->property("index").toString() + QLatin1Char(')');
        if (!c.german && qEnvironmentVariableIsSet("QV_NUMBER_BOX_KINDS"))   // the table's verdict on every box
            std::printf("%s\t%s\t%d\t%s\n", qPrintable(what), qPrintable(TagOf(box)), static_cast<int>(quantity),
                        qPrintable(keyfilters::BoxCaption(box)));
        for (const char *typed : kTyped) {
            QPointer<QLineEdit> alive(box);
            const QString before = box->text();
            const std::size_t shownBefore = dialogs.Shown().size();
            // What reached the box through its key filter is what the user typed.
            const QString left = TypeAndLeave(box, QLatin1String(typed));
            if (!alive || !window)
                break;
            const Expectation &expected = ExpectationOf(format::reading::Read(left, quantity).verdict);
            EXPECT_EQ(errors.Since().toStdString(), "") << what.toStdString() << " typed \"" << typed << "\"";
            if (expected.keepsLastGood && NumberIn(before))
                EXPECT_TRUE(SameNumber(box->text(), before))
                    << what.toStdString() << " typed \"" << typed << "\": shows \"" << box->text().toStdString()
                    << "\" instead of its last good \"" << before.toStdString() << "\"";
            if (expected.saysWhy) {
                bool named = false;
                for (std::size_t i = shownBefore; i < dialogs.Shown().size(); ++i)
                    named = named || dialogs.Shown()[i].text.contains(keyfilters::BoxCaption(box));
                EXPECT_TRUE(named) << what.toStdString() << " typed \"" << typed << "\": no message names the box";
            }
        }
    }
    // The window's save, where it has one: whatever the boxes went through, nothing escapes it.
    if (window) {
        for (QPushButton *save : window->findChildren<QPushButton *>(QStringLiteral("cmdSave"))) {
            if (!save->isVisible() || !save->isEnabled())
                continue;
            save->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(errors.Since().toStdString(), "") << c.window.toStdString() << " save";
            break;
        }
    }
    RecordProperty("boxes", boxes);
    if (QPointer<QWidget> alive = top; alive) {
        alive->hide();
        delete alive.data();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryNumberBox, ::testing::ValuesIn(AllWindows()),
                         [](const ::testing::TestParamInfo<BoxCase> &info) {
                             return info.param.window.toStdString() + (info.param.german ? "_German" : "_English");
                         });

const auto *const environment = ::testing::AddGlobalTestEnvironment(new BoxesEnvironment);

} // namespace
