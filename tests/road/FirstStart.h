#pragma once
// The program as a new user meets it: an empty program folder and an empty settings store, then the
// start-up steps the program runs (databases built from the data folder with the demo catalog, the
// first-time settings, every window registered) and its main window. Helpers drive the windows by
// their controls; Picture() saves what a window shows when QV_ROAD_PICTURES names a folder, and
// QV_ROAD_LANGUAGE=German runs the road in German.
#include "platform/windows/ui/TestDialogs.h"
#include "support/ControlNamed.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace shell {
class frmProjectWindow;
}
namespace mechanisms {
class MechanismWindow;
}
namespace profile {
class frmTriangleProfile;
}
namespace search {
class frmSearchResults;
}

namespace settings {
class ScopedSettingsFolder;
}

namespace road {

using testsupport::ControlNeeded;

// What a user types into the part windows of a new mechanism so that its load can be computed (the other
// parts keep their defaults): a lead screw, a rack and pinion and a conveyor as on the first sizing, drive
// rolls for the nip rolls, a stroke for the electric cylinder; the other kinds compute with their defaults.
struct PartInput {
    const char *kind, *member, *box;
    int index;
    const char *text;
};
std::span<const PartInput> PartInputs();

// What a user who answers every box answers: No to saving on the way out, Yes to other questions, Cancel to a
// retry, Ignore to an abort question, OK to notes.
ui::Answer UsersAnswer(ui::Buttons buttons);
// True when the window is the error report, which then fails the running test with its texts.
bool FailsAsErrorReport(const QWidget &window);

// A number as a label or box shows it ("1.627E-04", "3000", "0.4321").
double Number(const QString &text);

// Within 1 % of the hand-worked figure.
void ExpectByHand(double shown, double byHand, const char *what);

// The window names of the mechanism kinds, in the order of the main window's New menu: the parameters of the tests
// that take every kind.
std::vector<std::string> KindWindowNames();

class FirstStart : public ::testing::Test {
protected:
    FirstStart();
    ~FirstStart() override;

    shell::frmProjectWindow &Main() { return *main_; }
    QString ProgramFile(const QString &name) const;

    // Main window: a new project by the Project menu, then a new mechanism of the kind by its window name.
    void NewProject(const QString &name);
    mechanisms::MechanismWindow *NewMechanism(const char *windowName);

    // A part window of the mechanism opened by its button, typed into and left with Exit.
    QWidget *PartOpen(mechanisms::MechanismWindow &window, const char *button, const char *member);
    // Every part window the mechanism window shows a button for, opened by it, given its inputs of PartInputs()
    // and `more` and left by its Exit; the page the window shows of itself gets its inputs of `more` in place.
    static void PartsGiven(mechanisms::MechanismWindow &window, std::span<const PartInput> more = {});
    // Text typed into a box, which is then left for the next control (its leave rule runs).
    static void Type(QWidget &window, const char *box, int index, const QString &text);
    static void Type(QWidget &window, const char *box, const QString &text) { Type(window, box, -1, text); }
    static void Click(QWidget &window, const char *button);
    // The first button of that name the window shows enabled (a control array holds several), clicked and its
    // events run; false when it shows none.
    static bool PressShown(QWidget &window, const char *button);
    // Every window shown beside the main window left by its Exit (or closed where it shows none), the last shown
    // first; then the main window is the one window shown, or the test fails naming the road.
    void BackToMain(const std::string &road);
    // A command of the main window's menus, by its action's name, and the events it posts.
    void Trigger(const char *action);
    // Exit of a mechanism window (not the hidden one of a page it holds).
    static void Leave(QWidget &mechanism);

    // The 1/3 trapezoid over `distanceMm` in `moveTime` s with a dwell, typed into the open profile window and
    // saved.
    static void SaveThirdTrapezoid(profile::frmTriangleProfile &profile, const char *distanceMm, const char *moveTime,
                                   const char *dwell);
    // The same from the mechanism's profile button, plotted, then Exit back to the mechanism.
    void ThirdTrapezoid(mechanisms::MechanismWindow &mechanism, const char *distanceMm, const char *moveTime,
                        const char *dwell, const char *picture = nullptr);

    // The visible window of a type, as the user sees it on the screen.
    template <typename T>
    static T *Shown()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
                return t;
        return nullptr;
    }
    static QWidget *ShownWindow(const char *objectName);
    // The top-level windows and dialogs that show (the main window among them), in the order Qt keeps them.
    static QList<QWidget *> ShownWindows();
    static QStringList Names(const QList<QWidget *> &windows);

    // The text of a generated PDF as pdftotext reads it; empty when the file is no PDF or cannot be read.
    static QString PdfText(const QString &path);

    // With QV_ROAD_LANGUAGE=German the road runs in German (the pictures of the German user guide).
    static bool German();
    // The docs' picture of that name: "first-sizing-<name>", in German "first-sizing-de-<name>".
    static QString PictureName(const char *name);
    // Saves the window as docs' picture "<PictureName>.png" when QV_ROAD_PICTURES is set.
    static void Picture(QWidget *window, const char *name);
    // The same for the first page of a report.
    static void ReportPicture(const QString &pdfPath, const char *name);

    ui::TestDialogs dialogs;

private:
    QTemporaryDir folder_;
    QTemporaryDir settingsStore_;
    QString previousFolder_;
    std::unique_ptr<settings::ScopedSettingsFolder> settings_;
    std::unique_ptr<shell::frmProjectWindow> main_;
};

} // namespace road
