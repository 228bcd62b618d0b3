// The gearmotor, step, linear-motor and actuator results windows over the demo catalog: a search from the
// sizing window (or the actuator run) to the list, and a selection stored with the mechanism.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/lists/ColorCode.h"
#include "common/windows/lists/ColorListView.h"
#include "common/windows/tags/TagValue.h"
#include "engineering/RowValues.h"
#include "search/CurrentMechanism.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/ActuatorResults.h"
#include "search/sizing/ActuatorSizing.h"
#include "search/sizing/KindDetails.h"
#include "search/sizing/ResultRows.h"
#include "search/sizing/ServoDetails.h"
#include "search/sizing/ServoResults.h"
#include "search/sizing/StepResults.h"
#include "search/sizing/TypeLists.h"
#include "reports/LayoutCheck.h"
#include "reports/LongestNames.h"
#include "reports/PdfLayoutCheck.h"
#include "search/windows/ResultsWindow.h"
#include "search/windows/SearchWindows.h"
#include "search/windows/frmActuatorSearch.h"
#include "search/windows/frmActuatorSearchResults.h"
#include "search/windows/frmGearmotorSearchResults.h"
#include "search/windows/frmLinearSearchResults.h"
#include "search/windows/frmSearch.h"
#include "search/windows/frmStepSearchResults.h"
#include "DemoAxisFixture.h"
#include "fixtures/PdfTools.h"
#include "fixtures/Rows.h"
#include "support/ControlNamed.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using search::Session;
using sizing_fixture::ClickRow;
using sizing_fixture::Control;
using sizing_fixture::EveryRowListed;
using sizing_fixture::RowSystem;
using sizing_fixture::SelectAll;
using sizing_fixture::ShownResults;

namespace {

// The motor of a system (by its id) given an inductance and pole pitch that put its bus voltage beyond the single
// range; nothing else the search or the details compute uses it.
const QString kUncomputableBusVoltage = QStringLiteral(
    "UPDATE Motors SET sngInductance = 3e38, strInductanceUnits = 'mH        ', sngPolePitch = 0.001 "
    "WHERE lngMotorID = "
    "(SELECT MotorID FROM Systems WHERE SystemID = ?)");

// The message boxes shown so far (modal windows aside), for a readable failure.
QStringList MessagesOf(const ui::TestDialogs &dialogs)
{
    // The dialogs object keeps the boxes of the whole test, so this list grows from step to step.
    // Comparing it with an empty list near the end of a test therefore covers the earlier steps
    // too, and a test that counts further boxes first notes how many there were.
    QStringList texts;
    for (const ui::ShownBox &box : dialogs.Shown())
        if (box.kind == ui::BoxKind::Message)
            texts << box.text;
    return texts;
}

// Fixture for a search run through the real windows. A test adds an axis, which the search then
// sizes, calls SearchFromTheWindow, and fetches the results window with ShownResults. The helpers
// below then compare what the window shows, prints or stores with the rows in the catalog and the
// mechanism tables, so the expected values come from the database and not from the list itself.
class KindSearch : public sizing_fixture::DemoAxis {
protected:
    // Runs the search of the family over every listed type of `listName` from the sizing window.
    void SearchFromTheWindow(std::int32_t family, const char *listName, bool linear = false)
    {
        // Nothing is returned: the results window is created by the search and has to be looked up
        // afterwards with ShownResults, which gives a null pointer when no such window is open.
        // Tests assert on that pointer before they use it.
        sizing_fixture::SearchEveryType(window_, caller_, family, listName, linear);
    }

    // The value of a column in the catalog row of a system.
    QVariant SystemValue(const QString &table, std::int32_t systemId, const char *column)
    {
        // A table name cannot be bound as a parameter, so it is put into the text, while the
        // system's id is bound to the question mark. The snapshot is opened anew on each call, so
        // a value written by the search or by a test's own update is seen at once.
        auto row = Databases().dbSystems->OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE SystemID = ?").arg(table), dao::RecordsetType::Snapshot, {systemId});
        // A system without a row gives an invalid variant, which reads as null, 0, false or an
        // empty text. A null result alone thus does not tell an empty column from an absent
        // system; where that matters, the test has already found the system in the list.
        return row->Eof() ? QVariant() : row->Get(QLatin1String(column));
    }

    // The rows of the list stand in ascending order of the catalog column of their systems (texts without
    // regard to case).
    bool ListedInOrderOf(const QTreeWidget &list, const char *table, const char *column)
    {
        // One catalog query is made for each row, in the order shown, and the order of the
        // resulting values is then tested. This checks the sort against stored figures and not
        // against the formatted cell texts. A list with no rows counts as sorted, so callers
        // assert first that there are some.
        std::vector<QVariant> values;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            values.push_back(SystemValue(QLatin1String(table), RowSystem(list.topLevelItem(i)), column));
        // The comparison is a strict "less than", so neighbours with equal values are accepted in
        // either order. The type of one value decides how both are compared: texts as texts,
        // anything else as numbers, where a Null counts as 0.
        return std::is_sorted(values.begin(), values.end(), [](const QVariant &a, const QVariant &b) {
            return a.typeId() == QMetaType::QString ? a.toString().compare(b.toString(), Qt::CaseInsensitive) < 0
                                                    : a.toDouble() < b.toDouble();
        });
    }

    // Stores a value in the mechanism row as a former selection would have left it.
    void SetMechanismValue(const char *column, const QVariant &value)
    {
        // The shared mechanism recordset must be in edit mode before a column is set, and the
        // change reaches the table with Update. Setting the bookmark to the row last modified
        // leaves the shared row standing on the mechanism just written, so code that reads it next
        // sees the new value.
        Mechanism().Edit();
        Mechanism().Set(QLatin1String(column), value);
        Mechanism().Update();
        Mechanism().SetBookmark(Mechanism().LastModified());
    }

    // Prints the search summary from the results window with the template in the program folder, in English
    // and in German: true when "SearchResults.pdf" was written and opened each time and its pages read cleanly
    // (QV_REPORT_PDFS=<folder> keeps them as <keepAs>-en.pdf and -de.pdf).
    bool PrintsItsSummary(QWidget &results, const char *reportTemplate, const QString &keepAs = QString(),
                          const std::function<void(const std::vector<reports::DrawnBox> &)> &alsoCheck = {})
    {
        // QFile::copy does not overwrite and returns false when the target exists. The test for an
        // existing file lets a test print more than once from the same folder; a template that
        // cannot be copied ends the method with false before anything is printed.
        for (const QString &file : {QString::fromLatin1(reportTemplate), QStringLiteral("pdfstyles.rpt")})
            if (!QFile::exists(folder_.File(file)) &&
                !QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("/reports/") + file, folder_.File(file)))
                return false;
        // Collects the outcome of both languages: once one pass has failed it stays false, yet the
        // second pass still runs, so problems in either language are reported in a single run.
        bool printed = true;
        // Offset 0 prints in English and 20000 in German, as the suffixes of the kept files show.
        // The recorders inside the loop are created anew in each pass, so their counts and boxes
        // belong to one document.
        for (const std::int32_t offset : {0, 20000}) {
            Flags().LanguageOffset = offset;
            desktop::ScopedOpenRecorder opened;
            reports::ScopedDrawnBoxes drawn;
            // The setup dialog runs inside the click on the print button, so what it should do
            // must be queued before that click. Each box gets its own name as text:
            // "txtPreparedByName" loses its first three characters and becomes "PreparedByName
            // Text". Since every line is different, a line printed in the wrong place or left out
            // can be told from the others.
            dialogs.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) {
                for (QLineEdit *box : setup->findChildren<QLineEdit *>())
                    if (box->objectName().startsWith(QLatin1String("txtPrepared")))
                        box->setText(box->objectName().mid(3) + QStringLiteral(" Text"));
                Control<QPushButton>(*setup, "cmdPrint")->click();
            });
            Control<QPushButton>(results, "cmdPrintSearchResults")->click();
            // Both languages write to the same file name, so the German document replaces the
            // English one. Checks on the file and the copy that keeps it have to come before the
            // next pass, and a caller that reads the file afterwards gets the German document.
            const QString pdf = folder_.File(QStringLiteral("SearchResults.pdf"));
            // A pass counts as printed when the file has content and exactly one request to open a
            // document was recorded. A second request would fail it as much as none.
            printed = printed && QFileInfo(pdf).size() > 0 && opened.Requests().size() == 1;
            // The layout is checked twice by different means: here on the boxes as the report drew
            // them, and below on the finished document. Problems are added as failures of the test
            // and do not change the returned value, so a caller that sees true can still be in a
            // failed test.
            for (const QString &problem : reporttest::LayoutProblems(drawn.Boxes()))
                ADD_FAILURE() << reportTemplate << " " << offset << ": " << problem.toStdString();
            for (const QString &problem : reporttest::PdfLayoutProblems(pdf))
                ADD_FAILURE() << reportTemplate << " " << offset << ": " << problem.toStdString();
            // Has to run inside the pass, while its language is set, because the expected "Yes"
            // and "No" are loaded as language strings and compared with what was printed in that
            // language.
            MarksAgreeWithTheList(results, drawn.Boxes());
            if (alsoCheck)
                alsoCheck(drawn.Boxes());
            // Every line the setup dialog was given is on the page, address and city included.
            for (const char *line : {"PreparedByName", "PreparedByCompany", "PreparedByAddress", "PreparedByAddress2",
                                     "PreparedByPhone", "PreparedForName", "PreparedForCompany", "PreparedForAddress",
                                     "PreparedForAddress2", "PreparedForPhone"}) {
                // Rebuilds the text that the queued dialog handler derived from the box name, so
                // this list and the names of the dialog's boxes must stay in step. The comparison
                // is exact: a line that was shortened or joined with another when drawn is not
                // found.
                const QString text = QLatin1String(line) + QStringLiteral(" Text");
                EXPECT_TRUE(std::any_of(drawn.Boxes().begin(), drawn.Boxes().end(),
                                        [&](const reports::DrawnBox &b) { return b.text == text; }))
                    << reportTemplate << " " << offset << ": " << line;
            }
            // Keeping the documents is optional and needs both the environment variable and a name
            // from the caller. Tests that pass no name, such as the one on the dash, leave nothing
            // behind even when the variable is set.
            const QString keep = qEnvironmentVariable("QV_REPORT_PDFS");
            if (!keep.isEmpty() && !keepAs.isEmpty()) {
                const QString target = keep + QLatin1Char('/') + keepAs +
                                       (offset ? QStringLiteral("-de.pdf") : QStringLiteral("-en.pdf"));
                // The copy fails when the target exists, so a document kept from an earlier run is
                // removed first.
                QFile::remove(target);
                QFile::copy(pdf, target);
            }
        }
        // The language is a shared flag, so it is put back to English for whatever the calling
        // test reads from the windows next.
        Flags().LanguageOffset = 0;
        return printed;
    }

    // The summary's last column says "Yes" for a system the list shows in the colour of a system that meets
    // every requirement and "No" for one that fails one (a linear system failing a filter only aside).
    void MarksAgreeWithTheList(QWidget &results, const std::vector<reports::DrawnBox> &boxes)
    {
        auto *list = Control<lists::ColorListView>(results, "lvResults");
        // The summary lists the systems the window lists, no others.
        QStringList listed, summarized;
        // Names are gathered from both sides and sorted before they are compared, because the
        // summary need not follow the order the user gave the list. Duplicates are kept, so a
        // system printed twice or dropped shows up as a difference, and joining the names puts
        // both full lists in the failure text.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            listed << list->topLevelItem(i)->text(0);
        // Boxes of the details section that start left of 1.0 are taken as the name column. If the
        // template's first column is moved past that limit, no names are found and the comparison
        // below fails.
        for (const reports::DrawnBox &b : boxes)
            if (b.section == reports::DrawnBox::Section::Details && b.x < 1.0 && !b.text.trimmed().isEmpty())
                summarized << b.text;
        listed.sort();
        summarized.sort();
        EXPECT_EQ(summarized.join(QStringLiteral(" | ")).toStdString(),
                  listed.join(QStringLiteral(" | ")).toStdString());
        // The colours are taken through the same two calls the expected row colours come from
        // elsewhere in these tests, so a change of the colour table does not need a change here.
        const QColor pass = lists::ColorFromCode(search::BandColor(search::ResultClass::Pass));
        const QColor filtersOnly = lists::ColorFromCode(search::BandColor(search::ResultClass::ExceptFilters));
        int checked = 0;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list->topLevelItem(i);
            const QColor band = list->BandColor(row);
            // Such a row is passed over before it is counted, so it neither needs a mark nor helps
            // to satisfy the count at the end.
            if (band == filtersOnly)
                continue;
            // The name box fixes the page and the height of the system's line. The first box with
            // that text is taken, so two listed systems of the same name would both be checked
            // against the first one's line.
            const auto name = std::find_if(boxes.begin(), boxes.end(), [&](const reports::DrawnBox &b) {
                return b.section == reports::DrawnBox::Section::Details && b.text == row->text(0);
            });
            if (name == boxes.end()) {
                ADD_FAILURE() << row->text(0).toStdString() << " is not in the summary";
                continue;
            }
            // The mark is the text on the same page, within 0.01 of the name's height and right of
            // 6.5. If several boxes fit, the last one drawn counts; if none does, the mark stays
            // empty and the comparison fails with the system's name.
            QString mark;
            for (const reports::DrawnBox &b : boxes)
                if (b.page == name->page && std::abs(b.y - name->y) < 0.01 && b.x > 6.5)
                    mark = b.text;
            EXPECT_EQ(mark, texts::LoadLanguageString(band == pass ? 2966 : 2967)) << row->text(0).toStdString();
            ++checked;
        }
        // Guards against a test that proves nothing: a list with no rows, or one whose rows were
        // all skipped for their colour, would otherwise pass without a single mark being compared.
        EXPECT_GT(checked, 0);
    }

    // Stores a ratio too large to show as a margin in the first listed system, as a search before such rows
    // were refused left it, and fills the list again: every row stays listed, that one without the margin.
    void ExpectEveryRowListedBesideAnUnshowableRatio(search::ResultsWindow *results, const char *table,
                                                     int marginColumn)
    {
        // The value 1e38 still fits a single, whose largest value is about 3.4e38, so the ratio
        // itself can be stored and read back. It is the margin worked out from it that cannot be
        // shown. The table name is filled in here and the question mark is left for the system's
        // id.
        ExpectEveryRowListedBesideAnEmptyCell(
            results, QStringLiteral("UPDATE %1 SET sngRatioTc = 1e38 WHERE SystemID = ?").arg(QLatin1String(table)),
            marginColumn);
    }

    // `damage` (an update of the row's system, by its id) leaves the cell in `column` empty in the row of
    // the first listed system only; every row stays listed and nothing is reported.
    void ExpectEveryRowListedBesideAnEmptyCell(search::ResultsWindow *results, const QString &damage, int column)
    {
        // The ASSERT macros leave this helper and not the test that called it. Each caller has the
        // helper as its last statement, so nothing runs on after a failed precondition.
        ASSERT_NE(results, nullptr);
        auto *list = EveryRowListed(*results);
        const int listed = list->topLevelItemCount();
        // At least two rows are needed: one that is damaged and one beside it that must keep its
        // figure.
        ASSERT_GT(listed, 1);
        const std::int32_t damaged = RowSystem(list->topLevelItem(0));
        Databases().dbSystems->Execute(damage, {damaged});
        // The search is not repeated. Filling the list reads the stored results again, which is
        // how the changed catalog row reaches the window.
        results->ResultsFill();
        ASSERT_EQ(list->topLevelItemCount(), listed);
        // Rows are matched by system id, since the changed value may have moved the damaged row
        // when the list was filled again. The comparison works both ways: the cell must be empty
        // in the damaged row and must not be empty in any other. An update that reaches a second
        // listed system, for instance through a shared motor, therefore fails the test.
        for (int i = 0; i < listed; ++i) {
            const QTreeWidgetItem *row = list->topLevelItem(i);
            EXPECT_EQ(row->text(column).isEmpty(), RowSystem(row) == damaged) << RowSystem(row);
        }
        EXPECT_EQ(MessagesOf(dialogs), QStringList());
    }

    // That axis searched over every linear family.
    void SearchLinearStage()
    {
        AddLinearStage();
        SearchFromTheWindow(0, "lstLinear", true);
    }

    // Stands for the window the user came from, so the sizing window has something to return to.
    // It is declared before the sizing window and so is destroyed after it, which keeps the
    // reference handed to the search valid for the sizing window's whole life.
    QWidget caller_;
    search::frmSearch window_;
};

// A gearmotor search, its details (which store the gearmotor's torques in the profile points), then a step search
// in the same sizing window over a system whose curve has no points: nothing of the gearmotor search reaches the
// step row. Its details and its selection are refused with the reason, without an internal error.
TEST_F(KindSearch, AStepRowWithoutCurvePointsKeepsNothingOfAnEarlierGearmotorSearch)
{
    AddLeadScrew();
    // The filter is read from the session when the search runs, so it has to be set before the
    // search starts. The gearmotor searches in these tests all switch it off in this way.
    Session().filters.GearmotorBrakeFilter = false;
    SearchFromTheWindow(search::Gearmotor, "lstGearmotors");
    auto *gearmotors = ShownResults<search::frmGearmotorSearchResults>();
    ASSERT_NE(gearmotors, nullptr);
    ClickRow(Control<lists::ColorListView>(*gearmotors, "lvResults"), 0);
    // Opening the details is enough here, because it computes the torques and stores them in the
    // shared profile points. The handler reads nothing; it is queued so that the modal window the
    // next click opens is expected.
    dialogs.QueueModal(QStringLiteral("frmGearmotorSearchDetails"), [](QWidget *) {});
    Control<QPushButton>(*gearmotors, "cmdDetails")->click();
    Control<QPushButton>(*gearmotors, "cmdExit")->click();
    // A closed results window is deleted while events are processed. Without this call the old
    // window could still exist when the next search looks for its own.
    QApplication::processEvents();

    // The lowest id gives one definite step system without writing a number from the demo data
    // into the test. Its curve points are deleted after the gearmotor search and before the step
    // search, so the step search is the first to meet the empty curve.
    auto first = Databases().dbSystems->OpenRecordset(QStringLiteral("SELECT min(SystemID) AS Id FROM StepSystems"),
                                                      dao::RecordsetType::Snapshot);
    const std::int32_t stepSystem = first->Get(QStringLiteral("Id")).toInt();
    Databases().dbSystems->Execute(QStringLiteral("DELETE FROM StepCurves WHERE SystemID = ?"), {stepSystem});
    // Whatever selection the mechanism has now, even none, must still be there at the end, which
    // is how the test shows that the refused selection stored nothing.
    const QVariant stored = MechanismValue("SelectedSystem");

    // The message appears in the middle of the search, so its answer must be waiting beforehand.
    dialogs.QueueAnswer(ui::Answer::OK); // the systems the search could not evaluate
    SearchFromTheWindow(search::Step, "lstSteppers");
    auto *steps = ShownResults<search::frmStepSearchResults>();
    ASSERT_NE(steps, nullptr);
    auto *list = EveryRowListed(*steps);
    int row = -1;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (RowSystem(list->topLevelItem(i)) == stepSystem)
            row = i;
    ASSERT_GE(row, 0);
    // This is the heart of the test: the required peak torque of the step row is Null. A figure
    // here would have come from the torques that the gearmotor details left in the profile points,
    // since this system had no curve to be evaluated with.
    EXPECT_TRUE(SystemValue(QStringLiteral("StepSystems"), stepSystem, "sngPeakTorqueRequired").isNull());
    ClickRow(list, row);
    const QString reason = QStringLiteral("a performance curve is missing: it has no points");
    // The number of boxes so far is also the index of the next one. The message from the details
    // button is then found at "before" and the one from the selection button at "before + 1", and
    // a total of exactly two more rules out a further error box.
    const std::size_t before = dialogs.Shown().size();
    dialogs.QueueAnswer(ui::Answer::OK);
    Control<QPushButton>(*steps, "cmdDetails")->click(); // no window queued, no error report expected
    dialogs.QueueAnswer(ui::Answer::OK);
    Control<QPushButton>(*steps, "cmdSaveSelection")->click();
    ASSERT_EQ(dialogs.Shown().size(), before + 2) << MessagesOf(dialogs).join(QStringLiteral("|")).toStdString();
    EXPECT_TRUE(dialogs.Shown()[before].text.endsWith(reason)) << dialogs.Shown()[before].text.toStdString();
    EXPECT_TRUE(dialogs.Shown()[before + 1].text.endsWith(reason));
    EXPECT_EQ(MechanismValue("SelectedSystem"), stored);
}

// The search summary prints the names as they are stored, letters of every script the report font has
// included, read back from the document: the project's, the mechanism's and every listed system's.
TEST_F(KindSearch, TheSummaryPrintsTheNamesAsStored)
{
    // The names are written as escapes, so the test does not depend on the encoding in which the
    // source is saved or compiled.
    const QString project = QString::fromUtf8(
        "\u0141\u00f3d\u017a \u010c\u0159 \u03bc\u03c9 \u0395\u03bb\u03bb\u03ac\u03b4\u03b1");
    const QString mechanism = QString::fromUtf8("A\u011f\u0131r \u0130stanbul \u015fube");
    const QString system = QString::fromUtf8("\u041f\u0440\u0438\u0432\u043e\u0434 \u0401\u0436 \u03a9");
    AddLeadScrew({{QStringLiteral("SavedSystemIsStepper"), true}, {QStringLiteral("DCServoMode"), true}});
    Mechanism().Edit();
    Mechanism().Set(QStringLiteral("MechName"), mechanism);
    Mechanism().Update();
    Mechanism().SetBookmark(Mechanism().LastModified());
    // The project row is shared like the mechanism row and is changed by the same steps: edit,
    // set, update, and back to the row just written. Both names must be in place before the search
    // starts, since the window takes them over at that moment.
    dao::Recordset &projects = *Databases().tblProjects;
    projects.Edit();
    projects.Set(QStringLiteral("PROJECTNAME"), project);
    projects.Update();
    projects.SetBookmark(projects.LastModified());
    // Systems of type 20 are the gearmotors, so the renamed system is one the gearmotor search
    // evaluates. Picking the lowest id makes the choice repeatable.
    Databases().dbSystems->Execute(QStringLiteral("UPDATE Systems SET SystemName = ? WHERE SystemID = "
                                                  "(SELECT MIN(SystemID) FROM Systems WHERE SystemTypeID = 20)"),
                                   {system});
    Session().filters.GearmotorBrakeFilter = false;
    SearchFromTheWindow(search::Gearmotor, "lstGearmotors");
    auto *results = ShownResults<search::frmGearmotorSearchResults>();
    ASSERT_NE(results, nullptr);
    Control<QCheckBox>(*results, "chkShowAll")->click(); // every evaluated system, the renamed one among them
    auto *list = Control<lists::ColorListView>(*results, "lvResults");
    QStringList listed;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        listed << list->topLevelItem(i)->text(0);
    // Makes sure that the renamed system is really among the rows. Otherwise the check on the
    // printed text would pass on the other names and say nothing about this one.
    ASSERT_TRUE(listed.contains(system)) << listed.join(u'|').toStdString();
    EXPECT_TRUE(PrintsItsSummary(*results, "SRCHSMRY.RPT", QStringLiteral("summary-names")));
    // The text comes from the file the last pass left behind, which is the German summary. The
    // names must not depend on the language, so one document is enough for them.
    const fixtures::PdfToolOutput text = fixtures::PdfToText(folder_.File(QStringLiteral("SearchResults.pdf")));
    ASSERT_TRUE(text.ran) << text.complaints.toStdString();
    for (const QString &name : QStringList{project, mechanism} + listed)
        EXPECT_TRUE(text.out.contains(name)) << name.toStdString() << " in\n" << text.out.toStdString();
    EXPECT_EQ(MessagesOf(dialogs), QStringList());
}

// The search summaries of the gearmotor, step and linear-motor results windows with every name as long as its box allows, in
// each script the report fonts have: the project's and mechanism's, every prepared-by and -for line and the name
// of every system listed (70 characters a servo system's, 50 a step system's). Read from the document, in English
// and German, no word leaves the printable area or prints over another.
TEST_F(KindSearch, TheSummariesKeepTheLongestNamesOnThePaperAndApart)
{
    using reporttest::NameOfLength;
    // One line of the table of windows: the axis to add, the arguments of the search, and the
    // table and length for the renamed systems. The short name is used for the trace and for the
    // kept files. The linear search is marked by its flag and passes 0 as its family.
    struct Window {
        const char *name;
        std::function<void()> axis;
        std::int32_t family;
        const char *list;
        bool linear;
        const char *systems;
        int nameLength;
    };
    // The axis carries values of a former selection as well, and both the gearmotor and the step
    // window start from it. It is a function and not a ready mechanism, because each window adds
    // its own axis when its turn comes.
    const auto leadScrew = [this] {
        AddLeadScrew({{QStringLiteral("SavedSystemIsStepper"), true},
                      {QStringLiteral("DCServoMode"), true},
                      {QStringLiteral("sngContinuousTorqueRequired"), 7.5}});
    };
    const Window windows[] = {
        {"gearmotor", leadScrew, search::Gearmotor, "lstGearmotors", false, "Systems", reporttest::kLongestSystemName},
        {"step", leadScrew, search::Step, "lstSteppers", false, "StepSystems", 50},
        {"linear", [this] { AddLinearStage(); }, 0, "lstLinear", true, "Systems", reporttest::kLongestSystemName},
    };
    Session().filters.GearmotorBrakeFilter = false;
    // The templates are copied once, before the loops. A copy inside them would fail on the second
    // round because the file would already be there.
    for (const char *file : {"SRCHSMRY.RPT", "STEPSRCHSMRY.RPT", "LINRSMRY.RPT", "pdfstyles.rpt"})
        ASSERT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("/reports/") + QLatin1String(file),
                                folder_.File(QLatin1String(file))));
    for (const Window &window : windows) {
        window.axis();
        for (const reporttest::NameScript &script : reporttest::NameScripts()) {
            // The window takes the project's and mechanism's names as the search starts.
            Mechanism().Edit();
            Mechanism().Set(QStringLiteral("MechName"),
                            NameOfLength(script, reporttest::kLongestName, QLatin1Char('2')));
            Mechanism().Update();
            Mechanism().SetBookmark(Mechanism().LastModified());
            dao::Recordset &projects = *Databases().tblProjects;
            projects.Edit();
            projects.Set(QStringLiteral("PROJECTNAME"),
                         NameOfLength(script, reporttest::kLongestName, QLatin1Char('1')));
            projects.Update();
            projects.SetBookmark(projects.LastModified());
            // Four places are left for the system's id, which keeps the names apart. With an id of
            // four digits a name of 70 characters is made of 66 letters and the id, and a step
            // system's 50 of 46 and the id. The whole table is renamed, so whichever systems the
            // search lists have long names.
            Databases().dbSystems->Execute(
                QStringLiteral("UPDATE %1 SET SystemName = ? || SystemID").arg(QLatin1String(window.systems)),
                {NameOfLength(script, window.nameLength - 4)});
            SearchFromTheWindow(window.family, window.list, window.linear);
            // The three results windows are different classes, so two branches are cast to the
            // common base to give the expression one type. The linear flag is tested first because
            // the family is just a placeholder value in that case.
            QWidget *results = window.linear ? static_cast<QWidget *>(ShownResults<search::frmLinearSearchResults>())
                               : window.family == search::Step
                                   ? static_cast<QWidget *>(ShownResults<search::frmStepSearchResults>())
                                   : ShownResults<search::frmGearmotorSearchResults>();
            ASSERT_NE(results, nullptr) << window.name;
            Control<QCheckBox>(*results, "chkShowAll")->click(); // every system evaluated
            for (const std::int32_t offset : {0, 20000}) {
                const QString keepAs = QStringLiteral("summary-longest-%1-%2-%3")
                                           .arg(QLatin1String(window.name), QLatin1String(script.script),
                                                offset ? "de" : "en");
                SCOPED_TRACE(keepAs.toStdString());
                // The search itself ran in English; the language is changed between the prints
                // while the same results window stays open, so both documents show the same
                // systems.
                Flags().LanguageOffset = offset;
                desktop::ScopedOpenRecorder opened;
                dialogs.QueueModal(QStringLiteral("frmReportSetup"), [&](QWidget *setup) {
                    reporttest::PreparedLinesFill(*setup, script);
                    Control<QPushButton>(*setup, "cmdPrint")->click();
                });
                // Queued in both languages, because the message belongs to a print and not to the
                // search. For a script whose letters can be drawn no answer is queued, since no
                // message is expected.
                if (!script.drawn)
                    dialogs.QueueAnswer(ui::Answer::OK); // the characters not printed, told once
                Control<QPushButton>(*results, "cmdPrintSearchResults")->click();
                const QString pdf = folder_.File(QStringLiteral("SearchResults.pdf"));
                ASSERT_EQ(opened.Requests().size(), 1);
                for (const QString &problem : reporttest::PdfLayoutProblems(pdf))
                    ADD_FAILURE() << problem.toStdString();
                // The kept name holds the window, the script and the language, for example
                // "summary-longest-step-" followed by the script and "-de", so one run of the test
                // leaves each document under its own name.
                const QString keep = qEnvironmentVariable("QV_REPORT_PDFS");
                if (!keep.isEmpty()) {
                    QFile::remove(keep + QLatin1Char('/') + keepAs + QStringLiteral(".pdf"));
                    QFile::copy(pdf, keep + QLatin1Char('/') + keepAs + QStringLiteral(".pdf"));
                }
            }
            // The language goes back to English and the results window is closed before the next
            // script, so that the next search starts from the sizing window and ShownResults finds
            // the new window.
            Flags().LanguageOffset = 0;
            Control<QPushButton>(*results, "cmdExit")->click();
            QApplication::processEvents();
        }
    }
}

// Follows a gearmotor search through the whole course of the window: the list and its sort, the
// printed summary, the details, the stored selection, and the way back to the sizing window. The
// steps build on each other: the row clicked for the details is also the one that is stored.
TEST_F(KindSearch, GearmotorSearchListsAndStoresTheGearmotorCriteria)
{
    // Both flags are set as a former selection would have left them and must be false after this
    // selection. Starting from false would not show whether the selection wrote them at all.
    AddLeadScrew({{QStringLiteral("SavedSystemIsStepper"), true}, {QStringLiteral("DCServoMode"), true}});
    Session().filters.GearmotorBrakeFilter = false;
    SearchFromTheWindow(search::Gearmotor, "lstGearmotors");
    auto *results = ShownResults<search::frmGearmotorSearchResults>();
    ASSERT_NE(results, nullptr);
    // The sizing window hides while its results are open and is shown again once they are closed,
    // which the end of the test checks.
    EXPECT_FALSE(window_.isVisible());
    EXPECT_TRUE(results->logComplexSearch());
    auto *list = Control<lists::ColorListView>(*results, "lvResults");
    ASSERT_GT(list->topLevelItemCount(), 0);
    const std::int32_t first = RowSystem(list->topLevelItem(0));
    EXPECT_TRUE(list->selectedItems().isEmpty()) << "nothing stored, nothing chosen for the user";
    // Ties the list to the catalog: type 20 is the gearmotor type, the same number that
    // FirstSystem is given further down.
    EXPECT_EQ(SystemValue(QStringLiteral("Systems"), first, "SystemTypeID").toInt(), 20);
    // Listed in the order of the continuous-torque ratio; a click on "Max Speed" orders by the speed ratio.
    EXPECT_TRUE(ListedInOrderOf(*list, "Systems", "sngRatioTc"));
    // The columns are found by their keys and not by their position. "MS" sorts by the speed ratio
    // and "MA" by the system's name, and each click must reorder the rows by the stored value and
    // not by the shown text.
    ASSERT_TRUE(sizing_fixture::ClickColumn(list, QStringLiteral("MS")));
    EXPECT_TRUE(ListedInOrderOf(*list, "Systems", "sngRatioN"));
    ASSERT_TRUE(sizing_fixture::ClickColumn(list, QStringLiteral("MA")));
    EXPECT_TRUE(ListedInOrderOf(*list, "Systems", "SystemName"));
    EXPECT_TRUE(PrintsItsSummary(*results, "SRCHSMRY.RPT", QStringLiteral("summary-gearmotor")));

    // Details of the selected row: recomputed with the profile, the point torques listed.
    ClickRow(list, 0);
    // A click on a row also moves the shared systems row to that system. The row here is the first
    // one in name order, since the last header click sorted by name.
    EXPECT_EQ(dao::ToLong(Databases().tblSystems->Get(QStringLiteral("SystemID"))), RowSystem(list->topLevelItem(0)));
    QString detailsName, ratioTc;
    int points = 0;
    // The details window is gone when the click returns, so its texts are copied out inside the
    // handler. A handler that was not called would leave the name empty and the count at 0, and
    // the comparisons after the click would fail.
    dialogs.QueueModal(QStringLiteral("frmGearmotorSearchDetails"), [&](QWidget *details) {
        detailsName = Control<QLabel>(*details, "lblSystemName")->text();
        ratioTc = Control<QLabel>(*details, "lblRatioTc")->text();
        points = Control<QTreeWidget>(*details, "lvDuviriDetails")->topLevelItemCount();
    });
    Control<QPushButton>(*results, "cmdDetails")->click();
    EXPECT_EQ(detailsName, list->currentItem()->text(0));
    EXPECT_FALSE(ratioTc.isEmpty());
    EXPECT_EQ(points, 5);

    Control<QPushButton>(*results, "cmdSaveSelection")->click();
    const std::int32_t chosen = RowSystem(list->currentItem());
    EXPECT_EQ(MechanismValue("SelectedSystem").toInt(), chosen);
    EXPECT_TRUE(MechanismValue("logSelectionUsesProfile").toBool());
    EXPECT_FALSE(MechanismValue("SavedSystemIsStepper").toBool());
    EXPECT_FALSE(MechanismValue("DCServoMode").toBool());
    EXPECT_FALSE(MechanismValue("BrakeFilterActive").toBool());
    // The ratio stored with the mechanism must be the chosen system's own from the catalog, which
    // shows that the selection copies that row's figures and not those of the row selected before.
    EXPECT_FLOAT_EQ(MechanismValue("sngRatioN").toFloat(),
                    SystemValue(QStringLiteral("Systems"), chosen, "sngRatioN").toFloat());
    // A power supply can be sized once a selection has been stored, so the button is looked at
    // after the selection and not before.
    EXPECT_TRUE(Control<QPushButton>(*results, "cmdSizePS")->isEnabled());
    EXPECT_FALSE(Control<QLabel>(*results, "lblSelectedSystem")->text().isEmpty());
    EXPECT_EQ(MessagesOf(dialogs), QStringList());

    Control<QPushButton>(*results, "cmdExit")->click();
    QApplication::processEvents();
    EXPECT_EQ(ShownResults<search::frmGearmotorSearchResults>(), nullptr);
    EXPECT_TRUE(window_.isVisible());
}

// A ratio the search could not compute prints as "-" in the summary, not as a figure or an empty place.
TEST_F(KindSearch, GearmotorSummaryShowsARatioNotComputedAsADash)
{
    AddLeadScrew({{QStringLiteral("SavedSystemIsStepper"), true}, {QStringLiteral("DCServoMode"), true}});
    Session().filters.GearmotorBrakeFilter = false;
    SearchFromTheWindow(search::Gearmotor, "lstGearmotors");
    auto *results = ShownResults<search::frmGearmotorSearchResults>();
    ASSERT_NE(results, nullptr);
    auto *list = EveryRowListed(*results);
    ASSERT_GT(list->topLevelItemCount(), 0);
    const std::int32_t damaged = RowSystem(list->topLevelItem(0));
    // The ratio is emptied after the search has stored it, and the list is filled again from the
    // changed row. The name is looked up again by id because the row may stand elsewhere after
    // that.
    Databases().dbSystems->Execute(QStringLiteral("UPDATE Systems SET sngRatioTp = NULL WHERE SystemID = ?"),
                                   {damaged});
    results->ResultsFill();
    QString name;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (RowSystem(list->topLevelItem(i)) == damaged)
            name = list->topLevelItem(i)->text(0);
    ASSERT_FALSE(name.isEmpty());
    // The extra check runs in both languages, after the general ones, on the boxes of that pass.
    // Its ASSERT macros leave the function passed in, so the rest of the printing goes on after a
    // failure.
    EXPECT_TRUE(PrintsItsSummary(*results, "SRCHSMRY.RPT", QString(), [&](const std::vector<reports::DrawnBox> &boxes) {
        const auto row = std::find_if(boxes.begin(), boxes.end(), [&](const reports::DrawnBox &b) {
            return b.section == reports::DrawnBox::Section::Details && b.text == name;
        });
        ASSERT_NE(row, boxes.end());
        QStringList line; // the row's texts from left to right
        // The printed row is put together from the boxes on the name's page and height and sorted
        // by their left edge, because boxes need not be drawn from left to right.
        std::vector<reports::DrawnBox> onLine;
        for (const reports::DrawnBox &b : boxes)
            if (b.page == row->page && std::abs(b.y - row->y) < 0.01 && !b.text.trimmed().isEmpty())
                onLine.push_back(b);
        std::sort(onLine.begin(), onLine.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
        for (const reports::DrawnBox &b : onLine)
            line << b.text;
        // The count is checked before a place is used. A ratio printed as nothing would leave six
        // texts and move the later ones one place to the left, so that place 2 would hold another
        // column's figure. The neighbour at place 1 must still be a real figure, which shows that
        // the dash is limited to the ratio that was emptied.
        ASSERT_EQ(line.size(), 7) << line.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(line[2], QStringLiteral("-")) << "peak torque ratio";
        EXPECT_NE(line[1], QStringLiteral("-"));
    }));
}

// A step selection writes its own columns and flags the mechanism as a step selection, but leaves
// the continuous torque of a former servo selection alone. The value 7.5 is put in beforehand and
// must still be there after the selection.
TEST_F(KindSearch, StepSearchStoresAStepSelectionBesideTheFormerServoValues)
{
    AddLeadScrew({{QStringLiteral("sngContinuousTorqueRequired"), 7.5}});
    SearchFromTheWindow(search::Step, "lstSteppers");
    auto *results = ShownResults<search::frmStepSearchResults>();
    ASSERT_NE(results, nullptr);
    auto *list = Control<lists::ColorListView>(*results, "lvResults");
    ASSERT_GT(list->topLevelItemCount(), 0);
    // The expected colour is worked out from the three results the search stored with the system,
    // for torque, speed and inertia, and compared with the band of the row. Note the order in
    // which the class takes them: torque, speed, inertia.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = list->topLevelItem(i);
        const std::int32_t id = RowSystem(row);
        const bool tc = SystemValue(QStringLiteral("StepSystems"), id, "logMarratSvTc").toBool();
        const bool n = SystemValue(QStringLiteral("StepSystems"), id, "logMarratSvN").toBool();
        const bool j = SystemValue(QStringLiteral("StepSystems"), id, "logMarratSvJ").toBool();
        EXPECT_EQ(list->BandColor(row), lists::ColorFromCode(search::BandColor(search::StepClassOf(tc, n, j))));
    }
    EXPECT_TRUE(ListedInOrderOf(*list, "StepSystems", "sngRatioTc"));
    ASSERT_TRUE(sizing_fixture::ClickColumn(list, QStringLiteral("MS")));
    EXPECT_TRUE(ListedInOrderOf(*list, "StepSystems", "sngRatioN"));

    ClickRow(list, 0);
    QString detailsName, speedRequired;
    // Reads the speed line as well as the name: a filled figure shows that the window was
    // computed, while the name shows that it is about the clicked system.
    dialogs.QueueModal(QStringLiteral("frmStepSearchDetails"), [&](QWidget *details) {
        detailsName = Control<QLabel>(*details, "lblSystemName")->text();
        speedRequired = Control<QLabel>(*details, "lblNRequired")->text();
    });
    Control<QPushButton>(*results, "cmdDetails")->click();
    EXPECT_EQ(detailsName, list->currentItem()->text(0));
    EXPECT_FALSE(speedRequired.isEmpty());

    Control<QPushButton>(*results, "cmdSaveSelection")->click();
    const std::int32_t chosen = RowSystem(list->currentItem());
    EXPECT_EQ(MechanismValue("SelectedSystem").toInt(), chosen);
    EXPECT_TRUE(MechanismValue("SavedSystemIsStepper").toBool());
    EXPECT_TRUE(MechanismValue("logSelectionUsesProfile").toBool());
    EXPECT_FLOAT_EQ(MechanismValue("sngContinuousTorqueRequired").toFloat(), 7.5f);
    EXPECT_FLOAT_EQ(MechanismValue("sngRatioTc").toFloat(),
                    SystemValue(QStringLiteral("StepSystems"), chosen, "sngRatioTc").toFloat());
    // The voltage filter in force in the session goes into the mechanism along with the system, in
    // a column of its own for step searches.
    EXPECT_EQ(MechanismValue("StepVoltageFilter").toString(), Session().filters.StepVoltagesToShow);
    EXPECT_TRUE(PrintsItsSummary(*results, "STEPSRCHSMRY.RPT", QStringLiteral("summary-step")));
    EXPECT_EQ(MessagesOf(dialogs), QStringList());
}

TEST_F(KindSearch, StepListKeepsEveryRowBesideARatioTooLargeForAMargin)
{
    AddLeadScrew();
    SearchFromTheWindow(search::Step, "lstSteppers");
    // Column 1 shows a margin in the step list. The linear list needs column 3 for the same check,
    // because its column 1 holds the bus voltage.
    ExpectEveryRowListedBesideAnUnshowableRatio(ShownResults<search::frmStepSearchResults>(), "StepSystems", 1);
}

TEST_F(KindSearch, LinearListKeepsEveryRowBesideARatioTooLargeForAMargin)
{
    SearchLinearStage();
    ExpectEveryRowListedBesideAnUnshowableRatio(ShownResults<search::frmLinearSearchResults>(), "Systems", 3);
}

// A bus voltage beyond the single range: the row stays, its voltage cell is empty, as a margin that cannot be
// computed.
TEST_F(KindSearch, LinearListKeepsEveryRowBesideABusVoltageThatCannotBeComputed)
{
    // The damage is done to the system's motor and not to the system's own row. The test therefore
    // counts on no other listed system using that motor, since its voltage cell would become empty
    // too.
    SearchLinearStage();
    ExpectEveryRowListedBesideAnEmptyCell(ShownResults<search::frmLinearSearchResults>(), kUncomputableBusVoltage, 1);
}

// A horizontal linear stage: 10 kg payload, 5 kg slide, the trapezoid to 1 m/s.
TEST_F(KindSearch, LinearSearchSortsOnTheHiddenKeysAndStoresTheSelection)
{
    // The points are pairs of time and speed: up to 1 m/s in 0.1 s, steady until 0.3 s, down to
    // rest at 0.4 s and a dwell until 1 s. That is an acceleration of 10 m/s^2, so the 15 kg of
    // payload and slide alone need about 150 N, and the travel is 0.05 + 0.2 + 0.05 = 0.3 m.
    AddAxis(QStringLiteral("Linear"),
            {{QStringLiteral("sngWp"), 10.0},
             {QStringLiteral("strWpUnits"), Unit("kg(m)")},
             {QStringLiteral("sngWs"), 5.0},
             {QStringLiteral("strWsUnits"), Unit("kg(m)")},
             {QStringLiteral("intCoilsCount"), 1},
             {QStringLiteral("logIgnoreDuviriProfile"), true}},
            {{0.0, 0.0}, {0.1, 1.0}, {0.3, 1.0}, {0.4, 0.0}, {1.0, 0.0}}, "m/s");
    SearchFromTheWindow(0, "lstLinear", true);
    auto *results = ShownResults<search::frmLinearSearchResults>();
    ASSERT_NE(results, nullptr);
    auto *list = Control<lists::ColorListView>(*results, "lvResults");
    ASSERT_GT(list->topLevelItemCount(), 1);
    // The list opens sorted by column 7, a hidden column that holds the sort key behind the
    // temperature rise. The bus voltage has its key in column 6. Tests that ask for the sort
    // column get these numbers and not those of the visible columns.
    EXPECT_EQ(results->SortColumn(), 7);
    EXPECT_EQ(results->SortOrder(), Qt::AscendingOrder);
    // Reads one column from top to bottom as texts. It is used for the sort keys and for the
    // names, so the order of the rows can be compared before and after a step.
    const auto column = [&](int c) {
        QStringList keys;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            keys << list->topLevelItem(i)->text(c);
        return keys;
    };
    // The keys are compared as plain texts, in the same way as the list orders them. They
    // therefore have to be written so that the order of the texts is the order of the values.
    QStringList sorted = column(7);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(column(7), sorted);
    ASSERT_TRUE(sizing_fixture::ClickColumn(list, QStringLiteral("TEMPRISE"))); // the column in force: the order turns
    EXPECT_EQ(results->SortOrder(), Qt::DescendingOrder);
    ASSERT_TRUE(sizing_fixture::ClickColumn(list, QStringLiteral("BUSV")));
    EXPECT_EQ(results->SortColumn(), 6);
    EXPECT_EQ(results->SortOrder(), Qt::DescendingOrder); // a new column keeps the direction
    sorted = column(6);
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    EXPECT_EQ(column(6), sorted);

    // The second row is chosen on purpose: a window that fell back to the first row after a refill
    // or a selection would be noticed. The current row is set first and the click signal is sent
    // after it, so the handler finds the row already current.
    list->setCurrentItem(list->topLevelItem(1));
    emit list->itemClicked(list->topLevelItem(1), 0);
    const std::int32_t chosen = RowSystem(list->topLevelItem(1));
    EXPECT_EQ(RowSystem(list->currentItem()), chosen);
    QString detailsName, busVoltage, firstKey, forceUnit;
    bool electricalShown = false;
    dialogs.QueueModal(QStringLiteral("frmLinearSearchDetails"), [&](QWidget *details) {
        detailsName = Control<QLabel>(*details, "lblSystemName")->text();
        busVoltage = Control<QLabel>(*details, "lblMinBusVoltage")->text();
        electricalShown = Control<QLabel>(*details, "lblCoilTemp")->isVisible();
        // Several labels share this name, one for each unit shown in the head of the profile
        // table; the last of them is the unit of the load. For a linear motor it must read as a
        // force.
        forceUnit = details->findChildren<QLabel *>(QStringLiteral("lblDisplayUnits")).last()->text();
        auto *profile = Control<QTreeWidget>(*details, "lvDuviriDetails");
        if (profile->topLevelItemCount() > 0)
            firstKey = profile->topLevelItem(0)->data(0, Qt::UserRole).toString();
    });
    Control<QPushButton>(*results, "cmdDetails")->click();
    EXPECT_EQ(detailsName, list->topLevelItem(1)->text(0));
    EXPECT_FALSE(busVoltage.isEmpty());
    EXPECT_TRUE(electricalShown);
    EXPECT_EQ(firstKey, QStringLiteral("LV0"));
    EXPECT_EQ(forceUnit, QStringLiteral("N")); // points not yet computed read as N-m

    // The names are noted in the order of the user's sort, before the selection and the two clicks
    // on Show all can disturb it.
    const QStringList names = column(0);
    Control<QPushButton>(*results, "cmdSaveSelection")->click();
    EXPECT_EQ(column(0), names) << "Select keeps the user's sort";
    EXPECT_EQ(RowSystem(list->currentItem()), chosen);
    // Show all and back keep the sort and the chosen row.
    auto *showAll = Control<QCheckBox>(*results, "chkShowAll");
    // The first click ticks the box and the second clears it. Ticking adds rows between the
    // earlier ones, so names that were not listed before are taken out and the remaining ones must
    // stand in their old order. The same comparison also serves the second click, where nothing is
    // left to take out.
    for (int click = 0; click < 2; ++click) {
        showAll->click();
        QStringList kept = column(0);
        kept.removeIf([&](const QString &name) { return !names.contains(name); });
        EXPECT_EQ(kept, names) << "Show all " << (click ? "cleared" : "ticked");
        EXPECT_EQ(results->SortColumn(), 6);
        EXPECT_EQ(results->SortOrder(), Qt::DescendingOrder);
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(RowSystem(list->currentItem()), chosen);
    }
    EXPECT_EQ(MechanismValue("SelectedSystem").toInt(), chosen);
    EXPECT_TRUE(MechanismValue("logSelectionUsesProfile").toBool());
    EXPECT_TRUE(MechanismValue("logIgnoreDuviriProfile").toBool()); // left as the former selection had it
    EXPECT_FALSE(MechanismValue("sngWattsProfile").isNull());       // regeneration figures of the system
    EXPECT_TRUE(Control<QPushButton>(*results, "cmdSizePS")->isEnabled());
    EXPECT_TRUE(PrintsItsSummary(*results, "LINRSMRY.RPT", QStringLiteral("summary-linear")));

    Control<QPushButton>(*results, "cmdExit")->click();
    EXPECT_FALSE(results->ShowAllRecords()); // read before the window, closed, is deleted
    QApplication::processEvents();
    EXPECT_EQ(ShownResults<search::frmLinearSearchResults>(), nullptr);
    EXPECT_TRUE(window_.isVisible());
}

// A payload no linear motor of the catalog can move: every row fails a ratio.
TEST_F(KindSearch, LinearListShowsEverySystemWhenNonePasses)
{
    // The same motion with 100000 kg needs about 1,000,000 N at 10 m/s^2, so no ratio can be met.
    // The window then has no passing row to show and turns Show all on by itself.
    AddAxis(QStringLiteral("Linear"),
            {{QStringLiteral("sngWp"), 100000.0},
             {QStringLiteral("strWpUnits"), Unit("kg(m)")},
             {QStringLiteral("intCoilsCount"), 1}},
            {{0.0, 0.0}, {0.1, 1.0}, {0.3, 1.0}, {0.4, 0.0}, {1.0, 0.0}}, "m/s");
    SearchFromTheWindow(0, "lstLinear", true);
    auto *results = ShownResults<search::frmLinearSearchResults>();
    ASSERT_NE(results, nullptr);
    auto *list = Control<lists::ColorListView>(*results, "lvResults");
    auto *showAll = Control<QCheckBox>(*results, "chkShowAll");
    EXPECT_TRUE(results->ShowAllRecords());
    EXPECT_TRUE(showAll->isChecked());
    ASSERT_GT(list->topLevelItemCount(), 0);
    // Each row must carry the colour of a failed requirement. A row in another colour would mean
    // that a system passed and that Show all had no need to be on.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        EXPECT_EQ(list->BandColor(list->topLevelItem(i)), lists::ColorFromCode(255));

    showAll->click(); // nothing would be left: the box ticks itself again
    EXPECT_TRUE(showAll->isChecked());
    EXPECT_TRUE(results->ShowAllRecords());
    EXPECT_GT(list->topLevelItemCount(), 0);
    // No row chosen: the row buttons stay greyed, as in the other lists.
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // The last two names are the specification buttons, which also act on a row, so they are
    // greyed with the others as long as nothing is chosen.
    for (const char *name : {"cmdNTCurve", "cmdDetails", "cmdSaveSelection", "cmdMotorSpecs", "cmdAmpSpecs"})
        EXPECT_FALSE(Control<QPushButton>(*results, name)->isEnabled()) << name;

    // A system gone from the catalog since the search: told in the words every window uses for it.
    const std::int32_t gone = RowSystem(list->topLevelItem(0));
    // The row is still in the list while its system is gone from the table. The click alone makes
    // the window look the system up, so the answer is queued before the click and no button is
    // needed to bring up the message.
    Databases().dbSystems->Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = ?"), {gone});
    dialogs.QueueAnswer(ui::Answer::OK);
    list->setCurrentItem(list->topLevelItem(0));
    emit list->itemClicked(list->topLevelItem(0), 0);
    EXPECT_EQ(MessagesOf(dialogs), QStringList{QStringLiteral("This system is no longer in the catalog.")});
    EXPECT_EQ(dialogs.Shown().back().title, QStringLiteral("System not in the catalog"));
}

// An electric cylinder moving 10 kg over 300 mm at up to 0.2 m/s.
class ActuatorSearch : public KindSearch {
protected:
    // Adds the cylinder and returns its mechanism id, which tests need once a second cylinder has
    // been added. The motion reaches 0.2 m/s in 0.1 s, which is 2 m/s^2, and covers 0.01 + 0.04 +
    // 0.01 = 0.06 m, well within the stroke of 300 mm.
    std::int32_t AddCylinder(const QVariantMap &more = {})
    {
        QVariantMap fields{{QStringLiteral("sngWp"), 10.0},
                           {QStringLiteral("strWpUnits"), Unit("kg(m)")},
                           {QStringLiteral("sngStroke"), 300.0},
                           {QStringLiteral("strStrokeUnits"), Unit("mm")}};
        // Inserting under an existing key replaces its value, so a test can override a default
        // such as the payload as well as add further columns.
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            fields.insert(it.key(), it.value());
        return AddAxis(QStringLiteral("ACTUATOR"), fields, {{0.0, 0.0}, {0.1, 0.2}, {0.3, 0.2}, {0.4, 0.0}, {1.0, 0.0}},
                       "m/s");
    }

    // The cylinder has a sizing window of its own, so these tests use this one; the inherited
    // window serves the other families in the tests that go through all kinds.
    search::frmActuatorSearch sizing_;
};

// The cylinder's counterpart of the gearmotor test, from the sizing window to the stored selection
// and back to the caller. It also checks the step before the search: that the picked drive lines
// become the condition of the query.
TEST_F(ActuatorSearch, SearchFromTheWindowListsTheCylindersAndStoresTheActuatorCriteria)
{
    // The brake filter is stored as active beforehand and must be off after the selection, so the
    // last checks show that the value was written and not just left at its default.
    AddCylinder({{QStringLiteral("BrakeFilterActive"), true}});
    sizing_.setFrmCallingForm(&caller_);
    ASSERT_TRUE(sizing_.SearchSetup(fixtures::NewestMechanism()));
    sizing_.show();
    EXPECT_TRUE(Control<QLabel>(sizing_, "lblWithDuviriProfile")->isVisible());
    QListWidget *types = Control<QListWidget>(sizing_, "lstSystems");
    ASSERT_GT(types->count(), 0);
    SelectAll(types);
    // The type ids are kept in the items' user data. They are collected to count the conditions,
    // and later to show that each listed system belongs to one of the picked drive lines.
    const std::vector<std::int32_t> selected = [&] {
        std::vector<std::int32_t> ids;
        for (int i = 0; i < types->count(); ++i)
            ids.push_back(types->item(i)->data(Qt::UserRole).toInt());
        return ids;
    }();
    // The condition names one type for each picked line, so with three lines picked the text
    // "SystemTypeID = " occurs three times.
    EXPECT_EQ(sizing_.WhereClause().count(QStringLiteral("SystemTypeID = ")), static_cast<int>(selected.size()));

    sizing_.cmdSearch_Click();
    auto *results = ShownResults<search::frmActuatorSearchResults>();
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(sizing_.isVisible());
    EXPECT_EQ(Control<QLabel>(*results, "lblWithProfile")->text(), QStringLiteral("With Duviri Profile"));
    auto *list = Control<lists::ColorListView>(*results, "lvResults");
    ASSERT_GT(list->topLevelItemCount(), 0);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        EXPECT_NE(
            std::find(selected.begin(), selected.end(),
                      SystemValue(QStringLiteral("Systems"), RowSystem(list->topLevelItem(i)), "SystemTypeID").toInt()),
            selected.end());
    EXPECT_TRUE(ListedInOrderOf(*list, "Systems", "sngRatioTc"));
    ASSERT_TRUE(sizing_fixture::ClickColumn(list, QStringLiteral("MS")));
    EXPECT_TRUE(ListedInOrderOf(*list, "Systems", "sngRatioN"));

    ClickRow(list, 0);
    QString selection, brake, life;
    dialogs.QueueModal(QStringLiteral("frmActuatorSearchDetails"), [&](QWidget *details) {
        selection = Control<QLabel>(*details, "lblSelection")->text();
        brake = Control<QLabel>(*details, "lblBrakeAppliedMessage")->text();
        life = Control<QLabel>(*details, "lblMeets1MInches")->text();
    });
    Control<QPushButton>(*results, "cmdDetails")->click();
    EXPECT_EQ(selection, QStringLiteral("per duviri profile method"));
    EXPECT_EQ(brake, QStringLiteral("Results are based on no use of brake."));
    EXPECT_FALSE(life.isEmpty());

    Control<QPushButton>(*results, "cmdSaveSelection")->click();
    EXPECT_EQ(MechanismValue("SelectedSystem").toInt(), RowSystem(list->currentItem()));
    EXPECT_TRUE(MechanismValue("logSelectionUsesProfile").toBool());
    EXPECT_FALSE(MechanismValue("SavedSystemIsStepper").toBool());
    EXPECT_FALSE(MechanismValue("BrakeFilterActive").toBool());
    EXPECT_EQ(MechanismValue("VoltagesToShow").toString(), QStringLiteral("ALL"));
    EXPECT_EQ(MessagesOf(dialogs), QStringList());

    // Closing goes back one window at a time: the results give way to the sizing window, and
    // leaving that shows the caller set at the start.
    Control<QPushButton>(*results, "cmdExit")->click();
    QApplication::processEvents();
    EXPECT_TRUE(sizing_.isVisible());
    sizing_.cmdExit_Click();
    EXPECT_TRUE(caller_.isVisible());
    EXPECT_FALSE(sizing_.isVisible());
}

// The cylinder's drive lines: with none picked Size system is disabled and its handler searches nothing.
TEST_F(ActuatorSearch, SizeSystemIsUsableOnlyWithADriveLinePicked)
{
    AddCylinder();
    ASSERT_TRUE(sizing_.SearchSetup(fixtures::NewestMechanism()));
    sizing_.show();
    auto *search = Control<QPushButton>(sizing_, "cmdSearch");
    auto *types = Control<QListWidget>(sizing_, "lstSystems");
    ASSERT_GT(types->count(), 0);
    types->item(0)->setSelected(true);
    EXPECT_TRUE(search->isEnabled());
    types->clearSelection();
    EXPECT_FALSE(search->isEnabled());
    // The handler is called directly because a disabled button would not pass a click on. It must
    // return by itself without a message and without opening results, so it does not rely on the
    // button being greyed.
    sizing_.cmdSearch_Click();
    EXPECT_EQ(MessagesOf(dialogs), QStringList());
    EXPECT_EQ(ShownResults<search::frmActuatorSearchResults>(), nullptr);
    types->item(0)->setSelected(true);
    EXPECT_TRUE(search->isEnabled());
}

// The details of the selected system left open beside the mechanism window (where the cylinder's window opens
// them) while the user sizes again: a new selection closes them, the same system selected again keeps them.
TEST_F(ActuatorSearch, DetailsLeftOpenBesideNeverShowAFormerSelection)
{
    const std::int32_t mechId = AddCylinder();
    caller_.show();
    sizing_.setFrmCallingForm(&caller_);
    ASSERT_TRUE(sizing_.SearchSetup(mechId));
    // Shows the sizing window in the caller's place, so the caller is the window that comes back
    // when the sizing window goes.
    ui::ShowInsteadOf(&sizing_, &caller_);
    SelectAll(Control<QListWidget>(sizing_, "lstSystems"));
    sizing_.cmdSearch_Click();
    auto *results = ShownResults<search::frmActuatorSearchResults>();
    ASSERT_NE(results, nullptr);
    auto *list = Control<lists::ColorListView>(*results, "lvResults");
    ASSERT_GT(list->topLevelItemCount(), 1);
    // Chooses a row, stores it and returns the id that the mechanism then holds. The result is
    // read back from the database, so the comparisons below are about the stored selection and not
    // about the row that was clicked.
    const auto select = [&](int row) {
        ClickRow(list, row);
        Control<QPushButton>(*results, "cmdSaveSelection")->click();
        return MechanismValue("SelectedSystem").toInt();
    };
    const std::int32_t first = select(0);
    ASSERT_EQ(first, RowSystem(list->topLevelItem(0)));
    search::DetailsOpen(QStringLiteral("frmActuatorSearchDetails"), mechId, first, std::nullopt, &caller_, false);
    // The guarded pointer becomes null when the window is deleted. The checks below can therefore
    // accept a details window that was closed and deleted as well as one that is merely hidden,
    // and the delete at the end does nothing if it is already gone.
    QPointer<QWidget> details;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmActuatorSearchDetails") && window->isVisible())
            details = window;
    ASSERT_TRUE(details);

    // The order matters: the same system is selected first, while the window is still open, and
    // another one after that. The other way round there would be no open window left to test the
    // first case with.
    EXPECT_EQ(select(0), first);
    EXPECT_TRUE(details && details->isVisible()) << "the same system selected again";
    EXPECT_NE(select(1), first);
    EXPECT_TRUE(!details || !details->isVisible()) << "a former selection still shown as the selected system";
    EXPECT_EQ(MessagesOf(dialogs), QStringList());
    delete details.data();
}

// The window is headed by the kind of profile the cylinder has, and by none where it has none yet.
TEST_F(ActuatorSearch, TheWindowIsHeadedByTheCylindersProfile)
{
    struct Case {
        const char *profile;
        bool dutyCycleShown, profileShown;
    };
    for (const Case &c : {Case{"segments", false, true}, Case{"duty cycle", true, false}, Case{"none", false, false}}) {
        SCOPED_TRACE(c.profile);
        // Each case gets a cylinder of its own, so a profile changed or deleted for one case does
        // not reach the next. The sizing window is the same throughout, so a heading left over
        // from the case before would be noticed.
        const std::int32_t mechId = AddCylinder();
        // The text is compared as a std::string because comparing two character pointers would
        // compare addresses and not letters.
        if (c.profile == std::string("duty cycle"))
            Databases().dbMech->Execute(
                QStringLiteral("UPDATE Profiles SET logDefinedByDutyCycle = 1 WHERE MechID = ?"), {mechId});
        else if (c.profile == std::string("none"))
            Databases().dbMech->Execute(QStringLiteral("DELETE FROM Profiles WHERE MechID = ?"), {mechId});
        ASSERT_TRUE(sizing_.SearchSetup(fixtures::NewestMechanism()));
        sizing_.show();
        EXPECT_EQ(Control<QLabel>(sizing_, "lblWithDutyCycle")->isVisible(), c.dutyCycleShown);
        EXPECT_EQ(Control<QLabel>(sizing_, "lblWithDuviriProfile")->isVisible(), c.profileShown);
        sizing_.hide();
    }
}

// The sizing window's side of the road to the profile editor; tests/road/test_window_roads.cpp and test_ways_out.cpp
// open the real editor on this road, from the main window and from the cylinder's window. The editor is the sized
// cylinder's, though another cylinder was added after it and the shared row stands on that one.
TEST_F(ActuatorSearch, WithoutAProfileTheSearchLeadsToTheProfileEditor)
{
    const std::int32_t cylinder = AddCylinder();
    Databases().dbMech->Execute(QStringLiteral("DELETE FROM Profiles WHERE MechID = ?"), {cylinder});
    // The window is set up for the cylinder before the decoy is added. From then on the window
    // itself must remember which mechanism it sizes, since the newest mechanism and the shared row
    // are the decoy's.
    ASSERT_TRUE(sizing_.SearchSetup(cylinder));
    AddCylinder(); // the decoy
    caller_.show();
    ui::ShowInsteadOf(&sizing_, &caller_);
    EXPECT_FALSE(Control<QCheckBox>(sizing_, "chkBrakeDuringDwell")->isEnabled());
    SelectAll(Control<QListWidget>(sizing_, "lstSystems"));
    QWidget *editor = nullptr;
    std::int32_t editorMechanism = 0;
    // Puts a plain widget in the editor's place for as long as this object lives, and notes which
    // mechanism the editor was asked to open for. The widget's address is kept so the test can
    // look at it and delete it itself.
    ui::ScopedRecordWindowFactory profile(QStringLiteral("frmTriangleProfile"), [&](std::int32_t mechId, QWidget *) {
        editorMechanism = mechId;
        return editor = new QWidget;
    });
    dialogs.QueueAnswer(ui::Answer::OK);

    sizing_.cmdSearch_Click();
    ASSERT_EQ(MessagesOf(dialogs).size(), 1);
    EXPECT_EQ(dialogs.Shown().back().title, QStringLiteral("Duviri Profile Required"));
    EXPECT_TRUE(
        MessagesOf(dialogs).front().endsWith(QStringLiteral("\r\nClick 'Ok' to go to the Duviri Profile window.")));
    EXPECT_FALSE(sizing_.isVisible());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editorMechanism, cylinder);
    EXPECT_TRUE(editor->isVisible());
    // No results recordset was opened: the missing profile is noticed before the search begins.
    EXPECT_EQ(Databases().rsSearchResults, nullptr);
    EXPECT_EQ(ShownResults<search::frmActuatorSearchResults>(), nullptr);
    // The editor takes the sizing window's place: its going brings back the window the sizing window stood in for.
    EXPECT_EQ(ui::StoodInFor(editor), &caller_);
    EXPECT_FALSE(caller_.isVisible());
    delete editor;
    EXPECT_TRUE(caller_.isVisible());
    EXPECT_FALSE(sizing_.isVisible());
}

// A mechanism whose results are out of date is refused while the window is being set up: the setup
// returns false, the cancel flag is raised, the caller stays in view and the search button is
// taken away. The second half shows that a refusal is not permanent for the window.
TEST_F(ActuatorSearch, AMechanismWithoutResultsSendsTheUserBack)
{
    AddCylinder();
    SetMechanismValue("logResultsCalculated", false);
    caller_.show();
    sizing_.setFrmCallingForm(&caller_);
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(sizing_.SearchSetup(fixtures::NewestMechanism()));
    EXPECT_EQ(MessagesOf(dialogs),
              QStringList{QStringLiteral("You may not use this mechanism - the results have not been updated.")});
    EXPECT_TRUE(Flags().OperationCancelled);
    EXPECT_TRUE(caller_.isVisible());
    // The window itself has not been shown, so isVisible would be false for any control in it.
    // isHidden tells whether the button was hidden explicitly, which is what the refusal does and
    // what the later successful setup must undo.
    EXPECT_TRUE(Control<QPushButton>(sizing_, "cmdSearch")->isHidden());

    SetMechanismValue("logResultsCalculated", true);
    ASSERT_TRUE(sizing_.SearchSetup(fixtures::NewestMechanism()));
    EXPECT_FALSE(Control<QPushButton>(sizing_, "cmdSearch")->isHidden());
}

TEST_F(ActuatorSearch, ListKeepsEveryRowBesideARatioTooLargeForAMargin)
{
    AddCylinder();
    sizing_fixture::SearchEveryCylinder(sizing_, caller_);
    ExpectEveryRowListedBesideAnUnshowableRatio(ShownResults<search::frmActuatorSearchResults>(), "Systems", 1);
}

// A profile without time (no points, or its last at 0 s) is no profile to size against: the search evaluates
// nothing and names the mechanism, and the duty read from it reports no failed division.
TEST_F(ActuatorSearch, AProfileWithoutTimeAsksNoDutyAndReportsNothing)
{
    // The mechanism's id is used as the id of its profile here, as in the other statements on the
    // profile points. First the points go and the profile row stays; further down the row is
    // deleted as well, so both ways of having no time are covered.
    AddCylinder();
    Databases().dbMech->Execute(QStringLiteral("DELETE FROM ProfilePoints WHERE ProfileID = ?"),
                                {fixtures::NewestMechanism()});
    sizing_.setFrmCallingForm(&caller_);
    ASSERT_TRUE(sizing_.SearchSetup(fixtures::NewestMechanism()));
    sizing_.show();
    SelectAll(Control<QListWidget>(sizing_, "lstSystems"));
    dialogs.QueueAnswer(ui::Answer::OK);
    sizing_.cmdSearch_Click();
    EXPECT_EQ(ShownResults<search::frmActuatorSearchResults>(), nullptr);
    EXPECT_TRUE(sizing_.isVisible());
    ASSERT_EQ(MessagesOf(dialogs).size(), 1);
    EXPECT_TRUE(MessagesOf(dialogs)[0].contains(QStringLiteral("has no valid duviri profile")))
        << MessagesOf(dialogs)[0].toStdString();
    // A profile whose cycle lasts 0 s would mean a division by 0. The duty is given as 0 instead,
    // and shown as "0 %". The count of messages is checked again at the end to show that neither
    // of the reads added one.
    EXPECT_EQ(search::RequiredDuty(fixtures::NewestMechanism()), 0.0f);
    EXPECT_EQ(search::ActuatorDutyOf(fixtures::NewestMechanism()).duty, QStringLiteral("0 %"));
    Databases().dbMech->Execute(QStringLiteral("DELETE FROM Profiles WHERE MechID = ?"), {fixtures::NewestMechanism()});
    EXPECT_EQ(search::RequiredDuty(fixtures::NewestMechanism()), 0.0f);
    EXPECT_EQ(MessagesOf(dialogs).size(), 1);
}

// The duty and the profile points are the given mechanism's wherever the shared rows stand: a decoy sized by a
// duty cycle of 70 % with no points and another thrust is where they stand when each is read.
TEST_F(ActuatorSearch, DutyAndProfileAreTheGivenMechanismsNotTheSharedRowsOne)
{
    // The two cylinders cover both ways of stating the duty: this one by a fixed 30 %, the next by
    // its motion profile. The profile points of this one stay in place, so its rows can be read as
    // well.
    const std::int32_t byDuty = AddCylinder();
    Databases().dbMech->Execute(
        QStringLiteral("UPDATE Profiles SET logDefinedByDutyCycle = 1, sngDutyCycle = 30 WHERE MechID = ?"), {byDuty});
    // Its points carry no load of their own: they take the cylinder's thrust.
    const std::int32_t byPoints = AddCylinder(
        {{QStringLiteral("sngFt"), 12.0}, {QStringLiteral("strFtUnits"), Unit("N")}});
    Databases().dbMech->Execute(
        QStringLiteral(
            "UPDATE ProfilePoints SET sngLoadTorqueValue = NULL, LoadTorqueRequired = 1 WHERE ProfileID = ?"),
        {byPoints});
    // The units follow the order of the profile table's columns: time, speed, distance,
    // acceleration and torque.
    const QStringList units{fixtures::UnitCode(QStringLiteral("sec")), fixtures::UnitCode(QStringLiteral("m/s")),
                            fixtures::UnitCode(QStringLiteral("mm")), fixtures::UnitCode(QStringLiteral("m/s^2")),
                            fixtures::UnitCode(QStringLiteral("N-m"))};
    struct Case {
        std::int32_t mechId;
        float required;
        bool byDutyCycle;
        QString duty;
        std::vector<QStringList> rows;
        std::vector<float> loads;
    };
    // Collects the load of each point as the mechanism's profile gives it, in newtons. For the
    // cylinder with emptied loads each of the five points must show the thrust of 12 N.
    const auto loadsOf = [](std::int32_t mechId) {
        std::vector<float> loads;
        for (const auto &e : search::MechanismProfilePoints(mechId, search::LoadUnitRule::Newtons))
            loads.push_back(e.point->LoadTorqueValue());
        return loads;
    };
    // What each reads with nothing else about, before the decoy is added.
    const auto alone = [&](std::int32_t mechId) {
        return Case{mechId,
                    search::RequiredDuty(mechId),
                    search::ActuatorDutyOf(mechId).byDutyCycle,
                    search::ActuatorDutyOf(mechId).duty,
                    search::ProfileRows(mechId, units),
                    loadsOf(mechId)};
    };
    // These readings are the reference and have to be taken before the decoy exists. The fixed
    // expectations after them make sure that the reference itself is right: 30 % for the first, no
    // 70 % for the second, and a load of 12 N at all five points.
    const std::vector<Case> cases{alone(byDuty), alone(byPoints)};
    EXPECT_EQ(cases[0].duty, QStringLiteral("30 %"));
    EXPECT_NE(cases[1].duty, QStringLiteral("70 %"));
    EXPECT_EQ(cases[1].loads, std::vector<float>(5, 12.0f));
    const std::int32_t decoy = AddCylinder(
        {{QStringLiteral("sngFt"), 777.0}, {QStringLiteral("strFtUnits"), Unit("N")}});
    Databases().dbMech->Execute(
        QStringLiteral("UPDATE Profiles SET logDefinedByDutyCycle = 1, sngDutyCycle = 70 WHERE MechID = ?"), {decoy});
    Databases().dbMech->Execute(QStringLiteral("DELETE FROM ProfilePoints WHERE ProfileID = ?"), {decoy});
    // Places the shared mechanism row and the shared profile row on the decoy. It is called again
    // before each reading, because a reading may itself move the shared rows, and the next one
    // would then no longer start from the wrong place.
    const auto standOnDecoy = [&] {
        ASSERT_TRUE(search::SeekMechanism(decoy));
        ASSERT_TRUE(search::row_read::SeekId(engineering::row_values::Shared(Databases().tblProfiles), decoy));
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mechId);
        ASSERT_EQ(c.rows.size(), 5u);
        standOnDecoy();
        EXPECT_EQ(search::RequiredDuty(c.mechId), c.required);
        standOnDecoy();
        const search::ActuatorDuty duty = search::ActuatorDutyOf(c.mechId);
        EXPECT_EQ(duty.byDutyCycle, c.byDutyCycle);
        EXPECT_EQ(duty.duty, c.duty);
        standOnDecoy();
        EXPECT_EQ(search::ProfileRows(c.mechId, units), c.rows);
        standOnDecoy();
        EXPECT_EQ(loadsOf(c.mechId), c.loads);
        standOnDecoy();
        // The units stored for the profile are also looked up by the given id: five of them, one
        // for each column.
        EXPECT_EQ(search::StoredProfileUnits(c.mechId).size(), 5);
    }
}

// A system the search could not evaluate, in the results of every kind and whatever the catalog figure it lacks
// (a curve of one point or none, a torque or force constant or drive current of 0 or none, a rotor without
// inertia): the search names it with the reason; its row, listed as failing, shows no figures, has no details
// (one plain message with the reason, no window, no internal error) and cannot be selected (the reason, nothing
// stored with the mechanism).
TEST_F(ActuatorSearch, ARowThatCouldNotBeEvaluatedHasNoDetailsAndCannotBeSelected)
{
    // What is wrong with the row: a statement on `table` (%1 the kind's curve table, %2 its systems table) with
    // the system's id bound to each ?, and the reason given for it. The table is put back afterwards.
    struct Damage {
        const char *what;
        const char *table;
        const char *sql;
        const char *reason;
    };
    // Of the system's points the one with the lowest row id is kept. The id is needed twice, once
    // for the points to delete and once for the point to keep, so this statement has two question
    // marks where the others have one.
    const Damage onePoint{
        "one-point curve", "%1",
        "DELETE FROM %1 WHERE SystemID = ? AND rowid <> (SELECT min(rowid) FROM %1 WHERE SystemID = ?)",
        "a speed-torque curve has only one point"};
    const Damage noCurve{"curve without points", "%1", "DELETE FROM %1 WHERE SystemID = ?",
                         "a performance curve is missing: it has no points"};
    const char *const kNoKt = "the motor's torque constant is 0 or missing";
    const char *const kNoForceConstant = "the motor's force constant is 0 or missing";
    // The motor is reached through the system, so the statement needs the systems table of the
    // kind. 0 and Null are tested separately because both have to lead to the same reason and not
    // to a division by zero or a conversion error.
    const Damage ktZero{"torque constant 0", "Motors",
                        "UPDATE Motors SET sngKt = 0 WHERE lngMotorID = (SELECT MotorID FROM %2 WHERE SystemID = ?)",
                        kNoKt};
    const Damage ktNull{"torque constant Null", "Motors",
                        "UPDATE Motors SET sngKt = NULL WHERE lngMotorID = (SELECT MotorID FROM %2 WHERE SystemID = ?)",
                        kNoKt};
    const Damage driveCurrent{"drive continuous current 0", "Amps",
                              "UPDATE Amps SET sngDc = 0 WHERE lngAmpID = (SELECT AmpID FROM %2 WHERE SystemID = ?)",
                              "the drive's continuous current is 0 or missing"};
    const Damage rotor{"step motor without inertia", "StepMotors",
                       "UPDATE StepMotors SET sngJm = 0 WHERE lngMotorID = (SELECT MotorID FROM %2 WHERE SystemID = ?)",
                       "the motor's inertia is 0 or missing"};
    // A linear motor keeps its force constant in the same column as a rotary motor keeps its
    // torque constant, so the statement is reused and just the reason is worded differently.
    const Damage forceConstant{"force constant 0", "Motors", ktZero.sql, kNoForceConstant};
    // Describes one kind of system: how to add its mechanism, how to search, where its rows and
    // curves are stored and which damages apply. The damages differ because each kind depends on
    // other figures; a step motor, for example, is tested for its inertia and not for a torque
    // constant.
    struct Kind {
        const char *what;
        std::function<void()> add;    // the mechanism, made current
        std::function<void()> search; // from its sizing window
        const char *systemsTable;
        const char *curveTable;
        int marginColumn; // a list column that shows a margin
        std::vector<Damage> damages;
    };
    // Returns a function that runs the search later. The arguments are captured by value, since
    // they are gone by the time the loop calls it.
    const auto fromSizingWindow = [this](std::int32_t family, const char *list, bool linear = false) {
        return [this, family, list, linear] { SearchFromTheWindow(family, list, linear); };
    };
    const auto leadScrew = [this] { AddLeadScrew(); };
    const Kind kinds[] = {
        {"servo",
         leadScrew,
         fromSizingWindow(search::Servo, "lstSystems"),
         "Systems",
         "PeakCurves",
         1,
         {onePoint, noCurve, ktZero, ktNull, driveCurrent}},
        {"gearmotor",
         leadScrew,
         fromSizingWindow(search::Gearmotor, "lstGearmotors"),
         "Systems",
         "ContinuousCurves",
         1,
         {onePoint, noCurve, ktZero, driveCurrent}},
        {"step",
         leadScrew,
         fromSizingWindow(search::Step, "lstSteppers"),
         "StepSystems",
         "StepCurves",
         1,
         {onePoint, noCurve, rotor}},
        {"linear motor",
         [this] { AddLinearStage(); },
         fromSizingWindow(0, "lstLinear", true),
         "Systems",
         "PeakCurves",
         3,
         {onePoint, noCurve, forceConstant}},
        {"electric cylinder",
         [this] { AddCylinder(); },
         [this] { sizing_fixture::SearchEveryCylinder(sizing_, caller_); },
         "Systems",
         "PeakCurves",
         1,
         {onePoint, noCurve, ktZero}},
    };
    Session().filters.GearmotorBrakeFilter = false;
    dao::Database &catalog = *Databases().dbSystems;
    for (const Kind &kind : kinds) {
        // A first search on the intact catalog finds a system that this kind really lists. Its id
        // and name are noted and the window is closed, and the same system is then damaged in each
        // of the ways in turn.
        kind.add();
        kind.search();
        auto *results = ShownResults<search::ResultsWindow>();
        ASSERT_NE(results, nullptr) << kind.what;
        lists::ColorListView *list = EveryRowListed(*results);
        ASSERT_GT(list->topLevelItemCount(), 0) << kind.what;
        const std::int32_t damaged = RowSystem(list->topLevelItem(0));
        const QString name = list->topLevelItem(0)->text(0);
        Control<QPushButton>(*results, "cmdExit")->click();
        QApplication::processEvents();
        for (const Damage &damage : kind.damages) {
            SCOPED_TRACE(std::string(kind.what) + ", " + damage.what);
            // The names are filled in with replace and not with arg, because arg fills the lowest
            // place marker it finds: in a statement that has only %2 it would put the curve table
            // where the systems table belongs. For a step system "DELETE FROM %1" becomes "DELETE
            // FROM StepCurves".
            const auto named = [&kind](const char *text) {
                return QString::fromLatin1(text)
                    .replace(QStringLiteral("%1"), QLatin1String(kind.curveTable))
                    .replace(QStringLiteral("%2"), QLatin1String(kind.systemsTable));
            };
            const QString table = named(damage.table);
            const QString sql = named(damage.sql);
            const QString reason = QString::fromUtf8(damage.reason);
            // The whole table is copied before the damage, so it can be put back without knowing
            // which rows the statement touched. This lets one system go through all its damages,
            // each starting from the intact catalog.
            catalog.Execute(QStringLiteral("CREATE TEMP TABLE KeptRows AS SELECT * FROM %1").arg(table));
            // The list of values holds the id as many times as the statement has question marks,
            // which is twice for the one-point curve and once for the others.
            catalog.Execute(sql, QVariantList(sql.count(QLatin1Char('?')), damaged));
            const QVariant stored = MechanismValue("SelectedSystem");

            dialogs.QueueAnswer(ui::Answer::OK);
            kind.search();
            ASSERT_FALSE(dialogs.Shown().empty());
            const QString told = dialogs.Shown().back().text;
            EXPECT_TRUE(told.contains(QStringLiteral("could not be evaluated"))) << told.toStdString();
            // At most ten systems are named: a drive shared by many systems may leave this one unnamed.
            if (!told.endsWith(QStringLiteral("..."))) {
                EXPECT_TRUE(told.contains(name + QStringLiteral(" (") + reason + QStringLiteral(")")))
                    << told.toStdString();
            }
            // The window of the first search has been deleted, so the pointers to the window and
            // its list are both fetched again.
            results = ShownResults<search::ResultsWindow>();
            ASSERT_NE(results, nullptr);
            list = EveryRowListed(*results);
            int row = -1;
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                if (RowSystem(list->topLevelItem(i)) == damaged)
                    row = i;
            ASSERT_GE(row, 0) << "the system is listed, as failing";
            // The row must be there but without a margin. A figure here would be left over from
            // the earlier search on the intact catalog, when the same system was evaluated.
            EXPECT_EQ(list->topLevelItem(row)->text(kind.marginColumn), QString()) << "no figures";
            ClickRow(list, row);

            // Each button must add exactly one box. The count is asserted before the text is read,
            // so that an extra error box is not mistaken for the expected message.
            const std::size_t before = dialogs.Shown().size();
            dialogs.QueueAnswer(ui::Answer::OK);
            Control<QPushButton>(*results, "cmdDetails")->click(); // no details window is queued: none may open
            ASSERT_EQ(dialogs.Shown().size(), before + 1)
                << MessagesOf(dialogs).join(QStringLiteral("|")).toStdString();
            EXPECT_EQ(dialogs.Shown().back().text,
                      QStringLiteral("This system could not be evaluated, so there are no details to show:\n") +
                          reason);
            EXPECT_EQ(dialogs.Shown().back().title, QStringLiteral("Search details"));

            dialogs.QueueAnswer(ui::Answer::OK);
            Control<QPushButton>(*results, "cmdSaveSelection")->click();
            ASSERT_EQ(dialogs.Shown().size(), before + 2);
            EXPECT_EQ(dialogs.Shown().back().text,
                      name + QStringLiteral(" could not be evaluated, so it cannot be selected for the mechanism:\n") +
                          reason);
            EXPECT_EQ(MechanismValue("SelectedSystem"), stored);
            Control<QPushButton>(*results, "cmdExit")->click();
            QApplication::processEvents();
            // The table is emptied and filled from the copy, and the copy is dropped so that the
            // next round can create it under the same name. The results window is closed first and
            // is not open while the rows are replaced.
            catalog.Execute(QStringLiteral("DELETE FROM %1").arg(table));
            catalog.Execute(QStringLiteral("INSERT INTO %1 SELECT * FROM KeptRows").arg(table));
            catalog.Execute(QStringLiteral("DROP TABLE KeptRows"));
        }
    }
}

// The buttons on a row act only on a chosen row, and on a system still in the catalog: with no row chosen they
// are greyed; a system deleted (in the catalog browser) while its results stay open is told in one plain message
// by every button, in user and developer mode, without an internal error or an empty window.
TEST_F(ActuatorSearch, EveryRowButtonTellsOnceThatTheSystemLeftTheCatalog)
{
    struct Kind {
        const char *what;
        std::function<void()> add;
        std::function<void()> search;
        const char *systemsTable;
    };
    const auto fromSizingWindow = [this](std::int32_t family, const char *list, bool linear = false) {
        return [this, family, list, linear] { SearchFromTheWindow(family, list, linear); };
    };
    const auto leadScrew = [this] { AddLeadScrew(); };
    const Kind kinds[] = {
        {"servo", leadScrew, fromSizingWindow(search::Servo, "lstSystems"), "Systems"},
        {"gearmotor", leadScrew, fromSizingWindow(search::Gearmotor, "lstGearmotors"), "Systems"},
        {"step", leadScrew, fromSizingWindow(search::Step, "lstSteppers"), "StepSystems"},
        {"linear motor", [this] { AddLinearStage(); }, fromSizingWindow(0, "lstLinear", true), "Systems"},
        {"electric cylinder", [this] { AddCylinder(); },
         [this] { sizing_fixture::SearchEveryCylinder(sizing_, caller_); }, "Systems"},
    };
    // The buttons of all kinds together. A window need not have each of them, so the loop looks
    // them up by name and passes over those that are absent or greyed.
    const char *const rowButtons[] = {"cmdSaveSelection", "cmdDetails", "cmdNTCurve",      "cmdMotorSpecs",
                                      "cmdAmpSpecs",      "cmdSizePS",  "cmdActuatorSpecs"};
    Session().filters.GearmotorBrakeFilter = false;
    // Both modes run through all five kinds. The deleted systems are not put back, so each of the
    // ten rounds takes one more out of the catalog and works on what the search then lists.
    for (const bool developer : {false, true}) {
        Flags().DeveloperMode = developer;
        for (const Kind &kind : kinds) {
            SCOPED_TRACE(std::string(kind.what) + (developer ? ", developer mode" : ", user mode"));
            kind.add();
            kind.search();
            auto *results = ShownResults<search::ResultsWindow>();
            ASSERT_NE(results, nullptr);
            auto *list = EveryRowListed(*results);
            ASSERT_GT(list->topLevelItemCount(), 0);
            // The boxes of earlier rounds are still counted, so the expected number is relative to
            // this one.
            const std::size_t messages = dialogs.Shown().size();

            ClickRow(list, 0);
            EXPECT_TRUE(Control<QPushButton>(*results, "cmdDetails")->isEnabled());
            list->clearSelection(); // the user takes the choice back: nothing to act on
            for (const char *name : {"cmdSaveSelection", "cmdDetails", "cmdNTCurve", "cmdMotorSpecs"})
                EXPECT_FALSE(Control<QPushButton>(*results, name)->isEnabled()) << name;
            ClickRow(list, 0);
            // The selection is stored while the system still exists. This is what enables the
            // power supply button, which would otherwise be greyed and go untested after the
            // deletion.
            Control<QPushButton>(*results, "cmdSaveSelection")->click(); // Power Supply then applies
            ASSERT_EQ(dialogs.Shown().size(), messages) << MessagesOf(dialogs).join(QStringLiteral("|")).toStdString();

            Databases().dbSystems->Execute(
                QStringLiteral("DELETE FROM %1 WHERE SystemID = ?").arg(QLatin1String(kind.systemsTable)),
                {RowSystem(list->topLevelItem(0))});
            QStringList pressed;
            // The loop goes on after each message, so pressing one button must leave the row
            // chosen and the other buttons usable.
            for (const char *name : rowButtons) {
                QPushButton *button = results->findChild<QPushButton *>(QLatin1String(name));
                if (!button || !button->isEnabled())
                    continue;
                pressed << QLatin1String(name);
                const std::size_t before = dialogs.Shown().size();
                dialogs.QueueAnswer(ui::Answer::OK);
                button->click(); // no window is queued: none may open
                ASSERT_EQ(dialogs.Shown().size(), before + 1)
                    << name << ": " << MessagesOf(dialogs).join(QStringLiteral("|")).toStdString();
                EXPECT_EQ(dialogs.Shown().back().text, QStringLiteral("This system is no longer in the catalog."))
                    << name;
            }
            // Makes sure that the loop did not pass by skipping: each of these buttons that the
            // window has must have been enabled and pressed.
            for (const char *name : {"cmdSaveSelection", "cmdDetails", "cmdNTCurve", "cmdMotorSpecs", "cmdSizePS"})
                if (results->findChild<QPushButton *>(QLatin1String(name))) { // a step list sizes no power supply
                    EXPECT_TRUE(pressed.contains(QLatin1String(name))) << name;
                }
            Control<QPushButton>(*results, "cmdExit")->click();
            QApplication::processEvents();
        }
    }
    Flags().DeveloperMode = false;
}

// Covers the options of the cylinder's sizing window that depend on each other. The stored filters
// are shown first; then the user's clicks must enable, disable or reset the related controls.
TEST_F(ActuatorSearch, StoredBrakeAndTheFilterControls)
{
    // The stored brake type 2 is expected to tick brake option 2, and with it the mount goes to
    // option 0 while the other two are greyed. The stored voltage is expected in the box, which is
    // enabled because its filter is active.
    AddCylinder({{QStringLiteral("FailSafeType"), 2},
                 {QStringLiteral("VoltageFilterActive"), true},
                 {QStringLiteral("VoltagesToShow"), QStringLiteral("400 V")}});
    ASSERT_TRUE(sizing_.SearchSetup(fixtures::NewestMechanism()));
    sizing_.show();
    // The option buttons form groups that share a name, and the index tells one member from
    // another.
    const auto option = [&](const char *name, int index) {
        return testsupport::ControlNamed<QRadioButton>(sizing_, name, index);
    };
    EXPECT_TRUE(option("optBrakeFilter", 2)->isChecked());
    EXPECT_TRUE(option("optMotorMountFilter", 0)->isChecked());
    EXPECT_FALSE(option("optMotorMountFilter", 1)->isEnabled());
    EXPECT_FALSE(option("optMotorMountFilter", 2)->isEnabled());
    auto *voltages = Control<QComboBox>(sizing_, "cmbSystemVoltage");
    EXPECT_EQ(voltages->currentText(), QStringLiteral("400 V"));
    EXPECT_TRUE(voltages->isEnabled());

    // The order matters. While brake option 2 is ticked the other mounts are greyed and cannot be
    // clicked, so the brake has to be changed first. After that the dependence runs the other way
    // and the chosen mount greys the brake.
    option("optBrakeFilter", 0)->click(); // the other mounts come back; "Inline" takes the ballscrew brake away
    option("optMotorMountFilter", 1)->click();
    EXPECT_EQ(sizing_.MotorMountFilter(), QStringLiteral("Inline"));
    EXPECT_FALSE(option("optBrakeFilter", 2)->isEnabled());
    EXPECT_FALSE(option("optBrakeFilter", 2)->isChecked());

    Control<QCheckBox>(sizing_, "chkVoltage")->click(); // clearing the filter puts the list back on ALL
    EXPECT_FALSE(sizing_.VoltageFilterActive());
    EXPECT_EQ(sizing_.VoltagesToShow(), QStringLiteral("ALL"));
    EXPECT_EQ(voltages->currentText(), QStringLiteral("ALL"));
    EXPECT_FALSE(voltages->isEnabled());

    // The flag takes effect when the window is shown, so the window is hidden and shown again
    // after the change.
    Flags().ShowObsolete = true;
    sizing_.hide();
    sizing_.show();
    auto *obsolete = Control<QCheckBox>(sizing_, "chkIncludeObsolete");
    ASSERT_TRUE(obsolete->isVisible());
    // Including obsolete systems rules out the preferred ones alone, so the choice moves to option
    // 1 and option 0 is greyed. The second click gives option 0 back but does not return the
    // choice to it.
    obsolete->click();
    EXPECT_TRUE(option("optPreferredFilter", 1)->isChecked());
    EXPECT_FALSE(option("optPreferredFilter", 0)->isEnabled());
    obsolete->click();
    EXPECT_TRUE(option("optPreferredFilter", 0)->isEnabled());
    EXPECT_TRUE(option("optPreferredFilter", 1)->isChecked());
    EXPECT_FALSE(sizing_.PreferredOnly());
}

} // namespace

namespace {

// The details windows opened as the results windows open them, on systems of the demo catalog changed to show
// one case each.
class KindDetails : public sizing_fixture::DemoAxis {
protected:
    // Creates the window by its registered name and hands it over to the caller, who owns it. The
    // three properties must be set before it is shown, because showing it makes it read them and
    // compute its figures. Without an id the newest mechanism is used, looked up at the time of
    // the call.
    std::unique_ptr<QWidget> Open(const char *window, std::int32_t systemId, bool usesProfile = true,
                                  std::int32_t mechId = fixtures::NewestMechanism())
    {
        std::unique_ptr<QWidget> details(ui::OpenWindow(QLatin1String(window)));
        details->setProperty("UsesProfile", usesProfile);
        details->setProperty("MechID", mechId);
        details->setProperty("SelectedSystem", systemId);
        details->show();
        return details;
    }

    // Gives the lowest id of the type, so a test works on the same system each time. A type
    // without systems gives -1, which the tests rule out with an ASSERT before they change
    // anything.
    std::int32_t FirstSystem(const char *table, std::int32_t typeId)
    {
        auto row = Databases().dbSystems->OpenRecordset(
            QStringLiteral("SELECT SystemID FROM %1 WHERE SystemTypeID = ? ORDER BY SystemID")
                .arg(QLatin1String(table)),
            dao::RecordsetType::Snapshot, {typeId});
        return row->Eof() ? -1 : row->Get(QStringLiteral("SystemID")).toInt();
    }

    void Catalog(const QString &sql, const QVariantList &values) { Databases().dbSystems->Execute(sql, values); }

    static QString Text(const QWidget &w, const char *name) { return Control<QLabel>(w, name)->text(); }
    // A label counts as visible when its window is shown too, so this has to be asked while the
    // details window is open.
    static bool Shown(const QWidget &w, const char *name) { return Control<QLabel>(w, name)->isVisible(); }
    static int Points(const QWidget &w) { return Control<QTreeWidget>(w, "lvDuviriDetails")->topLevelItemCount(); }
};

TEST_F(KindDetails, GearmotorWithoutAccelerationLimitAndSelectionWithoutProfile)
{
    // The stored selection says that no profile was used, while the window is opened with the
    // profile by default. The two disagree on purpose, to show which of them decides.
    AddLeadScrew({{QStringLiteral("logSelectionUsesProfile"), false}});
    const std::int32_t system = FirstSystem("Systems", 20);
    ASSERT_GE(system, 0);
    // Without the limit the lines for acceleration torque are hidden, but the label of its ratio
    // stays in place and is empty. That is why visibility and text are checked separately below.
    Catalog(QStringLiteral("UPDATE Motors SET logTaLimit = 0 WHERE lngMotorID = "
                           "(SELECT MotorID FROM Systems WHERE SystemID = ?)"),
            {system});
    auto details = Open("frmGearmotorSearchDetails", system);
    for (const char *name : {"lblAccelTorqueCaption", "lblTaAvail", "lblTaRequired", "lblTaAvailUnits"})
        EXPECT_FALSE(Shown(*details, name)) << name;
    EXPECT_TRUE(Shown(*details, "lblRatioTa"));
    EXPECT_TRUE(Text(*details, "lblRatioTa").isEmpty());
    EXPECT_FALSE(Text(*details, "lblRatioTc").isEmpty());
    // The stored selection did not use the profile: no profile table, although this opening did.
    EXPECT_FALSE(Control<QLabel>(*details, "Label3")->isVisible());
    EXPECT_EQ(Points(*details), 0);
    EXPECT_EQ(MessagesOf(dialogs), QStringList());
}

// The window is opened while the shared mechanism row stands on a lead screw (a decoy): its columns are the rotary
// axis's all the same.
TEST_F(KindDetails, GearmotorOnARotaryAxisAndEmptyMotorFigures)
{
    // The speeds of this axis are in RPM, so the profile table has to use rotary units for speed
    // and acceleration. The lead screw added later would lead to linear units if the window went
    // by the shared row.
    const std::int32_t rotary = AddAxis(QStringLiteral("Rotary"),
                                        {{QStringLiteral("sngTqFrictWO"), 0.5},
                                         {QStringLiteral("sngJLTr"), 0.0008},
                                         {QStringLiteral("sngJTr"), 0.0008},
                                         {QStringLiteral("sngJTrUnits"), Unit("kg-m^2")}},
                                        {{0.0, 0.0}, {0.1, 300.0}, {0.3, 300.0}, {0.4, 0.0}, {1.0, 0.0}}, "RPM");
    const std::int32_t system = FirstSystem("Systems", 20);
    ASSERT_GE(system, 0);
    Catalog(QStringLiteral("UPDATE Motors SET sngRatedPower = NULL, sngJMo = 0 WHERE lngMotorID = "
                           "(SELECT MotorID FROM Systems WHERE SystemID = ?)"),
            {system});
    const std::int32_t decoy = AddLeadScrew();
    ASSERT_TRUE(search::SeekMechanism(decoy));
    auto details = Open("frmGearmotorSearchDetails", system, true, rotary);
    const QList<QLabel *> units = details->findChildren<QLabel *>(QStringLiteral("lblDisplayUnits"));
    // The five labels stand in the order of the columns, so index 1 is the speed, index 3 the
    // acceleration and index 4 the torque.
    ASSERT_EQ(units.size(), 5);
    EXPECT_EQ(tags::TagValue(units[1], QStringLiteral("UnitType")), QStringLiteral("Rotary Speed"));
    EXPECT_EQ(tags::TagValue(units[3], QStringLiteral("UnitType")), QStringLiteral("Rotary Acceleration"));
    EXPECT_EQ(units[4]->text(), QStringLiteral("N-m"));
    EXPECT_EQ(Points(*details), 5);
    EXPECT_EQ(Text(*details, "lblPowerAvail"), QStringLiteral("0.000")); // no rated power
    EXPECT_EQ(Text(*details, "lblJtr"), QStringLiteral("0.000"));        // no output inertia: no load inertia
    EXPECT_EQ(MessagesOf(dialogs), QStringList());
}

// A rated power so small that its margin is beyond the single range shows an empty margin, as the list does,
// and reports nothing.
TEST_F(KindDetails, GearmotorMarginThatCannotBeComputedShowsEmpty)
{
    AddLeadScrew();
    const std::int32_t system = FirstSystem("Systems", 20);
    ASSERT_GE(system, 0);
    // A figure above about 3.4 divided by 1e-38 goes beyond the largest single, about 3.4e38. The
    // margin label must then be empty, while the torque margin, which does not use the rated
    // power, must still be filled.
    Catalog(QStringLiteral("UPDATE Motors SET sngRatedPower = 1e-38 WHERE lngMotorID = "
                           "(SELECT MotorID FROM Systems WHERE SystemID = ?)"),
            {system});
    auto details = Open("frmGearmotorSearchDetails", system);
    EXPECT_FALSE(Text(*details, "lblSystemName").isEmpty());
    EXPECT_TRUE(Text(*details, "lblRatioPower").isEmpty()) << Text(*details, "lblRatioPower").toStdString();
    EXPECT_FALSE(Text(*details, "lblRatioTc").isEmpty());
    EXPECT_EQ(MessagesOf(dialogs), QStringList());
}

TEST_F(KindDetails, LinearBusVoltageThatCannotBeComputedShowsEmpty)
{
    AddAxis(QStringLiteral("Linear"),
            {{QStringLiteral("sngWp"), 10.0},
             {QStringLiteral("strWpUnits"), Unit("kg(m)")},
             {QStringLiteral("intCoilsCount"), 1}},
            {{0.0, 0.0}, {0.1, 1.0}, {0.3, 1.0}, {0.4, 0.0}, {1.0, 0.0}}, "m/s");
    const std::int32_t system = FirstSystem("Systems", 40);
    ASSERT_GE(system, 0);
    // The voltage cannot be computed, but the force margin does not depend on it. Both are
    // checked, so an empty window would not pass.
    Catalog(kUncomputableBusVoltage, {system});
    auto details = Open("frmLinearSearchDetails", system);
    EXPECT_TRUE(Text(*details, "lblMinBusVoltage").isEmpty()) << Text(*details, "lblMinBusVoltage").toStdString();
    EXPECT_FALSE(Text(*details, "lblMarginFc").isEmpty());
    EXPECT_EQ(MessagesOf(dialogs), QStringList());
}

// A step system whose curve has no points is not evaluated, whoever opens its details: the reason in one
// message, no internal error, no window of figures.
TEST_F(KindDetails, StepSystemWithoutCurveIsNotEvaluated)
{
    AddLeadScrew();
    const std::int32_t system = FirstSystem("StepSystems", 1);
    ASSERT_GE(system, 0);
    // The points are moved to the id -1 and not deleted. For the system the effect is the same:
    // its curve has no points.
    Catalog(QStringLiteral("UPDATE StepCurves SET SystemID = -1 WHERE SystemID = ?"), {system});
    // The window evaluates the system while it is being shown, so the message appears inside Open
    // and its answer has to be queued before that.
    dialogs.QueueAnswer(ui::Answer::OK);
    auto details = Open("frmStepSearchDetails", system);
    // The outcome is left as a property on the window, where the code that opened it can read it
    // after the message has been answered.
    EXPECT_FALSE(details->property("Evaluated").toBool());
    EXPECT_EQ(MessagesOf(dialogs),
              QStringList{QStringLiteral("This system could not be evaluated, so there are no details to show:\n"
                                         "a performance curve is missing: it has no points")});
}

TEST_F(KindDetails, LinearCustomMotorHidesTheElectricalFigures)
{
    AddAxis(QStringLiteral("Linear"),
            {{QStringLiteral("sngWp"), 10.0},
             {QStringLiteral("strWpUnits"), Unit("kg(m)")},
             {QStringLiteral("intCoilsCount"), 1}},
            {{0.0, 0.0}, {0.1, 1.0}, {0.3, 1.0}, {0.4, 0.0}, {1.0, 0.0}}, "m/s");
    const std::int32_t system = FirstSystem("Systems", 40);
    ASSERT_GE(system, 0);
    const QString rename = QStringLiteral("UPDATE Motors SET strMName = ? WHERE lngMotorID = "
                                          "(SELECT MotorID FROM Systems WHERE SystemID = ?)");
    // The two names differ in the case of their first letter alone. With the capital the motor
    // counts as custom and its electrical figures are hidden; with the small letter it is treated
    // as an ordinary motor. The test thereby holds the comparison to being case-sensitive.
    const struct {
        const char *name;
        bool electrical;
    } cases[] = {{"Custom LC-1", false}, {"custom LC-1", true}};
    for (const auto &c : cases) {
        Catalog(rename, {QLatin1String(c.name), system});
        auto details = Open("frmLinearSearchDetails", system);
        EXPECT_EQ(Shown(*details, "lblCoilTemp"), c.electrical) << c.name;
        EXPECT_EQ(details->property("CustomMode").toBool(), !c.electrical) << c.name;
        // The profile table is filled for both motors, since custom mode affects the electrical
        // figures and not the motion.
        EXPECT_EQ(Points(*details), 5);
    }
}

TEST_F(KindDetails, ActuatorByDutyCycleAndAnUnknownSystem)
{
    // The cylinder has a motion profile and a thrust of 120 N at 100 mm/s. Once the profile is
    // marked as defined by duty cycle, the window must take the latter: the profile table stays
    // empty although the points are stored.
    AddAxis(QStringLiteral("ACTUATOR"),
            {{QStringLiteral("sngWp"), 10.0},
             {QStringLiteral("strWpUnits"), Unit("kg(m)")},
             {QStringLiteral("sngStroke"), 300.0},
             {QStringLiteral("strStrokeUnits"), Unit("mm")},
             {QStringLiteral("sngFt"), 120.0},
             {QStringLiteral("strFtUnits"), Unit("N")},
             {QStringLiteral("sngNft"), 100.0},
             {QStringLiteral("strNftUnits"), Unit("mm/s")}},
            {{0.0, 0.0}, {0.1, 0.2}, {0.3, 0.2}, {0.4, 0.0}, {1.0, 0.0}}, "m/s");
    Databases().dbMech->Execute(
        QStringLiteral("UPDATE Profiles SET logDefinedByDutyCycle = True, sngDutyCycle = 37.6 WHERE MechID = ?"),
        {fixtures::NewestMechanism()});
    const std::int32_t system = FirstSystem("Systems", 50);
    ASSERT_GE(system, 0);
    auto details = Open("frmActuatorSearchDetails", system);
    EXPECT_EQ(Text(*details, "lblSelection"), QStringLiteral("per % duty method"));
    // The duty is shown as a whole number: 37.6 is rounded to 38, where cutting off the decimals
    // would give 37.
    EXPECT_EQ(Text(*details, "lblPctDuty"), QStringLiteral("38 %"));
    EXPECT_EQ(Points(*details), 0);
    EXPECT_FALSE(Text(*details, "lblFcReqd").isEmpty());
    EXPECT_EQ(MessagesOf(dialogs), QStringList());

    dialogs.QueueAnswer(ui::Answer::OK);
    // An id that the catalog does not have. The first window is still open, so its empty message
    // list above has to be checked before this second window adds its message.
    auto unknown = Open("frmActuatorSearchDetails", 987654);
    ASSERT_EQ(MessagesOf(dialogs), QStringList{QStringLiteral("Selected system not found.")});
    EXPECT_EQ(dialogs.Shown().back().title, QStringLiteral("Database error"));
    EXPECT_TRUE(Text(*unknown, "lblSystemName").isEmpty());
}

} // namespace
