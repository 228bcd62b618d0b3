// Every road an error takes to the user ends at the one presenter installed at the start: a fault of the program in
// the error dialog, a trouble told plainly and a refused write in one plain box in the language shown. Each error
// reaches the presenter once, and no box opens again by itself: a window whose coming to the front meets the same
// trouble tells it once, until the window's state changes.
#include "foundation/errors/ActivationGuard.h"
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/ScriptedDialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/errors/frmErrorHandler.h"
#include "common/windows/texts/RefusedWrite.h"
#include "support/RealBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The presenter as the tests see it: what reached it, by road, before the program's presenter behind it shows it.
class PresenterSeen final : public errors::PresenterInFront {
public:
    void Error(const errors::Reported &error) override
    {
        seen << QStringLiteral("dialog: ") + error.description;
        PresenterInFront::Error(error);
    }
    void Plainly(const errors::Reported &error) override
    {
        seen << QStringLiteral("plain: ") + error.description;
        PresenterInFront::Plainly(error);
    }
    void Refused(const errors::Reported &error, const errors::WriteRefusal &refusal,
                 const std::function<void()> &gestureTells) override
    {
        seen << QStringLiteral("refused: ") + refusal.file;
        PresenterInFront::Refused(error, refusal, gestureTells);
    }

    QStringList seen;
};

errors::AppError DiskFullAt(const QString &file)
{
    errors::AppError error(ErrorNumbers::DiskFull, QStringLiteral("Disk full"));
    error.SetRefusal({errors::RefusalCause::DiskFull, file});
    return error;
}

// A window of the program's kind: a button whose handler fails as `command` does, and a coming to the front that
// fails as `activation` does (the header read again from a file replaced meanwhile, say).
class Window : public QWidget {
public:
    Window()
    {
        setObjectName(QStringLiteral("frmRoads"));
        auto *go = new QPushButton(QStringLiteral("Go"), this);
        go->setObjectName(QStringLiteral("cmdGo"));
        connect(go, &QPushButton::clicked, this,
                [this] { errors::Guard(errors::ProcIn(QStringLiteral("cmdGo_Click"), this), [this] { command(); }); });
        (new QVBoxLayout(this))->addWidget(go);
    }

    std::function<void()> command = [] {};
    std::function<void()> activation = [] {};

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate)
            errors::GuardActivation(this, [this] { activation(); });
        return QWidget::event(event);
    }
};

// The window comes to the front, as it does when a box over it closes.
void ComeToTheFront(Window &window)
{
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    QApplication::processEvents();
}

// A modal dialog of the program with a button whose handler fails as `command` does; the test's script clicks it.
void ModalDialogFails(const std::function<void()> &command)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmModal"));
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    QObject::connect(ok, &QPushButton::clicked, &dialog,
                     [&] { errors::Guard(errors::ProcIn(QStringLiteral("cmdOK_Click"), &dialog), command); });
    ui::ShowModal(&dialog);
}

enum class Box { ErrorDialog, Plain };

struct RoadCase {
    const char *road;
    // Drives the window (or a dialog over it) the way the road goes; `window` is shown.
    std::function<void(Window &window)> drive;
    Box box;
    QString seen; // what the presenter got
    // Words the box shows, in English and in German.
    QStringList english;
    QStringList german;
    bool inModalDialog = false; // the road starts in a modal dialog over the window
};

const QString kFile = QStringLiteral("/data/mech.mdb");

std::vector<RoadCase> Roads()
{
    const auto overflow = [] { throw errors::AppError(ErrorNumbers::Overflow, QStringLiteral("Overflow")); };
    const auto replaced = [] {
        throw errors::AppError(ErrorNumbers::FileReplaced, QStringLiteral("mech.mdb was replaced."));
    };
    return {
        {"a window's activation error",
         [overflow](Window &window) {
             window.activation = overflow;
             for (int time = 0; time < 3; ++time)
                 ComeToTheFront(window); // each box closing brings it to the front again
         },
         Box::ErrorDialog,
         QStringLiteral("dialog: Overflow"),
         {},
         {}},
        {"a window's activation meeting a replaced file",
         [replaced](Window &window) {
             window.activation = replaced;
             for (int time = 0; time < 3; ++time)
                 ComeToTheFront(window);
         },
         Box::Plain,
         QStringLiteral("plain: mech.mdb was replaced."),
         {QStringLiteral("Database file changed on disk")},
         {QStringLiteral("Datenbankdatei auf dem Datenträger geändert")}},
        {"a command's error",
         [overflow](Window &window) {
             window.command = overflow;
             window.findChild<QPushButton *>(QStringLiteral("cmdGo"))->click();
         },
         Box::ErrorDialog,
         QStringLiteral("dialog: Overflow"),
         {},
         {}},
        {"a refused write the command names",
         [](Window &window) {
             window.command = [] {
                 const texts::RefusedWriteTold told(3799); // "The mechanism was not saved."
                 errors::Guard(QStringLiteral("MechanismSave"), [] { throw DiskFullAt(kFile); });
             };
             window.findChild<QPushButton *>(QStringLiteral("cmdGo"))->click();
         },
         Box::Plain,
         QStringLiteral("refused: ") + kFile,
         {QStringLiteral("The mechanism was not saved."), QStringLiteral("is full")},
         {QStringLiteral("Die Mechanik wurde nicht gespeichert."), QStringLiteral("ist voll")}},
        {"a refused write no command names",
         [](Window &window) {
             window.command = [] { throw DiskFullAt(kFile); };
             window.findChild<QPushButton *>(QStringLiteral("cmdGo"))->click();
         },
         Box::Plain,
         QStringLiteral("refused: ") + kFile,
         {QStringLiteral("What was asked for could not be written."), QStringLiteral("is full")},
         {QStringLiteral("Was verlangt war, konnte nicht geschrieben werden."), QStringLiteral("ist voll")}},
        {"an error inside a modal dialog",
         [overflow](Window &) { ModalDialogFails(overflow); },
         Box::ErrorDialog,
         QStringLiteral("dialog: Overflow"),
         {},
         {},
         true},
        {"a refused write inside a modal dialog",
         [](Window &) {
             ModalDialogFails([] {
                 const texts::RefusedWriteTold told(3799);
                 errors::Guard(QStringLiteral("MechanismSave"), [] { throw DiskFullAt(kFile); });
             });
         },
         Box::Plain,
         QStringLiteral("refused: ") + kFile,
         {QStringLiteral("The mechanism was not saved.")},
         {QStringLiteral("Die Mechanik wurde nicht gespeichert.")},
         true},
    };
}

class ErrorRoads : public ::testing::Test {
protected:
    void SetUp() override { ResetAppState(); }
    void TearDown() override { ResetAppState(); }
};

TEST_F(ErrorRoads, EveryRoadReachesTheOnePresenterOnceInTheLanguageShown)
{
    ASSERT_NE(errors::InstalledPresenter(), nullptr) << "the tests' main installs the program's presenter";
    for (const int language : {0, 20000}) {
        for (const RoadCase &c : Roads()) {
            SCOPED_TRACE(std::string(c.road) + (language ? " (German)" : " (English)"));
            Flags().LanguageOffset = language;
            ui::ScriptedDialogs dialogs;
            if (c.inModalDialog)
                dialogs.QueueModal(QStringLiteral("frmModal"), [](QWidget *dialog) {
                    dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
                });
            if (c.box == Box::ErrorDialog)
                dialogs.QueueModal(QStringLiteral("frmErrorHandler"));
            else
                dialogs.QueueAnswer(ui::Answer::OK);
            PresenterSeen presenter;
            {
                Window window;
                window.show();
                c.drive(window);
                QApplication::processEvents();
            }
            EXPECT_EQ(presenter.seen, QStringList{c.seen});
            EXPECT_TRUE(dialogs.Failures().isEmpty()) << dialogs.Failures().join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(dialogs.PendingAnswers(), 0) << "the box was not shown";
            QStringList boxes;
            for (const ui::ShownBox &box : dialogs.Shown())
                if (box.text != QLatin1String("frmModal"))
                    boxes << box.title + QStringLiteral(": ") + box.text;
            ASSERT_EQ(boxes.size(), 1) << boxes.join(QStringLiteral(" | ")).toStdString();
            for (const QString &words : language ? c.german : c.english)
                EXPECT_TRUE(boxes[0].contains(words)) << boxes[0].toStdString() << "\nlacks " << words.toStdString();
        }
    }
}

// Only a write that the layer which met it judged refused (the error carries its refusal: files::RefusalAt) is told
// as a refused write. The bare numbers of refusals are raised for other failures of a file too: a file that could not
// be read, a picture that could not be converted, a lock another program holds. Such a failure is told by what it is,
// in its own words, never as a full or read-only disk, whether or not the gesture names what a refused write leaves
// undone.
TEST_F(ErrorRoads, OnlyAJudgedRefusalIsToldAsARefusedWrite)
{
    const QString converted = QStringLiteral("The picture chart.ico was not saved: it could not be converted.");
    const auto bare = [&](std::int32_t number) { return errors::AppError(number, converted); };
    const auto judged = [](errors::RefusalCause cause) {
        errors::AppError error(errors::RefusalNumber(cause), QStringLiteral("Write refused"));
        error.SetRefusal({cause, kFile});
        return error;
    };
    struct Case {
        const char *what;
        errors::AppError error;
        bool refusal; // told as a refused write
    };
    const std::vector<Case> cases = {
        {"a bare device error", bare(ErrorNumbers::DeviceIO), false},
        {"a bare full disk", bare(ErrorNumbers::DiskFull), false},
        {"a bare permission denied", bare(ErrorNumbers::PermissionDenied), false},
        {"a bare path/file access error", bare(ErrorNumbers::PathFileAccess), false},
        {"a full disk judged", judged(errors::RefusalCause::DiskFull), true},
        {"a read-only folder judged", judged(errors::RefusalCause::ReadOnly), true},
        {"a failing disk judged", judged(errors::RefusalCause::DeviceFailed), true},
    };
    // The judgement the report and save roads tell a refused write by, before any box.
    for (const Case &c : cases)
        EXPECT_EQ(errors::IsWriteRefusal(c.error), c.refusal) << c.what;
    // What every box about a refused write says, whatever its cause, in the language shown.
    const auto refusalWords = [] {
        QStringList words;
        for (const int text : {3955, 3956, 3957, 3958, 3959, 3960, 3961, 3799})
            words << texts::LoadLanguageString(text).section(QStringLiteral("%1"), 0, 0).left(20);
        words.removeAll(QString());
        return words;
    };
    for (const int language : {0, 20000}) {
        Flags().LanguageOffset = language;
        for (const bool gestureNamesIt : {false, true}) {
            for (const Case &c : cases) {
                SCOPED_TRACE(QStringLiteral("%1%2%3")
                                 .arg(QLatin1String(c.what), gestureNamesIt ? QStringLiteral(", in a save") : QString(),
                                      language ? QStringLiteral(" (German)") : QString())
                                 .toStdString());
                QApplication::processEvents(); // the events run between two gestures
                ui::ScriptedDialogs dialogs;
                dialogs.QueueAnswer(ui::Answer::OK);
                PresenterSeen presenter;
                {
                    std::optional<texts::RefusedWriteTold> told;
                    if (gestureNamesIt)
                        told.emplace(3799); // "The mechanism was not saved."
                    errors::Guard(QStringLiteral("cmdSave_Click"), [&] { throw c.error; });
                }
                EXPECT_TRUE(dialogs.Failures().isEmpty())
                    << dialogs.Failures().join(QStringLiteral(" | ")).toStdString();
                ASSERT_EQ(dialogs.Shown().size(), 1u) << "one box, never the error report";
                const QString box = dialogs.Shown()[0].text;
                if (c.refusal) {
                    EXPECT_EQ(presenter.seen, QStringList{QStringLiteral("refused: ") + kFile});
                    EXPECT_TRUE(box.contains(texts::RefusalCauseText(*c.error.Refusal()))) << box.toStdString();
                } else {
                    EXPECT_EQ(presenter.seen, QStringList{QStringLiteral("plain: ") + converted});
                    EXPECT_EQ(box, converted);
                    for (const QString &words : refusalWords())
                        EXPECT_FALSE(box.contains(words)) << box.toStdString();
                }
            }
        }
    }
}

// A window that meets the same trouble each time it comes to the front tells it once: the box over it closing
// brings it to the front again, and a box that told it again would never let the user leave. It is told again once
// the window's state has changed: an activation ran without trouble, or the window was hidden and shown again.
TEST_F(ErrorRoads, AWindowComingToTheFrontTellsTheSameTroubleOnceUntilItsStateChanges)
{
    struct Step {
        const char *what;
        std::function<void(Window &window, Window &other)> act;
        int toldAfter; // errors the presenter got so far
    };
    const auto failing = [] { throw errors::AppError(ErrorNumbers::Overflow, QStringLiteral("Overflow")); };
    const auto fails = [failing](Window &window) { window.activation = failing; };
    const std::vector<Step> steps = {
        {"first activation",
         [&](Window &w, Window &) {
             fails(w);
             ComeToTheFront(w);
         },
         1},
        {"the box closes: activated again", [](Window &w, Window &) { ComeToTheFront(w); }, 1},
        {"and again", [](Window &w, Window &) { ComeToTheFront(w); }, 1},
        {"another window comes to the front without trouble",
         [](Window &w, Window &other) {
             ComeToTheFront(other);
             ComeToTheFront(w);
         },
         1},
        {"the trouble is gone for an activation",
         [](Window &w, Window &) {
             w.activation = [] {};
             ComeToTheFront(w);
         },
         1},
        {"it comes back: told again",
         [&](Window &w, Window &) {
             fails(w);
             ComeToTheFront(w);
         },
         2},
        {"and not again", [](Window &w, Window &) { ComeToTheFront(w); }, 2},
        {"the window hidden and shown again: told again",
         [](Window &w, Window &) {
             w.hide();
             w.show();
             ComeToTheFront(w);
         },
         3},
        {"a command meets it: told, a gesture of the user",
         [&](Window &w, Window &) {
             w.command = failing;
             w.findChild<QPushButton *>(QStringLiteral("cmdGo"))->click();
         },
         4},
        {"the box of that command closes", [](Window &w, Window &) { ComeToTheFront(w); }, 4},
        {"the window closes, and the one it brings to the front meets the same trouble",
         [&](Window &w, Window &other) {
             w.hide();
             other.activation = failing;
             ComeToTheFront(other);
         },
         4},
    };
    ui::ScriptedDialogs dialogs;
    dialogs.SetFailureHandler([](const QString &) {}); // the error dialogs are counted below
    PresenterSeen presenter;
    Window window;
    Window other;
    window.show();
    other.show();
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act(window, other);
        EXPECT_EQ(presenter.seen.size(), step.toldAfter) << presenter.seen.join(QStringLiteral(" | ")).toStdString();
    }
    int errorDialogs = 0;
    for (const ui::ShownBox &box : dialogs.Shown())
        errorDialogs += box.text == QLatin1String("frmErrorHandler");
    EXPECT_EQ(errorDialogs, 4);
}

// A gesture that meets one trouble after another shows one plain box: the others reach the presenter, which shows
// them not. The box is the real one, which runs the events of the program while it is open and is answered by a key:
// the gesture is over only once the events run again after the box has closed, and the next gesture tells again. The
// gesture's own words for a refused write are its one box too.
TEST_F(ErrorRoads, OneGestureShowsOnePlainBox)
{
    struct Gesture {
        const char *what;
        std::function<void()> troubles;
        const char *told; // words of the one box
    };
    const auto replaced = [] {
        errors::ErrorReport(ErrorNumbers::FileReplaced, QStringLiteral("mech.mdb was replaced."),
                            QStringLiteral("Save"));
    };
    const auto diskFull = [](const char *file) {
        errors::Guard(QStringLiteral("Save"), [file] { throw DiskFullAt(QString::fromLatin1(file)); });
    };
    const std::vector<Gesture> gestures = {
        {"two refused writes no gesture names, then a replaced file",
         [&] {
             diskFull("a.mdb");
             diskFull("b.mdb");
             replaced();
         },
         "a.mdb"},
        {"a replaced file, then a refused write",
         [&] {
             replaced();
             diskFull("a.mdb");
         },
         "mech.mdb was replaced."},
        {"a refused write the gesture names, then a replaced file",
         [&] {
             {
                 const texts::RefusedWriteTold told(3799); // "The mechanism was not saved."
                 diskFull("a.mdb");
             }
             replaced();
         },
         "The mechanism was not saved."},
        {"a trouble met while the box is open (a timer of the program)",
         [&] {
             QTimer::singleShot(0, [&] { diskFull("late.mdb"); });
             replaced();
         },
         "mech.mdb was replaced."},
    };
    PresenterSeen presenter;
    testsupport::RealBoxes boxes;
    Window window;
    window.show();
    std::size_t shownBefore = 0;
    for (const Gesture &gesture : gestures) {
        SCOPED_TRACE(gesture.what);
        window.command = gesture.troubles;
        const qsizetype seenBefore = presenter.seen.size();
        window.findChild<QPushButton *>(QStringLiteral("cmdGo"))->click();
        QApplication::processEvents(); // the events run again: the next gesture tells again
        EXPECT_GE(presenter.seen.size() - seenBefore, 2) << "every trouble reaches the presenter";
        ASSERT_EQ(boxes.Shown().size(), shownBefore + 1);
        EXPECT_TRUE(boxes.Shown().back().text.contains(QLatin1String(gesture.told)))
            << boxes.Shown().back().text.toStdString();
        EXPECT_EQ(boxes.Shown().back().box, nullptr) << "answered";
        shownBefore = boxes.Shown().size();
    }
}

} // namespace
