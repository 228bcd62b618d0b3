// The main window as a user drives it: menus and buttons with scripted boxes, on a temporary program
// folder and settings store.
#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "foundation/text/WholeCharacters.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/QStringPrint.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/PreparedLines.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/keyfilters/OneLineBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "system_types/windows/frmutil.h"
#include "reports/LongestNames.h"
#include "shell/exchange/ExchangeWriter.h"
#include "shell/projects/ProjectStore.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "MechanismRows.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace shelltest;

namespace {

class ProjectWindow : public ::testing::Test {
protected:
    void SetUp() override { ResetAppState(); }
    void TearDown() override
    {
        ResetAppState();
        // Maintain System Types makes the program folder the current folder, as the program does; that folder
        // goes with the test.
        QDir::setCurrent(currentFolder);
    }

    static void Trigger(shell::frmProjectWindow &w, const char *action)
    {
        QAction *a = w.findChild<QAction *>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }
    static void Click(shell::frmProjectWindow &w, const char *button)
    {
        QPushButton *b = w.findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    // A key pressed and released on a control, as the window system delivers it to the control with the focus.
    static void Key(QWidget *control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers);
            QCoreApplication::sendEvent(control, &event);
        }
    }
    static QStringList TreeTexts(shell::frmProjectWindow &w)
    {
        QStringList texts;
        auto *tree = w.findChild<QTreeWidget *>("tvProjects");
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            texts << tree->topLevelItem(i)->text(0);
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                texts << QStringLiteral("  ") + tree->topLevelItem(i)->child(j)->text(0);
        }
        return texts;
    }

    const QString currentFolder = QDir::currentPath();
    QTemporaryDir store;
    settings::ScopedSettingsFolder scoped{store.path()};
};

TEST_F(ProjectWindow, ExitAndClosingAskFirstAndStayOnNo)
{
    const struct {
        const char *how;
        ui::Answer answer;
        bool closed;
        int language;
        const char *question, *title;
    } cases[] = {
        {"menu", ui::Answer::No, false, 0, "Are you sure you want to exit Quarveltonix?", "Confirm Exit"},
        {"menu", ui::Answer::Yes, true, 0, "Are you sure you want to exit Quarveltonix?", "Confirm Exit"},
        {"close", ui::Answer::No, false, 0, "Are you sure you want to exit Quarveltonix?", "Confirm Exit"},
        {"close", ui::Answer::Yes, true, 0, "Are you sure you want to exit Quarveltonix?", "Confirm Exit"},
        {"close", ui::Answer::No, false, 20000, "Möchten Sie Quarveltonix wirklich beenden?", "Beenden bestätigen"},
    };
    for (const auto &c : cases) {
        ui::TestDialogs dialogs;
        shell::frmProjectWindow window;
        window.show();
        Flags().LanguageOffset = c.language;
        dialogs.QueueAnswer(c.answer);
        if (QString::fromUtf8(c.how) == QLatin1String("menu"))
            window.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
        else
            window.close();
        Flags().LanguageOffset = 0;
        EXPECT_EQ(window.isVisible(), !c.closed) << c.how;
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].text, QString::fromUtf8(c.question));
        EXPECT_EQ(dialogs.Shown()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(dialogs.Shown()[0].buttons, ui::Buttons::YesNo);
    }
}

// A window that stays open as the exit closes it stops the exit, with the main window back: Maintain System Types
// (developer mode) with a Display Order the box refuses gives its message, a window whose question about its changes
// is answered Cancel says so itself. The program never runs on without its main window.
TEST_F(ProjectWindow, AWindowThatStaysOpenStopsTheExit)
{
    fixtures::ProgramFolder folder;
    Flags().DeveloperMode = true;
    keyfilters::InstallNumberBoxGuard();
    const auto guardOff = qScopeGuard([] { keyfilters::RemoveNumberBoxGuard(); });
    system_types::RegisterSystemTypeWindows();
    // A window whose close its user answered Cancel.
    struct Staying : QWidget {
        void closeEvent(QCloseEvent *event) override { event->ignore(); }
    };
    const struct {
        const char *staying;
        std::function<QWidget *(shell::frmProjectWindow &)> open;
        const char *told; // the message its close gives, after the question
    } cases[] = {
        {"Maintain System Types holding a refused Display Order",
         [](shell::frmProjectWindow &main) {
             main.findChild<QAction *>(QStringLiteral("mnuAdminSystemTypes"))->trigger();
             QWidget *maintain = nullptr;
             for (QWidget *w : QApplication::topLevelWidgets())
                 if (w->objectName() == QLatin1String("frmutil") && w->isVisible())
                     maintain = w;
             if (!maintain)
                 return maintain;
             auto *order = maintain->findChild<QLineEdit *>(QStringLiteral("txtDisplayOrder"));
             maintain->activateWindow();
             order->setFocus(Qt::MouseFocusReason);
             order->selectAll();
             QTest::keyClicks(order, QStringLiteral("-5"));
             return maintain;
         },
         "Display Order cannot be negative."},
        {"a window whose question was answered Cancel",
         [](shell::frmProjectWindow &) -> QWidget * {
             auto *staying = new Staying;
             staying->setAttribute(Qt::WA_DeleteOnClose);
             staying->show();
             return staying;
         },
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.staying);
        ui::TestDialogs dialogs;
        shell::frmProjectWindow window;
        window.show();
        const QPointer<QWidget> staying = c.open(window);
        ASSERT_TRUE(staying && staying->isVisible());
        dialogs.QueueAnswer(ui::Answer::Yes);
        if (c.told)
            dialogs.QueueAnswer(ui::Answer::OK);
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(window.isVisible()) << "the main window went, the program runs on with the other window alone";
        EXPECT_TRUE(staying && staying->isVisible());
        ASSERT_EQ(dialogs.Shown().size(), c.told ? 2u : 1u);
        if (c.told) {
            EXPECT_EQ(dialogs.Shown().back().text, QLatin1String(c.told));
        }
        delete staying.data();
    }
    Flags().DeveloperMode = false;
}

// The exchange commands' message, file dialog titles and file filter are in the program's language.
TEST_F(ProjectWindow, TheExchangeCommandsSpeakTheProgramsLanguage)
{
    const struct {
        int language;
        const char *noProject, *exportTitle, *importTitle, *filter;
    } cases[] = {
        {0, "Choose a project in the tree first.", "Export project", "Import projects",
         "Project exchange files (*.txt)"},
        {20000, "Wählen Sie zuerst ein Projekt im Baum aus.", "Projekt exportieren", "Projekte importieren",
         "Projektaustauschdateien (*.txt)"},
    };
    for (const auto &c : cases) {
        ui::TestDialogs dialogs;
        shell::frmProjectWindow window;
        Flags().LanguageOffset = c.language;
        Current().CurrentProjectID = 0;
        dialogs.QueueAnswer(ui::Answer::OK);
        Trigger(window, "mnuFileExport");
        dialogs.QueueOpenFile(QString()); // the user cancels
        Trigger(window, "mnuFileImport");
        Flags().LanguageOffset = 0;
        ASSERT_EQ(dialogs.Shown().size(), 2u) << c.language;
        EXPECT_EQ(dialogs.Shown()[0].text, QString::fromUtf8(c.noProject));
        EXPECT_EQ(dialogs.Shown()[0].title, QString::fromUtf8(c.exportTitle));
        EXPECT_EQ(dialogs.Shown()[1].title, QString::fromUtf8(c.importTitle));
        EXPECT_EQ(dialogs.Shown()[1].filter, QString::fromUtf8(c.filter));
    }
}

// The hidden password box (a double click on the instructions) asks in the language shown.
TEST_F(ProjectWindow, TheHiddenPasswordBoxAsksInTheProgramsLanguage)
{
    const struct {
        int language;
        const char *prompt;
    } cases[] = {{0, "Password:"}, {2, "Kennwort:"}};
    for (const auto &c : cases) {
        ui::TestDialogs dialogs;
        shell::frmProjectWindow window;
        window.SetLanguage(c.language);
        window.show();
        dialogs.QueueInput(QString()); // the user cancels
        QWidget *instructions = window.findChild<QWidget *>(QStringLiteral("picInstructions"));
        ASSERT_NE(instructions, nullptr);
        QTest::mouseDClick(instructions, Qt::LeftButton);
        window.SetLanguage(0);
        ASSERT_EQ(dialogs.Shown().size(), 1u) << c.prompt;
        EXPECT_EQ(dialogs.Shown()[0].kind, ui::BoxKind::Input);
        EXPECT_EQ(dialogs.Shown()[0].text, QString::fromUtf8(c.prompt));
    }
}

TEST_F(ProjectWindow, NewUsersRoadFromNewProjectToImportBack)
{
    fixtures::ProgramFolder folder({.units = true});
    QTemporaryDir files;
    const QString exported = files.filePath("line4.txt");
    ui::TestDialogs dialogs;
    shell::frmProjectWindow window;

    dialogs.QueueInput("Line 4");
    Trigger(window, "mnuNewProject");
    const std::int32_t project = Current().CurrentProjectID;
    ASSERT_NE(project, 0);
    EXPECT_EQ(TreeTexts(window), QStringList({"Line 4"}));

    dialogs.QueueInput("Line 4 infeed");
    Trigger(window, "mnuRenameProject");
    EXPECT_EQ(TreeTexts(window), QStringList({"Line 4 infeed"}));

    dialogs.QueueModal("frmProjectNotes", [](QWidget *w) {
        w->findChild<QPlainTextEdit *>("txtNotes")->setPlainText("Belt axis, 2 shifts");
        w->findChild<QPushButton *>("cmdOK")->click();
    });
    Trigger(window, "mnuProjectNotes");
    EXPECT_EQ(RowOf("Projects", "ProjectID", project)["Notes1"].toString(), "Belt axis, 2 shifts");

    dialogs.QueueModal("frmUserInfo", [](QWidget *w) {
        w->findChild<QLineEdit *>("txtName")->setText("A. Engineer");
        w->findChild<QLineEdit *>("txtCompany")->setText("Machines Ltd");
        w->findChild<QPushButton *>("cmdOK")->click();
    });
    Trigger(window, "mnuOptionsUserInfo");
    EXPECT_EQ(settings::GetSetting("User Info", "Name"), "A. Engineer");
    EXPECT_EQ(settings::GetSetting("User Info", "Company"), "Machines Ltd");
    EXPECT_EQ(settings::GetSetting("User Info", "Phone"), "");

    dialogs.QueueModal("frmSetDefaultUnits", [](QWidget *w) {
        w->findChild<QPushButton *>("cmdEnglish")->click();
        w->findChild<QPushButton *>("cmdSave")->click();
    });
    Trigger(window, "mnuOptionsDefaultUnits");
    EXPECT_EQ(settings::GetSetting("Default Units 440", "Torque"), "lb-in     ");

    // Mechanisms come from a fixture (their windows belong to other areas). The one with every column made
    // up is a cylinder, whose load the import does not compute again.
    FullMechanismAdd(project, "Infeed cylinder", 1, 3, QStringLiteral("ACTUATOR"));
    fixtures::AddMechanism(project, "Turntable", "Rotary");
    window.ProjectTreeFill();

    dialogs.QueueInput("Line 4 copy");
    Trigger(window, "mnuCopyProject");
    const QStringList tree = {"Line 4 infeed", "  Infeed cylinder", "  Turntable",
                              "Line 4 copy",   "  Infeed cylinder", "  Turntable"};
    EXPECT_EQ(TreeTexts(window), tree);

    window.TreeSelect(project);
    dialogs.QueueSaveFile(exported);
    dialogs.QueueAnswer(ui::Answer::OK);
    Trigger(window, "mnuFileExport");
    EXPECT_TRUE(dialogs.Shown().back().text.startsWith("Exported 1 project and 2 mechanisms to "));

    window.TreeSelect(project);
    dialogs.QueueAnswer(ui::Answer::Yes);
    Trigger(window, "mnuDeleteProject");
    EXPECT_EQ(TreeTexts(window), QStringList(tree.mid(3)));
    EXPECT_EQ(Current().CurrentProjectID, 0);

    dialogs.QueueOpenFile(exported);
    dialogs.QueueAnswer(ui::Answer::OK);
    Trigger(window, "mnuFileImport");
    EXPECT_EQ(dialogs.Shown().back().text, "Imported 1 project and 2 mechanisms.");
    EXPECT_EQ(TreeTexts(window), QStringList(tree.mid(3) + tree.mid(0, 3)));

    dialogs.QueueAnswer(ui::Answer::Yes);
    window.close();
    EXPECT_FALSE(window.isVisible());
}

// "can't exceed 40 characters" counts the characters the reader sees: a name of 40 in any script of the longest
// names (of more UTF-16 units than that: pointed Hebrew, marks typed after their letters, emoji) is stored whole
// without a word; one of 41 is told once and keeps its first 40 whole.
TEST_F(ProjectWindow, ANameIsToldTooLongByTheCharactersTheReaderSees)
{
    fixtures::ProgramFolder folder;
    for (const reporttest::NameScript &script : reporttest::NameScripts()) {
        for (const int length : {shell::NameLength, shell::NameLength + 1}) {
            SCOPED_TRACE(std::string(script.script) + " of " + std::to_string(length));
            const QString name = reporttest::NameOfLength(script, length);
            ui::TestDialogs dialogs;
            shell::frmProjectWindow window;
            dialogs.QueueInput(name);
            const bool tooLong = length > shell::NameLength;
            if (tooLong)
                dialogs.QueueAnswer(ui::Answer::OK);
            Trigger(window, "mnuNewProject");
            ASSERT_EQ(dialogs.Shown().size(), tooLong ? 2u : 1u);
            if (tooLong) {
                EXPECT_EQ(dialogs.Shown()[1].text,
                          "Project name can't exceed 40 characters.  Your entry will be truncated.");
            }
            EXPECT_EQ(shell::ProjectName(Current().CurrentProjectID),
                      text::CutToWidth(name, shell::NameLength).trimmed());
        }
    }
}

TEST_F(ProjectWindow, NamesLongerThanFortyAreCutAfterSayingSo)
{
    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs;
    shell::frmProjectWindow window;
    dialogs.QueueInput(QString(45, u'n'));
    dialogs.QueueAnswer(ui::Answer::OK);
    Trigger(window, "mnuNewProject");
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(dialogs.Shown()[0].text, "Enter project name:");
    EXPECT_EQ(dialogs.Shown()[1].text, "Project name can't exceed 40 characters.  Your entry will be truncated.");
    EXPECT_EQ(dialogs.Shown()[1].title, "Too many characters in entry");
    EXPECT_EQ(TreeTexts(window), QStringList({QString(40, u'n')}));

    dialogs.QueueInput(""); // Cancel: nothing made
    Trigger(window, "mnuNewProject");
    EXPECT_EQ(TreeTexts(window).size(), 1);
}

// A name is one line in every name box: line breaks, tabs and other control characters (a NUL, an escape, a
// delete) pasted with it become spaces, so the tree shows one row and an export of it reads back.
TEST_F(ProjectWindow, NameBoxesMakeAPastedNameOneLine)
{
    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs;
    shell::frmProjectWindow window;
    dialogs.QueueInput("North\r\nhall\tB");
    Trigger(window, "mnuNewProject");
    const std::int32_t project = Current().CurrentProjectID;
    EXPECT_EQ(shell::ProjectName(project), "North hall B");

    const std::int32_t mech = fixtures::AddMechanism(project, "Axis");
    window.ProjectTreeFill();
    const struct {
        const char *command;
        QString typed;
        const char *named;
    } cases[] = {
        {"mnuRenameProject", "South\nhall\t", "South hall"},
        {"mnuCopyProject", "\tCopy of\r\nSouth hall", "Copy of South hall"},
        {"mnuRenameMechanism", "Infeed\r\n\r\naxis", "Infeed axis"},
        {"mnuCopyMechanism", QStringLiteral("Outfeed\u2028axis\t2"), "Outfeed axis 2"},
        {"mnuRenameProject", QStringLiteral("West") + QChar(0) + QStringLiteral("hall\x1b[0m"), "West hall [0m"},
        {"mnuCopyProject",
         QStringLiteral("\x01"
                        "East \x7f hall\x9b"),
         "East hall"},
        {"mnuRenameMechanism",
         QStringLiteral("Lift\x08"
                        "axis\x1f"),
         "Lift axis"},
    };
    for (const auto &c : cases) {
        window.TreeSelect(project, QString::fromLatin1(c.command).contains("Mechanism") ? mech : -1);
        dialogs.QueueInput(c.typed);
        Trigger(window, c.command);
        const QStringList tree = TreeTexts(window);
        EXPECT_TRUE(tree.contains(QString::fromLatin1(c.named)) ||
                    tree.contains(QStringLiteral("  ") + QString::fromLatin1(c.named)))
            << c.command << ": " << tree.join(" | ").toStdString();
        for (const QString &row : tree)
            for (const QChar character : row)
                EXPECT_NE(character.category(), QChar::Other_Control) << c.command << ": " << row.toStdString();
    }
}

// The project's notes keep their lines and tabs; any other control character pasted into them is a blank.
TEST_F(ProjectWindow, NotesPastedWithControlCharactersAreStoredWithBlanks)
{
    fixtures::ProgramFolder folder;
    keyfilters::InstallOneLineBoxRule(); // as the program does at start-up
    ui::TestDialogs dialogs;
    shell::frmProjectWindow window;
    const std::int32_t project = fixtures::AddProject("Line 4");
    window.ProjectTreeFill();
    window.TreeSelect(project);
    dialogs.QueueModal("frmProjectNotes", [](QWidget *w) {
        w->ensurePolished(); // as its showing does
        auto *notes = w->findChild<QPlainTextEdit *>("txtNotes");
        QApplication::clipboard()->setText(QStringLiteral("Belt") + QChar(0) +
                                           QStringLiteral("axis\x1b[1m\n2\tshifts\x7f\x85"));
        notes->paste();
        EXPECT_TRUE(notes->document()->isModified());
        w->findChild<QPushButton *>("cmdOK")->click();
    });
    Trigger(window, "mnuProjectNotes");
    EXPECT_EQ(shell::ProjectNotes(project), "Belt axis [1m\n2\tshifts  ");
}

// The user's Prepared-by lines as long as a report takes them (the report setup's limit, the same), in every
// script of the longest names, are kept whole; one character more is cut between whole characters.
TEST_F(ProjectWindow, UserInformationKeepsPreparedLinesAsLongAsAReportTakes)
{
    fixtures::ProgramFolder folder;
    for (const reporttest::NameScript &script : reporttest::NameScripts()) {
        SCOPED_TRACE(script.script);
        const QString line = reporttest::NameOfLength(script, texts::PreparedLineLength, QLatin1Char('7'));
        ui::TestDialogs dialogs;
        shell::frmProjectWindow window;
        dialogs.QueueModal("frmUserInfo", [&](QWidget *w) {
            w->findChild<QLineEdit *>("txtName")->setText(line);
            w->findChild<QLineEdit *>("txtPhone")->setText(line + QStringLiteral("8"));
            w->findChild<QPushButton *>("cmdOK")->click();
        });
        Trigger(window, "mnuOptionsUserInfo");
        EXPECT_EQ(settings::GetSetting("User Info", "Name"), line);
        EXPECT_EQ(settings::GetSetting("User Info", "Phone"), line);
    }
}

// Notes as long as the box takes, in every script of the longest names, show their count in the characters the
// reader sees ("750 of 750 characters" for pointed Hebrew of more units) and OK stores them whole; a paste past
// the end is cut between whole characters and says so, and what is stored is what the box shows.
TEST_F(ProjectWindow, NotesCountAndKeepTheCharactersTheReaderSees)
{
    fixtures::ProgramFolder folder;
    for (const reporttest::NameScript &script : reporttest::NameScripts()) {
        SCOPED_TRACE(script.script);
        const QString notes = reporttest::NameOfLength(script, shell::NotesLength - 2);
        const QString before = reporttest::NameOfLength(script, 30);
        const std::int32_t project = fixtures::AddProject("Line 4", {{"Notes1", before}});
        ui::TestDialogs dialogs;
        shell::frmProjectWindow window;
        window.ProjectTreeFill();
        window.TreeSelect(project);
        QString shown, countedAtOpen, counted, countedAfterPaste;
        dialogs.QueueModal("frmProjectNotes", [&](QWidget *w) {
            auto *box = w->findChild<QPlainTextEdit *>("txtNotes");
            countedAtOpen = w->findChild<QLabel *>("lblCount")->text();
            box->setPlainText(notes);
            counted = w->findChild<QLabel *>("lblCount")->text();
            box->moveCursor(QTextCursor::End);
            QApplication::clipboard()->setText(script.words);
            box->paste();
            QCoreApplication::sendPostedEvents();
            countedAfterPaste = w->findChild<QLabel *>("lblCount")->text();
            shown = box->toPlainText();
            w->findChild<QPushButton *>("cmdOK")->click();
        });
        dialogs.QueueAnswer(ui::Answer::OK); // the paste was cut
        Trigger(window, "mnuProjectNotes");
        EXPECT_EQ(countedAtOpen, QStringLiteral("30 of 750 characters"));
        EXPECT_EQ(counted, QStringLiteral("%1 of 750 characters").arg(shell::NotesLength - 2));
        EXPECT_EQ(countedAfterPaste, QStringLiteral("750 of 750 characters"));
        EXPECT_EQ(shown, notes + text::CutToWidth(script.words, 2));
        EXPECT_EQ(shell::ProjectNotes(project), shown);
        ASSERT_EQ(dialogs.Shown().size(), 2u);
        EXPECT_EQ(dialogs.Shown()[1].text,
                  QStringLiteral("The pasted text was cut: this box holds at most 750 characters."));
    }
}

// Notes an older row holds with control characters (stored before the boxes took them as blanks) open with a
// blank in the place of each, their line breaks and tabs kept: OK stores what the box shows, Cancel writes nothing.
TEST_F(ProjectWindow, NotesThatHoldControlCharactersOpenWithBlanks)
{
    fixtures::ProgramFolder folder;
    keyfilters::InstallOneLineBoxRule(); // as the program does at start-up
    const QString stored = QStringLiteral("Belt\x01"
                                          "axis\x7f\n2\tshifts") +
                           QChar(0x85) + QChar(0x9b);
    const QString shownNotes = QStringLiteral("Belt axis \n2\tshifts  ");
    const struct {
        const char *button;
        QString stored;
    } cases[] = {{"cmdOK", shownNotes}, {"cmdCancel", stored}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        const std::int32_t project = fixtures::AddProject("Line 4", {{"Notes1", stored}});
        ui::TestDialogs dialogs;
        shell::frmProjectWindow window;
        window.ProjectTreeFill();
        window.TreeSelect(project);
        QString shown;
        dialogs.QueueModal("frmProjectNotes", [&](QWidget *w) {
            w->ensurePolished(); // as its showing does
            shown = w->findChild<QPlainTextEdit *>("txtNotes")->toPlainText();
            w->findChild<QPushButton *>(c.button)->click();
        });
        Trigger(window, "mnuProjectNotes");
        EXPECT_EQ(shown, shownNotes);
        EXPECT_EQ(shell::ProjectNotes(project), c.stored);
    }
}

// The tree's items share one icon of each kind: an icon made per item costs its own pixmaps (27 MB at 400
// mechanisms).
TEST_F(ProjectWindow, TreeItemsShareOneIconOfEachKind)
{
    fixtures::ProgramFolder folder;
    for (const char *project : {"Line 1", "Line 2"}) {
        const std::int32_t id = fixtures::AddProject(QString::fromLatin1(project));
        fixtures::AddMechanism(id, QStringLiteral("X axis"));
        fixtures::AddMechanism(id, QStringLiteral("Y axis"));
    }
    shell::frmProjectWindow window;
    window.ProjectTreeFill();
    auto *tree = window.findChild<QTreeWidget *>("tvProjects");
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QSet<qint64> projectIcons, mechanismIcons;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *project = tree->topLevelItem(i);
        projectIcons << project->icon(0).cacheKey();
        for (int j = 0; j < project->childCount(); ++j)
            mechanismIcons << project->child(j)->icon(0).cacheKey();
    }
    EXPECT_EQ(projectIcons.size(), 1);
    EXPECT_EQ(mechanismIcons.size(), 1);
    EXPECT_FALSE(projectIcons.intersects(mechanismIcons));
}

TEST_F(ProjectWindow, MechanismCommandsCheckTheRowBeforeOpeningAWindow)
{
    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs;
    const std::int32_t project = fixtures::AddProject("P");
    const std::int32_t screw = fixtures::AddMechanism(project, "Screw", "Leadscrew", {{"logResultsCalculated", false}});
    const std::int32_t gone = fixtures::AddMechanism(project, "Gone", "Leadscrew");
    shell::frmProjectWindow window;
    window.show();

    // With only the project chosen, the commands on a mechanism say what to choose instead of doing nothing.
    window.TreeSelect(project);
    for (const char *command : {"cmdBtnDuviriProfile", "cmdSizeMotor"}) {
        dialogs.QueueAnswer(ui::Answer::OK);
        Click(window, command);
        ASSERT_FALSE(dialogs.Shown().empty()) << command;
        EXPECT_EQ(dialogs.Shown().back().text, "Choose a mechanism in the tree first.") << command;
    }

    window.TreeSelect(project, gone);
    Databases().dbMech->Execute("DELETE FROM LeadScrews WHERE MechID = ?", {gone});
    dialogs.QueueAnswer(ui::Answer::OK);
    window.MechanismOpen();
    EXPECT_EQ(dialogs.Shown().back().text, "That mechanism is not in the database!");
    EXPECT_EQ(dialogs.Shown().back().title, "Error");

    window.TreeSelect(project, screw);
    EXPECT_EQ(window.CurrentMechanism(), screw);
    dialogs.QueueAnswer(ui::Answer::OK);
    Click(window, "cmdSizeMotor");
    EXPECT_EQ(dialogs.Shown().back().title, "Unable to size motor");

    dialogs.QueueAnswer(ui::Answer::OK);
    window.MechanismOpen(); // the leadscrew window is not part of this build
    EXPECT_EQ(dialogs.Shown().back().text, ui::NotAvailableText("frmLeadScrewMain"));
    EXPECT_TRUE(window.isVisible());

    // A registered window opens in place of the main window, which comes back when it closes.
    QWidget *opened = nullptr;
    ui::ScopedWindowFactory fake("frmLeadScrewMain", [&](QWidget *) { return opened = new QWidget; });
    window.MechanismOpen();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_FALSE(window.isVisible());
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isVisible());

    Click(window, "cmdNewLeadscrew");
    ASSERT_TRUE(opened->isVisible());
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Return and the keypad's Enter on the tree do what a double click does: open the chosen mechanism's window; on a
// project they open nothing.
TEST_F(ProjectWindow, ReturnOnAMechanismInTheTreeOpensItAsADoubleClickDoes)
{
    fixtures::ProgramFolder folder;
    const std::int32_t project = fixtures::AddProject("P");
    const std::int32_t screw = fixtures::AddMechanism(project, "Screw", "Leadscrew");
    shell::frmProjectWindow window;
    window.show();
    auto *tree = window.findChild<QTreeWidget *>("tvProjects");
    const struct {
        const char *gesture;
        std::int32_t mechanism; // -1: the project is chosen
        std::function<void()> act;
        bool opens;
    } cases[] = {
        {"Return on the mechanism", screw, [&] { Key(tree, Qt::Key_Return); }, true},
        {"keypad Enter on the mechanism", screw, [&] { Key(tree, Qt::Key_Enter, Qt::KeypadModifier); }, true},
        {"double click on the mechanism", screw, [&] { emit tree->itemDoubleClicked(tree->currentItem(), 0); }, true},
        {"Return on the project", -1, [&] { Key(tree, Qt::Key_Return); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gesture);
        QPointer<QWidget> opened;
        ui::ScopedWindowFactory fake("frmLeadScrewMain", [&](QWidget *) { return opened = new QWidget; });
        window.TreeSelect(project, c.mechanism);
        tree->setFocus();
        c.act();
        EXPECT_EQ(!opened.isNull(), c.opens);
        EXPECT_EQ(window.isVisible(), !c.opens) << "the main window gives way to the mechanism's";
        if (opened)
            opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ProjectWindow, BrowseCatalogBringsAnOpenBrowserBack)
{
    fixtures::ProgramFolder folder;
    shell::frmProjectWindow window;
    window.show();
    // The browser is one of a kind: opening it again gives the one that is open.
    QPointer<QWidget> browser;
    ui::ScopedWindowFactory fake("frmSystemList", [&](QWidget *) -> QWidget * {
        if (!browser)
            browser = new QWidget;
        return browser;
    });
    Click(window, "cmdBrowseCatalog");
    ASSERT_TRUE(browser && browser->isVisible());
    browser->showMinimized();
    ASSERT_TRUE(browser->isMinimized());

    Click(window, "cmdBrowseCatalog");
    EXPECT_TRUE(browser->isVisible());
    EXPECT_FALSE(browser->isMinimized());
    delete browser;
}

TEST_F(ProjectWindow, LanguageTooltipsAndHelp)
{
    settings::SaveSetting("Settings", "Tooltips", "On");
    ui::TestDialogs dialogs;
    QTemporaryDir programFolder;
    const QString previous = Program().AppFolder;
    Program().AppFolder = programFolder.path() + '/';
    {
        shell::frmProjectWindow window;
        QAction *tooltips = window.findChild<QAction *>("mnuHelpTooltips");
        EXPECT_TRUE(tooltips->isChecked());

        QWidget other; // a window open beside the main one takes the new language too
        auto *otherCaption = new QPushButton(&other);
        SetTag(otherCaption, "RC=1551;");
        other.show();
        // Only the languages the program has texts in are offered: English and German, no French.
        QStringList offered;
        for (QAction *item : window.findChild<QMenu *>("mnuLanguage")->actions())
            offered << item->text();
        EXPECT_EQ(offered, (QStringList{"&English", "&German"}));
        Trigger(window, "mnuSetLanguage2");
        EXPECT_EQ(Flags().LanguageOffset, 20000);
        EXPECT_TRUE(window.findChild<QAction *>("mnuSetLanguage2")->isChecked());
        EXPECT_FALSE(window.findChild<QAction *>("mnuSetLanguage0")->isChecked());
        EXPECT_EQ(window.findChild<QAction *>("mnuSetLanguage2")->text(), "&Deutsch");
        EXPECT_EQ(window.findChild<QMenu *>("mnuFile")->title(), "&Datei");
        EXPECT_EQ(window.findChild<QPushButton *>("cmdNewLeadscrew")->text(), "Gewindetrieb");
        EXPECT_EQ(otherCaption->text(), "Speichern");
        // Every caption of the main window comes from the string table: none stays in the old language.
        for (QObject *member : window.findChildren<QObject *>()) {
            QString caption;
            if (auto *menu = qobject_cast<QMenu *>(member))
                caption = menu->title();
            else if (auto *action = qobject_cast<QAction *>(member);
                     action && !action->menu() && !action->isSeparator())
                caption = action->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(member))
                caption = button->text();
            else if (auto *label = qobject_cast<QLabel *>(member); label && label->isVisibleTo(&window))
                caption = label->text();
            if (caption.isEmpty())
                continue;
            const QString rc = tags::TagValue(member, "RC");
            EXPECT_FALSE(rc.isEmpty()) << member->objectName().toStdString() << " \"" << caption.toStdString()
                                       << "\" has no text number";
            // Menu items get their Alt+letter from the window (see MenusGiveEveryItemAnAltLetterOfItsOwn).
            const auto letters = [](QString text) { return text.remove(QLatin1Char('&')); };
            if (!rc.isEmpty()) {
                EXPECT_EQ(letters(caption), letters(texts::LoadLanguageString(rc.toInt())))
                    << member->objectName().toStdString();
            }
        }

        desktop::ScopedOpenRecorder opened;
        dialogs.QueueAnswer(ui::Answer::OK);
        Trigger(window, "mnuHelpContents");
        // The guide follows the language: the German one is missing, and the message names its page.
        EXPECT_TRUE(dialogs.Shown().back().text.startsWith("Die Hilfedatei"))
            << dialogs.Shown().back().text.toStdString();
        EXPECT_TRUE(dialogs.Shown().back().text.contains(programFolder.filePath("help/de/index.html")))
            << dialogs.Shown().back().text.toStdString();
        EXPECT_TRUE(opened.Requests().isEmpty());
        ASSERT_TRUE(QDir(programFolder.path()).mkpath("help/de"));
        for (const char *page : {"help/de/index.html", "help/de/terms.html"}) {
            QFile help(programFolder.filePath(page));
            ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        }
        Trigger(window, "mnuHelpContents");
        Trigger(window, "mnuHelpSearch");
        ASSERT_EQ(opened.Requests().size(), 2);
        EXPECT_TRUE(opened.Requests()[0].endsWith("help/de/index.html")) << opened.Requests()[0].toStdString();
        EXPECT_TRUE(opened.Requests()[1].endsWith("help/de/terms.html")) << opened.Requests()[1].toStdString();

        tooltips->trigger();
        dialogs.QueueAnswer(ui::Answer::Yes);
        window.close();
    }
    EXPECT_EQ(settings::GetSetting("Settings", "Tooltips"), "Off");
    Program().AppFolder = previous;
}

// Power supply sizing opens in place of the main window, so the tree cannot choose or delete another project
// behind it, and the main window comes back when it closes.
TEST_F(ProjectWindow, PowerSupplySizingHidesTheMainWindowUntilItCloses)
{
    fixtures::ProgramFolder folder;
    const std::int32_t project = fixtures::AddProject("Packaging line");
    fixtures::AddProject("Line C");
    QWidget *opened = nullptr;
    ui::ScopedWindowFactory fake("frmPowerSupplySize", [&](QWidget *) { return opened = new QWidget; });
    shell::frmProjectWindow window;
    window.show();
    window.TreeSelect(project);
    Trigger(window, "mnuPowerSupply");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(ui::StoodInFor(opened), &window);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_FALSE(window.isVisible());
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isVisible());
}

// Reports prints the mechanism chosen in the tree; with none chosen it says so, as Open and Size Motor do,
// and prints nothing (the shared mechanism row may stand on another project's mechanism).
TEST_F(ProjectWindow, ReportsWithNoMechanismChosenSaysSoAndPrintsNothing)
{
    fixtures::ProgramFolder folder;
    const std::int32_t packaging = fixtures::AddProject("Packaging line");
    const std::int32_t infeed = fixtures::AddMechanism(packaging, "Infeed axis", "Leadscrew");
    const std::int32_t empty = fixtures::AddProject("Line C");
    ui::TestDialogs dialogs; // a report would ask for its set-up first
    shell::frmProjectWindow window;
    window.show();
    window.TreeSelect(packaging, infeed);
    window.TreeSelect(empty);
    dialogs.QueueAnswer(ui::Answer::OK);
    Trigger(window, "mnuMechanismPrint");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, "Choose a mechanism in the tree first.");
}

// Delete Mechanism and Delete Project take every row of what they delete; a new project and mechanism
// afterwards get ids of their own.
TEST_F(ProjectWindow, DeletesLeaveNoRowsAndNewOnesGetNewIds)
{
    fixtures::ProgramFolder folder;
    const std::int32_t project = fixtures::AddProject("Packaging line");
    const std::int32_t mech = FullMechanismAdd(project, "Infeed axis", 1);
    const std::int32_t last = FullMechanismAdd(project, "Outfeed axis", 2);
    const QVariantMap rowOf[] = {RowOf("LeadScrews", "MechID", mech), RowOf("LeadScrews", "MechID", last)};
    ui::TestDialogs dialogs;
    shell::frmProjectWindow window;
    window.ProjectTreeFill();

    window.TreeSelect(project, last);
    dialogs.QueueAnswer(ui::Answer::Yes);
    Trigger(window, "mnuDeleteMechanism");
    window.TreeSelect(project);
    dialogs.QueueAnswer(ui::Answer::Yes);
    Trigger(window, "mnuDeleteProject");
    for (const QVariantMap &row : rowOf) {
        for (const database::PartLink &link : database::PartLinks())
            EXPECT_EQ(RowCount(link.table, link.keyColumn, row[link.idColumn]), 0) << link.table.toStdString();
    }
    EXPECT_EQ(RowCount("Profiles", "MechID", last), 0);

    dialogs.QueueInput("Line D");
    Trigger(window, "mnuNewProject");
    EXPECT_GT(Current().CurrentProjectID, project);
    EXPECT_GT(fixtures::AddMechanism(Current().CurrentProjectID, "New axis"), last);
    EXPECT_EQ(TreeTexts(window), QStringList({"Line D"}));
}

// An export typed without ".txt" gets it, so Import lists the file; imported beside the project of the same
// name, the project keeps its name and is the one chosen. A settings store that cannot be written changes neither: the summary and the
// tree come first, the settings store is told after them, once, in a plain message, and never as a fault.
TEST_F(ProjectWindow, ExchangeFilesGetTheirExtensionAndImportBesideTheirProject)
{
    fixtures::ProgramFolder folder;
    const std::int32_t project = fixtures::AddProject("Packaging line");
    fixtures::AddMechanism(project, "Infeed axis", "Rotary");
    QTemporaryDir files;
    // The settings file is a folder: every write of the store fails.
    ASSERT_TRUE(QDir().mkpath(settings::StoreFile()));
    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    const errors::ErrorsCaught caught([&](std::int32_t number, const QString &description, const QString &proc) {
        reports.push_back({number, description, proc});
    });
    shell::frmProjectWindow window;
    window.ProjectTreeFill();

    window.TreeSelect(project);
    dialogs.QueueSaveFile(files.filePath("packaging"));
    dialogs.QueueAnswer(ui::Answer::OK);
    dialogs.QueueAnswer(ui::Answer::OK);
    Trigger(window, "mnuFileExport");
    EXPECT_TRUE(QFileInfo::exists(files.filePath("packaging.txt")));
    EXPECT_FALSE(QFileInfo::exists(files.filePath("packaging")));
    // What the user saw after the file dialog: the summary, then what the settings store cannot do.
    const auto lastTwo = [&] {
        const auto &shown = dialogs.Shown();
        return shown.size() < 2 ? QStringList() : QStringList({shown[shown.size() - 2].text, shown.back().text});
    };
    ASSERT_EQ(lastTwo().size(), 2);
    EXPECT_TRUE(lastTwo()[0].startsWith("Exported 1 project and 1 mechanism to ")) << lastTwo()[0].toStdString();
    EXPECT_TRUE(lastTwo()[1].contains(QDir::toNativeSeparators(settings::StoreFile()))) << lastTwo()[1].toStdString();
    EXPECT_TRUE(reports.empty());

    // The same name typed again: the file it names is replaced only when the user says so.
    QFile earlier(files.filePath("packaging.txt"));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray bytes = earlier.readAll();
    earlier.close();
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Append));
    earlier.write("\r\n"); // a mark an export would not keep
    earlier.close();
    dialogs.QueueSaveFile(files.filePath("packaging"));
    dialogs.QueueAnswer(ui::Answer::No);
    Trigger(window, "mnuFileExport");
    EXPECT_TRUE(dialogs.Shown().back().text.endsWith("already exists.\nDo you want to replace it?"))
        << dialogs.Shown().back().text.toStdString();
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), bytes + "\r\n");
    earlier.close();
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(earlier.resize(bytes.size()));

    dialogs.QueueOpenFile(files.filePath("packaging.txt"));
    dialogs.QueueAnswer(ui::Answer::OK);
    Trigger(window, "mnuFileImport");
    EXPECT_EQ(TreeTexts(window), QStringList({"Packaging line", "  Infeed axis", "Packaging line", "  Infeed axis"}));
    EXPECT_EQ(dialogs.Shown().back().text, "Imported 1 project and 1 mechanism.");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Current().CurrentProjectID, shell::AllProjectIds().back());
    EXPECT_NE(Current().CurrentProjectID, project);
}

// The program allows two projects, and two mechanisms, of one name (New Project and Copy Project make them), so
// "Export all projects" brought back gives back every project and mechanism under its own name: into an empty
// program folder, beside the projects themselves (long names that differ only at their ends included), in either
// language.
TEST_F(ProjectWindow, AllProjectsExportedComeBackUnderTheirOwnNames)
{
    const QString stem(36, u'x'); // with the ends below, names of the full 40 characters
    const struct {
        const char *what;
        QStringList projects;
        bool emptyFolder;
        const char *language; // the item of Options > Language
    } cases[] = {
        {"one name twice, into an empty folder", {"A", "A", "Copy of A"}, true, "mnuSetLanguage0"},
        {"one name twice, into an empty folder, in German",
         {"A", "A", "Copy of A", "Kopie von A"},
         true,
         "mnuSetLanguage2"},
        {"long names that differ at their ends, beside themselves",
         {stem + "0001", stem + "0002", stem + "0003", stem + "0004"},
         false,
         "mnuSetLanguage0"},
        {"one name twice, beside themselves, in German", {"A", "A", "Kopie von A"}, false, "mnuSetLanguage2"},
    };
    QTemporaryDir files;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString exported = files.filePath(QStringLiteral("all.txt"));
        ui::TestDialogs dialogs;
        auto folder = std::make_unique<fixtures::ProgramFolder>();
        for (const QString &name : c.projects) {
            const std::int32_t project = fixtures::AddProject(name);
            fixtures::AddMechanism(project, "Axis", "Rotary");
            fixtures::AddMechanism(project, "Axis", "Rotary");
        }
        auto window = std::make_unique<shell::frmProjectWindow>();
        Trigger(*window, c.language);
        const QStringList before = TreeTexts(*window);
        dialogs.QueueSaveFile(exported);
        dialogs.QueueAnswer(ui::Answer::OK);
        Trigger(*window, "mnuFileExportAll");
        if (c.emptyFolder) {
            window.reset();
            folder.reset();
            folder = std::make_unique<fixtures::ProgramFolder>();
            window = std::make_unique<shell::frmProjectWindow>();
            Trigger(*window, c.language);
        }
        dialogs.QueueOpenFile(exported);
        dialogs.QueueAnswer(ui::Answer::OK);
        Trigger(*window, "mnuFileImport");
        EXPECT_EQ(TreeTexts(*window), c.emptyFolder ? before : before + before);
        // The summary counts what came in and has nothing to add: no name was changed.
        const QString summary = dialogs.Shown().back().text;
        EXPECT_FALSE(summary.contains(u'\n')) << summary.toStdString();
    }
}

// Alt and a letter reach one item of a menu, in every language, and every item has one.
TEST_F(ProjectWindow, MenusGiveEveryItemAnAltLetterOfItsOwn)
{
    shell::frmProjectWindow window;
    for (const int language : {0, 2, 0}) {
        window.SetLanguage(language);
        std::vector<std::pair<QString, QList<QAction *>>> menus{
            {QStringLiteral("menu bar"), window.menuBar()->actions()}};
        for (QMenu *menu : window.findChildren<QMenu *>())
            menus.emplace_back(menu->objectName(), menu->actions());
        for (const auto &[name, actions] : menus) {
            QMap<QChar, QString> letters;
            for (QAction *action : actions) {
                if (action->isSeparator())
                    continue;
                const QString text = action->text();
                const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                EXPECT_GE(at, 0) << language << " " << name.toStdString() << ": \"" << text.toStdString()
                                 << "\" has no Alt+letter";
                if (at < 0)
                    continue;
                const QChar letter = text.at(at + 1).toCaseFolded();
                EXPECT_FALSE(letters.contains(letter))
                    << language << " " << name.toStdString() << ": \"" << text.toStdString() << "\" and \""
                    << letters.value(letter).toStdString() << "\" share a letter";
                letters.insert(letter, text);
            }
        }
    }
}

// A file the import refuses is told in one box in the language shown, its reason and line too, under the import
// command's name, and nothing is imported.
TEST_F(ProjectWindow, BadImportFileSaysWhyInTheProgramsLanguageAndChangesNothing)
{
    fixtures::ProgramFolder folder;
    fixtures::AddProject("Kept");
    QTemporaryDir files;
    const QByteArray project = "[~Projects]\r\nPROJECTNAME=New\r\n[~Leadscrews]\r\n";
    const struct {
        const char *what;
        QByteArray file;
        const char *english, *german;
    } cases[] = {
        {"characters that are not text", project + "MechName=A\x01B\r\n",
         "Line 4: the line holds characters that are not text.",
         "Zeile 4: die Zeile enthält Zeichen, die kein Text sind."},
        {"a value that does not fit its column", project + "sngLead=fast\r\n",
         "Line 4: the value \"fast\" of sngLead does not fit its column",
         "Zeile 4: der Wert „fast“ von sngLead passt nicht in seine Spalte"},
        {"a figure its box refuses", project + "MechType=ACTUATOR\r\nsngLead=-10\r\n",
         "Line 5: the value \"-10\" of sngLead cannot be negative.",
         "Zeile 5: der Wert „-10“ von sngLead darf nicht negativ sein."},
        {"a kind of mechanism the program does not know", project + "MechType=Bogus\r\n",
         "Line 4: \"Bogus\" is not a kind of mechanism.", "Zeile 4: „Bogus“ ist keine Art von Mechanik."},
        {"cut off before its closing line", "[~Exchange File 2]\r\n" + project + "MechType=ACTUATOR\r\n",
         "The file ends before its closing line: it was cut off after 1 project, 1 mechanism and 2 rows.",
         "Die Datei endet vor ihrer Schlusszeile: Sie wurde abgeschnitten und enthält nur 1 Projekt, 1 Mechanik und "
         "2 Datensätze."},
        {"empty", "\r\n", "The file is empty.", "Die Datei ist leer."},
    };
    ui::TestDialogs dialogs;
    shell::frmProjectWindow window;
    for (const char *language : {"mnuSetLanguage0", "mnuSetLanguage2"}) {
        Trigger(window, language);
        const bool german = QLatin1String(language) == QLatin1String("mnuSetLanguage2");
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (german ? ", German" : ", English"));
            QFile bad(files.filePath("bad.txt"));
            ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
            bad.write(c.file);
            bad.close();
            dialogs.QueueOpenFile(bad.fileName());
            dialogs.QueueAnswer(ui::Answer::OK);
            Trigger(window, "mnuFileImport");
            const ui::ShownBox &box = dialogs.Shown().back();
            EXPECT_TRUE(box.text.contains(QString::fromUtf8(german ? c.german : c.english))) << box.text.toStdString();
            EXPECT_EQ(box.title, german ? QStringLiteral("Projekte importieren") : QStringLiteral("Import projects"));
            if (german) {
                for (const char *english : {"Line ", " the ", "Nothing", " not "})
                    EXPECT_FALSE(box.text.contains(QLatin1String(english)))
                        << english << ": " << box.text.toStdString();
            }
            EXPECT_EQ(TreeTexts(window), QStringList({"Kept"}));
        }
    }
    Trigger(window, "mnuSetLanguage0");
}

} // namespace
