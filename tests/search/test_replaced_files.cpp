// The catalog or the projects file replaced on disk while the program runs, in each way another program
// replaces a file: removed and built anew from a dump, a new file moved over it, another file's bytes copied
// over it in place, with its times kept, and with the size and modification time the old file had. A search
// and a Select from the sizing windows afterwards: on a replaced catalog they size with the new file's rows
// and store what a program started afresh on it stores; a replaced projects file is told plainly, and
// neither file is written. Never the error report (an unscripted box fails the test).
#include "platform/dao/Recordset.h"
#include "common/windows/lists/ColorListView.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "search/windows/RegisterSizingWindows.h"
#include "search/windows/frmSearch.h"
#include "search/windows/frmSearchResults.h"
#include "sizing/SizingFixture.h"
#include "support/FileWays.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <string>
#include <vector>

namespace {

class ReplacedFiles : public sizing_fixture::SizingCatalog, public ::testing::WithParamInterface<file_ways::Way> {
protected:
    ReplacedFiles()
    {
        search::RegisterSizingWindows();
        AddSystemType(1, QStringLiteral("VX servo"));
        AddStepSystemType(50, QStringLiteral("Step 23"));
        // The stored load, sized when the profile is ignored: 1 N-m at 2000 rpm.
        mechId_ = AddRotaryMechanism({{QStringLiteral("logResultsCalculated"), true},
                                      {QStringLiteral("sngTqT"), 1.0},
                                      {QStringLiteral("sngNmm"), 2000.0}});
        AddServoMotor(1);
        AddAmp(1);
        AddServoSystem(1, 1, 1);
        database::Steps().Tell = texts::ShowNotice; // as the program tells what opening the files finds
    }
    ~ReplacedFiles() override
    {
        CloseResults();
        database::Steps().Tell = {};
    }

    static void CloseResults()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<search::frmSearchResults *>(w))
                delete w;
        QApplication::processEvents(); // a gesture's events end: the next one is told again
    }

    static search::frmSearchResults *Results()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *results = qobject_cast<search::frmSearchResults *>(w); results && results->isVisible())
                return results;
        return nullptr;
    }

    // "Size system" over every listed type, as the user starts it; the results window it opens.
    search::frmSearchResults *Search()
    {
        CloseResults();
        search::frmSearch window;
        if (!window.SearchSetup())
            return nullptr;
        window.show();
        auto *types = window.findChild<QListWidget *>(QStringLiteral("lstSystems"));
        for (int i = 0; i < types->count(); ++i)
            types->item(i)->setSelected(true);
        window.cmdSearch_Click();
        QApplication::processEvents();
        return Results();
    }

    // The listed system clicked, then Select.
    static void Select(search::frmSearchResults &results)
    {
        auto *list = results.findChild<lists::ColorListView *>(QStringLiteral("lvResults"));
        ASSERT_EQ(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        emit list->itemClicked(list->topLevelItem(0), 0);
        results.findChild<QPushButton *>(QStringLiteral("cmdSaveSelection"))->click();
        QApplication::processEvents();
    }

    // What a search and a Select leave: the system's results in the catalog and the mechanism's row, as text.
    std::string Figures()
    {
        QStringList figures;
        const auto add = [&](dao::Recordset &rows) {
            const QStringList names = rows.FieldNames();
            for (; !rows.Eof(); rows.MoveNext())
                for (int field = 0; field < rows.FieldCount(); ++field)
                    figures << names.at(field) + QLatin1Char('=') + rows.Get(field).toString();
        };
        add(*Catalog().OpenRecordset(QStringLiteral("SELECT * FROM Systems"), dao::RecordsetType::Snapshot));
        add(*Projects().OpenRecordset(QStringLiteral("SELECT * FROM LeadScrews"), dao::RecordsetType::Snapshot));
        return figures.join(QLatin1Char(' ')).toStdString();
    }

    void SearchAndSelect()
    {
        search::frmSearchResults *results = Search();
        ASSERT_NE(results, nullptr);
        Select(*results);
    }

    std::int32_t mechId_ = 0;
    ui::TestDialogs dialogs_;
};

// The catalog's curves halved in the new file: the same pages, other figures.
constexpr const char *kCurvesHalved =
    "UPDATE PeakCurves SET sngTorque = sngTorque / 2; UPDATE ContinuousCurves SET sngTorque = sngTorque / 2";

TEST_P(ReplacedFiles, ACatalogReplacedIsSizedWithTheNewFileAndSelectedFromIt)
{
    const QString path = Catalog().Name();
    SearchAndSelect();
    const std::string before = Figures();

    file_ways::Replace(path, GetParam(), kCurvesHalved);
    const bool oldKept = QFileInfo::exists(path + QStringLiteral(".old"));
    const QByteArray oldFile = oldKept ? file_ways::Digest(path + QStringLiteral(".old")) : QByteArray();
    SearchAndSelect();
    const std::string after = Figures();
    EXPECT_NE(after, before) << "the search did not read the new file";
    if (oldKept)
        EXPECT_EQ(file_ways::Digest(path + QStringLiteral(".old")), oldFile) << "the old file was written";

    // The same figures from a program started afresh on the new file.
    database::DatabasesClose();
    database::DatabasesOpen();
    MakeCurrent(mechId_);
    SearchAndSelect();
    EXPECT_EQ(Figures(), after);
}

TEST_P(ReplacedFiles, AProjectsFileReplacedIsToldAndNeitherFileWritten)
{
    const QString path = Projects().Name();
    search::frmSearchResults *results = Search();
    ASSERT_NE(results, nullptr);

    file_ways::Replace(path, GetParam(), "UPDATE LeadScrews SET MechName = 'Another program''s axis', sngJLTr = 0.5");
    const bool oldKept = QFileInfo::exists(path + QStringLiteral(".old"));
    const QByteArray oldFile = oldKept ? file_ways::Digest(path + QStringLiteral(".old")) : QByteArray();
    const QByteArray replacement = file_ways::Digest(path);

    // Select from the results shown before, then a search: each told plainly, once.
    for (const char *gesture : {"Select", "Size system"}) {
        SCOPED_TRACE(gesture);
        dialogs_.QueueAnswer(ui::Answer::OK);
        const size_t shown = dialogs_.Shown().size();
        if (QByteArray(gesture) == "Select")
            Select(*results);
        else
            Search();
        ASSERT_EQ(dialogs_.Shown().size(), shown + 1);
        const ui::ShownBox &box = dialogs_.Shown().back();
        EXPECT_EQ(box.title, QStringLiteral("Database file replaced"));
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(path))) << box.text.toStdString();
        EXPECT_FALSE(box.text.contains(QStringLiteral("damaged"))) << box.text.toStdString();
        EXPECT_EQ(file_ways::Digest(path), replacement) << "the new file was written";
        if (oldKept)
            EXPECT_EQ(file_ways::Digest(path + QStringLiteral(".old")), oldFile) << "the old file was written";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ReplacedFiles, ::testing::ValuesIn(file_ways::kEveryWay),
                         [](const ::testing::TestParamInfo<file_ways::Way> &info) {
                             return std::string(file_ways::WayName(info.param));
                         });

} // namespace
