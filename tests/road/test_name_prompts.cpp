// Every road that names a project or a mechanism asks in one prompt with one behaviour, in English and German: a
// name of more than 40 characters is told once, with the warning icon, and stored cut; Cancel, or a name of blanks
// only, stores nothing and changes nothing; a name typed or pasted on several lines is stored as one line. The roads
// are the main window's New, Rename and Copy of a project and Rename and Copy of a mechanism, chosen from the
// keyboard (Alt and the menu's letter, then the item's), and a new mechanism's first save by its Save button, which
// names the project it makes and the mechanism. A name cut at a blank keeps no blank at its end, and every name a
// road stored comes back unchanged through File > Export all projects and File > Import, no name listed as changed.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/QStringPrint.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "fixtures/Rows.h"
#include "fixtures/WindowAway.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <cctype>
#include <functional>
#include <string>

namespace {

using texts::LoadLanguageString;

// The letter after the '&' of a caption.
Qt::Key LetterOf(const QString &caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    EXPECT_GE(at, 0) << caption.toStdString() << " has no Alt+letter";
    return at < 0 ? Qt::Key_unknown : static_cast<Qt::Key>(caption.at(at + 1).toUpper().unicode());
}

// What a user may give the prompt, and what the road must then store.
struct NameCase {
    const char *what;
    QString given;  // typed, or pasted; the null text: Cancel
    QString stored; // the null text: nothing stored, nothing changed
    bool told;      // the too-long message, once
};

const QString kLong = QStringLiteral("Packaging line for the east hall's second door");    // 46 characters
const QString kBlankAt40 = QStringLiteral("Packaging line for the east hall door 1 west"); // 44, a blank 40th

const NameCase kCases[] = {
    {"too long", kLong, kLong.left(40), true},
    {"too long, cut at a blank", kBlankAt40, kBlankAt40.left(39), true},
    {"Cancel", QString(), QString(), false},
    {"blanks", QStringLiteral("   \t  "), QString(), false},
    {"several lines", QStringLiteral(" Line 3\r\nnorth\tside \n"), QStringLiteral("Line 3 north side"), false},
    {"several lines, too long", QStringLiteral("Packaging line for the\r\neast hall's second door"), kLong.left(40),
     true},
};

// One road that names a project or a mechanism.
struct Road {
    const char *name;
    bool project; // names a project (else a mechanism)
};

const Road kRoads[] = {
    {"New Project", true},
    {"Rename Project", true},
    {"Copy Project", true},
    {"Rename Mechanism", false},
    {"Copy Mechanism", false},
    {"first save, its project", true},
    {"first save, the mechanism", false},
    {"first save, the mechanism after its project", false},
};

struct Params {
    const Road *road;
    bool german;
};

void PrintTo(const Params &p, std::ostream *out) { *out << p.road->name << (p.german ? " in German" : " in English"); }

std::string ParamName(const ::testing::TestParamInfo<Params> &info)
{
    std::string name = info.param.road->name;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name + (info.param.german ? "_German" : "_English");
}

// The rows of the projects file that hold names, as text, in order.
QStringList NamedRows()
{
    QStringList rows;
    auto projects = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT ProjectID, PROJECTNAME FROM Projects ORDER BY ProjectID"), dao::RecordsetType::Snapshot);
    for (; !projects->Eof(); projects->MoveNext())
        rows << QStringLiteral("project %1 %2").arg(projects->Get(0).toString(), projects->Get(1).toString());
    auto mechanisms = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT MechID, ProjectID, MechName FROM LeadScrews ORDER BY MechID"),
        dao::RecordsetType::Snapshot);
    for (; !mechanisms->Eof(); mechanisms->MoveNext())
        rows << QStringLiteral("mechanism %1 of %2 %3")
                    .arg(mechanisms->Get(0).toString(), mechanisms->Get(1).toString(), mechanisms->Get(2).toString());
    return rows;
}

// The names a query reads, in its order.
QStringList NamesOf(const char *sql, const QVariantList &arguments = {})
{
    QStringList names;
    auto rows = Databases().dbMech->OpenRecordset(QLatin1String(sql), dao::RecordsetType::Snapshot, arguments);
    for (; !rows->Eof(); rows->MoveNext())
        names << rows->Get(0).toString();
    return names;
}

// The name in the row of that table with the highest id, or of the given id.
QString NameIn(const char *sql, const QVariantList &arguments = {})
{
    auto row = Databases().dbMech->OpenRecordset(QLatin1String(sql), dao::RecordsetType::Snapshot, arguments);
    return row->Eof() ? QString() : row->Get(0).toString();
}

class NamePrompts : public road::FirstStart, public ::testing::WithParamInterface<Params> {
protected:
    void SetUp() override
    {
        if (GetParam().german)
            Main().SetLanguage(2);
        ASSERT_TRUE(fixtures::Activate(&Main()));
    }
    void TearDown() override { Main().SetLanguage(0); }

    const Road &RoadOf() const { return *GetParam().road; }

    // A menu item chosen from the keyboard: Alt and the menu's letter, then the item's letter in the open menu.
    void Choose(const char *item)
    {
        auto *action = Main().findChild<QAction *>(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        auto *menu = qobject_cast<QMenu *>(action->parent());
        ASSERT_NE(menu, nullptr) << item;
        QTest::keyClick(&Main(), LetterOf(menu->title()), Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), menu) << menu->title().toStdString() << " does not open";
        QTest::keyClick(menu, LetterOf(action->text()));
    }

    // A project "Packaging line" with a mechanism "Infeed", chosen in the tree (the mechanism when `mechanism`).
    void ProjectWithAMechanism(bool mechanism)
    {
        dialogs.QueueInput(QStringLiteral("Packaging line"));
        Choose("mnuNewProject");
        projectId_ = Current().CurrentProjectID;
        mechanisms::MechanismWindow *window = NewMechanism("frmLeadScrewMain");
        ASSERT_NE(window, nullptr);
        dialogs.QueueInput(QStringLiteral("Infeed"));
        dialogs.QueueAnswer(ui::Answer::OK); // saved, but no results yet
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);
        mechId_ = fixtures::NewestMechanism();
        Click(*window, "cmdExit");
        ASSERT_TRUE(QTest::qWaitFor([this] { return Main().isActiveWindow(); }));
        Main().TreeSelect(projectId_, mechanism ? mechId_ : -1);
    }

    // A new mechanism's window with no project current, or in the project "Packaging line".
    mechanisms::MechanismWindow *NewMechanismWindow(bool inProject)
    {
        auto *tree = Main().findChild<QTreeWidget *>(QStringLiteral("tvProjects"));
        if (inProject)
            Main().TreeSelect(projectId_);
        else
            tree->setCurrentItem(nullptr);
        return NewMechanism("frmLeadScrewMain");
    }

    // The road, with the prompt under test answered as the case gives: its other boxes answered on the way. Returns
    // the name the road stored where it names one (else the null text).
    QString RoadTaken(const NameCase &c)
    {
        const QString name = RoadOf().name;
        const auto given = [&] {
            dialogs.QueueInput(c.given);
            if (c.told)
                dialogs.QueueAnswer(ui::Answer::OK);
        };
        const bool stored = !c.stored.isNull();
        const auto save = [&](mechanisms::MechanismWindow *window) {
            if (stored)
                dialogs.QueueAnswer(ui::Answer::OK); // saved, but no results yet
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);
        };
        if (name == QLatin1String("New Project")) {
            given();
            Choose("mnuNewProject");
            return NameIn("SELECT PROJECTNAME FROM Projects ORDER BY ProjectID DESC LIMIT 1");
        }
        if (name == QLatin1String("Rename Project")) {
            given();
            Choose("mnuRenameProject");
            return NameIn("SELECT PROJECTNAME FROM Projects WHERE ProjectID = ?", {projectId_});
        }
        if (name == QLatin1String("Copy Project")) {
            given();
            Choose("mnuCopyProject");
            Main().TreeSelect(projectId_);
            return NameIn("SELECT PROJECTNAME FROM Projects ORDER BY ProjectID DESC LIMIT 1");
        }
        if (name == QLatin1String("Rename Mechanism")) {
            given();
            Choose("mnuRenameMechanism");
            return NameIn("SELECT MechName FROM LeadScrews WHERE MechID = ?", {mechId_});
        }
        if (name == QLatin1String("Copy Mechanism")) {
            given();
            Choose("mnuCopyMechanism");
            Main().TreeSelect(projectId_, mechId_);
            return NameIn("SELECT MechName FROM LeadScrews ORDER BY MechID DESC LIMIT 1");
        }
        const bool itsProject = name == QLatin1String("first save, its project");
        const bool afterProject = name == QLatin1String("first save, the mechanism after its project");
        mechanisms::MechanismWindow *window = NewMechanismWindow(!itsProject && !afterProject);
        EXPECT_NE(window, nullptr);
        if (!window)
            return QString();
        if (itsProject || afterProject)
            dialogs.QueueAnswer(ui::Answer::Yes); // define a project now
        if (afterProject)
            dialogs.QueueInput(QStringLiteral("Line 9"));
        given();
        if (itsProject && stored)
            dialogs.QueueInput(QStringLiteral("Axis"));
        save(window);
        const bool saved = !window->MechanismNew();
        EXPECT_EQ(saved, stored) << "the window's save";
        EXPECT_TRUE(window->isVisible()) << "the window stays";
        if (!saved) {
            dialogs.QueueAnswer(ui::Answer::No); // not saved: leave it so
            Click(*window, "cmdExit");
        } else {
            Click(*window, "cmdExit");
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return Main().isActiveWindow(); }));
        return itsProject ? NameIn("SELECT PROJECTNAME FROM Projects ORDER BY ProjectID DESC LIMIT 1")
                          : NameIn("SELECT MechName FROM LeadScrews ORDER BY MechID DESC LIMIT 1");
    }

    std::int32_t projectId_ = 0;
    std::int32_t mechId_ = 0;
};

TEST_P(NamePrompts, OneBehaviourOnEveryRoad)
{
    const Road &road = RoadOf();
    ProjectWithAMechanism(QLatin1String(road.name).endsWith(QLatin1String("Mechanism")));
    ASSERT_FALSE(HasFailure());
    const QString tooLong = LoadLanguageString(road.project ? 2573 : 2577);
    for (const NameCase &c : kCases) {
        SCOPED_TRACE(std::string(road.name) + ", " + c.what + (GetParam().german ? ", German" : ", English"));
        const QStringList before = NamedRows();
        const std::size_t shown = dialogs.Shown().size();
        const QString taken = RoadTaken(c);
        std::vector<ui::ShownBox> told;
        for (std::size_t i = shown; i < dialogs.Shown().size(); ++i)
            if (dialogs.Shown()[i].text == tooLong)
                told.push_back(dialogs.Shown()[i]);
        ASSERT_EQ(told.size(), c.told ? 1u : 0u) << "the message that the name is too long";
        for (const ui::ShownBox &box : told) {
            EXPECT_EQ(static_cast<int>(box.icon), static_cast<int>(ui::Icon::Exclamation)) << "the message's icon";
            EXPECT_EQ(box.title, LoadLanguageString(2574));
        }
        if (c.stored.isNull())
            EXPECT_EQ(NamedRows(), before) << "something was stored";
        else
            EXPECT_EQ(taken, c.stored);
    }

    // Every project and mechanism exported and imported again: the imported rows bear the names as stored.
    const char *projectNames = "SELECT PROJECTNAME FROM Projects WHERE ProjectID > ? ORDER BY ProjectID";
    const char *mechanismNames = "SELECT MechName FROM LeadScrews WHERE MechID > ? AND ProjectID IN "
                                 "(SELECT ProjectID FROM Projects) ORDER BY ProjectID, MechID";
    const int lastProject = NameIn("SELECT MAX(ProjectID) FROM Projects").toInt();
    const int lastMechanism = NameIn("SELECT MAX(MechID) FROM LeadScrews").toInt();
    const QStringList projects = NamesOf(projectNames, {0});
    const QStringList mechanisms = NamesOf(mechanismNames, {0});
    const QString path = ProgramFile(QStringLiteral("names.txt"));
    dialogs.QueueSaveFile(path);
    dialogs.QueueAnswer(ui::Answer::OK);
    Choose("mnuFileExportAll");
    dialogs.QueueOpenFile(path);
    dialogs.QueueAnswer(ui::Answer::OK);
    Choose("mnuFileImport");
    const QString summary = dialogs.Shown().back().text;
    EXPECT_FALSE(summary.contains(LoadLanguageString(3825))) << summary.toStdString();
    EXPECT_EQ(NamesOf(projectNames, {lastProject}), projects) << summary.toStdString();
    EXPECT_EQ(NamesOf(mechanismNames, {lastMechanism}), mechanisms) << summary.toStdString();
}

std::vector<Params> AllRoads()
{
    std::vector<Params> all;
    for (const bool german : {false, true})
        for (const Road &road : kRoads)
            all.push_back({&road, german});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Roads, NamePrompts, ::testing::ValuesIn(AllRoads()), ParamName);

} // namespace
