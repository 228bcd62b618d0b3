// The project exchange file: a round trip gives the same file but for the identifiers; keys are
// numbered anew and links rewritten; bad files say which line is wrong and import nothing.
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Types.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/QtDialogs.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "database/RecordHelpers.h"
#include "profile/ProfileEditor.h"
#include "profile/ProfileStorage.h"
#include "profile/SystemRecalculation.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/recalc/MechanismRecalculate.h"
#include "shell/exchange/ExchangeJudging.h"
#include "shell/exchange/ExchangeReader.h"
#include "shell/exchange/ExchangeValues.h"
#include "shell/exchange/ExchangeWriter.h"
#include "shell/projects/ProjectStore.h"
#include "MechanismRows.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"
#include "support/OnScreen.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

using namespace shelltest;

namespace {

// The file with the values of identifier columns blanked out.
QString WithoutIdentifiers(const QByteArray &file)
{
    QStringList keys = {"ProjectID", "MechID", "ProfileID", "lngMechID", "lngCylinderID", "lngReducerID"};
    for (const database::PartLink &link : database::PartLinks())
        keys << link.idColumn;
    QString text = QString::fromUtf8(file);
    text.replace(
        QRegularExpression(QStringLiteral("^(%1)=.*$").arg(keys.join(u'|')), QRegularExpression::MultilineOption),
        QStringLiteral("\\1=#"));
    return text;
}

int AllRows()
{
    int rows = 0;
    for (const char *table : {"Projects", "LeadScrews", "Profiles", "ProfilePoints"})
        rows += Databases().dbMech->OpenRecordset(QString::fromLatin1(table))->RecordCount();
    for (const database::PartLink &link : database::PartLinks())
        rows += Databases().dbMech->OpenRecordset(link.table)->RecordCount();
    return rows;
}

// A mechanism with every column filled (FullMechanismAdd), stored as an electric cylinder: the import
// computes no load for that kind, so the made-up values come back exactly as the file holds them.
std::int32_t FilledMechanismAdd(std::int32_t projectId, const QString &name, int seed, int points = 3)
{
    return FullMechanismAdd(projectId, name, seed, points, QStringLiteral("ACTUATOR"));
}

std::int32_t LastProject() { return shell::AllProjectIds().back(); }

class Exchange : public ::testing::Test {
protected:
    fixtures::ProgramFolder folder;
};

TEST_F(Exchange, RoundTripGivesTheSameFileButForIdentifiers)
{
    const std::int32_t project = fixtures::AddProject("Line 4",
                                                      {{"Notes1", "first\r\nsecond \\ third"}, {"sngDutyCycle", 12.5}});
    FilledMechanismAdd(project, "Every table", 1, 4);
    // The import computes a rotary table's load afresh: one calculated before the export comes back the same.
    ASSERT_TRUE(mechanisms::MechanismRecalculate(fixtures::AddMechanism(project, "Bare", "Rotary"), texts::ShowNotice));

    shell::ExportCount count;
    const QByteArray first = shell::ExchangeText({project}, &count);
    EXPECT_EQ(count.projects, 1);
    EXPECT_EQ(count.mechanisms, 2);
    for (const database::PartLink &link : database::PartLinks())
        EXPECT_TRUE(first.contains("[~" + link.table.toUtf8() + "]\r\n")) << link.table.toStdString();
    EXPECT_TRUE(first.contains("[~Leadscrews]\r\n"));
    EXPECT_TRUE(first.contains("Notes1=first\\r\\nsecond \\\\ third\r\n"));

    const shell::ImportSummary summary = shell::ExchangeImport(first, 0);
    EXPECT_EQ(summary.projects, 1);
    EXPECT_EQ(summary.mechanisms, 2);
    EXPECT_TRUE(summary.skipped.isEmpty()) << summary.Text().toStdString();
    const std::int32_t imported = LastProject();
    ASSERT_NE(imported, project);
    EXPECT_EQ(summary.firstProjectId, imported);
    const QByteArray second = shell::ExchangeText({imported});
    EXPECT_NE(first, second);
    EXPECT_EQ(WithoutIdentifiers(first), WithoutIdentifiers(second));
}

TEST_F(Exchange, ImportNumbersEveryRowAnewAndLinksItToItsMechanism)
{
    const std::int32_t project = fixtures::AddProject("P");
    const std::int32_t original = FilledMechanismAdd(project, "Axis", 1, 2);
    const QByteArray file = shell::ExchangeText({project});
    shell::ExchangeImport(file, 0);
    shell::ExchangeImport(file, 0); // twice: two independent copies

    const std::vector<std::int32_t> projects = shell::AllProjectIds();
    ASSERT_EQ(projects.size(), 3u);
    const QVariantMap before = RowOf("LeadScrews", "MechID", original);
    std::set<int> seenParts;
    for (std::size_t i = 1; i < projects.size(); ++i) {
        const QVariantMap mech = RowOf("LeadScrews", "ProjectID", projects[i]);
        const int mechId = mech["MechID"].toInt();
        EXPECT_NE(mechId, original);
        for (const database::PartLink &link : database::PartLinks()) {
            const QVariantMap part = RowOf(link.table, link.keyColumn, mech[link.idColumn]);
            ASSERT_FALSE(part.isEmpty()) << link.table.toStdString();
            if (part.contains("lngMechID")) {
                EXPECT_EQ(part["lngMechID"].toInt(), mechId) << link.table.toStdString();
            }
            EXPECT_NE(mech[link.idColumn], before[link.idColumn]) << link.table.toStdString();
        }
        EXPECT_TRUE(seenParts.insert(mech["LoadCouplingID"].toInt()).second);
        EXPECT_EQ(RowCount("Profiles", "MechID", mechId), 1);
        EXPECT_EQ(RowCount("ProfilePoints", "ProfileID", mechId), 2);
    }
}

// The filled rows the shell's tests and benchmarks share hold, whatever the seed, only figures the boxes take
// and whole numbers their columns hold: the import refuses any other, so that a benchmark of hundreds of such
// mechanisms stopped at the eleventh.
TEST_F(Exchange, FilledRowsOfAnySeedExportAndImport)
{
    QStringList tables = {"LeadScrews", "Profiles", "ProfilePoints"};
    for (const database::PartLink &link : database::PartLinks())
        tables << link.table;
    QStringList refused;
    for (const QString &table : tables) {
        const dao::TableDef &definition = Databases().dbMech->TableDefinition(table);
        for (int seed = 0; seed <= 2000; seed += 7) {
            const QVariantMap values = FilledValues(table, seed);
            for (const dao::FieldDef &field : definition.Fields) {
                const QVariant value = values.value(field.Name);
                const QString refusal = shell::FigureRefusal(shell::FigureRuleOf(definition, field), value);
                const bool fits = field.Type != dao::FieldType::Integer || std::abs(value.toInt()) <= 32767;
                if (!refusal.isEmpty() || !fits)
                    refused << QStringLiteral("%1.%2 of seed %3: %4 %5")
                                   .arg(table, field.Name)
                                   .arg(seed)
                                   .arg(value.toString(), fits ? refusal : QStringLiteral("beyond 16 bits"));
            }
        }
    }
    refused.removeDuplicates();
    EXPECT_TRUE(refused.isEmpty()) << refused.mid(0, 20).join(u'\n').toStdString();

    const std::int32_t project = fixtures::AddProject("Seeds");
    const std::vector<int> seeds = {0, 10, 57, 199, 400, 1000};
    for (const int seed : seeds)
        FilledMechanismAdd(project, QStringLiteral("Seed %1").arg(seed), seed, 2);
    shell::ImportSummary summary;
    try {
        summary = shell::ExchangeImport(shell::ExchangeText({project}), 0);
    } catch (const shell::ExchangeError &refusal) {
        FAIL() << refusal.what();
    }
    EXPECT_EQ(summary.mechanisms, static_cast<int>(seeds.size()));
}

TEST_F(Exchange, ReaderTakesOtherSpellingsAndSkipsWhatItDoesNotKnow)
{
    const std::int32_t current = fixtures::AddProject("Current");
    QByteArray file = "[~Leadscrews]\n"
                      "MechName=M\xfcller axis\n" // Windows-1252, LF line ends
                      "MechType=ACTUATOR\n"
                      "sngLead=2,5\n"
                      "logResultsCalculated=-1\n"
                      "Colour=blue\n"
                      "[~Gearboxes]\n"
                      "Ratio=3\n"
                      "[~Profiles]\n"
                      "ValidProfile=0\n";
    const shell::ImportSummary summary = shell::ExchangeImport(file, current);
    EXPECT_EQ(summary.projects, 0);
    EXPECT_EQ(summary.mechanisms, 1);
    ASSERT_EQ(summary.skipped.size(), 2) << summary.Text().toStdString();
    EXPECT_TRUE(summary.skipped[0].contains("Colour"));
    EXPECT_TRUE(summary.skipped[1].contains("[~Gearboxes]"));
    EXPECT_TRUE(summary.Text().startsWith("Imported 0 projects and 1 mechanism."));
    EXPECT_TRUE(summary.Text().contains("read as Windows-1252")) << summary.Text().toStdString();

    const QVariantMap mech = RowOf("LeadScrews", "ProjectID", current);
    EXPECT_EQ(mech["MechName"].toString(), QString::fromUtf8("M\u00fcller axis"));
    EXPECT_FLOAT_EQ(mech["sngLead"].toFloat(), 2.5f);
    EXPECT_TRUE(mech["logResultsCalculated"].toBool());
    EXPECT_EQ(RowOf("Profiles", "MechID", mech["MechID"])["ValidProfile"].toBool(), false);
}

// Each row's fields land in their columns whatever order and spelling its section gives them, however the
// sections of the same table before it named theirs.
TEST_F(Exchange, EachSectionNamesItsFieldsInItsOwnOrder)
{
    const std::int32_t current = fixtures::AddProject("Current");
    const QByteArray file = "[~Leadscrews]\n"
                            "MechName=First\n"
                            "MechType=ACTUATOR\n"
                            "sngLead=2\n"
                            "[~Leadscrews]\n"
                            "sngLead=3\n"
                            "Colour=red\n"
                            "MECHNAME=Second\n"
                            "MechType=ACTUATOR\n"
                            "[~Leadscrews]\n"
                            "MechType=ACTUATOR\n"
                            "MechName=Third\n";
    const shell::ImportSummary summary = shell::ExchangeImport(file, current);
    ASSERT_EQ(summary.mechanismIds.size(), 3u);
    const QVariantMap first = RowOf("LeadScrews", "MechID", summary.mechanismIds[0]);
    const QVariantMap second = RowOf("LeadScrews", "MechID", summary.mechanismIds[1]);
    const QVariantMap third = RowOf("LeadScrews", "MechID", summary.mechanismIds[2]);
    EXPECT_EQ(first["MechName"].toString(), "First");
    EXPECT_FLOAT_EQ(first["sngLead"].toFloat(), 2.0f);
    EXPECT_EQ(second["MechName"].toString(), "Second");
    EXPECT_FLOAT_EQ(second["sngLead"].toFloat(), 3.0f);
    EXPECT_EQ(third["MechName"].toString(), "Third");
    EXPECT_TRUE(dao::IsNull(third["sngLead"]));
    EXPECT_EQ(summary.skipped.size(), 1) << summary.Text().toStdString();
}

// A file many times longer than the runs of lines the reader decodes at a time, its letters beyond ASCII in
// UTF-8 or in Windows-1252: every mechanism keeps its name, and a bad value at the end is told by its line.
TEST_F(Exchange, ALongFileIsReadAcrossItsWholeLength)
{
    const std::int32_t current = fixtures::AddProject("Current");
    constexpr int Mechanisms = 10;
    QString text;
    for (int m = 0; m < Mechanisms; ++m) {
        text += QStringLiteral("[~Leadscrews]\r\nMechType=ACTUATOR\r\n");
        for (int i = 0; i < 100; ++i) // 200 letters of two bytes in UTF-8, a field the reader skips
            text += QStringLiteral("Padding=%1\r\n").arg(QString(200, QChar(0xe4)));
        text += QStringLiteral("MechName=M\u00fcller %1\r\n").arg(m);
    }
    const int lastLine = int(text.count(u'\n'));
    for (const bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1252");
        const QByteArray file = utf8 ? text.toUtf8() : text.toLatin1();
        const shell::ImportSummary summary = shell::ExchangeImport(file, current);
        ASSERT_EQ(summary.mechanismIds.size(), std::size_t(Mechanisms));
        for (int m = 0; m < Mechanisms; ++m)
            EXPECT_EQ(RowOf("LeadScrews", "MechID", summary.mechanismIds[m])["MechName"].toString(),
                      QStringLiteral("M\u00fcller %1").arg(m));
        try {
            shell::ExchangeImport(file + "sngLead=abc\r\n", current);
            ADD_FAILURE() << "a bad value was imported";
        } catch (const shell::ExchangeError &e) {
            EXPECT_EQ(e.Line(), lastLine + 1);
        }
    }
}

// Numbers are read as the general reader of the invariant form reads them, whatever form the file gives:
// the forms every file writes take a short way, and it must end where the general one does.
TEST(ExchangeValues, NumbersReadAsTheInvariantFormReadsThem)
{
    dao::FieldDef column;
    column.Name = QStringLiteral("dblValue");
    column.Type = dao::FieldType::Double;
    for (const char *text : {"-12.5", "0.1",  ".5",    "5.",    "-.5",   "007",    "-0",
                             "3e-07", "1E5",  "1e-50", "1e308", "1e309", "1e-400", "123456789012345678901234567890",
                             " 2.5 ", "+2.5", "2,5",   "1,000", "1.5e",  "e5",     "-",
                             "--5",   "1-2",  "1.2.3", "inf",   "nan",   "0x10",   "1e+5"}) {
        bool ok = false;
        const double expected = QString::fromLatin1(text).trimmed().replace(u',', u'.').toDouble(&ok);
        const bool readable = ok && std::isfinite(expected) && QLatin1String(text) != QLatin1String("1,000");
        dao::Value value;
        ASSERT_EQ(shell::ValueRead(column, QString::fromLatin1(text), value), readable) << text;
        if (readable) {
            EXPECT_EQ(value.toDouble(), expected) << text;
        }
    }
}

TEST_F(Exchange, BadFilesSayWhichLineAndImportNothing)
{
    const std::int32_t project = fixtures::AddProject("P");
    FilledMechanismAdd(project, "Axis", 1);
    const QByteArray good = shell::ExchangeText({project});
    const int rowsBefore = AllRows();

    QByteArray wrongType = good;
    const qsizetype at = wrongType.indexOf("\r\nsngLead=");
    ASSERT_GT(at, 0);
    wrongType.insert(at + 10, "abc");
    const int wrongTypeLine = int(good.left(at).count('\n')) + 2;

    QByteArray junk(4096, '\0');
    QRandomGenerator generator(7);
    for (char &c : junk)
        c = static_cast<char>(generator.bounded(256));
    junk[0] = '\x01';
    const QByteArray truncated = good.left(at + 6);

    // "1,000" could be 1000 or 1.0: refused, never read as either.
    const qsizetype leadEnd = good.indexOf("\r\n", at + 2);
    QByteArray groupedLead = good;
    groupedLead.replace(at + 10, leadEnd - (at + 10), "1,000");
    QByteArray bogusKind = good;
    const qsizetype typeAt = bogusKind.indexOf("\r\nMechType=");
    ASSERT_GT(typeAt, 0);
    bogusKind.replace(typeAt + 11, bogusKind.indexOf("\r\n", typeAt + 2) - (typeAt + 11), "Bogus");
    const int typeLine = int(good.left(typeAt).count('\n')) + 2;

    const struct {
        const char *what;
        QByteArray file;
        int line;
        const char *says;
    } cases[] = {
        {"truncated", truncated, int(truncated.count('\n')) + 1, "ends in the middle"},
        {"field of the wrong type", wrongType, wrongTypeLine, "does not fit its column"},
        {"number with a thousands group", groupedLead, wrongTypeLine, "\"1,000\" of sngLead does not fit its column"},
        {"mechanism of no known kind", bogusKind, typeLine, "\"Bogus\" is not a kind of mechanism"},
        {"10 MB line", "[~Projects]\r\nPROJECTNAME=" + QByteArray(10 * 1024 * 1024, 'x') + "\r\n", 2, "longer than"},
        {"binary junk", junk, 1, "not text"},
        {"not a field", "[~Projects]\r\nPROJECTNAME=A\r\njust words\r\n", 3, "neither a section nor a field"},
        {"field before any section", "PROJECTNAME=A\r\n[~Projects]\r\n", 1, "before the first section"},
    };
    for (const auto &c : cases) {
        try {
            shell::ExchangeImport(c.file, project);
            ADD_FAILURE() << c.what << ": imported";
        } catch (const shell::ExchangeError &e) {
            EXPECT_EQ(e.Line(), c.line) << c.what << ": " << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QString::fromLatin1(c.says)))
                << c.what << ": " << e.Description().toStdString();
            EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Line %1: ").arg(c.line))) << c.what;
        }
        EXPECT_EQ(AllRows(), rowsBefore) << c.what;
    }
}

// A figure the windows' boxes refuse is refused by the import too, with its line, and nothing is imported.
TEST_F(Exchange, FiguresTheBoxesRefuseAreRefusedWithTheirLine)
{
    const std::int32_t project = fixtures::AddProject("P");
    FilledMechanismAdd(project, "Axis", 1);
    const QByteArray good = shell::ExchangeText({project});
    const int rowsBefore = AllRows();
    const struct {
        const char *field;
        const char *value;
        const char *says;
    } cases[] = {
        {"sngLead", "-10", "of sngLead cannot be negative"},
        {"sngWp", "-5", "of sngWp cannot be negative"},
        {"TmTri", "1e-46", "of TmTri is too small a number"},
        {"sngLead", "1e-50", "of sngLead is too small a number"},
    };
    for (const auto &c : cases) {
        QByteArray file = good;
        const QByteArray key = "\r\n" + QByteArray(c.field) + "=";
        const qsizetype at = file.indexOf(key);
        ASSERT_GT(at, 0) << c.field;
        const qsizetype valueAt = at + key.size();
        file.replace(valueAt, file.indexOf("\r\n", valueAt) - valueAt, c.value);
        const int line = int(file.left(at).count('\n')) + 2;
        try {
            shell::ExchangeImport(file, project);
            ADD_FAILURE() << c.field << "=" << c.value << ": imported";
        } catch (const shell::ExchangeError &e) {
            EXPECT_EQ(e.Line(), line) << c.field << "=" << c.value;
            EXPECT_TRUE(e.Description().contains(QString::fromLatin1(c.says))) << e.Description().toStdString();
        }
        EXPECT_EQ(AllRows(), rowsBefore) << c.field << "=" << c.value;
    }
    // Figures the boxes take import: a weight may be 0. A figure stored as 0 is one not given yet, as a record
    // holds it. Results and the profile's points are no typed figures: a regenerated energy and a point's
    // speed (its sign the direction) may be negative, and a computed friction torque may hold a rounding trace
    // (a vertical axis stored by an earlier version).
    QByteArray fine = good;
    for (const auto &[field, value] : {std::pair{"sngWp", "0"}, std::pair{"sngLead", "2,5"}, std::pair{"TmTri", "0"},
                                       std::pair{"sngJoulesSegNegSys", "-12.5"}, std::pair{"sngSpeed", "-3"},
                                       std::pair{"sngTqFrict", "-1.994846e-10"}, std::pair{"sngJsl", "1e-40"}}) {
        const QByteArray key = "\r\n" + QByteArray(field) + "=";
        ASSERT_GT(fine.indexOf(key), 0) << field;
        const qsizetype valueAt = fine.indexOf(key) + key.size();
        fine.replace(valueAt, fine.indexOf("\r\n", valueAt) - valueAt, value);
    }
    EXPECT_EQ(shell::ExchangeImport(fine, project).mechanisms, 1);
}

// The value of the field line `field` in the `occurrence`-th section `section` (0 the first, -1 the last).
std::pair<qsizetype, qsizetype> ValueSpanIn(const QByteArray &file, const char *section, const char *field,
                                            int occurrence)
{
    const QByteArray header = "[~" + QByteArray(section) + "]";
    qsizetype from = occurrence < 0 ? file.lastIndexOf(header) : file.indexOf(header);
    for (int i = 0; i < occurrence && from >= 0; ++i)
        from = file.indexOf(header, from + 1);
    const QByteArray key = "\r\n" + QByteArray(field) + "=";
    const qsizetype at = from < 0 ? -1 : file.indexOf(key, from);
    if (at < 0)
        return {-1, -1};
    return {at + key.size(), file.indexOf("\r\n", at + key.size())};
}

// The field line `field` of the first section `section`: where its value starts and ends.
std::pair<qsizetype, qsizetype> ValueSpan(const QByteArray &file, const char *section, const char *field)
{
    return ValueSpanIn(file, section, field, 0);
}

QByteArray WithValue(QByteArray file, const char *section, const char *field, const char *value)
{
    const auto [begin, end] = ValueSpan(file, section, field);
    EXPECT_GE(begin, 0) << section << "." << field;
    return begin < 0 ? file : file.replace(begin, end - begin, value);
}

int LineOf(const QByteArray &file, const char *section, const char *field)
{
    return int(file.left(ValueSpan(file, section, field).first).count('\n')) + 1;
}

// A figure a window refuses, or a part marked valid without the figure its window needs, is refused with its
// line (the line of the mark where the figure is missing), and the database stays as it was.
TEST_F(Exchange, FiguresNoWindowTakesAreRefusedAndNothingIsImported)
{
    const error_dialog::PlainBoxesLogged plainBoxes; // the figures told plainly on the way are not what is tested
    const std::int32_t project = fixtures::AddProject("P");
    FilledMechanismAdd(project, "Axis", 1);
    // Marked valid: the screw, the pinion and a triangle whose move time was given.
    QByteArray marked = shell::ExchangeText({project});
    const std::tuple<const char *, const char *, const char *> marks[] = {
        {"Leadscrews", "strScrewState", "V"},     {"Leadscrews", "strPinionState", "V"},
        {"Pinions", "strCylinderType", "Pinion"}, {"Profiles", "ProfileType", "Triangle"},
        {"Profiles", "ValidProfile", "True"},     {"Profiles", "logDefinedByDutyCycle", "False"},
        {"Profiles", "MoveTime", "True"},
    };
    for (const auto &[section, field, value] : marks)
        marked = WithValue(marked, section, field, value);
    const QByteArray database = shell::ExchangeText(shell::AllProjectIds());
    const int rowsBefore = AllRows();

    const struct {
        const char *section;
        const char *field;
        const char *value; // nullptr: the line is left out
        const char *says;
        const char *lineOf; // the field whose line is named; nullptr: `field`'s
    } cases[] = {
        {"Leadscrews", "sngEffS", "-90", "of sngEffS cannot be negative", nullptr},
        {"Leadscrews", "sngEffS", "900", "of sngEffS must be between 1 and 150", nullptr},
        {"Leadscrews", "sngPcb", "151", "of sngPcb must be between 1 and 150", nullptr},
        {"Leadscrews", "intCoilsCount", "0", "of intCoilsCount must be a whole number from 1 to 10", nullptr},
        {"Leadscrews", "intCoilsCount", "11", "of intCoilsCount must be a whole number from 1 to 10", nullptr},
        {"Leadscrews", "intConveyorRollCount", "1500", "must be a whole number from 0 to 1000", nullptr},
        {"Leadscrews", "sngCof", "-0.1", "of sngCof cannot be negative", nullptr},
        {"Coupling1", "intCount", "-2", "of intCount cannot be negative", nullptr},
        {"Reducer1", "sngEffGr", "0", "of sngEffGr must be greater than 0", nullptr},
        {"Reducer1", "sngEffGr", "200", "of sngEffGr must be between 1 and 150", nullptr},
        {"Reducer1", "sngGr", "-3", "of sngGr cannot be negative", nullptr},
        {"Projects", "sngDutyCycle", "60", "of sngDutyCycle must be between 0.1 and 50", nullptr},
        {"Profiles", "sngDutyCycle", "101", "of sngDutyCycle must be between 1 and 100", nullptr},
        {"Profiles", "TmTri", "0", "of TmTri must be greater than 0, as ValidProfile marks the profile", nullptr},
        {"Profiles", "TmTri", nullptr,
         "ValidProfile marks the profile (its input MoveTime given) valid, but the "
         "section gives no TmTri",
         "ValidProfile"},
        {"Leadscrews", "sngLead", nullptr, "strScrewState marks the screw valid, but the section gives no sngLead",
         "strScrewState"},
        {"Leadscrews", "sngLead", "", "strScrewState marks the screw valid, but the section gives no sngLead",
         "strScrewState"},
        {"Leadscrews", "sngLead", "0", "of sngLead must be greater than 0, as strScrewState marks the screw valid",
         nullptr},
        {"Pinions", "sngEff", "0", "strPinionState of its mechanism marks the part valid, but its sngEff", nullptr},
        {"Pinions", "sngOD", "0", "strPinionState of its mechanism marks the part valid, but its sngOD", nullptr},
    };
    for (const auto &c : cases) {
        const std::string what = std::string(c.section) + "." + c.field + "=" + (c.value ? c.value : "(no line)");
        QByteArray file = marked;
        if (c.value) {
            file = WithValue(file, c.section, c.field, c.value);
        } else {
            const auto [begin, end] = ValueSpan(file, c.section, c.field);
            const qsizetype lineStart = file.lastIndexOf("\r\n", begin) + 2;
            file.remove(lineStart, end + 2 - lineStart);
        }
        const int line = LineOf(file, c.section, c.lineOf ? c.lineOf : c.field);
        try {
            shell::ExchangeImport(file, project);
            ADD_FAILURE() << what << ": imported";
        } catch (const shell::ExchangeError &e) {
            EXPECT_EQ(e.Line(), line) << what << ": " << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QString::fromLatin1(c.says)))
                << what << ": " << e.Description().toStdString();
        }
        EXPECT_EQ(AllRows(), rowsBefore) << what;
    }
    EXPECT_EQ(shell::ExchangeText(shell::AllProjectIds()), database) << "the database is as it was";

    // What the windows take imports: the marked file as it is, 0 % counterbalanced, an efficiency of 0 (the
    // box's default), a screw's 0 lead while it is not marked valid.
    EXPECT_EQ(shell::ExchangeImport(marked, project).mechanisms, 1);
    QByteArray fine = WithValue(marked, "Leadscrews", "sngPcb", "0");
    fine = WithValue(fine, "Leadscrews", "sngEffS", "0");
    fine = WithValue(fine, "Leadscrews", "strScrewState", "I");
    fine = WithValue(fine, "Leadscrews", "sngLead", "0");
    EXPECT_EQ(shell::ExchangeImport(fine, project).mechanisms, 1);
}

struct Edit {
    const char *section;
    const char *field;
    const char *value;
    int occurrence = 0;
};

QByteArray Edited(QByteArray file, std::initializer_list<Edit> edits)
{
    for (const Edit &e : edits) {
        const auto [begin, end] = ValueSpanIn(file, e.section, e.field, e.occurrence);
        EXPECT_GE(begin, 0) << e.section << "." << e.field;
        if (begin >= 0)
            file.replace(begin, end - begin, e.value);
    }
    return file;
}

int LineIn(const QByteArray &file, const Edit &where)
{
    return int(file.left(ValueSpanIn(file, where.section, where.field, where.occurrence).first).count('\n')) + 1;
}

// With the catalog's units and conversions: the calculations and the points' times convert.
class ExchangeWithUnits : public ::testing::Test {
protected:
    fixtures::ProgramFolder folder{{.units = true}};
};

// A reducer its mechanism marks valid holds what the reducer editor's Exit requires (a gearbox a ratio, pulleys
// their diameters, not 0); a custom profile marked valid a segment, each taking time, and an end at speed 0; a
// duty-cycle profile marked valid its percentage. A refusal names the line, and nothing is imported.
TEST_F(ExchangeWithUnits, ReducersAndProfilesMarkedValidHoldWhatTheirWindowsRequire)
{
    const error_dialog::PlainBoxesLogged plainBoxes; // the figures told plainly on the way are not what is tested
    const std::int32_t project = fixtures::AddProject("P");
    FilledMechanismAdd(project, "Axis", 1, 3);
    const std::initializer_list<Edit> marks = {
        {"Leadscrews", "strReducersState", "V"},
        {"Reducer1", "ReducerDefine", "Gearbox"},
        {"Reducer2", "ReducerDefine", "Pulleys and belt"},
        {"Profiles", "ProfileType", "Custom"},
        {"Profiles", "ValidProfile", "True"},
        {"Profiles", "logDefinedByDutyCycle", "False"},
        {"ProfilePoints", "sngTimeUnits", "sec", 0},
        {"ProfilePoints", "sngSpeed", "0", -1},
    };
    const QByteArray marked = Edited(
        Edited(shell::ExchangeText({project}), marks),
        {{"ProfilePoints", "sngTimeUnits", "sec", 1}, {"ProfilePoints", "sngTimeUnits", "min", 2}}); // 0, 0.5 s, 1 min
    // A custom profile of one point has no segment.
    const std::int32_t single = fixtures::AddProject("One point");
    FilledMechanismAdd(single, "Start only", 2, 1);
    const QByteArray onePoint = Edited(shell::ExchangeText({single}), marks);
    const QByteArray database = shell::ExchangeText(shell::AllProjectIds());
    const int rowsBefore = AllRows();

    const struct {
        const char *what;
        const QByteArray file;
        const char *says;
        Edit lineOf;
    } cases[] = {
        {"a gearbox of ratio 0",
         Edited(marked, {{"Reducer1", "sngGr", "0"}}),
         "strReducersState of its mechanism marks the reducers valid, but its sngGr is missing or 0",
         {"Reducer1", "sngGr", ""}},
        {"a gearbox without its ratio",
         Edited(marked, {{"Reducer2", "ReducerDefine", "Getriebe"}, {"Reducer2", "sngGr", ""}}),
         "its sngGr is missing or 0: a gearbox needs a ratio other than 0",
         {"Reducer2", "sngGr", ""}},
        {"an input pulley of diameter 0",
         Edited(marked, {{"Reducer2", "sngDip", "0"}}),
         "its sngDip is missing or 0: neither pulley may have a diameter of 0",
         {"Reducer2", "sngDip", ""}},
        {"no output pulley diameter",
         Edited(marked, {{"Reducer2", "sngDop", ""}}),
         "its sngDop is missing or 0",
         {"Reducer2", "sngDop", ""}},
        {"a custom profile not ending at speed 0",
         Edited(marked, {{"ProfilePoints", "sngSpeed", "1", -1}}),
         "ValidProfile marks the custom profile valid, but it does not end at speed 0",
         {"ProfilePoints", "sngSpeed", "", -1}},
        {"a segment of no time",
         Edited(marked, {{"ProfilePoints", "sngTime", "0", 1}}),
         "ValidProfile marks the custom profile valid, but the segment ending here takes no time",
         {"ProfilePoints", "sngTime", "", 1}},
        {"a segment going back in time",
         Edited(marked, {{"ProfilePoints", "sngTime", "0.001", 2}}),
         "the segment ending here takes no time",
         {"ProfilePoints", "sngTime", "", 2}},
        {"a custom profile without a segment",
         onePoint,
         "ValidProfile marks the custom profile valid, but it has no segment",
         {"Profiles", "ValidProfile", ""}},
        {"a duty cycle of 0",
         Edited(marked, {{"Profiles", "logDefinedByDutyCycle", "True"}, {"Profiles", "sngDutyCycle", "0"}}),
         "of sngDutyCycle must be between 1 and 100, as ValidProfile marks the profile (defined by duty cycle) valid",
         {"Profiles", "sngDutyCycle", ""}},
        {"no duty cycle",
         Edited(marked, {{"Profiles", "logDefinedByDutyCycle", "True"}, {"Profiles", "sngDutyCycle", ""}}),
         "ValidProfile marks the profile (defined by duty cycle) valid, but the section gives no sngDutyCycle",
         {"Profiles", "ValidProfile", ""}},
    };
    for (const auto &c : cases) {
        try {
            shell::ExchangeImport(c.file, project);
            ADD_FAILURE() << c.what << ": imported";
        } catch (const shell::ExchangeError &e) {
            EXPECT_EQ(e.Line(), LineIn(c.file, c.lineOf)) << c.what << ": " << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QString::fromLatin1(c.says)))
                << c.what << ": " << e.Description().toStdString();
        }
        EXPECT_EQ(AllRows(), rowsBefore) << c.what;
    }
    EXPECT_EQ(shell::ExchangeText(shell::AllProjectIds()), database) << "the database is as it was";

    // What the windows take imports: the marked file; zeros in a reducer its mechanism does not mark valid; a
    // custom profile not marked valid; a duty-cycle profile with its percentage.
    EXPECT_EQ(shell::ExchangeImport(marked, project).mechanisms, 1);
    const QByteArray fine[] = {
        Edited(marked,
               {{"Leadscrews", "strReducersState", "I"}, {"Reducer1", "sngGr", "0"}, {"Reducer2", "sngDip", "0"}}),
        Edited(marked, {{"Profiles", "ValidProfile", "False"}, {"ProfilePoints", "sngSpeed", "1", -1}}),
        Edited(onePoint, {{"Profiles", "ValidProfile", "False"}}),
        Edited(marked, {{"Profiles", "logDefinedByDutyCycle", "True"},
                        {"Profiles", "sngDutyCycle", "1"},
                        {"ProfilePoints", "sngSpeed", "1", -1}}),
    };
    for (const QByteArray &file : fine)
        EXPECT_EQ(shell::ExchangeImport(file, project).mechanisms, 1);
}

// What calculating an imported mechanism tells (a lead of 0) is said once per mechanism, named, in the import's
// summary; no message box opens during the import.
TEST_F(ExchangeWithUnits, WhatTheCalculationTellsIsSaidOncePerMechanismInTheSummary)
{
    const std::int32_t project = fixtures::AddProject("Screws");
    for (const char *name : {"Feed", "Lift"})
        fixtures::AddMechanism(project, name, "Leadscrew",
                               {{"sngLead", 0.0},
                                {"strLeadUnits", fixtures::UnitCode("mm/rev")},
                                {"sngEffS", 90.0},
                                {"sngWs", 20.0},
                                {"strWsUnits", fixtures::UnitCode("kg(m)")},
                                {"sngNMaxL", 500.0},
                                {"strNMaxLUnits", fixtures::UnitCode("mm/s")}});
    fixtures::AddMechanism(project, "Table", "Rotary");
    const QByteArray file = shell::ExchangeText({project});

    ui::TestDialogs dialogs;
    const shell::ImportSummary summary = shell::ExchangeImport(file, 0);
    EXPECT_TRUE(dialogs.Shown().empty());
    const QString text = summary.Text();
    EXPECT_EQ(text.count("Lead was zero."), 2) << text.toStdString();
    for (const char *named : {"'Feed': Lead was zero.", "'Lift': Lead was zero."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(named))) << named << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("'Table'")) << text.toStdString();
}

// The default units the profile editor shows a linear profile in.
void ProfileDefaultUnitsSet()
{
    for (const auto &[type, unit] :
         {std::pair{"Time", "sec"}, std::pair{"Linear Speed", "mm/s"}, std::pair{"Linear Displacement", "mm"},
          std::pair{"Linear Acceleration", "m/s^2"}, std::pair{"Rotary Speed", "RPM"}, std::pair{"Force", "N"}})
        settings::SaveSetting(QStringLiteral("Default Units 440"), QString::fromLatin1(type),
                              QString::fromLatin1(unit));
}

// A lead screw (10 mm/rev, 20 kg) whose load moves at most `maxSpeed` mm/s, calculated, with a triangle profile
// stored through the profile editor as the window's Plot stores it: 200 mm/s peak at 2 m/s^2, then a 0.5 s
// dwell, that is 1200 RPM at the motor. `more` gives further columns.
std::int32_t ScrewWithTriangleAdd(std::int32_t projectId, const char *name, double maxSpeed, QVariantMap more = {})
{
    more.insert({{"sngLead", 10.0},
                 {"strLeadUnits", fixtures::UnitCode("mm/rev")},
                 {"sngEffS", 90.0},
                 {"sngWs", 20.0},
                 {"strWsUnits", fixtures::UnitCode("kg(m)")},
                 {"sngNMaxL", maxSpeed},
                 {"strNMaxLUnits", fixtures::UnitCode("mm/s")}});
    const std::int32_t mechId = fixtures::AddMechanism(projectId, name, "Leadscrew", more);
    EXPECT_TRUE(mechanisms::MechanismRecalculate(mechId, texts::ShowNotice));
    mechanisms::MechanismSeek(mechId);
    profile::ProfileEditor editor;
    editor.Open(mechId, !profile::SeekProfile(mechId));
    editor.thrustLoadUnits = units::DisplayUnits(QStringLiteral("N"));
    const auto box = [](const char *text, const char *unit, bool marked) {
        return profile::ValueBox{QString::fromLatin1(text), units::DisplayUnits(QString::fromLatin1(unit)), marked};
    };
    profile::ProfileForm &f = editor.form;
    f.type = profile::ProfileType::Triangle;
    f.speed = box("200", "mm/s", true);
    f.displacement = box("0.0", "mm", false);
    f.moveTime = box("0.0", "sec", false);
    f.acceleration = box("2", "m/s^2", true);
    f.accelTime = box("0.0", "sec", false);
    f.dwell = box("0.5", "sec", false);
    f.maxMotorSpeed = QStringLiteral("0.0");
    EXPECT_TRUE(editor.ProfileSave()) << f.caution.toStdString();
    return mechId;
}

// A row's values without its keys, to compare an imported row with the one it was exported from.
QVariantMap WithoutKeys(QVariantMap row)
{
    for (const char *key : {"MechID", "ProfileID", "PointID", "ID"})
        row.remove(QString::fromLatin1(key));
    return row;
}

// The mechanism's profile points, in time order, without their keys.
QList<QVariantMap> PointsOf(std::int32_t mechId)
{
    auto rs = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT * FROM ProfilePoints WHERE ProfileID = %1 ORDER BY sngTime").arg(mechId));
    QList<QVariantMap> points;
    for (; !rs->Eof(); rs->MoveNext()) {
        QVariantMap point;
        const QStringList names = rs->FieldNames();
        for (int i = 0; i < names.size(); ++i)
            point.insert(names[i], rs->Get(i));
        points << WithoutKeys(point);
    }
    return points;
}

// A profile the file marks valid is solved again against its imported mechanism, as the mechanism's save does:
// one too fast for the mechanism's speed limit is stored not valid with its caution, and the summary says so
// once, named, without a message box; one that fits stays valid with the figures it had.
TEST_F(ExchangeWithUnits, AnImportedProfileTheMechanismRefusesIsStoredNotValid)
{
    QTemporaryDir settingsFolder;
    settings::ScopedSettingsFolder scoped(settingsFolder.path());
    ProfileDefaultUnitsSet();
    const std::int32_t project = fixtures::AddProject("Line 7");
    const std::int32_t fastOriginal = ScrewWithTriangleAdd(project, "Fast", 500.0); // up to 3000 RPM
    const std::int32_t fitsOriginal = ScrewWithTriangleAdd(project, "Fits", 500.0);
    ASSERT_TRUE(RowOf("Profiles", "MechID", fastOriginal)["ValidProfile"].toBool());
    // In the file, the first mechanism's load moves at most 100 mm/s: 600 RPM at the motor.
    const QByteArray file = Edited(shell::ExchangeText({project}), {{"Leadscrews", "sngNMaxL", "100", 0}});
    ASSERT_TRUE(file.contains("ValidProfile=True"));

    ui::TestDialogs dialogs;
    const shell::ImportSummary summary = shell::ExchangeImport(file, 0);
    EXPECT_TRUE(dialogs.Shown().empty());
    ASSERT_EQ(summary.mechanismIds.size(), 2u);
    const std::int32_t fast = summary.mechanismIds[0];
    const std::int32_t fits = summary.mechanismIds[1];

    const QVariantMap refused = RowOf("Profiles", "MechID", fast);
    EXPECT_FALSE(refused["ValidProfile"].toBool());
    const QString caution = refused["Caution"].toString();
    EXPECT_TRUE(caution.startsWith("Max. profile speed (1200 RPM) exceeds that specified by the mechanism. (600 RPM)"))
        << caution.toStdString();
    EXPECT_EQ(RowCount("ProfilePoints", "ProfileID", fast), 0) << "no points a sizing could run against";

    EXPECT_EQ(WithoutKeys(RowOf("Profiles", "MechID", fits)), WithoutKeys(RowOf("Profiles", "MechID", fitsOriginal)));
    EXPECT_EQ(PointsOf(fits), PointsOf(fitsOriginal));
    EXPECT_TRUE(RowOf("Profiles", "MechID", fits)["ValidProfile"].toBool());

    const QString text = summary.Text();
    EXPECT_EQ(text.count("no longer fits"), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("'Fast': The duviri profile of the mechanism \"Fast\" no longer fits"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(caution.left(40))) << text.toStdString();
    EXPECT_FALSE(text.contains("'Fits'")) << text.toStdString();
}

// Evaluating the selected system fails as a database that cannot be read would make it fail.
class FailingRecalculator : public profile::SystemRecalculator {
public:
    std::optional<texts::Notice> ServoSystemProfileRecalculate(std::int32_t) override { Fail(); }
    std::optional<texts::Notice> StepSystemProfileRecalculate(std::int32_t) override { Fail(); }
    std::optional<texts::Notice> LinearSystemProfileRecalculate(std::int32_t) override { Fail(); }

private:
    [[noreturn]] static void Fail()
    {
        throw errors::AppError(3000, QStringLiteral("The catalog could not be read"), QStringLiteral("test"));
    }
};

// What the import could not check is not offered to a sizing: a mechanism whose calculation fails keeps the
// file's figures, but not as calculated, and its profile is stored not valid; a profile that cannot be solved
// again is stored not valid as well. The summary names each once; no message box opens.
TEST_F(ExchangeWithUnits, WhatCouldNotBeCheckedIsNotValidAfterTheImport)
{
    const struct {
        const char *what;
        bool calculated;  // the mechanism's results
        const char *says; // in the summary, once
    } cases[] = {
        {"the calculation fails", false, "'Feed': The duviri profile of the mechanism \"Feed\" no longer fits"},
        {"the re-solve fails", true,
         "'Feed': The duviri profile could not be checked against the mechanism, so it is stored as not valid; open "
         "the duviri profile to check it: The catalog could not be read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir settingsFolder;
        settings::ScopedSettingsFolder scoped(settingsFolder.path());
        ProfileDefaultUnitsSet();
        const std::int32_t project = fixtures::AddProject("Line 8");
        ScrewWithTriangleAdd(project, "Feed", 500.0, {{"SelectedSystem", 12}});
        const QByteArray file = shell::ExchangeText({project});
        ASSERT_TRUE(file.contains("ValidProfile=True"));
        ASSERT_TRUE(file.contains("logResultsCalculated=True"));

        FailingRecalculator failing;
        std::optional<profile::ScopedRecalculator> failingSystems;
        if (c.calculated)
            failingSystems.emplace(failing);
        else // a default unit the catalog does not know
            settings::SaveSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque"), QStringLiteral("zz"));
        ui::TestDialogs dialogs;
        const shell::ImportSummary summary = shell::ExchangeImport(file, 0);
        EXPECT_TRUE(dialogs.Shown().empty());
        ASSERT_EQ(summary.mechanismIds.size(), 1u);
        const std::int32_t feed = summary.mechanismIds[0];
        EXPECT_EQ(RowOf("LeadScrews", "MechID", feed)["logResultsCalculated"].toBool(), c.calculated);
        EXPECT_FALSE(RowOf("Profiles", "MechID", feed)["ValidProfile"].toBool());
        const QString text = summary.Text();
        EXPECT_EQ(text.count(QString::fromUtf8(c.says)), 1) << text.toStdString();
        EXPECT_EQ(text.contains("'Feed': A figure is stored in the unit \"zz\", which Quarveltonix does not know"),
                  !c.calculated)
            << text.toStdString();
    }
}

// A name is stored as every name is (one line of at most 40 characters, no blanks at its ends), and a row the
// file gives no name is named after its line. The summary lists each name so changed with its line, the file's
// text beside the stored one and each change made, in the language shown; a name already stored so stays as
// given, and other texts keep their line breaks. What the import stored comes back unchanged through an export
// and an import.
TEST_F(Exchange, NamesAreStoredAsEveryNameIsAndTheSummaryTellsEachChange)
{
    const QString stem = QStringLiteral("Axis ") + QString(35, u'y');   // 40 characters
    const QString stem39 = QStringLiteral("Axis ") + QString(34, u'y'); // its 40th character a blank
    const QString unnamed = QStringLiteral("\x01");                     // the line's own name, below
    QString pointed; // 40 characters of pointed Hebrew, 80 UTF-16 units
    for (int i = 0; i < 40; ++i)
        pointed += QString::fromUtf8("\u05de\u05b7");
    const struct Case {
        const char *what;
        QString written; // the field's value in the file; null: the section has no name field
        QString stored;
        std::vector<int> changes; // what the summary says was changed; none: kept as given
    } cases[] = {
        {"one line", QStringLiteral("Feed axis"), QStringLiteral("Feed axis"), {}},
        {"40 characters", stem, stem, {}},
        {"40 characters and a blank", stem + QStringLiteral(" "), stem, {3517}},
        {"markup", QStringLiteral("<b>x</b> &amp;"), QStringLiteral("<b>x</b> &amp;"), {}},
        {"line breaks and tabs", QStringLiteral("Feed\\naxis\t1"), QStringLiteral("Feed axis 1"), {3516}},
        {"a delete character", QStringLiteral("Feed\u007faxis"), QStringLiteral("Feed axis"), {3516}},
        {"blanks around it", QStringLiteral("  Feed axis "), QStringLiteral("Feed axis"), {3517}},
        {"tab, line breaks, blanks",
         QStringLiteral("\tFeed\\naxis \\r\\n 1"),
         QStringLiteral("Feed axis 1"),
         {3516, 3517}},
        {"40 pointed letters", pointed, pointed, {}},
        {"41 pointed letters", pointed + QString::fromUtf8("\u05d0\u05b8"), pointed, {3518}},
        {"too long", stem + QStringLiteral("Left"), stem, {3518}},
        {"cut at a blank", stem39 + QStringLiteral(" West"), stem39, {3518}},
        {"empty", QStringLiteral(""), unnamed, {3519}},
        {"Null", QStringLiteral("\\N"), unnamed, {3519}},
        {"blanks only", QStringLiteral("   "), unnamed, {3519}},
        {"no name field", QString(), unnamed, {3519}},
    };
    // A project "North hall B" written on two lines, then each case as a mechanism of it, then a project whose
    // name is Null.
    QString file = QStringLiteral("[~Projects]\r\nPROJECTNAME=North\\r\\nhall\tB\r\nNotes1=first\\r\\nsecond\r\n");
    int line = 4;
    std::vector<int> sectionLines, nameLines;
    for (const Case &c : cases) {
        file += QStringLiteral("[~Leadscrews]\r\n");
        sectionLines.push_back(line++);
        nameLines.push_back(c.written.isNull() ? sectionLines.back() : line++);
        if (!c.written.isNull())
            file += QStringLiteral("MechName=") + c.written + QStringLiteral("\r\n");
        file += QStringLiteral("MechType=ACTUATOR\r\n");
        ++line;
    }
    file += QStringLiteral("[~Projects]\r\nPROJECTNAME=\\N\r\n");
    const int lastProjectLine = line;
    for (const int language : {0, 20000}) {
        Flags().LanguageOffset = language;
        const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
        SCOPED_TRACE(language == 0 ? "English" : "German");
        const shell::ImportSummary summary = shell::ExchangeImport(file.toUtf8(), 0);
        ASSERT_EQ(summary.mechanisms, int(std::size(cases)));
        EXPECT_EQ(shell::ProjectName(summary.firstProjectId), "North hall B");
        EXPECT_EQ(shell::ProjectNotes(summary.firstProjectId), "first\r\nsecond");
        const QString unnamedProject = texts::LoadLanguageString(3520).arg(lastProjectLine);
        EXPECT_EQ(shell::ProjectName(LastProject()), unnamedProject);
        const auto listed = [](int at, const QString &written, const QString &stored, const std::vector<int> &changes) {
            QStringList said;
            for (const int change : changes)
                said << (change == 3518 ? texts::LoadLanguageString(change).arg(shell::NameLength)
                                        : texts::LoadLanguageString(change));
            return texts::LoadLanguageString(3826).arg(at).arg(texts::Isolated(written), texts::Isolated(stored),
                                                               said.join(QStringLiteral(", ")));
        };
        QStringList expected{listed(2, QStringLiteral("North\\r\\nhall\tB"), QStringLiteral("North hall B"), {3516})};
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case &c = cases[i];
            SCOPED_TRACE(c.what);
            const QString stored = c.stored == unnamed ? texts::LoadLanguageString(3521).arg(sectionLines[i])
                                                       : c.stored;
            EXPECT_EQ(shell::MechanismName(summary.mechanismIds[i]), stored);
            if (!c.changes.empty())
                expected << listed(nameLines[i], QString(c.written).replace(QChar(0x7f), u' '), stored, c.changes);
        }
        expected << listed(lastProjectLine + 1, QStringLiteral("\\N"), unnamedProject, {3519});
        EXPECT_EQ(summary.renamed, expected);
        EXPECT_TRUE(summary.Text().contains(expected.join(QStringLiteral("\r\n")))) << summary.Text().toStdString();
        EXPECT_EQ(summary.Text().contains(QStringLiteral("line ")), language == 0) << summary.Text().toStdString();

        // Stored once, a name comes back as it is.
        const shell::ImportSummary again = shell::ExchangeImport(
            shell::ExchangeText({summary.firstProjectId, LastProject()}), 0);
        EXPECT_TRUE(again.renamed.isEmpty()) << again.Text().toStdString();
        ASSERT_EQ(again.mechanismIds.size(), summary.mechanismIds.size());
        for (std::size_t i = 0; i < again.mechanismIds.size(); ++i)
            EXPECT_EQ(shell::MechanismName(again.mechanismIds[i]), shell::MechanismName(summary.mechanismIds[i]));
        EXPECT_EQ(shell::ProjectName(again.firstProjectId), "North hall B");
        EXPECT_EQ(shell::ProjectName(LastProject()), unnamedProject);
    }
}

// A file of another program's making may hold a delete or a C1 control (U+0080 to U+009F) in a text, which the
// line check lets through as it is no character below a blank: each is read as a blank, as a box takes it, in
// the notes as in a name.
TEST_F(Exchange, DeleteAndC1ControlsOfAFileAreReadAsBlanks)
{
    for (const char16_t control : {u'\x7f', u'\x80', u'\x85', u'\x9b', u'\x9f'}) {
        SCOPED_TRACE(static_cast<int>(control));
        const QString c(control);
        const QString file = "[~Projects]\r\nPROJECTNAME=Li" + c + "ne 4\r\nNotes1=fi" + c + "rst\\r\\nsecond" + c +
                             "\r\n[~Leadscrews]\r\nMechName=Feed" + c + "axis\r\nMechType=ACTUATOR\r\n";
        const shell::ImportSummary summary = shell::ExchangeImport(file.toUtf8(), 0);
        ASSERT_EQ(summary.mechanisms, 1);
        EXPECT_EQ(shell::ProjectNotes(summary.firstProjectId), "fi rst\r\nsecond ");
        EXPECT_EQ(shell::ProjectName(summary.firstProjectId), "Li ne 4");
        EXPECT_EQ(shell::MechanismName(summary.mechanismIds.front()), "Feed axis");
    }
}

// Every change of an import is listed in its summary, however many: each name stored otherwise than the file
// gives it and each line left out, none cut off as "... and 11 more"; the box scrolls a text taller than the screen.
TEST_F(Exchange, TheSummaryListsEveryChangeHoweverMany)
{
    QString file = QStringLiteral("[~Projects]\r\nPROJECTNAME=Hall\r\n");
    constexpr int Mechanisms = 26;
    for (int i = 1; i <= Mechanisms; ++i)
        file += QStringLiteral("[~Leadscrews]\r\nMechName=Axis\x7f%1\r\nMechType=ACTUATOR\r\nColour%1=blue\r\n").arg(i);
    const shell::ImportSummary summary = shell::ExchangeImport(file.toUtf8(), 0);
    ASSERT_EQ(summary.mechanisms, Mechanisms);
    ASSERT_EQ(summary.renamed.size(), Mechanisms);
    ASSERT_EQ(summary.skipped.size(), Mechanisms);
    const QString text = summary.Text();
    for (const QStringList &lines : {summary.renamed, summary.skipped})
        for (const QString &line : lines)
            EXPECT_TRUE(text.contains("\r\n" + line)) << line.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(" more")) << text.toStdString();

    // The box the import shows stays on the screen, with its button, and its text scrolls to the last line.
    const auto box = ui::MessageBoxFor({text, QStringLiteral("Import"), ui::Buttons::OK, ui::Icon::Information});
    box->show();
    QCoreApplication::processEvents();
    const QRect screen = box->screen()->availableGeometry();
    EXPECT_LE(box->frameGeometry().height(), screen.height());
    EXPECT_GE(box->width(), 200) << "wide enough to read";
    const auto *scroll = box->findChild<QScrollArea *>(QStringLiteral("MessageTextScroll"));
    ASSERT_NE(scroll, nullptr) << "a text taller than the screen scrolls";
    EXPECT_GT(scroll->widget()->height(), scroll->viewport()->height());
    EXPECT_GE(scroll->viewport()->height(), screen.height() / 2);
    EXPECT_EQ(testsupport::OnScreen(*box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))),
              ui::DisplayText(text));
    const auto *ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box.get(), QPoint()), ok->size()))) << "the button in sight";
    box->close();
}

// The control characters a text holds, as "\\x01 \\x1b"; empty when it holds none but line breaks and tabs.
std::string ControlsIn(const QString &text)
{
    std::string found;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control && c != u'\r' && c != u'\n' && c != u'\t')
            found += QStringLiteral("\\x%1 ").arg(c.unicode(), 2, 16, QLatin1Char('0')).toStdString();
    return found;
}

// The tables an export writes, as the rows of one project.
QStringList ExportedTables()
{
    QStringList tables = {"Projects", "LeadScrews", "Profiles", "ProfilePoints"};
    for (const database::PartLink &link : database::PartLinks())
        tables << link.table;
    return tables;
}

// A control character an older row holds (kept from a paste before the boxes refused them) in any text of any
// row the export writes: the file says nothing it cannot read back. The export writes a blank for it, the file
// imports whole, the imported texts hold no control character, and the names are one line.
TEST_F(Exchange, ControlCharactersOfOlderRowsExportAsBlanksAndTheFileImports)
{
    const char16_t controls[] = {0x00, 0x01, 0x08, 0x0b, 0x0c, 0x1b, 0x1f, 0x7f, 0x85, 0x9b, 0x9f};
    dao::Database &db = *Databases().dbMech;
    for (const char16_t control : controls) {
        SCOPED_TRACE(static_cast<int>(control));
        dao::Transaction clearing(db);
        for (const QString &table : ExportedTables())
            db.Execute(QStringLiteral("DELETE FROM %1").arg(dao::QuoteName(table)));
        clearing.Commit();
        const std::int32_t project = fixtures::AddProject("Line 4", {{"Notes1", "first\r\nsecond"}});
        FilledMechanismAdd(project, "Feed axis", 1, 2);
        // Every text of every row gets the character after its second one (the kind of mechanism, a word the
        // program looks up, at its end).
        int texts = 0;
        dao::Transaction writing(db);
        for (const QString &table : ExportedTables())
            for (const dao::FieldDef &field : db.TableDefinition(table).Fields) {
                if (field.Type != dao::FieldType::Text && field.Type != dao::FieldType::Memo)
                    continue;
                const QString column = dao::QuoteName(field.Name);
                const QString at = field.Name == QLatin1String("MechType")
                                       ? QStringLiteral("length(%1) + 1").arg(column)
                                       : QStringLiteral("3");
                db.Execute(QStringLiteral("UPDATE %1 SET %2 = substr(%2, 1, %3 - 1) || ? || substr(%2, %3)")
                               .arg(dao::QuoteName(table), column, at),
                           {QString(QChar(control))});
                ++texts;
            }
        writing.Commit();
        ASSERT_EQ(ControlsIn(shell::ProjectName(project)),
                  QStringLiteral("\\x%1 ").arg(int(control), 2, 16, QLatin1Char('0')).toStdString());
        ASSERT_GT(texts, 100);

        const QByteArray file = shell::ExchangeText({project});
        EXPECT_EQ(ControlsIn(QString::fromUtf8(file)), "");
        shell::ImportSummary summary;
        try {
            summary = shell::ExchangeImport(file, 0);
        } catch (const shell::ExchangeError &error) {
            FAIL() << "line " << error.Line() << ": " << error.Reason().toStdString();
        }
        ASSERT_EQ(summary.mechanisms, 1);
        const std::int32_t imported = summary.mechanismIds.front();
        EXPECT_EQ(shell::ProjectName(summary.firstProjectId), "Li ne 4");
        EXPECT_EQ(shell::ProjectNotes(summary.firstProjectId), "fi rst\r\nsecond");
        EXPECT_EQ(shell::MechanismName(imported), "Fe ed axis");
        const QVariantMap mechanismRow = RowOf("LeadScrews", "MechID", imported);
        std::vector<std::pair<QString, QVariantMap>> rows = {
            {"Projects", RowOf("Projects", "ProjectID", summary.firstProjectId)},
            {"LeadScrews", mechanismRow},
            {"Profiles", RowOf("Profiles", "MechID", imported)},
            {"ProfilePoints", RowOf("ProfilePoints", "ProfileID", imported)}};
        for (const database::PartLink &link : database::PartLinks())
            rows.emplace_back(link.table, RowOf(link.table, link.keyColumn, mechanismRow[link.idColumn]));
        for (const auto &[table, row] : rows) {
            ASSERT_FALSE(row.isEmpty()) << table.toStdString();
            for (auto field = row.constBegin(); field != row.constEnd(); ++field)
                if (field.value().typeId() == QMetaType::QString) {
                    EXPECT_EQ(ControlsIn(field.value().toString()), "")
                        << table.toStdString() << "." << field.key().toStdString();
                }
        }
        EXPECT_EQ(mechanismRow["MechType"].toString(), "ACTUATOR");
    }
}

// The id the catalog gives the next system of either kind: above every system and every id it has given.
qint64 NextSystemIdOfTheCatalog()
{
    auto rs = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT max(coalesce((SELECT max(SystemID) FROM Systems), 0), "
                       "coalesce((SELECT max(SystemID) FROM StepSystems), 0), "
                       "coalesce((SELECT max(last) FROM qv_counters WHERE tbl IN ('Systems', 'StepSystems')), 0))"),
        dao::RecordsetType::Snapshot);
    return rs->Get(0).toLongLong() + 1;
}

// A file of another installation names a system this catalog never had, the very id it gives next: a system
// added after the import (as the browser adds one) gets a higher id, so the imported mechanism never names a
// system it was not sized with. The mechanism's stepper flag tells which kind; a file written before the
// flag existed counts the id for both.
TEST_F(Exchange, ASystemAnImportedMechanismNamesLendsNoIdToTheNextSystem)
{
    const struct {
        const char *flagLine;
        std::vector<const char *> tables; // whose next system must not take the id
    } cases[] = {
        {"SavedSystemIsStepper=False\r\n", {"Systems"}},
        {"SavedSystemIsStepper=True\r\n", {"StepSystems"}},
        {"", {"Systems", "StepSystems"}}, // a file written before the flag existed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flagLine);
        const qint64 named = NextSystemIdOfTheCatalog();
        const QByteArray file = QStringLiteral("[~Projects]\r\nPROJECTNAME=Other installation\r\n"
                                               "[~Leadscrews]\r\nMechName=Axis\r\nMechType=ACTUATOR\r\n"
                                               "SelectedSystem=%1\r\n%2")
                                    .arg(named)
                                    .arg(QLatin1String(c.flagLine))
                                    .toUtf8();
        ASSERT_EQ(shell::ExchangeImport(file, 0).mechanisms, 1);
        for (const char *table : c.tables)
            EXPECT_GT(database::NextIDValue(*Databases().dbSystems, table, "SystemID"), named) << table;
    }
}

// A mechanism as the program keeps it before all of it is entered, its figures not given yet stored as 0 (a
// screw not yet entered, a load coupling whose inertia was entered directly), comes back from its export.
TEST_F(Exchange, AMechanismNotWhollyEnteredComesBackFromItsExport)
{
    const std::int32_t project = fixtures::AddProject("P");
    const std::int32_t coupling = static_cast<std::int32_t>(fixtures::AddRow(
        *Databases().dbMech, QStringLiteral("Cylinders"),
        {{"strCylinderType", "Load Coupling"}, {"sngJ", 0.0004}, {"sngOD", 0.0}, {"sngID", 0.0}, {"sngL", 0.0}}));
    const std::int32_t mechanism = fixtures::AddMechanism(
        project, "New axis", "Leadscrew",
        {{"sngDs", 0.0}, {"sngLs", 0.0}, {"sngLead", 0.0}, {"LoadCouplingID", coupling}});
    Databases().dbMech->Execute(QStringLiteral("UPDATE Cylinders SET lngMechID = ? WHERE lngCylinderID = ?"),
                                {mechanism, coupling});
    const QByteArray file = shell::ExchangeText({project});
    ASSERT_TRUE(file.contains("\r\nsngOD=0\r\n") && file.contains("\r\nsngLead=0\r\n"));
    EXPECT_EQ(shell::ExchangeImport(file, 0).mechanisms, 1);
    const QByteArray copy = shell::ExchangeText({LastProject()});
    EXPECT_TRUE(copy.contains("\r\nsngOD=0\r\n") && copy.contains("\r\nsngLead=0\r\n"));
}

// Null and the empty text are told apart in every text column, whether it allows empty texts or not.
TEST_F(Exchange, ARoundTripKeepsNullAndTheEmptyTextApart)
{
    const std::int32_t project = fixtures::AddProject("P");
    std::map<std::int32_t, QVariant> textOf; // mechanism -> the value of all its text columns
    for (const QVariant &text : {QVariant(), QVariant(QStringLiteral(""))}) {
        QVariantMap mechanism;
        QVariantMap profile;
        for (const auto &[table, values] : {std::pair{"LeadScrews", &mechanism}, std::pair{"Profiles", &profile}})
            for (const dao::FieldDef &field : Databases().dbMech->TableDefinition(QString::fromLatin1(table)).Fields)
                if (field.Type == dao::FieldType::Text && field.Name != "MechName" && field.Name != "MechType")
                    values->insert(field.Name, text);
        const std::int32_t mechId = fixtures::AddMechanism(project, text.isNull() ? "Nulls" : "Empties", "ACTUATOR",
                                                           mechanism);
        profile["MechID"] = mechId;
        fixtures::AddRow(*Databases().dbMech, "Profiles", profile);
        textOf[mechId] = text;
    }
    const shell::ImportSummary summary = shell::ExchangeImport(shell::ExchangeText({project}), 0);
    ASSERT_EQ(summary.mechanismIds.size(), 2u);
    auto original = textOf.begin();
    for (const std::int32_t imported : summary.mechanismIds) {
        const QVariant expected = (original++)->second;
        for (const auto &[table, key] : {std::pair{"LeadScrews", "MechID"}, std::pair{"Profiles", "MechID"}}) {
            const QVariantMap row = RowOf(table, key, imported);
            for (const dao::FieldDef &field : Databases().dbMech->TableDefinition(QString::fromLatin1(table)).Fields) {
                if (field.Type != dao::FieldType::Text || field.Name == "MechName" || field.Name == "MechType")
                    continue;
                EXPECT_EQ(dao::IsNull(row[field.Name]), expected.isNull()) << table << "." << field.Name.toStdString();
                EXPECT_EQ(row[field.Name].toString(), QString()) << table << "." << field.Name.toStdString();
            }
        }
    }
}

TEST_F(Exchange, ExportReplacesTheFileWholeAndReportsAFolderItCannotWrite)
{
    const std::int32_t project = fixtures::AddProject("P");
    fixtures::AddMechanism(project, "M");
    QTemporaryDir dir;
    const QString path = dir.filePath("p.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'o'));
    old.close();

    const shell::ExportCount count = shell::ExchangeExport(path, shell::AllProjectIds());
    EXPECT_EQ(count.mechanisms, 1);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), shell::ExchangeText({project}));

    EXPECT_THROW(shell::ExchangeExport(dir.filePath("no/such/folder/p.txt"), {project}), errors::AppError);
}

// The rows that exist in the projects database, per table, in the file as another program would read it.
std::map<QString, int> RowsPerTable()
{
    std::map<QString, int> rows;
    for (const char *table : {"Projects", "LeadScrews", "Profiles", "ProfilePoints"})
        rows[QString::fromLatin1(table)] = Databases().dbMech->OpenRecordset(QString::fromLatin1(table))->RecordCount();
    for (const database::PartLink &link : database::PartLinks())
        rows[link.table] = Databases().dbMech->OpenRecordset(link.table)->RecordCount();
    return rows;
}

TEST_F(Exchange, AFileCutAtALineEndIsRefusedAndSaysWhatIsMissing)
{
    const std::int32_t first = fixtures::AddProject("First");
    FilledMechanismAdd(first, "A", 1, 5);
    FilledMechanismAdd(first, "B", 1, 5);
    const std::int32_t second = fixtures::AddProject("Second");
    FilledMechanismAdd(second, "C", 1, 5);
    const QByteArray whole = shell::ExchangeText({first, second});
    ASSERT_TRUE(whole.startsWith("[~Exchange File 2]\r\n"));
    ASSERT_TRUE(whole.endsWith("[~End Projects=2 Mechanisms=3 Rows=" + QByteArray::number(whole.count("\r\n[~") - 1) +
                               "]\r\n"));
    QByteArray wrongCount = whole;
    wrongCount.replace("Mechanisms=3", "Mechanisms=4");
    const std::map<QString, int> before = RowsPerTable();

    // Each cut lies at the start of a line: the lines before it are whole.
    const struct {
        const char *what;
        QByteArray file;
        const char *says;
    } cases[] = {
        {"after the first project", whole.left(whole.indexOf("[~Projects]", whole.indexOf("[~Projects]") + 1)),
         "cut off after 1 project, 2 mechanisms"},
        {"before the last profile point", whole.left(whole.lastIndexOf("[~ProfilePoints]")),
         "ends before its closing line"},
        {"half way through a mechanism's parts", whole.left(whole.lastIndexOf("[~Coupling2]")),
         "ends before its closing line"},
        {"just before the closing line", whole.left(whole.lastIndexOf("[~End")), "ends before its closing line"},
        {"a closing line that counts another mechanism", wrongCount, "1 mechanism"},
        {"two files one after the other", whole + whole, "goes on after its closing line"},
        {"a closing line that cannot be read", whole.left(whole.lastIndexOf("[~End")) + "[~End of file]\r\n",
         "closing line cannot be read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            shell::ExchangeImport(c.file, 0);
            ADD_FAILURE() << "imported";
        } catch (const shell::ExchangeError &e) {
            EXPECT_TRUE(e.Description().contains(QString::fromLatin1(c.says))) << e.Description().toStdString();
        }
        EXPECT_EQ(RowsPerTable(), before);
    }
}

// A file as other programs write it back: line ends of either kind, a byte order mark, blank lines at the end,
// the last line without its end, keys and section names in other letter case, a decimal comma. Each is read
// whole, as the file this program wrote; a last line without its end that may have been cut off is refused.
TEST_F(Exchange, AFileAsOtherProgramsWriteItIsReadWholeOrRefused)
{
    const std::int32_t project = fixtures::AddProject("P");
    FilledMechanismAdd(project, "A", 1, 2);
    const QByteArray written = shell::ExchangeText({project});
    ASSERT_TRUE(written.endsWith("]\r\n"));
    const QByteArray lf = QByteArray(written).replace("\r\n", "\n");
    const QByteArray withoutEnd = written.chopped(2);
    QByteArray otherCase = written;
    otherCase.replace("[~Leadscrews]", "[~LEADSCREWS]").replace("\r\nMechName=", "\r\nmechname=");
    QByteArray padded = written; // a program that writes its values in columns of a fixed width
    const qsizetype kindAt = padded.indexOf("\r\nMechType=") + 11;
    const QByteArray kind = padded.mid(kindAt, padded.indexOf("\r\n", kindAt) - kindAt);
    padded.insert(padded.indexOf("\r\n", kindAt), "   ");
    QByteArray comma = written;
    const qsizetype leadAt = comma.indexOf("\r\nsngLead=") + 10;
    comma.replace(leadAt, comma.indexOf("\r\n", leadAt) - leadAt, "2,5");

    const struct {
        const char *what;
        QByteArray file;
    } whole[] = {
        {"as written", written},
        {"line feeds only", lf},
        {"a byte order mark", "\xEF\xBB\xBF" + written},
        {"blank lines at the end", written + "\r\n\r\n"},
        {"a blank last line without its end", written + "  "},
        {"the closing line without its end", withoutEnd},
        {"a byte order mark, line feeds, no last end", "\xEF\xBB\xBF" + lf.chopped(1)},
        {"keys in other letter case", otherCase},
        {"a decimal comma", comma},
        {"the kind of mechanism padded with blanks", padded},
    };
    for (const auto &c : whole) {
        SCOPED_TRACE(c.what);
        const std::map<QString, int> before = RowsPerTable();
        try {
            const shell::ImportSummary summary = shell::ExchangeImport(c.file, 0);
            EXPECT_EQ(summary.projects, 1);
            ASSERT_EQ(summary.mechanismIds.size(), 1u);
            EXPECT_TRUE(summary.skipped.isEmpty()) << summary.Text().toStdString();
            EXPECT_EQ(RowOf("LeadScrews", "MechID", summary.mechanismIds[0])["MechName"].toString(), "A");
            // Stored as the program knows it, or the mechanism could not be opened.
            EXPECT_EQ(RowOf("LeadScrews", "MechID", summary.mechanismIds[0])["MechType"].toString(),
                      QString::fromLatin1(kind));
            if (c.file == comma) {
                EXPECT_FLOAT_EQ(RowOf("LeadScrews", "MechID", summary.mechanismIds[0])["sngLead"].toFloat(), 2.5f);
            }
        } catch (const shell::ExchangeError &e) {
            ADD_FAILURE() << e.Description().toStdString();
        }
        std::map<QString, int> after = RowsPerTable();
        for (auto &[table, rows] : after)
            rows -= before.at(table);
        EXPECT_EQ(after["Projects"], 1);
        EXPECT_EQ(after["LeadScrews"], 1);
    }

    const int lastLine = int(written.count('\n'));
    const struct {
        const char *what;
        QByteArray file;
        int line; // 0: the file as a whole
        const char *says;
    } refused[] = {
        {"the closing line cut", withoutEnd.chopped(1), lastLine, "ends in the middle of this line"},
        {"a field last, without its end", written.left(written.lastIndexOf("\r\n[~End")), lastLine - 1,
         "ends in the middle of this line"},
        {"the closing line without its end counting more",
         QByteArray(withoutEnd).replace("Mechanisms=1", "Mechanisms=2"), 0, "is incomplete"},
    };
    const std::map<QString, int> before = RowsPerTable();
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        try {
            shell::ExchangeImport(c.file, 0);
            ADD_FAILURE() << "imported";
        } catch (const shell::ExchangeError &e) {
            EXPECT_EQ(e.Line(), c.line) << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QString::fromLatin1(c.says))) << e.Description().toStdString();
        }
        EXPECT_EQ(RowsPerTable(), before);
    }
}

// The summary speaks the program's language: in German its counts, notices and skipped lines are German,
// with the file's own names (sections, fields) as they stand.
TEST_F(Exchange, TheSummaryIsInTheLanguageTheProgramShows)
{
    const std::int32_t current = fixtures::AddProject("Current");
    const QByteArray file = "[~Leadscrews]\n"
                            "MechName=M\xfcller axis\n" // Windows-1252, no opening or closing line
                            "Colour=blue\n"
                            "[~Gearboxes]\n"
                            "Ratio=3\n";
    Flags().LanguageOffset = 20000;
    const QString text = shell::ExchangeImport(file, current).Text();
    Flags().LanguageOffset = 0;
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Importiert: 0 Projekte und 1 Mechanik."))) << text.toStdString();
    for (const char *german :
         {"keine Schlusszeile", "Windows-1252-Text", "\u00dcbersprungen:", "Zeile 3: das Feld Colour", "Zeile 4: "})
        EXPECT_TRUE(text.contains(QString::fromUtf8(german))) << german << "\n" << text.toStdString();
    for (const char *english : {"Imported", "project", "closing line", "read as", "Skipped", "line ", " more"})
        EXPECT_FALSE(text.contains(QLatin1String(english))) << english << "\n" << text.toStdString();
}

TEST_F(Exchange, AFileWithoutOpeningAndClosingLinesImportsWithAWarning)
{
    const std::int32_t project = fixtures::AddProject("P");
    FilledMechanismAdd(project, "A", 1, 2);
    QByteArray file = shell::ExchangeText({project});
    file.remove(0, file.indexOf("[~Projects]"));
    file.truncate(file.lastIndexOf("[~End"));
    const shell::ImportSummary summary = shell::ExchangeImport(file, 0);
    EXPECT_EQ(summary.projects, 1);
    EXPECT_EQ(summary.mechanisms, 1);
    EXPECT_TRUE(summary.Text().contains("no closing line")) << summary.Text().toStdString();
    EXPECT_TRUE(summary.skipped.isEmpty());
}

TEST_F(Exchange, AnEmptyFileIsAnErrorNotAnEmptyImport)
{
    for (const QByteArray &file : {QByteArray(), QByteArray("\r\n  \r\n"), QByteArray("\xEF\xBB\xBF")}) {
        try {
            shell::ExchangeImport(file, 0);
            ADD_FAILURE() << "imported";
        } catch (const shell::ExchangeError &e) {
            EXPECT_TRUE(e.Description().contains("empty")) << e.Description().toStdString();
        }
    }
}

TEST_F(Exchange, SectionsTheSummaryListsAsSkippedWriteNoRow)
{
    const std::int32_t current = fixtures::AddProject("Current");
    const QByteArray file = "[~Leadscrews]\r\n"
                            "MechName=Axis\r\n"
                            "LoadCouplingID=7\r\n"
                            "[~Cylinders]\r\n"
                            "lngCylinderID=7\r\n"
                            "strCylinderType=Load\r\n"
                            "[~Cylinders]\r\n" // the same part again
                            "lngCylinderID=7\r\n"
                            "[~Coupling1]\r\n" // a key the mechanism does not name
                            "lngCylinderID=9\r\n"
                            "[~Profiles]\r\n"
                            "ValidProfile=-1\r\n"
                            "[~Profiles]\r\n" // a second profile for one mechanism
                            "ValidProfile=0\r\n";
    const std::map<QString, int> before = RowsPerTable();
    const shell::ImportSummary summary = shell::ExchangeImport(file, current);
    ASSERT_EQ(summary.skipped.size(), 3) << summary.Text().toStdString();
    EXPECT_TRUE(summary.skipped[0].startsWith("line 7: a second [~Cylinders]")) << summary.skipped[0].toStdString();
    EXPECT_TRUE(summary.skipped[1].startsWith("line 9: [~Coupling1] is not a part"))
        << summary.skipped[1].toStdString();
    EXPECT_TRUE(summary.skipped[2].startsWith("line 13: a second [~Profiles]")) << summary.skipped[2].toStdString();

    std::map<QString, int> expected = before;
    expected["LeadScrews"] += 1;
    expected["Cylinders"] += 1;
    expected["Profiles"] += 1;
    EXPECT_EQ(RowsPerTable(), expected);
    const QVariantMap mech = RowOf("LeadScrews", "ProjectID", current);
    EXPECT_EQ(RowOf("Cylinders", "lngCylinderID", mech["LoadCouplingID"])["strCylinderType"].toString(), "Load");
    EXPECT_TRUE(RowOf("Profiles", "MechID", mech["MechID"])["ValidProfile"].toBool());
}

// Mechanisms whose results cannot be calculated after an import (here: a display unit the catalog does
// not know) are named in the import's summary, all in one message, and no error dialog is shown.
TEST_F(Exchange, MechanismsThatCannotBeRecalculatedAreNamedInTheSummary)
{
    QTemporaryDir settingsFolder;
    settings::ScopedSettingsFolder scoped(settingsFolder.path());
    const std::int32_t project = fixtures::AddProject("Line 5");
    for (const char *name : {"Table A", "Table B"})
        ASSERT_TRUE(
            mechanisms::MechanismRecalculate(fixtures::AddMechanism(project, name, "Rotary"), texts::ShowNotice));
    FilledMechanismAdd(project, "Cylinder", 1); // computes nothing, so it cannot fail
    const QByteArray file = shell::ExchangeText({project});

    settings::SaveSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque"), QStringLiteral("zz"));
    ui::TestDialogs dialogs;
    const shell::ImportSummary summary = shell::ExchangeImport(file, 0);
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(summary.mechanisms, 3);
    const QString text = summary.Text();
    EXPECT_EQ(text.count("could not be calculated"), 1) << text.toStdString();
    for (const char *named : {"'Table A': A figure is stored in the unit", "'Table B': A figure is stored in the unit"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(named))) << named << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("'Cylinder'")) << text.toStdString();
}

TEST_F(Exchange, ExportOnAFullDiskSaysSoAndKeepsTheEarlierFile)
{
    const std::int32_t project = fixtures::AddProject("P");
    FilledMechanismAdd(project, "A", 1, 3);
    QTemporaryDir dir;
    const QString path = dir.filePath("p.txt");
    const QByteArray earlier(100000, 'o');
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(earlier);
    }
    {
        fixtures::DiskLimit full(2000);
        EXPECT_THROW(shell::ExchangeExport(path, {project}), errors::AppError);
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), earlier);
}

// The engine fails at the import's commit; the next import goes in, and the file holds exactly it.
class ExchangeEngineFailures : public ::testing::Test {
protected:
    fixtures::EngineFaults faults; // before the databases open
    fixtures::ProgramFolder folder;
};

TEST_F(ExchangeEngineFailures, AFailedImportLeavesTheFileToTheNextOne)
{
    const std::int32_t project = fixtures::AddProject("Exported");
    FilledMechanismAdd(project, "A", 1, 3);
    const QByteArray file = shell::ExchangeText({project});
    const struct {
        const char *what;
        void (fixtures::EngineFaults::*arm)(const QString &);
    } cases[] = {
        {"another program reads the file at commit", &fixtures::EngineFaults::BusyAtCommit},
        {"the disk is full at commit", &fixtures::EngineFaults::DiskFullAtCommit},
        {"another program holds the file", &fixtures::EngineFaults::BusyAtWrite},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::map<QString, int> before = RowsPerTable();
        (faults.*c.arm)(folder.File("mech.mdb"));
        EXPECT_THROW(shell::ExchangeImport(file, 0), errors::AppError);
        EXPECT_GT(faults.Hits(), 0);
        faults.Clear();
        EXPECT_EQ(Databases().dbMech->TransactionLevel(), 0);

        shell::ExchangeImport(file, 0);
        std::map<QString, int> expected = before;
        for (auto &[table, rows] : expected)
            rows += table == "ProfilePoints" ? 3 : 1;
        // What another program finds in the file: exactly the second import.
        database::DatabasesClose();
        database::DatabasesOpen();
        EXPECT_EQ(RowsPerTable(), expected);
    }
}

// The program killed at any file step of an import (the power cut there), then started again: the projects file
// holds the import whole, its figures calculated afresh in the program's units, or nothing of it.
class ExchangeImportKilled : public ::testing::Test {
protected:
    fixtures::EngineFaults faults; // before the databases open
    fixtures::ProgramFolder folder{{.units = true}};
};

TEST_F(ExchangeImportKilled, AKillAtAnyStepLeavesTheImportWholeOrNotThere)
{
    const std::int32_t project = fixtures::AddProject("Line 5");
    // Figures the import calculates afresh, unlike the file's.
    FullMechanismAdd(project, "Belt", 1, 3, QStringLiteral("Conveyor"));
    FullMechanismAdd(project, "Screw", 2, 3);
    FilledMechanismAdd(project, "Cylinder", 3);
    const QByteArray file = shell::ExchangeText({project});
    database::DatabasesClose();
    const QTemporaryDir kept;
    const QStringList files{"mech.mdb", "systems.mdb"};
    for (const QString &name : files)
        ASSERT_TRUE(QFile::copy(folder.File(name), kept.filePath(name)));
    const auto putBack = [&] {
        for (const QString &name : files) {
            QFile::remove(folder.File(name));
            QFile::remove(folder.File(name + "-journal"));
            QFile::copy(kept.filePath(name), folder.File(name));
        }
    };
    const auto rowsAtStart = [] {
        database::DatabasesOpen();
        const QStringList rows = fixtures::DatabaseContent(*Databases().dbMech);
        database::DatabasesClose();
        return rows;
    };
    const QStringList before = rowsAtStart();
    database::DatabasesOpen();
    faults.KillAtStep(folder.File("mech.mdb"), 0);
    shell::ExchangeImport(file, 0);
    const int steps = faults.Hits();
    faults.Clear();
    database::DatabasesClose();
    const QStringList whole = rowsAtStart();
    ASSERT_NE(whole, before);
    ASSERT_GT(steps, 2);

    int wholeAfterKill = 0;
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(step);
        putBack();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            database::DatabasesOpen();
            faults.KillAtStep(folder.File("mech.mdb"), step);
            try {
                shell::ExchangeImport(file, 0);
            } catch (...) {
            }
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "killed at the step";
        const QStringList after = rowsAtStart();
        if (after == whole)
            ++wholeAfterKill;
        else
            EXPECT_EQ(after, before) << "neither nothing nor the whole import:\n"
                                     << fixtures::ContentChanges(whole, after);
    }
    EXPECT_LT(wholeAfterKill, steps) << "a kill before the commit leaves nothing";
    putBack();
    database::DatabasesOpen();
}

} // namespace
