// The catalog or the projects file replaced on disk while the program runs, in each way another program
// replaces a file: removed and built anew from a dump, a new file moved over it, another file's bytes copied
// over it in place, with its times kept, and with the size and modification time the old file had. A search
// and a Select from the sizing windows afterwards: on a replaced catalog they size with the new file's rows
// and store what a program started afresh on it stores; a replaced projects file is told plainly, and
// neither file is written. Never the error report (an unscripted box fails the test).
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/lists/ColorListView.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/ReplacedFiles.h"
#include "search/UnitCache.h"
#include "search/windows/RegisterSizingWindows.h"
#include "search/windows/frmSearch.h"
#include "search/windows/frmSearchResults.h"
#include "sizing/SizingFixture.h"
#include "support/FileWays.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <cstdio>
#include <functional>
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
        if (!window.SearchSetup(mechId_))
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
    if (oldKept) {
        EXPECT_EQ(file_ways::Digest(path + QStringLiteral(".old")), oldFile) << "the old file was written";
    }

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
        EXPECT_EQ(box.title, QStringLiteral("Database file changed on disk"));
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(path))) << box.text.toStdString();
        EXPECT_FALSE(box.text.contains(QStringLiteral("damaged"))) << box.text.toStdString();
        EXPECT_EQ(file_ways::Digest(path), replacement) << "the new file was written";
        if (oldKept) {
            EXPECT_EQ(file_ways::Digest(path + QStringLiteral(".old")), oldFile) << "the old file was written";
        }
    }
}

// The results listed came from the catalog the search read. That catalog replaced afterwards, they are results of
// no file open: a gesture on them is told once, leaves the window, and stores, prints or shows nothing of them.
TEST_P(ReplacedFiles, ResultsOfACatalogReplacedSinceTheSearchAreToldAndNotUsed)
{
    const QString path = Catalog().Name();
    const auto mechanismRow = [&] {
        QStringList figures;
        auto rows = Projects().OpenRecordset(QStringLiteral("SELECT * FROM LeadScrews"), dao::RecordsetType::Snapshot);
        for (int field = 0; field < rows->FieldCount(); ++field)
            figures << rows->FieldNames().at(field) + QLatin1Char('=') + rows->Get(field).toString();
        return figures.join(QLatin1Char(' ')).toStdString();
    };
    const struct {
        const char *what;
        std::function<void(search::frmSearchResults &)> gesture;
    } gestures[] = {
        {"Select", [](search::frmSearchResults &w) { w.findChild<QPushButton *>("cmdSaveSelection")->click(); }},
        {"Show all systems", [](search::frmSearchResults &w) { w.findChild<QCheckBox *>("chkShowAll")->click(); }},
        {"a column's heading",
         [](search::frmSearchResults &w) {
             emit w.findChild<lists::ColorListView *>("lvResults")->header()->sectionClicked(1);
         }},
        {"Print", [](search::frmSearchResults &w) { w.findChild<QPushButton *>("cmdPrintSearchResults")->click(); }},
    };
    for (const auto &g : gestures) {
        SCOPED_TRACE(g.what);
        search::frmSearchResults *results = Search();
        ASSERT_NE(results, nullptr);
        auto *list = results->findChild<lists::ColorListView *>(QStringLiteral("lvResults"));
        ASSERT_EQ(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        emit list->itemClicked(list->topLevelItem(0), 0);
        const std::string stored = mechanismRow();

        QFile::remove(path + QStringLiteral(".old"));
        file_ways::Replace(path, GetParam(), kCurvesHalved);
        dialogs_.QueueAnswer(ui::Answer::OK);
        const size_t shown = dialogs_.Shown().size();
        g.gesture(*results);
        QApplication::processEvents();
        ASSERT_EQ(dialogs_.Shown().size(), shown + 1);
        const ui::ShownBox &box = dialogs_.Shown().back();
        EXPECT_EQ(box.title, QStringLiteral("Database file changed on disk"));
        EXPECT_TRUE(box.text.contains(QStringLiteral("since this search"))) << box.text.toStdString();
        EXPECT_EQ(Results(), nullptr) << "the results of the old catalog are still shown";
        EXPECT_EQ(mechanismRow(), stored);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ReplacedFiles, ::testing::ValuesIn(file_ways::kEveryWay),
                         [](const ::testing::TestParamInfo<file_ways::Way> &info) {
                             return std::string(file_ways::WayName(info.param));
                         });

// A catalog that cannot be used any more is told in the user's language as what happened to it: deleted, cut
// short or altered in place by another program, or replaced by another file; the kind of trouble in the
// program's words, never the database layer's English.
TEST_F(ReplacedFiles, ACatalogThatCannotBeUsedIsToldAsWhatHappenedInTheUsersLanguage)
{
    const QString path = Catalog().Name();
    const QString sound = path + QStringLiteral(".sound");
    ASSERT_TRUE(QFile::copy(path, sound));
    const auto movedOver = [&](const std::function<void(const QString &)> &make) {
        const QString next = path + QStringLiteral(".next");
        QFile::remove(next);
        make(next);
        ASSERT_EQ(std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()), 0);
    };
    const auto cutInPlace = [&](qint64 size) {
        QFile file(path);
        ASSERT_TRUE(file.resize(size));
    };
    const struct {
        const char *what;
        std::function<void()> change;
        int message; // the message in the string table, of the file's path and the reason
        int reason;  // the reason in the string table; 0 for none
        const char *lacking;
    } cases[] = {
        {"removed", [&] { QFile::remove(path); }, 3860, 0, ""},
        {"moved away", [&] { ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".away"))); }, 3860, 0, ""},
        {"cut short in place", [&] { cutInPlace(QFileInfo(sound).size() / 2); }, 3861, 0, ""},
        {"emptied in place", [&] { cutInPlace(0); }, 3861, 0, ""},
        {"a table dropped in place", [&] { file_ways::RunScript(path, "DROP TABLE PeakCurves"); }, 3862, 3743,
         "PeakCurves"},
        {"replaced by a damaged file",
         [&] {
             movedOver([&](const QString &next) {
                 QFile file(next);
                 ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                 file.write(QByteArray(8192, '\x5a'));
             });
         },
         3578, 3741, ""},
        {"replaced by a file without a table",
         [&] {
             movedOver([&](const QString &next) {
                 ASSERT_TRUE(QFile::copy(sound, next));
                 file_ways::RunScript(next, "DROP TABLE PeakCurves");
             });
         },
         3578, 3743, "PeakCurves"},
    };
    for (const int offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (offset ? " in German" : ""));
            c.change();
            dialogs_.QueueAnswer(ui::Answer::OK);
            const size_t shown = dialogs_.Shown().size();
            Search();
            ASSERT_EQ(dialogs_.Shown().size(), shown + 1);
            const QString told = dialogs_.Shown().back().text;
            QString expected = texts::LoadLanguageString(c.message).arg(QDir::toNativeSeparators(path));
            if (c.reason)
                expected = expected.arg(texts::LoadLanguageString(c.reason).arg(QLatin1String(c.lacking)));
            EXPECT_EQ(told.toStdString(), expected.toStdString());
            EXPECT_FALSE(expected.contains(u'%')) << expected.toStdString();
            for (const char *english : {"Could not find", "damaged", "no such table", "not a database", "empty"})
                EXPECT_FALSE(offset && told.contains(QLatin1String(english))) << told.toStdString();
            QFile::remove(path + QStringLiteral(".away"));
            movedOver([&](const QString &next) { ASSERT_TRUE(QFile::copy(sound, next)); });
            Catalog().FollowFile(); // the sound copy is the file open when the next case changes it
            CloseResults();
        }
    }
    Flags().LanguageOffset = 0;
}

// What the search learnt of the catalog's units is learnt anew from a catalog replaced with other factors.
TEST_F(ReplacedFiles, TheUnitsOfACatalogReplacedAreLearntAnew)
{
    const QString path = Catalog().Name();
    ASSERT_TRUE(search::IsOneToOne(QStringLiteral("V/kRPM"), QStringLiteral("mV/RPM")));
    file_ways::Replace(path, file_ways::Way::MovedOver,
                       "UPDATE Conversions SET xfactor = 2 WHERE UnitsFrom = 'V/kRPM    ' AND UnitsTo = 'mV/RPM    '");
    database::SharedFilesFollow();
    EXPECT_FLOAT_EQ(search::Convert(3.0f, QStringLiteral("V/kRPM"), QStringLiteral("mV/RPM")), 6.0f);
}

} // namespace
