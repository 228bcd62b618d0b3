// The rule of a figure kept where a window writes it: a figure the box's rule refuses, put into the box by a road
// no box's judge sees (the text set as the window would rewrite it, no key filter, no leaving of the box), stops
// the save of every kind of row a window writes. Nothing of that save is stored, the message is the box's own
// naming its caption (English and German), and the window stays open on the box with its text selected.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/ScriptedDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/QStringPrint.h"
#include "common/format/NumberReading.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/TagValue.h"
#include "database/Databases.h"
#include "search/sizing/Margins.h"
#include "profile/segments/SegmentBlock.h"
#include "profile/windows/segments/SegmentDialog.h"
#include "catalog_admin/windows/records/frmMotorSpecs.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "app/windows/ProgramWindows.h"
#include "WindowsFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <tuple>

namespace {

class FolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        RegisterProgramWindows();
        folder = std::make_unique<window_tests::WindowsFolder>();
    }
    void TearDown() override { folder.reset(); }

    std::unique_ptr<window_tests::WindowsFolder> folder;
};

const auto *const kEnvironment = ::testing::AddGlobalTestEnvironment(new FolderEnvironment);

std::unique_ptr<QWidget> Opened(const char *name)
{
    std::unique_ptr<QWidget> window(window_tests::WindowMade(QLatin1String(name)));
    if (window)
        window->show();
    QApplication::processEvents();
    return window;
}

// The bound box of the window whose field is `field`.
QLineEdit *BoxOf(QWidget *window, const char *field)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (tags::TagValue(box, QStringLiteral("Field")) == QLatin1String(field))
            return box;
    return nullptr;
}

void Click(QWidget *window, const char *button)
{
    auto *found = window->findChild<QPushButton *>(QLatin1String(button));
    ASSERT_TRUE(found) << button;
    found->click();
}

// Every row the query reads, every column as stored.
QStringList Rows(dao::Database &db, const char *sql)
{
    QStringList rows;
    auto rs = db.OpenRecordset(QLatin1String(sql), dao::RecordsetType::Snapshot);
    for (; !rs->Eof(); rs->MoveNext()) {
        QStringList row;
        for (int i = 0; i < rs->FieldCount(); ++i) {
            const dao::Value v = rs->Get(i);
            row << (dao::IsNull(v) ? QStringLiteral("Null") : v.toString());
        }
        rows << row.join(u'|');
    }
    return rows;
}

QStringList MechanismRows()
{
    dao::Database &db = *Databases().dbMech;
    return Rows(db, "SELECT * FROM LeadScrews ORDER BY MechID") + Rows(db, "SELECT * FROM Cylinders ORDER BY 1") +
           Rows(db, "SELECT * FROM Reducer1 ORDER BY 1") + Rows(db, "SELECT * FROM Reducer2 ORDER BY 1");
}

QStringList ProfileRows()
{
    dao::Database &db = *Databases().dbMech;
    return Rows(db, "SELECT * FROM Profiles ORDER BY MechID") + Rows(db, "SELECT * FROM ProfilePoints ORDER BY rowid");
}

QStringList MarginSettings()
{
    QStringList margins;
    for (const search::MarginKey &margin : search::MarginKeys())
        margins << settings::GetSetting(QStringLiteral("Search Criteria"), QLatin1String(margin.key));
    return margins;
}

// The inputs the segments dialog keeps for the triangle block: what its Plot saves before it hands the points to
// the profile.
QStringList TriangleBlockInputs()
{
    QStringList inputs;
    const profile::Block stored = profile::StoredBlockInputs(0, false);
    for (int row = 0; row < profile::RowCount; ++row) {
        const profile::ValueBox &box = profile::RowOf(stored, static_cast<profile::BlockRow>(row));
        inputs << QStringLiteral("%1 %2 %3").arg(box.text, box.units).arg(box.marked);
    }
    return inputs;
}

// The segments dialog as the profile editor opens it for a triangle block, a displacement and a move time given.
std::unique_ptr<QWidget> TriangleSegmentsOpened()
{
    std::unique_ptr<QWidget> window(window_tests::WindowMade(QStringLiteral("frmTriangleSegments")));
    profile::SegmentDialog *dialog = profile::SegmentDialog::Of(window.get());
    if (!dialog)
        return nullptr;
    dialog->setCancelFlag(true);
    dialog->setProfileType(0);
    dialog->SettingsLoad();
    for (const auto &[mark, box, text] :
         {std::tuple{"chkDisplacement", "txtDispLTri", "100"}, std::tuple{"chkMoveTime", "txtTmTri", "1"}}) {
        window->findChild<QLineEdit *>(QLatin1String(box))->setText(QLatin1String(text));
        window->findChild<QCheckBox *>(QLatin1String(mark))->setChecked(true);
    }
    window->show();
    QApplication::processEvents();
    return window;
}

// One kind of row a window writes: the window opened as its opener leaves it, the box given the refused figure
// (and the window that holds it), the save, what the save would change, and the box's message in English and in
// German.
struct WriteRoad {
    const char *name;
    std::function<std::unique_ptr<QWidget>()> open;
    std::function<QLineEdit *(QWidget *opened)> box;
    std::function<void(QWidget *opened)> save;
    std::function<QStringList()> stored;
    const char *told;
    const char *toldInGerman;
};

// A part window as the user leaves it to click the mechanism's Save: shown and worked in.
void Activated(QWidget *part)
{
    part->show();
    part->activateWindow();
    QApplication::processEvents();
}

mechanisms::MechanismWindow &Mechanism(QWidget *opened) { return *qobject_cast<mechanisms::MechanismWindow *>(opened); }

// The screw's lead box of a lead screw window's screw window, shown and worked in.
QLineEdit *ScrewLead(QWidget *opened)
{
    QWidget *screw = Mechanism(opened).PartWindow(QStringLiteral("frmLeadScrewScrew"));
    Activated(screw);
    return BoxOf(screw, "sngLead");
}

const WriteRoad kRoads[] = {
    {"part row (lead screw, load coupling inertia)", [] { return Opened("frmLeadScrewMain"); },
     [](QWidget *opened) {
         QWidget *coupling = Mechanism(opened).PartWindow(QStringLiteral("frmLoadCoupling"));
         Activated(coupling);
         return BoxOf(coupling, "sngJ");
     },
     [](QWidget *opened) { Mechanism(opened).cmdSave_Click(); }, MechanismRows, "Inertia cannot be negative.",
     "Trägheitsmoment darf nicht negativ sein."},
    {"mechanism row (lead screw, the screw's lead)", [] { return Opened("frmLeadScrewMain"); }, ScrewLead,
     [](QWidget *opened) { Mechanism(opened).cmdSave_Click(); }, MechanismRows, "Lead cannot be negative.",
     "Steigung darf nicht negativ sein."},
    // A new mechanism's save asks for its name only once the figures are judged: a name given to a save that
    // is refused anyway is asked again.
    {"new mechanism row (lead screw, the screw's lead)", [] { return Opened("frmLeadScrewMain"); }, ScrewLead,
     [](QWidget *opened) { Mechanism(opened).cmdSave_Click(); }, MechanismRows, "Lead cannot be negative.",
     "Steigung darf nicht negativ sein."},
    {"profile (move time)", [] { return Opened("frmTriangleProfile"); },
     [](QWidget *opened) { return opened->findChild<QLineEdit *>(QStringLiteral("txtTmTri")); },
     [](QWidget *opened) { Click(opened, "cmdSave"); }, ProfileRows, "Move time cannot be negative.",
     "Fahrzeit darf nicht negativ sein."},
    // Plot keeps the block's inputs and hands its points to the profile. The dialog's captions are its own, in
    // English whatever the language shown.
    {"profile segments (a triangle's move time)", TriangleSegmentsOpened,
     [](QWidget *opened) { return opened->findChild<QLineEdit *>(QStringLiteral("txtTmTri")); },
     [](QWidget *opened) { Click(opened, "cmdPlot"); }, TriangleBlockInputs, "Move time cannot be negative.",
     "Move time darf nicht negativ sein."},
    {"catalog record row (motor, max speed)",
     [] {
         Flags().DeveloperMode = true;
         window_tests::WindowsFolder::CatalogRowsMakeCurrent();
         auto motor = std::make_unique<catalog_admin::frmMotorSpecs>();
         motor->Load();
         motor->show();
         return std::unique_ptr<QWidget>(std::move(motor));
     },
     [](QWidget *opened) { return BoxOf(opened, "sngNMax"); }, [](QWidget *opened) { Click(opened, "cmdSave"); },
     [] { return Rows(*Databases().dbSystems, "SELECT * FROM Motors ORDER BY 1"); }, "Max speed cannot be negative.",
     "Max. Drehzahl darf nicht negativ sein."},
    {"system type (display order)", [] { return Opened("frmutil"); },
     [](QWidget *opened) { return opened->findChild<QLineEdit *>(QStringLiteral("txtDisplayOrder")); },
     [](QWidget *opened) { Click(opened, "cmdSave"); },
     [] { return Rows(*Databases().dbSystems, "SELECT * FROM SystemTypes ORDER BY 1"); },
     "Display Order cannot be negative.", "Display Order darf nicht negativ sein."},
    {"setting (servo continuous torque margin)", [] { return Opened("frmSelectionCriteria"); },
     [](QWidget *opened) { return opened->findChild<QLineEdit *>(QStringLiteral("txtMarginSvTc")); },
     [](QWidget *opened) { Click(opened, "cmdSave"); }, MarginSettings, "Continuous torque margin cannot be negative.",
     "Dauermomentreserve darf nicht negativ sein."},
};

struct RoadCase {
    int road;
    bool german;
};

void PrintTo(const RoadCase &c, std::ostream *out)
{
    *out << kRoads[c.road].name << (c.german ? " in German" : " in English");
}

class WrittenFigures : public ::testing::TestWithParam<RoadCase> {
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
        Flags().DeveloperMode = false;
        Flags().LanguageOffset = 0;
        QLocale::setDefault(previousLocale_);
    }

    ui::ScriptedDialogs dialogs; // a box nobody expected is answered as closing it would, and recorded

private:
    QLocale previousLocale_;
};

TEST_P(WrittenFigures, AFigureTheRuleRefusesStopsTheSaveWhateverRoadPutItInTheBox)
{
    const WriteRoad &road = kRoads[GetParam().road];
    const std::unique_ptr<QWidget> window = road.open();
    ASSERT_TRUE(window);
    QLineEdit *box = road.box(window.get());
    ASSERT_TRUE(box);
    ASSERT_TRUE(keyfilters::IsNumberBox(box));
    const QString caption = keyfilters::BoxCaption(box);
    ASSERT_FALSE(caption.isEmpty());
    const QStringList before = road.stored();
    const std::size_t shownBefore = dialogs.Shown().size();

    // As a window's own rewriting leaves it: the text set from code, nothing typed, the box never left.
    box->setText(QStringLiteral("-5"));
    road.save(window.get());
    QApplication::processEvents();

    EXPECT_EQ(road.stored(), before) << "nothing of the refused save is stored";
    ASSERT_GT(dialogs.Shown().size(), shownBefore) << "the refusal is told";
    const ui::ShownBox &told = dialogs.Shown()[shownBefore];
    EXPECT_EQ(told.text, QString::fromUtf8(GetParam().german ? road.toldInGerman : road.told));
    EXPECT_TRUE(told.text.contains(caption)) << told.text.toStdString();
    EXPECT_EQ(dialogs.Shown().size(), shownBefore + 1)
        << "one message: " << dialogs.ShownTexts().join(" | ").toStdString();
    EXPECT_TRUE(box->window()->isVisible()) << "the window stays open";
    EXPECT_EQ(box->window()->focusWidget(), box)
        << "on the refused box, not " << box->window()->focusWidget()->objectName().toStdString() << " of "
        << box->window()->objectName().toStdString();
    EXPECT_EQ(box->selectedText(), box->text());
}

std::vector<RoadCase> Cases()
{
    std::vector<RoadCase> cases;
    for (int road = 0; road < static_cast<int>(std::size(kRoads)); ++road)
        for (bool german : {false, true})
            cases.push_back({road, german});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<RoadCase> &info)
{
    static const char *const names[] = {"PartRow",         "MechanismRow",     "NewMechanismRow", "Profile",
                                        "ProfileSegments", "CatalogRecordRow", "SystemType",      "Setting"};
    return std::string(names[info.param.road]) + (info.param.german ? "_German" : "_English");
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfRow, WrittenFigures, ::testing::ValuesIn(Cases()), CaseName);

} // namespace
