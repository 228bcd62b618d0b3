/*
 * Runs the program's first start inside the test process and works its windows as a user would,
 * with clicks, typed text and focus changes. The constructor prepares a program folder, settings
 * and databases and shows the main window; the destructor closes the windows and puts the shared
 * state back. In between, a project is made, a mechanism window opened, its parts and motion
 * profile filled in, and the road led back to the main window. Application state, search session,
 * working folder and environment are shared by the whole process, so one FirstStart must end
 * before another begins.
 */
#include "FirstStart.h"

#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "search/UnitCache.h"
#include "search/sizing/SizingSession.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/main/MechanismKinds.h"
#include "shell/startup/DatabasesStartup.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "shell/windows/startup/SettingsSetup.h"
#include "app/windows/ProgramWindows.h"
#include "fixtures/PdfTools.h"
#include "fixtures/ProgramFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <cmath>

namespace road {

// Reads with the C locale, so the decimal sign is a point whichever language the program shows.
// Text that is not a number records a failure and gives 0, and the test goes on.
double Number(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    EXPECT_TRUE(ok) << "not a number: \"" << text.toStdString() << '"';
    return value;
}

void ExpectByHand(double shown, double byHand, const char *what)
{
    // The tolerance is one percent of the hand-worked value: 200 allows 198 to 202. A hand-worked
    // 0 allows no difference at all.
    EXPECT_NEAR(shown, byHand, std::fabs(byHand) * 0.01) << what;
}

FirstStart::FirstStart()
{
    // Cleared here as well as in the destructor, so nothing an earlier test left in the process
    // reaches the start-up.
    ResetAppState();
    search::ResetSession();
    search::ForgetPairs();
    settings_ = std::make_unique<settings::ScopedSettingsFolder>(settingsStore_.path());
    // Kept before the working folder changes below, for the destructor to restore.
    previousFolder_ = QDir::currentPath();

    // The program folder as the build makes it: the chart libraries and the report files beside the
    // program, no database yet. The databases are built from the source's data folder.
    const QString folder = folder_.path() + QLatin1Char('/');
    fixtures::AddInstalledFiles(folder, QStringLiteral(QV_PROGRAM_DIR));
    qputenv("QV_DATA_DIR", fixtures::SourceDataFolder().toUtf8());

    // What the program's start-up runs, in its order.
    Program().AppFolder = folder;
    QDir::setCurrent(folder);
    // ADD_FAILURE does not throw, so after a failed opening the object still exists, but without a
    // main window. The destructor allows for that null.
    if (!ProgramDatabasesOpen(texts::ShowNotice)) {
        ADD_FAILURE() << "the databases of a first start did not open";
        return;
    }
    StartupSettingsApply();
    RegisterProgramWindows();
    main_ = std::make_unique<shell::frmProjectWindow>();
    main_->show();
    if (German()) // the German user guide's pictures: the road in German, as Options > Language switches
        main_->findChild<QAction *>(QStringLiteral("mnuSetLanguage2"))->trigger();
}

bool FirstStart::German() { return qEnvironmentVariable("QV_ROAD_LANGUAGE") == QLatin1String("German"); }

// For a name "x" this gives "first-sizing-x", or "first-sizing-de-x" on the German road. There is
// no extension: Picture adds one, and pdftoppm adds its own.
QString FirstStart::PictureName(const char *name)
{
    return (German() ? QStringLiteral("first-sizing-de-%1") : QStringLiteral("first-sizing-%1"))
        .arg(QLatin1String(name));
}

FirstStart::~FirstStart()
{
    // Whatever the road left open goes with it; a window closes its children.
    QList<QPointer<QWidget>> windows;
    // The main window is left out because main_ owns it; deleting it here too would destroy it
    // twice.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != main_.get())
            windows << w;
    // Deleting one window may delete others in the list that are its children. Their QPointers
    // then turn null, and deleting null does nothing.
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    // The windows go before the databases close and the state is cleared, so none of them outlives
    // what it works on.
    main_.reset();
    database::DatabasesClose();
    search::ResetSession();
    search::ForgetPairs();
    qunsetenv("QV_DATA_DIR");
    QDir::setCurrent(previousFolder_);
    Program().AppFolder.clear();
    ResetAppState();
}

namespace {

// A row applies when its first name is the mechanism window's object name and its second the
// part's member name. So the frmRollers row with "50" types 50 into txtOD of that part, and only
// in the frmConveyor window. Rows for one part are typed in the order they stand here.
constexpr PartInput kPartInputs[] = {
    {"frmLeadScrewMain", "frmLeadScrewScrew", "txtValue", 0, "20"},
    {"frmLeadScrewMain", "frmLeadScrewScrew", "txtValue", 1, "1000"},
    {"frmLeadScrewMain", "frmLeadScrewScrew", "txtValue", 2, "10"},
    {"frmLeadScrewMain", "frmLeadScrewSlide", "txtValue", 0, "20"},
    {"frmLeadScrewMain", "frmLeadScrewSlide", "txtValue", 2, "250"},
    {"frmLeadScrewMain", "frmLeadScrewSlide", "txtValue", 3, "250"},
    {"frmLeadScrewMain", "frmLeadScrewPart", "txtWp", -1, "10"},
    {"frmRackAndPinion", "frmSlideRack", "txtValue", 0, "20"},
    {"frmRackAndPinion", "frmSlideRack", "txtValue", 2, "250"},
    {"frmRackAndPinion", "frmSlideRack", "txtValue", 3, "250"},
    {"frmRackAndPinion", "frmPinion", "txtOD", -1, "50"},
    {"frmRackAndPinion", "frmPinion", "txtEff", -1, "95"},
    {"frmConveyor", "frmPartConveyor", "txtValue", 0, "2"},
    {"frmConveyor", "frmPartConveyor", "txtValue", 1, "10"},
    {"frmConveyor", "frmPartConveyor", "txtValue", 2, "250"},
    {"frmConveyor", "frmPartConveyor", "txtValue", 3, "250"},
    {"frmConveyor", "frmRollers", "txtOD", -1, "50"},
    {"frmConveyor", "frmRollers", "txtCount", -1, "2"},
    {"frmNipRolls", "frmDriveRolls", "txtOD", -1, "100"},
    {"frmNipRolls", "frmDriveRolls", "txtCount", -1, "3"},
    {"frmActuator", "frmActuatorForcesSpeeds", "txtValue", 3, "200"},
};

} // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const PartInput> PartInputs() { return kPartInputs; }

// Answers message boxes by their set of buttons. A Cancel button beside Yes and No turns the
// answer from Yes to No, so code that changes a box's buttons also changes the road taken after
// it.
ui::Answer UsersAnswer(ui::Buttons buttons)
{
    switch (buttons) {
    case ui::Buttons::YesNoCancel: return ui::Answer::No;
    case ui::Buttons::YesNo: return ui::Answer::Yes;
    case ui::Buttons::RetryCancel: return ui::Answer::Cancel;
    case ui::Buttons::AbortRetryIgnore: return ui::Answer::Ignore;
    default: return ui::Answer::OK;
    }
}

// Returns true when the window is the error report, after recording its label texts as a test
// failure so that the log shows what went wrong. For another window it returns false and records
// nothing.
bool FailsAsErrorReport(const QWidget &window)
{
    if (window.objectName() != QLatin1String("frmErrorHandler"))
        return false;
    QStringList texts;
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->text();
    ADD_FAILURE() << "error report: " << texts.join(u' ').toStdString();
    return true;
}

void FirstStart::SaveThirdTrapezoid(profile::frmTriangleProfile &profile, const char *distanceMm, const char *moveTime,
                                    const char *dwell)
{
    Click(profile, "picProfileType(1)");
    ControlNeeded<QCheckBox>(profile, "chkDisplacement")->setChecked(true);
    ControlNeeded<QCheckBox>(profile, "chkMoveTime")->setChecked(true);
    Type(profile, "txtDispLTri", QLatin1String(distanceMm));
    Type(profile, "txtTmTri", QLatin1String(moveTime));
    Type(profile, "txtTDwell", QLatin1String(dwell));
    // Saving does not end the visit: ThirdTrapezoid still checks the cancel flag, takes the
    // picture and leaves by cmdExit.
    Click(profile, "cmdSave");
}

void FirstStart::ThirdTrapezoid(mechanisms::MechanismWindow &mechanism, const char *distanceMm, const char *moveTime,
                                const char *dwell, const char *picture)
{
    Click(mechanism, "cmdduviriprofile");
    auto *profile = Shown<profile::frmTriangleProfile>();
    ASSERT_NE(profile, nullptr);
    // The mechanism window hides while the profile window is open and must be back once that has
    // closed.
    EXPECT_FALSE(mechanism.isVisible());
    SaveThirdTrapezoid(*profile, distanceMm, moveTime, dwell);
    EXPECT_FALSE(profile->CancelFlagCurve());
    // Taken before cmdExit, while the window is still shown; a null name means no picture.
    if (picture)
        Picture(profile, picture);
    Click(*profile, "cmdExit");
    QApplication::processEvents();
    EXPECT_EQ(Shown<profile::frmTriangleProfile>(), nullptr);
    EXPECT_TRUE(mechanism.isVisible());
}

QString FirstStart::ProgramFile(const QString &name) const { return folder_.path() + QLatin1Char('/') + name; }

void FirstStart::NewProject(const QString &name)
{
    // Queued first because trigger() runs the menu command before it returns, so the name must be
    // waiting when the command asks for it.
    dialogs.QueueInput(name);
    auto *item = Main().findChild<QAction *>(QStringLiteral("mnuNewProject"));
    ASSERT_NE(item, nullptr);
    item->trigger();
}

void FirstStart::Leave(QWidget &mechanism)
{
    // Several child widgets may carry the name cmdExit, so the first visible one is taken. The
    // loop stops after the click because that click may destroy the buttons the list still points
    // to.
    for (QAbstractButton *exit : mechanism.findChildren<QAbstractButton *>(QStringLiteral("cmdExit")))
        if (exit->isVisible()) {
            exit->click();
            break;
        }
    QApplication::processEvents();
}

std::vector<std::string> KindWindowNames()
{
    std::vector<std::string> names;
    for (const shell::MechanismCommand &kind : MechanismKinds())
        names.push_back(kind.windowName.toStdString());
    return names;
}

// Finds the main window's button through the kind whose window has this name. An unknown name
// clicks nothing. The result can be null, since EXPECT_NE records the failure and lets the method
// go on.
mechanisms::MechanismWindow *FirstStart::NewMechanism(const char *windowName)
{
    for (const shell::MechanismCommand &kind : MechanismKinds()) {
        if (kind.windowName == QLatin1String(windowName)) {
            Click(Main(), kind.buttonName.toLatin1().constData());
            break;
        }
    }
    auto *window = Shown<mechanisms::MechanismWindow>();
    EXPECT_NE(window, nullptr) << windowName;
    EXPECT_FALSE(Main().isVisible()) << "the mechanism window shows instead of the main window";
    return window;
}

QWidget *FirstStart::PartOpen(mechanisms::MechanismWindow &window, const char *button, const char *member)
{
    window.PartButtonClick(QLatin1String(button));
    QWidget *part = window.PartWindow(QLatin1String(member));
    EXPECT_NE(part, nullptr) << member;
    // ASSERT macros need a function that returns void, so these checks go on after a failure. The
    // null test keeps isVisible() from being called without a window, and the caller may receive
    // null.
    EXPECT_TRUE(part && part->isVisible()) << member;
    return part;
}

void FirstStart::Type(QWidget &window, const char *box, int index, const QString &text)
{
    QLineEdit *field = ControlNeeded<QLineEdit>(window, box, index);
    ASSERT_NE(field, nullptr);
    // setText neither moves the focus nor counts as the user's edit, so on its own it would not
    // set off the box's leave rule.
    field->setText(text);
    // Then on to the next control, as the user's Tab or click does: the box's leave rule runs.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    // sendEvent delivers at once, so the leave rule has run when Type returns, and the event can
    // live on the stack.
    QApplication::sendEvent(field, &leave);
}

void FirstStart::Click(QWidget &window, const char *button)
{
    auto *b = ControlNeeded<QAbstractButton>(window, button);
    ASSERT_NE(b, nullptr);
    b->click();
}

void FirstStart::PartsGiven(mechanisms::MechanismWindow &window, std::span<const PartInput> more)
{
    const auto inputsOf = [&window](const PartInput &input, const QString &member) {
        return window.objectName() == QLatin1String(input.kind) && member == QLatin1String(input.member);
    };
    const QString page = window.Kind().pageMember;
    // The page itself takes inputs from the caller's rows alone; the standard table is used for
    // the parts opened below.
    for (const PartInput &input : more)
        if (inputsOf(input, page))
            Type(*window.PartWindow(page), input.box, input.index, QLatin1String(input.text));
    for (const mechanisms::PartButtonSpec &spec : window.Kind().buttons) {
        const auto *button = window.findChild<QAbstractButton *>(spec.button);
        // The page was filled above, and a button that is not shown belongs to a part this
        // mechanism does not offer at the moment.
        if (spec.partWindow == page || !button || !button->isVisible())
            continue;
        window.PartButtonClick(spec.button);
        QWidget *part = window.PartWindow(spec.partWindow);
        if (!part || !part->isVisible())
            continue; // a modal chooser has come and gone
        // The caller's rows come second, so they win for the same box: the table puts 20 into the
        // first txtValue of frmLeadScrewScrew, and a row with 25 in "more" leaves 25 there.
        for (const std::span<const PartInput> inputs : {PartInputs(), more})
            for (const PartInput &input : inputs)
                if (inputsOf(input, spec.partWindow))
                    Type(*part, input.box, input.index, QLatin1String(input.text));
        // The part is left before the next button opens another.
        PressShown(*part, "cmdExit");
    }
}

// Presses the first button of this name that is both visible and enabled, and tells whether there
// was one, so that BackToMain can close the window some other way. It returns right after the
// click, as the remaining pointers may no longer be valid.
bool FirstStart::PressShown(QWidget &window, const char *button)
{
    for (QAbstractButton *b : window.findChildren<QAbstractButton *>(QLatin1String(button)))
        if (b->isVisible() && b->isEnabled()) {
            b->click();
            QApplication::processEvents();
            return true;
        }
    return false;
}

void FirstStart::BackToMain(const std::string &road)
{
    // One window is closed per round and the list is taken afresh, since closing one can close or
    // show others. The limit of ten makes a window that refuses to close end in the failed check
    // below instead of an endless loop.
    for (int round = 0; round < 10; ++round) {
        QList<QWidget *> shown = ShownWindows();
        shown.removeAll(&Main());
        if (shown.isEmpty())
            break;
        const QPointer<QWidget> last(shown.back());
        // close() is for windows without a usable cmdExit. The QPointer guards against a window
        // that has been deleted meanwhile.
        if (!PressShown(*last, "cmdExit") && last)
            last->close();
        QApplication::processEvents();
    }
    // An empty list of other windows is not enough: the main window must itself be visible again,
    // or the names differ.
    EXPECT_EQ(Names(ShownWindows()), QStringList{Main().objectName()}) << road << ": back at the main window";
}

void FirstStart::Trigger(const char *action)
{
    auto *item = Main().findChild<QAction *>(QLatin1String(action));
    ASSERT_NE(item, nullptr) << action;
    item->trigger();
    QApplication::processEvents();
}

QWidget *FirstStart::ShownWindow(const char *objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(objectName) && w->isVisible())
            return w;
    return nullptr;
}

QList<QWidget *> FirstStart::ShownWindows()
{
    QList<QWidget *> shown;
    // The type test leaves out popups, tool tips and splash screens, which are top-level widgets
    // too but have no place on the road.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            shown << w;
    return shown;
}

QStringList FirstStart::Names(const QList<QWidget *> &windows)
{
    QStringList names;
    for (const QWidget *w : windows)
        names << w->objectName();
    return names;
}

QString FirstStart::PdfText(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened or does not begin as a PDF gives an empty string without
    // recording a failure, so callers must check for it. A converter that does not run does record
    // one.
    if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-"))
        return QString();
    file.close();
    const fixtures::PdfToolOutput text = fixtures::PdfToText(path);
    EXPECT_TRUE(text.ran) << text.complaints.toStdString();
    return text.ran ? text.out : QString();
}

void FirstStart::Picture(QWidget *window, const char *name)
{
    const QString folder = qEnvironmentVariable("QV_ROAD_PICTURES");
    // Without the environment variable this does nothing, so ordinary runs write no pictures.
    if (folder.isEmpty() || !window)
        return;
    // Pending layout and paint events are handled first, so the picture shows the window's current
    // state.
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(PictureName(name) + QStringLiteral(".png"));
    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
}

void FirstStart::ReportPicture(const QString &pdfPath, const char *name)
{
    const QString folder = qEnvironmentVariable("QV_ROAD_PICTURES");
    if (folder.isEmpty())
        return;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Checked after the folder, so pdftoppm is needed only when pictures are asked for.
    ASSERT_FALSE(tool.isEmpty()) << "pdftoppm (poppler-utils) draws the reports' pages";
    const QString picture = QDir(folder).filePath(PictureName(name));
    QProcess process;
    // Draws page 1 alone at 60 dots per inch, so a page of 8.5 by 11 inches becomes 510 by 660
    // pixels. With -singlefile no page number is added to the name.
    process.start(tool, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                         pdfPath, picture});
    // Waits up to a minute; a timeout fails the check before the exit code is read.
    EXPECT_TRUE(process.waitForFinished(60000) && process.exitCode() == 0) << picture.toStdString();
}

} // namespace road
