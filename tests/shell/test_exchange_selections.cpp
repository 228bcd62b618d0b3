// A mechanism's selection means its product wherever the project goes. A project with a mechanism of each product
// kind (servo, gearmotor, step, linear motor, electric cylinder, rodless actuator, the user's own custom system),
// each product kept, moved off its number, dropped or delivered again by the vendor's catalogs, is exported and
// imported into another folder (holding the products at their numbers, other products there, or none of them) and
// into its own folder after another update. Every imported mechanism selects its product where the catalog holds
// it, or a number no row holds with the product's name kept, and is named so where its system is shown; the summary
// names each selection moved or kept as no longer in the catalog. A file written without the lines that say what
// each system is never makes a mechanism name another product without the summary saying it could not be checked.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/QStringPrint.h"
#include "database/Databases.h"
#include "database/MaintenanceCommands.h"
#include "database/maintenance/DroppedSystems.h"
#include "database/maintenance/SelectedProducts.h"
#include "database/maintenance/SystemOrigins.h"
#include "catalog_lookups/ProjectHeaderTexts.h"
#include "shell/exchange/ExchangeReader.h"
#include "shell/exchange/ExchangeWriter.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace {

using fixtures::AddRow;

// A product kind: the table of its systems, the vendor's product a mechanism of its kind selects, and another
// system the vendor may deliver under the product's number.
struct Kind {
    const char *what;
    bool stepper;
    int type;
    int id;
    QString product;
    QString other;
    QString mechType;
    QString mechanism;
};

const Kind kKinds[] = {
    {"servo", false, 1, 101, "VX-04-1-H / VD-G1 230 V", "NEW-2016 / SD-N", "Leadscrew", "SERVO1"},
    {"gearmotor", false, 20, 301, "VG-04-10 / VD-G1", "VG-99-10 / VD-G9", "Rack And Pinion", "GEAR1"},
    {"step", true, 1, 2001, "SM17-1 / SD-24", "SM99-OTHER / SD-99", "Conveyor", "STEP1"},
    {"linear motor", false, 40, 401, "LC-1 / VD-L1", "LC-9 / VD-L9", "Linear", "LIN1"},
    {"electric cylinder", false, 50, 451, "EC-32 / VD-G1", "EC-99 / VD-G9", "ACTUATOR", "CYL1"},
    {"rodless actuator", false, 220, 551, "RL-40 / VD-G1", "RL-99 / VD-G9", "ACTUATOR", "ROD1"},
};

// The user's own custom system, made in the catalog browser; another folder's user made one of another name under
// the same number; and a vendor's product the vendor may deliver under that number.
const int kOwnId = 701;
const QString kOwn = QStringLiteral("MyServo");
const QString kOwnMechanism = QStringLiteral("OWN1");
const QString kOwnMechanismToo = QStringLiteral("OWN2"); // a second mechanism sized with the user's system
// Selections that name nothing: of the user's own system deleted in the browser while a mechanism still selected it,
// and of a number the folder holds nothing under (an older file's, imported here and exported again). Every folder's
// history has given the numbers below them only, so the next fresh number of any folder is one of them, and then the
// number after them, which the receiving folders below fill in turn.
const int kGoneOwnId = 900;
const int kBlankId = 901;
const int kAfterThem = 902;
const QString kGoneMechanism = QStringLiteral("GONE1");
const QString kBlankMechanism = QStringLiteral("BLANK1");
const QString kTheirOwn = QStringLiteral("MyServo A");
const QString kAtTheOwnId = QStringLiteral("VX-70 / VD-70");
// Step systems under the numbers above the catalog's systems: a step selection given a number of the wrong table's
// history would name one of them.
const int kStepFillersFrom = 702;
const int kStepFillers = 40;

// What a vendor's catalog holds under each product's number; respelled: the product, its name in other letter case
// and with doubled blanks.
enum class Holds { Product, Nothing, Other, Respelled };

// What a receiving folder holds besides: the user's own system under the first product's number, named as that
// product; each product's name kept twice (under a number of its own and under the number the file selects it by);
// another name kept at the number after the selections that name nothing; one of its mechanisms selecting that number,
// where it holds nothing.
enum class Besides { Nothing, OwnAtVendorNumber, KeptTwice, KeptAfterThem, SelectsAfterThem };

QString RespelledName(const QString &name) { return name.toLower().replace(QLatin1Char(' '), QStringLiteral("  ")); }

// Two names of one product, as a catalog tells them: letter case and blanks aside.
bool SameName(const QString &a, const QString &b)
{
    return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0;
}

QString TableOf(bool stepper) { return stepper ? QStringLiteral("StepSystems") : QStringLiteral("Systems"); }

// A vendor's rows: under each product's number what `holds` says.
void VendorRows(dao::Database &db, Holds holds)
{
    AddRow(db, "Actuators", {{"lngActuatorID", 1}, {"strModelNumber", "EC-32"}});
    for (int i = 0; i < kStepFillers; ++i)
        fixtures::AddCatalogSystem(db, true, kStepFillersFrom + i, 1,
                                   QStringLiteral("SM-FILL-%1").arg(kStepFillersFrom + i));
    for (const Kind &kind : kKinds) {
        if (holds == Holds::Nothing)
            continue;
        const QString name = holds == Holds::Other       ? kind.other
                             : holds == Holds::Respelled ? RespelledName(kind.product)
                                                         : kind.product;
        fixtures::AddCatalogSystem(db, kind.stepper, kind.id, kind.type, name);
    }
    if (holds == Holds::Other)
        fixtures::AddCatalogSystem(db, false, kOwnId, 1, kAtTheOwnId);
}

// A system of the user's own, as the browser makes it: a custom type with a motor and drive of its own.
void OwnSystemAdd(dao::Database &db, int id, const QString &name)
{
    AddRow(db, "Motors", {{"lngMotorID", id}, {"strMName", "Motor For " + name}});
    AddRow(db, "Amps", {{"lngAmpID", id}, {"strAmpName", "Custom"}});
    AddRow(db, "Systems",
           {{"SystemID", id}, {"SystemName", name}, {"SystemTypeID", 34}, {"MotorID", id}, {"AmpID", id}});
    fixtures::AddCurvePoints(db, "PeakCurves", id, 3, 7.5);
}

// The file as a program wrote it before files said what each system is: without those lines, its closing line
// counting what is left.
QByteArray WithoutSelectionLines(const QByteArray &file)
{
    QString text = QString::fromUtf8(file);
    const int lines = int(text.count(QStringLiteral("[~Selected System ")));
    text.remove(QRegularExpression(QStringLiteral("^\\[~Selected System [^\\r\\n]*\\r\\n"),
                                   QRegularExpression::MultilineOption));
    const QRegularExpression closing(QStringLiteral("Rows=(\\d+)\\]"));
    const QRegularExpressionMatch match = closing.match(text);
    text.replace(match.capturedStart(1), match.capturedLength(1), QString::number(match.captured(1).toInt() - lines));
    return text.toUtf8();
}

// The number each mechanism of the file selects, by its name.
std::map<QString, int> FileNumbers(const QByteArray &file)
{
    std::map<QString, int> numbers;
    static const QRegularExpression mechanism(
        QStringLiteral("^MechName=([^\\r\\n]*)\\r\\n(?:[^\\[\\r\\n][^\\r\\n]*\\r\\n)*?SelectedSystem=(-?\\d+)\\r$"),
        QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : mechanism.globalMatch(QString::fromUtf8(file)))
        numbers[match.captured(1)] = match.captured(2).toInt();
    return numbers;
}

// A mechanism's selection as its row holds it.
struct Selected {
    int number = 0;
    bool stepper = false;
};

class ExchangeSelections : public ::testing::Test {
protected:
    ExchangeSelections()
    {
        database::DatabasesClose();
        for (const char *file : {"systems.mdb", "mech.mdb"})
            EXPECT_TRUE(QFile::copy(folder.File(file), empty.filePath(file)));
        database::DatabasesOpen();
    }

    // The folder's files replaced by those of `from` (closed meanwhile), or by empty ones.
    void FilesPut(const QString &from)
    {
        database::DatabasesClose();
        for (const char *file : {"systems.mdb", "mech.mdb", "oldsystems.mdb"}) {
            QFile::remove(folder.File(file));
            QFile::remove(folder.File(QString::fromLatin1(file) + "-journal"));
            if (QFile::exists(from + "/" + file)) {
                EXPECT_TRUE(QFile::copy(from + "/" + file, folder.File(file)));
            }
        }
        database::DatabasesOpen();
    }
    void FilesKeep(const QTemporaryDir &to)
    {
        database::DatabasesClose();
        for (const char *file : {"systems.mdb", "mech.mdb", "oldsystems.mdb"}) {
            if (QFile::exists(folder.File(file))) {
                EXPECT_TRUE(QFile::copy(folder.File(file), to.filePath(file)));
            }
        }
        database::DatabasesOpen();
    }

    dao::Database &Catalog() { return *Databases().dbSystems; }

    // A folder whose catalog is the vendor's of `holds`, with the user's own system `own` under kOwnId where the
    // vendor holds nothing there, and a project "Line 0" whose mechanism selects it.
    void FolderStart(Holds holds, const QString &own)
    {
        FilesPut(empty.path());
        Catalog().CounterFloorRaise(QStringLiteral("Systems"), kGoneOwnId - 1);
        VendorRows(Catalog(), holds);
        const int ownId = holds == Holds::Other ? kOwnId + 1 : kOwnId; // the vendor's product holds kOwnId
        OwnSystemAdd(Catalog(), ownId, own);
        fixtures::AddMechanism(fixtures::AddProject("Line 0"), "THEIRS", "Leadscrew",
                               {{"SelectedSystem", ownId}, {"SavedSystemIsStepper", false}});
    }

    // The project "Line 1" with a mechanism of each kind sized with its product, and one with the user's system.
    std::int32_t ProjectAdd()
    {
        const std::int32_t project = fixtures::AddProject("Line 1");
        const auto add = [&](const QString &name, const QString &mechType, bool stepper, int id) {
            fixtures::AddMechanism(project, name, mechType,
                                   {{"SelectedSystem", id},
                                    {"SavedSystemIsStepper", stepper},
                                    {"logSelectionUsesProfile", true},
                                    {"sngRatioTc", 2.5}});
        };
        // First (a number is given to the products judged after them): the user's system the update marked, deleted in
        // the browser while a mechanism still selects it (the mark stays), and a number this folder holds nothing
        // under.
        OwnSystemAdd(Catalog(), kGoneOwnId, QStringLiteral("MyServo Gone"));
        database::OwnSystemsMark(Catalog(), {{kGoneOwnId, database::NewSystemIdentity()}});
        add(kGoneMechanism, "Leadscrew", false, kGoneOwnId);
        for (const char *table : {"Systems", "PeakCurves"})
            Catalog().Execute(QStringLiteral("DELETE FROM %1 WHERE SystemID = ?").arg(table), {kGoneOwnId});
        add(kBlankMechanism, "Leadscrew", false, kBlankId);
        for (const Kind &kind : kKinds)
            add(kind.mechanism, kind.mechType, kind.stepper, kind.id);
        add(kOwnMechanism, "Leadscrew", false, kOwnId);
        add(kOwnMechanismToo, "Leadscrew", false, kOwnId);
        return project;
    }

    // The vendor's catalog of `holds` delivered, and the update run as the program starts.
    void Update(Holds holds)
    {
        database::DatabasesClose();
        const QString delivered = folder.File("newsystems.mdb");
        QFile::remove(delivered);
        ASSERT_TRUE(QFile::copy(empty.filePath("systems.mdb"), delivered));
        VendorRows(*dao::Database::Open(delivered), holds);
        const fixtures::ScopedDataFolder data;
        const database::OpenSteps saved = database::Steps();
        database::MaintenanceStepsInstall([](const texts::Notice &) {});
        database::DatabasesOpen();
        database::Steps() = saved;
        ASSERT_TRUE(Databases().IsOpen());
        ASSERT_FALSE(QFile::exists(delivered)) << "the update ran";
    }

    // Each mechanism of the project (the last of that name) by name.
    std::map<QString, Selected> SelectionsOf(const QString &project)
    {
        std::map<QString, Selected> selections;
        auto rows = Databases().dbMech->OpenRecordset(
            QStringLiteral("SELECT MechName, SelectedSystem, SavedSystemIsStepper FROM LeadScrews WHERE ProjectID = "
                           "(SELECT max(ProjectID) FROM Projects WHERE PROJECTNAME = ?)"),
            dao::RecordsetType::Snapshot, {project});
        for (; !rows->Eof(); rows->MoveNext())
            selections[rows->Get(0).toString()] = {dao::ToLong(rows->Get(1)), dao::ToBool(rows->Get(2))};
        return selections;
    }

    // The number the catalog holds the product under, by its name: the user's own system among the user's rows, a
    // vendor's product among the others; none when it holds it nowhere.
    std::optional<int> HeldAt(const QString &product, bool stepper, bool own)
    {
        const std::map<std::int32_t, QString> users = database::OwnSystems(Catalog());
        std::optional<int> at;
        for (auto rows =
                 Catalog().OpenRecordset(QStringLiteral("SELECT SystemID, SystemName FROM %1").arg(TableOf(stepper)),
                                         dao::RecordsetType::Snapshot);
             !rows->Eof(); rows->MoveNext())
            if (SameName(rows->Get(1).toString(), product) &&
                own == (!stepper && users.count(dao::ToLong(rows->Get(0))) > 0))
                at = dao::ToLong(rows->Get(0));
        return at;
    }

    // Every name the catalog keeps as no longer in it, by table (StepSystems: true) and number: "VX-KEPT / VD-KEPT
    // delivered as 88".
    std::map<std::pair<bool, int>, QString> KeptNames()
    {
        std::map<std::pair<bool, int>, QString> kept;
        for (const bool stepper : {false, true})
            for (const auto &[number, what] : database::DroppedSystemsKept(Catalog(), stepper))
                kept[{stepper, number}] = QStringLiteral("%1 delivered as %2").arg(what.name).arg(what.deliveredAs);
        return kept;
    }

    // What the folder holds besides its vendor's rows, the file's selections given (FileNumbers).
    void BesidesAdd(Besides besides, const std::map<QString, int> &fileNumbers)
    {
        switch (besides) {
        case Besides::Nothing: break;
        case Besides::OwnAtVendorNumber: OwnSystemAdd(Catalog(), kKinds[0].id, kKinds[0].product); break;
        case Besides::KeptTwice:
            for (const Kind &kind : kKinds) {
                const int at = fileNumbers.at(kind.mechanism);
                database::DroppedSystemKeep(Catalog(), kAfterThem + 10 + int(&kind - kKinds), kind.stepper,
                                            {kind.product, kind.id});
                if (!database::NameInCatalog(Catalog(), at, kind.stepper) &&
                    !database::DroppedSystemKept(Catalog(), at, kind.stepper))
                    database::DroppedSystemKeep(Catalog(), at, kind.stepper, {kind.product, kind.id});
            }
            break;
        case Besides::KeptAfterThem:
            database::DroppedSystemKeep(Catalog(), kAfterThem, false, {QStringLiteral("VX-KEPT / VD-KEPT"), 88});
            break;
        case Besides::SelectsAfterThem:
            fixtures::AddMechanism(fixtures::AddProject("Line 0"), "LEFT0", "Leadscrew",
                                   {{"SelectedSystem", kAfterThem}, {"SavedSystemIsStepper", false}});
            break;
        }
    }

    // The products the mechanisms of "Line 1" were sized with, by mechanism.
    static std::map<QString, std::pair<QString, bool>> Products()
    {
        std::map<QString, std::pair<QString, bool>> products;
        for (const Kind &kind : kKinds)
            products[kind.mechanism] = {kind.product, kind.stepper};
        products[kOwnMechanism] = {kOwn, false};
        products[kOwnMechanismToo] = {kOwn, false};
        return products;
    }

    // Imports the file and checks every mechanism of it against the product it was sized with. A file without the
    // lines that say what each system is may leave a selection unchecked, said so, unless `recordTells`: then the
    // folder's record of the vendor's numbers tells what each vendor's number the file selects meant.
    void ImportAndCheck(const QByteArray &file, bool saysWhatEachIs, bool recordTells = false)
    {
        const std::map<QString, Selected> theirsBefore = SelectionsOf("Line 0");
        const std::map<int, QString> shownBefore = MechanismsShown();
        const QStringList rowsBefore = CatalogRows();
        const std::map<std::pair<bool, int>, QString> keptBefore = KeptNames();
        const shell::ImportSummary summary = shell::ExchangeImport(file, 0);
        const QString told = summary.Text();
        ASSERT_EQ(summary.mechanisms, int(Products().size()) + 2) << "nothing is lost";
        EXPECT_EQ(SelectionsOf("Line 0").size(), theirsBefore.size());
        for (const auto &[mechanism, selected] : theirsBefore) {
            EXPECT_EQ(SelectionsOf("Line 0")[mechanism].number, selected.number) << "the folder's own mechanisms stay";
        }
        const std::map<int, QString> shownAfter = MechanismsShown();
        for (const auto &[mechanism, shown] : shownBefore) {
            EXPECT_EQ(shownAfter.at(mechanism), shown) << "what the folder's mechanisms show stays";
        }
        EXPECT_EQ(CatalogRows(), rowsBefore) << "the catalog's systems stay";
        const std::map<std::pair<bool, int>, QString> keptAfter = KeptNames();
        for (const auto &[number, kept] : keptBefore) {
            EXPECT_EQ(keptAfter.count(number) ? keptAfter.at(number) : QString(), kept)
                << "a name kept before stays under its number " << number.second;
        }
        const std::map<QString, Selected> imported = SelectionsOf("Line 1");
        for (const QString &mechanism : {kGoneMechanism, kBlankMechanism}) {
            SCOPED_TRACE(mechanism.toStdString());
            ASSERT_TRUE(imported.count(mechanism));
            const Selected selected = imported.at(mechanism);
            EXPECT_EQ(database::NameInCatalog(Catalog(), selected.number, false), std::nullopt)
                << "it names no system here either: " << told.toStdString();
            EXPECT_EQ(database::DroppedSystemName(Catalog(), selected.number, false), std::nullopt)
                << "nor a name kept: " << told.toStdString();
        }
        EXPECT_EQ(imported.at(kOwnMechanism).number, imported.at(kOwnMechanismToo).number)
            << "the user's system is kept once: " << told.toStdString();
        const auto listed = [&](const QStringList &lines, const QString &mechanism) {
            const QString named = QStringLiteral("\"%1\" of project \"Line 1\"").arg(mechanism);
            for (const QString &line : lines)
                if (line.startsWith(named))
                    return true;
            return false;
        };
        for (const auto &[mechanism, product] : Products()) {
            SCOPED_TRACE(mechanism.toStdString());
            ASSERT_TRUE(imported.count(mechanism)) << told.toStdString();
            const Selected selected = imported.at(mechanism);
            EXPECT_EQ(selected.stepper, product.second);
            const std::optional<QString> there = database::NameInCatalog(Catalog(), selected.number, selected.stepper);
            const bool own = mechanism == kOwnMechanism || mechanism == kOwnMechanismToo;
            const std::optional<int> held = HeldAt(product.first, product.second, own);
            const int fileNumber = FileNumbers(file).at(mechanism);
            const QString shown = catalog_lookups::SelectedSystemName(selected.number, selected.stepper);
            if (!saysWhatEachIs && listed(summary.notChecked, mechanism)) {
                const QString &name = mechanism;
                const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                               [&](const Kind &k) { return k.mechanism == name; });
                EXPECT_FALSE(recordTells && kind != std::end(kKinds) && FileNumbers(file).at(mechanism) == kind->id)
                    << "the folder's record tells what the vendor's number meant: " << told.toStdString();
                continue; // could not be checked, and said so
            }
            if (held) {
                EXPECT_EQ(selected.number, *held)
                    << "it selects its product where the catalog holds it: " << told.toStdString();
                EXPECT_TRUE(there && SameName(*there, product.first)) << shown.toStdString();
                EXPECT_TRUE(SameName(shown, product.first))
                    << "its header and details name it: " << shown.toStdString();
                EXPECT_EQ(listed(summary.moved, mechanism), selected.number != fileNumber)
                    << "told where it is selected under another number: " << told.toStdString();
            } else {
                EXPECT_EQ(there, std::nullopt) << "no other product under its number: " << there->toStdString();
                const std::optional<database::KeptSystem> kept = database::DroppedSystemKept(Catalog(), selected.number,
                                                                                             selected.stepper);
                ASSERT_TRUE(kept && SameName(kept->name, product.first)) << "the product's name is kept";
                if (!own) {
                    const QString &name = mechanism;
                    const int delivered = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind &k) {
                                              return k.mechanism == name;
                                          })->id;
                    EXPECT_EQ(kept->deliveredAs, delivered)
                        << "kept with the number the vendor delivers it under, which takes it back";
                    // Kept under several numbers, the product stays under the one the file selects it by.
                    const auto keptAtFile = keptBefore.find({selected.stepper, fileNumber});
                    if (keptAtFile != keptBefore.end() &&
                        keptAtFile->second == QStringLiteral("%1 delivered as %2").arg(product.first).arg(delivered)) {
                        EXPECT_EQ(selected.number, fileNumber) << told.toStdString();
                    }
                }
                EXPECT_TRUE(shown.simplified().contains(product.first.simplified(), Qt::CaseInsensitive))
                    << shown.toStdString();
                EXPECT_TRUE(listed(summary.dropped, mechanism)) << told.toStdString();
            }
        }
    }

    // The project sized in a folder whose catalogs then came as `updates` say, exported, and imported into every
    // folder a file goes to, with the file's lines and without them.
    void ExportedAfter(const std::vector<Holds> &updates)
    {
        FolderStart(Holds::Product, kOwn);
        const std::int32_t project = ProjectAdd();
        for (const Holds holds : updates) {
            Update(holds);
            if (HasFatalFailure())
                return;
        }
        const QByteArray file = shell::ExchangeText({project});
        ASSERT_EQ(file.count("[~Selected System "), qsizetype(Products().size()) + 2);
        const QTemporaryDir exported;
        FilesKeep(exported);
        const struct {
            const char *what;
            std::optional<Holds> otherFolder; // none: the folder that exported, after an update
            Holds holds;
            bool recordTells; // its record of the vendor's numbers tells what a file of an earlier version meant
            Besides besides = Besides::Nothing;
        } receivers[] = {
            {"another folder holding the products at their numbers", Holds::Product, Holds::Product, false},
            {"another folder holding other products at their numbers", Holds::Other, Holds::Other, false},
            {"another folder without them", Holds::Nothing, Holds::Nothing, false},
            {"another folder without them, its user's system named as one", Holds::Nothing, Holds::Nothing, false,
             Besides::OwnAtVendorNumber},
            {"another folder keeping their names twice", Holds::Nothing, Holds::Nothing, false, Besides::KeptTwice},
            {"another folder keeping a name at its next fresh number", Holds::Nothing, Holds::Nothing, false,
             Besides::KeptAfterThem},
            {"another folder whose mechanism selects its next fresh number", Holds::Nothing, Holds::Nothing, false,
             Besides::SelectsAfterThem},
            {"its own folder as it was", std::nullopt, Holds::Product, false},
            {"its own folder after other products took their numbers", std::nullopt, Holds::Other, true},
            {"its own folder after they were dropped", std::nullopt, Holds::Nothing, true},
            {"its own folder after they were delivered again respelled", std::nullopt, Holds::Respelled, false},
        };
        for (const auto &receiver : receivers) {
            SCOPED_TRACE(receiver.what);
            for (const bool lines : {true, false}) {
                SCOPED_TRACE(lines ? "the file says what each system is" : "a file of an earlier version");
                if (receiver.otherFolder) {
                    FolderStart(*receiver.otherFolder, kTheirOwn);
                    BesidesAdd(receiver.besides, FileNumbers(file));
                } else {
                    FilesPut(exported.path());
                    if (receiver.holds != Holds::Product)
                        Update(receiver.holds);
                }
                if (HasFatalFailure())
                    return;
                ImportAndCheck(lines ? file : WithoutSelectionLines(file), lines, receiver.recordTells);
                if (HasFatalFailure())
                    return;
            }
        }
    }

    // What a user sees of every mechanism's selection, by MechID: "X axis: VX-04 / VD-G1".
    std::map<int, QString> MechanismsShown()
    {
        std::map<int, QString> shown;
        for (auto rows = Databases().dbMech->OpenRecordset(
                 QStringLiteral("SELECT MechID, MechName, SelectedSystem, SavedSystemIsStepper FROM LeadScrews"),
                 dao::RecordsetType::Snapshot);
             !rows->Eof(); rows->MoveNext())
            shown[dao::ToLong(rows->Get(0))] = rows->Get(1).toString() + ": " +
                                               catalog_lookups::SelectedSystemName(rows->Get(2), rows->Get(3));
        return shown;
    }

    // The catalog's systems of both tables: "101 VX-04 / VD-G1".
    QStringList CatalogRows()
    {
        QStringList shown;
        for (const bool stepper : {false, true})
            for (auto rows = Catalog().OpenRecordset(
                     QStringLiteral("SELECT SystemID, SystemName FROM %1 ORDER BY SystemID").arg(TableOf(stepper)),
                     dao::RecordsetType::Snapshot);
                 !rows->Eof(); rows->MoveNext())
                shown << rows->Get(0).toString() + " " + rows->Get(1).toString();
        return shown;
    }

    // What a user sees of every mechanism's selection, and the catalog's rows.
    QStringList SelectionsShown()
    {
        QStringList shown;
        for (const auto &[mechanism, named] : MechanismsShown())
            shown << named;
        return shown + CatalogRows();
    }

    fixtures::EngineFaults faults; // before the databases open
    fixtures::ProgramFolder folder;
    QTemporaryDir empty; // the folder's files as the schema builds them
};


// Each kind's product as it was delivered, in the folder that exports.
TEST_F(ExchangeSelections, AProductKeptMeansItselfInEveryFolder) { ExportedAfter({}); }

// Each kind's product dropped by the vendor's next catalog: the exporting folder keeps its name.
TEST_F(ExchangeSelections, AProductDroppedMeansItselfInEveryFolder) { ExportedAfter({Holds::Nothing}); }

// Each kind's number given by the vendor to another product: the exporting folder moved the selection to a number of
// its own, and keeps the product's name there.
TEST_F(ExchangeSelections, AProductMovedOffItsNumberMeansItselfInEveryFolder) { ExportedAfter({Holds::Other}); }

// Each kind's product dropped, then delivered again under its number, its name in other letter case and blanks.
TEST_F(ExchangeSelections, AProductDeliveredAgainMeansItselfInEveryFolder)
{
    ExportedAfter({Holds::Nothing, Holds::Respelled});
}

// The summary names each selection kept as no longer in the catalog, and each a file of an earlier version leaves
// unchecked, by project and mechanism, in the language shown.
TEST_F(ExchangeSelections, TheSummaryNamesEachSelectionInTheLanguageShown)
{
    FolderStart(Holds::Product, kOwn);
    const QByteArray file = shell::ExchangeText({ProjectAdd()});
    FolderStart(Holds::Nothing, kTheirOwn);
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
    const struct {
        int offset;
        QString dropped;    // the heading, and the line of one mechanism
        QString notChecked; // the same for a file of an earlier version
        QString droppedLine;
        QString notCheckedLine;
    } languages[] = {
        {0, "This catalog does not hold the systems these mechanisms select.",
         "Whether these mechanisms select the system they were sized with could not be checked",
         "\"SERVO1\" of project \"Line 1\": VX-04-1-H / VD-G1 230 V", "\"OWN1\" of project \"Line 1\": MyServo A"},
        {20000, "Dieser Katalog enthält die Systeme nicht, die für diese Mechaniken gewählt sind.",
         "Ob für diese Mechaniken das System gewählt ist, mit dem sie ausgelegt wurden, konnte nicht geprüft werden",
         "\"SERVO1\" im Projekt \"Line 1\": VX-04-1-H / VD-G1 230 V", "\"OWN1\" im Projekt \"Line 1\": MyServo A"},
    };
    for (const auto &language : languages) {
        SCOPED_TRACE(language.offset);
        Flags().LanguageOffset = language.offset;
        const QString told = shell::ExchangeImport(file, 0).Text();
        EXPECT_TRUE(told.contains(language.dropped)) << told.toStdString();
        EXPECT_TRUE(told.contains("\r\n" + language.droppedLine + "\r\n")) << told.toStdString();
        const QString old = shell::ExchangeImport(WithoutSelectionLines(file), 0).Text();
        EXPECT_TRUE(old.contains(language.notChecked)) << old.toStdString();
        EXPECT_TRUE(old.contains("\r\n" + language.notCheckedLine)) << old.toStdString();
    }
}

// A file of an earlier version restored into its own folder after the vendor gave the numbers to other products:
// each selection follows the product the folder records the vendor delivered under its number before, kept as no
// longer in the catalog. Where the folder records two products under one number it cannot tell which the file
// meant: the summary names both beside what the number holds now.
TEST_F(ExchangeSelections, AnEarlierFileIsJudgedByWhatItsNumbersHeldBefore)
{
    FolderStart(Holds::Product, kOwn);
    const QByteArray file = WithoutSelectionLines(shell::ExchangeText({ProjectAdd()}));
    Update(Holds::Other);
    const Kind &twice = kKinds[0];
    database::DroppedSystemKeep(Catalog(), database::FreshSystemNumber(Catalog(), twice.stepper, {}), twice.stepper,
                                {QStringLiteral("VX-OLD / VD-OLD"), twice.id});
    const shell::ImportSummary summary = shell::ExchangeImport(file, 0);
    const std::map<QString, Selected> imported = SelectionsOf("Line 1");
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.what);
        const Selected selected = imported.at(kind.mechanism);
        if (&kind == &twice) {
            EXPECT_EQ(selected.number, kind.id) << "kept as the file names it";
            EXPECT_TRUE(summary.notChecked.contains(
                QStringLiteral("\"%1\" of project \"Line 1\": %2 (this catalog held %3, VX-OLD / VD-OLD under that "
                               "number before)")
                    .arg(kind.mechanism, kind.other, kind.product)))
                << summary.Text().toStdString();
            continue;
        }
        EXPECT_EQ(database::NameInCatalog(Catalog(), selected.number, kind.stepper), std::nullopt);
        EXPECT_EQ(database::DroppedSystemName(Catalog(), selected.number, kind.stepper), kind.product);
        EXPECT_TRUE(summary.dropped.contains(
            QStringLiteral("\"%1\" of project \"Line 1\": %2").arg(kind.mechanism, kind.product)))
            << summary.Text().toStdString();
    }
}

// The program killed at any file step of an import that keeps every product as no longer in the catalog under a
// fresh number (the power cut there, on the projects file or the catalog), then started again: the projects file
// holds the import whole or nothing of it, and every mechanism's system is shown as before the import, or as the
// whole import shows it.
TEST_F(ExchangeSelections, AKillAtAnyStepOfTheImportLeavesItWholeOrNotThere)
{
    FolderStart(Holds::Product, kOwn);
    const QByteArray file = shell::ExchangeText({ProjectAdd()});
    FolderStart(Holds::Other, kTheirOwn);
    const QTemporaryDir kept;
    FilesKeep(kept);
    database::DatabasesClose();
    const auto putBack = [&] {
        for (const char *name : {"mech.mdb", "systems.mdb"}) {
            QFile::remove(folder.File(name));
            QFile::remove(folder.File(QString::fromLatin1(name) + "-journal"));
            QFile::copy(kept.filePath(name), folder.File(name));
        }
    };
    const auto atStart = [&] {
        database::DatabasesOpen();
        const QStringList seen = fixtures::DatabaseContent(*Databases().dbMech) + SelectionsShown();
        database::DatabasesClose();
        return seen;
    };
    const QStringList before = atStart();
    for (const char *killed : {"mech.mdb", "systems.mdb"}) {
        SCOPED_TRACE(killed);
        putBack();
        database::DatabasesOpen();
        faults.KillAtStep(folder.File(killed), 0);
        const shell::ImportSummary summary = shell::ExchangeImport(file, 0);
        const int steps = faults.Hits();
        faults.Clear();
        database::DatabasesClose();
        ASSERT_EQ(summary.dropped.size(), Products().size()) << summary.Text().toStdString();
        const QStringList whole = atStart();
        ASSERT_GT(steps, 2);
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(step);
            putBack();
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                database::DatabasesOpen();
                faults.KillAtStep(folder.File(killed), step);
                try {
                    shell::ExchangeImport(file, 0);
                } catch (...) {
                }
                ::_exit(1);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "killed at the step";
            const QStringList after = atStart();
            if (after != whole) {
                EXPECT_EQ(after, before) << "neither nothing nor the whole import:\n"
                                         << fixtures::ContentChanges(whole, after);
            }
        }
    }
    putBack();
    database::DatabasesOpen();
}

} // namespace
