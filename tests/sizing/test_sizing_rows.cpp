// The sizing rules on real rows: criteria and selection kept with a mechanism, the stored choices of the
// window, the margins, the results list and its row click, and the details figures.
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "common/format/NumberText.h"
#include "common/format/SigDigs.h"
#include "search/ResultColumns.h"
#include "search/sizing/ActuatorSizing.h"
#include "search/sizing/GearmotorResults.h"
#include "search/sizing/KindDetails.h"
#include "search/sizing/Margins.h"
#include "search/sizing/SearchCriteria.h"
#include "search/sizing/ServoDetails.h"
#include "search/sizing/ServoResults.h"
#include "search/sizing/TypeLists.h"
#include "SizingFixture.h"
#include "fixtures/Rows.h"

#include <QLocale>
#include <QScopeGuard>

#include <optional>

using namespace search;

namespace {

class SizingRows : public sizing_fixture::SizingCatalog {
protected:
    dao::Recordset &Mechanism() { return *Databases().tblLeadScrews; }
    QVariant Stored(const char *column) { return Mechanism().Get(QLatin1String(column)); }
};

TEST_F(SizingRows, CriteriaAreRestoredOnlyWhereStored)
{
    AddRotaryMechanism();
    SearchFilters f;
    f.BrakeFilterActive = true;
    f.VoltageFilterActive = true;
    f.VoltagesToShow = QStringLiteral("400 V");
    f.SelectedFeedbackFilter = 3;
    f.BusVoltsLimit = 300;
    f.StepVoltagesToShow = QStringLiteral("36 Vdc");
    EXPECT_FALSE(HasSelectedSystem(Mechanism()));

    // Empty columns: the seven servo flags go off, everything else keeps the window's value.
    SearchFilters restored = f;
    RestoreCriteria(Mechanism(), restored);
    EXPECT_FALSE(restored.BrakeFilterActive);
    EXPECT_FALSE(restored.VoltageFilterActive);
    EXPECT_EQ(restored.VoltagesToShow, QStringLiteral("400 V"));
    EXPECT_EQ(restored.SelectedFeedbackFilter, 3);
    EXPECT_EQ(restored.BusVoltsLimit, 300);
    EXPECT_EQ(restored.StepVoltagesToShow, QStringLiteral("36 Vdc"));

    // Saved criteria come back, the resolver following the stored code.
    SearchFilters saved;
    saved.BrakeFilterActive = true;
    saved.VoltageFilterActive = true;
    saved.VoltagesToShow = QStringLiteral("100 Vdc or less");
    saved.FeedbackFilterActive = true;
    saved.SelectedFeedbackFilter = 1;
    saved.ResolverActive = true;
    saved.DCServoMode = true;
    saved.TempRiseLimit = 80;
    SaveServoCriteria(Mechanism(), saved);
    EXPECT_EQ(Stored("VoltagesToShow").toString(), QStringLiteral("100 Vdc or less"));
    EXPECT_FALSE(dao::ToBool(Stored("DCServoMode")));
    EXPECT_EQ(dao::ToLong(Stored("TempRiseLimit")), 80);

    SearchFilters back;
    RestoreCriteria(Mechanism(), back);
    EXPECT_TRUE(back.BrakeFilterActive);
    EXPECT_TRUE(back.ResolverActive);
    EXPECT_EQ(back.SelectedFeedbackFilter, 1);
    EXPECT_EQ(back.VoltagesToShow, QStringLiteral("100 Vdc or less"));
    EXPECT_FALSE(back.DCServoMode);
    EXPECT_EQ(back.TempRiseLimit, 80);
}

TEST_F(SizingRows, SelectionCopiesTheSystemRowAndClearsTheStepperFlag)
{
    AddRotaryMechanism({{QStringLiteral("SavedSystemIsStepper"), true}});
    AddEvaluatedSystem(7, QStringLiteral("VX 7"), 1, 1.4f, true);
    dao::Recordset &systems = *Databases().tblSystems;
    systems.SetIndex(QStringLiteral("Primary"));

    ASSERT_TRUE(SaveServoSelection(Mechanism(), systems, {7, true, false}));
    EXPECT_EQ(dao::ToLong(Stored("SelectedSystem")), 7);
    EXPECT_TRUE(dao::ToBool(Stored("logIgnoreDuviriProfile")));
    EXPECT_FALSE(dao::ToBool(Stored("logSelectionUsesProfile")));
    EXPECT_FALSE(dao::ToBool(Stored("SavedSystemIsStepper")));
    for (const char *column : {"sngPeakTorqueRequired", "sngContinuousTorqueRequired", "sngPeakSpeedRequired",
                               "sngContinuousSpeedRequired", "sngRatioTc", "sngRatioTp", "sngRatioN"})
        EXPECT_EQ(dao::ToSingle(Stored(column)), dao::ToSingle(systems.Get(QLatin1String(column)))) << column;
    EXPECT_EQ(dao::ToLong(Stored("MechID")), fixtures::NewestMechanism()); // still on the mechanism

    // A system gone from the catalog since the search: nothing is written.
    EXPECT_FALSE(SaveServoSelection(Mechanism(), systems, {99, false, true}));
    EXPECT_EQ(dao::ToLong(Stored("SelectedSystem")), 7);
    EXPECT_TRUE(dao::ToBool(Stored("logIgnoreDuviriProfile")));
}

TEST_F(SizingRows, CriteriaOfTheOtherKinds)
{
    AddRotaryMechanism({{QStringLiteral("DCServoMode"), true},
                        {QStringLiteral("BrakeFilterActive"), true},
                        {QStringLiteral("StepVoltageFilter"), QStringLiteral("old")}});
    SearchFilters f;
    f.BrakeFilterActive = true; // the servo choices are not the gearmotor's
    f.SelectedFeedbackFilter = 4;
    f.GearmotorBrakeFilter = false;
    f.GearmotorFeedbackFilterActive = true;
    f.GearmotorFeedbackFilter = 5;
    f.BacklashFilterActive = true; // not stored
    SaveGearmotorCriteria(Mechanism(), f);
    EXPECT_FALSE(dao::ToBool(Stored("BrakeFilterActive")));
    EXPECT_TRUE(dao::ToBool(Stored("FeedbackFilterActive")));
    EXPECT_EQ(dao::ToLong(Stored("SelectedFeedbackFilter")), 5);
    EXPECT_FALSE(dao::ToBool(Stored("DCServoMode")));
    EXPECT_EQ(Stored("StepVoltageFilter").toString(), QStringLiteral("old")); // step columns untouched

    // The step texts are stored as the window holds them, also with their filter off.
    f.StepVoltageFilterActive = false;
    f.StepVoltagesToShow = QStringLiteral("36 Vdc");
    f.NemaFilterActive = true;
    f.NEMAFrameToShow = QStringLiteral("NEMA 23");
    f.DriveModesToShow = QStringLiteral("Indexer");
    SaveStepCriteria(Mechanism(), f);
    EXPECT_FALSE(dao::ToBool(Stored("StepVoltageFilterActive")));
    EXPECT_EQ(Stored("StepVoltageFilter").toString(), QStringLiteral("36 Vdc"));
    EXPECT_EQ(Stored("NEMAFrameFilter").toString(), QStringLiteral("NEMA 23"));
    EXPECT_EQ(Stored("DriveModeFilter").toString(), QStringLiteral("Indexer"));
    EXPECT_EQ(dao::ToLong(Stored("SelectedFeedbackFilter")), 5); // gearmotor columns untouched

    ActuatorSearchState a;
    a.SetFailSafeType(2);
    a.BrakeDuringDwell = true;
    a.VoltageFilterActive = true;
    a.SetVoltagesToShow(QStringLiteral("480 V"));
    SaveActuatorCriteria(Mechanism(), a);
    EXPECT_FALSE(dao::ToBool(Stored("BrakeFilterActive")));
    EXPECT_EQ(dao::ToLong(Stored("FailSafeType")), 2);
    EXPECT_TRUE(dao::ToBool(Stored("logBrakeDuringDwell")));
    EXPECT_EQ(Stored("VoltagesToShow").toString(), QStringLiteral("480 V"));

    // What the actuator sizing window reads back from the row.
    ActuatorSearchState back;
    EXPECT_EQ(ActuatorSearchSetup(back, fixtures::NewestMechanism()),
              ActuatorSetup::NotCalculated); // the fixture's axis is not calculated
    EXPECT_EQ(back.FailSafeType, 2);
    EXPECT_EQ(back.MotorMountFilter, QStringLiteral("Parallel"));
    EXPECT_EQ(back.VoltagesToShow, QStringLiteral("480 V"));
}

TEST_F(SizingRows, StoredWindowChoices)
{
    EXPECT_EQ(StoredFamily(), Servo);
    SaveFamily(10);
    EXPECT_EQ(settings::GetSetting(QStringLiteral("Filters"), QStringLiteral("TypeToDisplay")), QStringLiteral("10"));
    EXPECT_EQ(StoredFamily(), Gearmotor);

    SearchFilters f;
    BrandFilterGet(f);
    EXPECT_TRUE(f.Brackenhof && f.Tornix && f.VoskaneDuviri);
    settings::SaveSetting(QStringLiteral("Filters"), QStringLiteral("Brackenhof"), QStringLiteral("yes"));
    BrandFilterGet(f);
    EXPECT_TRUE(f.Brackenhof); // one key alone: all three yes
    settings::SaveSetting(QStringLiteral("Filters"), QStringLiteral("Tornix"), QStringLiteral("Yes"));
    settings::SaveSetting(QStringLiteral("Filters"), QStringLiteral("Voskane Duviri"), QStringLiteral("No"));
    BrandFilterGet(f);
    EXPECT_FALSE(f.Brackenhof);
    EXPECT_TRUE(f.Tornix);
    EXPECT_FALSE(f.VoskaneDuviri);
    BrandFilterSave(f);
    EXPECT_EQ(settings::GetSetting(QStringLiteral("Filters"), QStringLiteral("Brackenhof")), QStringLiteral("No"));
}

TEST_F(SizingRows, MarginsKeepTheirValueUnderACommaLocale)
{
    const auto SaveMargin = [](const MarginKey &margin, const QString &shown) {
        settings::Batch batch;
        search::SaveMargin(batch, margin, shown);
        batch.Commit();
    };
    const MarginKey &stepSpeed = MarginKeys().at(5);
    EXPECT_EQ(StoredMarginText(stepSpeed), QStringLiteral("1.2"));
    SaveMargin(stepSpeed, QStringLiteral("1.2"));
    SaveMargin(MarginKeys().at(0), QStringLiteral("1.0"));
    EXPECT_EQ(settings::GetSetting(QStringLiteral("Search Criteria"), QStringLiteral("Stepper Speed")),
              QStringLiteral("1.2"));
    EXPECT_EQ(settings::GetSetting(QStringLiteral("Search Criteria"), QStringLiteral("Servo Cont. Torque Margin")),
              QStringLiteral("1"));

    // Under a comma locale the margins are written and read back in that locale's form.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(StoredMarginText(stepSpeed), QStringLiteral("1,2"));
    SaveMargin(stepSpeed, QStringLiteral("1,5"));
    EXPECT_EQ(settings::GetSetting(QStringLiteral("Search Criteria"), QStringLiteral("Stepper Speed")),
              QStringLiteral("1,5"));
    EXPECT_EQ(StoredMarginText(stepSpeed), QStringLiteral("1,5"));
    QLocale::setDefault(previous);

    // The margin typed is the margin stored, to the last digit a single holds; a refused one stores nothing.
    for (const char *typed : {"0.846876", "0.04", "4.74E-05"}) {
        SaveMargin(stepSpeed, QLatin1String(typed));
        bool ok = false;
        EXPECT_FLOAT_EQ(
            settings::GetSetting(QStringLiteral("Search Criteria"), QStringLiteral("Stepper Speed")).toFloat(&ok),
            QString::fromLatin1(typed).toFloat())
            << typed;
        EXPECT_EQ(StoredMarginText(stepSpeed), QLatin1String(typed));
    }
    SaveMargin(stepSpeed, QStringLiteral("1e30"));
    EXPECT_EQ(StoredMarginText(stepSpeed), QStringLiteral("4.74E-05"));
}

// Select and Details read one decision from the stored row: the reason the last search gave for it, else no
// figures stored (not evaluated), else a result that asks nothing of the motor (no peak torque or force and no
// speed: every margin would read as met).
TEST_F(SizingRows, AStoredRowIsRefusedWhenItWasNotEvaluatedOrAsksNothing)
{
    const QString notEvaluated = QStringLiteral("the search could not evaluate it");
    const QString asksNothing = QStringLiteral(
        "the mechanism asks nothing of the motor: no torque, no force and no speed is required");
    const struct {
        const char *what;
        QVariantMap row;
        QString lastSearch; // the reason the last search kept for the system; empty: none
        std::optional<QString> reason;
    } cases[] = {
        {"evaluated", {}, {}, std::nullopt},
        {"a speed only", {{QStringLiteral("sngPeakTorqueRequired"), 0.0f}}, {}, std::nullopt},
        {"a peak torque or force only", {{QStringLiteral("sngPeakSpeedRequired"), 0.0f}}, {}, std::nullopt},
        {"nothing required",
         {{QStringLiteral("sngPeakTorqueRequired"), 0.0f}, {QStringLiteral("sngPeakSpeedRequired"), 0.0f}},
         {},
         asksNothing},
        {"nothing required, figures Null",
         {{QStringLiteral("sngPeakTorqueRequired"), QVariant()}, {QStringLiteral("sngPeakSpeedRequired"), QVariant()}},
         {},
         asksNothing},
        {"no figures stored", {{QStringLiteral("sngRatioTc"), QVariant()}}, {}, notEvaluated},
        {"named by the last search",
         {},
         QStringLiteral("the drive's continuous current is 0 or missing"),
         QStringLiteral("the drive's continuous current is 0 or missing")},
    };
    std::int32_t id = 10;
    for (const auto &c : cases) {
        ++id;
        AddEvaluatedSystem(id, QString::fromLatin1(c.what), 1, 2.0f, true, c.row);
        Session().notEvaluated.clear();
        if (!c.lastSearch.isEmpty())
            Session().notEvaluated[id] = c.lastSearch;
        dao::Recordset &systems = *Databases().tblSystems;
        systems.Seek(QStringLiteral("="), {id});
        ASSERT_FALSE(systems.NoMatch()) << c.what;
        EXPECT_EQ(NotEvaluatedReason(systems), c.reason) << c.what;
    }
    Session().notEvaluated.clear();
}

TEST_F(SizingRows, TypeTablesAreReadInDisplayOrder)
{
    AddSystemType(2, QStringLiteral("(0)Second(20000)Zweite"), {{QStringLiteral("DisplayOrder"), 5}});
    AddSystemType(1, QStringLiteral("First"), {{QStringLiteral("DisplayOrder"), 9}});
    const std::vector<TypeRow> rows = ReadSystemTypes();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 2);
    EXPECT_EQ(Databases().tblSystemTypes->Index(), QStringLiteral("SystemTypeID"));
    EXPECT_THROW(ReadStepSystemTypes(), errors::AppError); // an empty table
}

class ResultsList : public SizingRows {
protected:
    ResultsList()
    {
        AddRotaryMechanism();
        AddServoMotor(1, {{QStringLiteral("logBrake"), true}, {QStringLiteral("logResolver"), true}});
        AddServoMotor(2);
        AddAmp(1);
        AddEvaluatedSystem(1, QStringLiteral("b passes"), 1, 2.0f, true);
        AddEvaluatedSystem(2, QStringLiteral("A fails"), 2, 0.5f, false);
        AddEvaluatedSystem(3, QStringLiteral("c legacy"), 2, 1.5f, true, {{QStringLiteral("logLegacy"), true}});
        AddEvaluatedSystem(4, QStringLiteral("d obsolete"), 1, 1.2f, true, {{QStringLiteral("logObsolete"), true}});
        AddEvaluatedSystem(5, QStringLiteral("e no motor"), 9, 1.1f, true);
        Databases().tblMotors->SetIndex(QStringLiteral("MotorID"));
        Databases().tblAmps->SetIndex(QStringLiteral("AmpID"));
        Databases().tblSystems->SetIndex(QStringLiteral("Primary"));
    }

    std::vector<std::int32_t> Ids(const ResultOptions &o, int sortChoice = 0)
    {
        std::vector<std::int32_t> ids;
        for (const ResultRow &row : ReadServoResults(kSql, sortChoice, o))
            ids.push_back(row.systemId);
        return ids;
    }

    const QString kSql = QStringLiteral("SELECT * FROM Systems WHERE SystemTypeID = 1");
};

TEST_F(ResultsList, OptionsAndOrder)
{
    ResultOptions o;
    EXPECT_EQ(Ids(o), (std::vector<std::int32_t>{5, 1})); // smallest continuous ratio first; failures and legacy out
    o.showAll = true;
    EXPECT_EQ(Ids(o), (std::vector<std::int32_t>{2, 5, 1}));
    o.preferredOnly = false;
    EXPECT_EQ(Ids(o), (std::vector<std::int32_t>{2, 5, 3, 1}));
    o.includeObsolete = true;
    o.preferredOnly = true;
    EXPECT_EQ(Ids(o, 4), (std::vector<std::int32_t>{2, 1, 3, 4, 5})); // by name, letter case ignored

    // Only the voltage filter on: the row without a motor goes, no other test applies.
    o.voltage = true;
    EXPECT_EQ(Ids(o, 4), (std::vector<std::int32_t>{2, 1, 3, 4}));
    o.voltage = false;
    o.brake = true;
    EXPECT_EQ(Ids(o, 4), (std::vector<std::int32_t>{1, 4}));
    o.dcServoMode = true;
    EXPECT_EQ(Ids(o, 4).size(), 5u);
}

TEST_F(ResultsList, RowsCarryMarginsAndColours)
{
    ResultOptions o;
    o.showAll = true;
    const std::vector<ResultRow> rows = ReadServoResults(kSql, 0, o);
    EXPECT_FALSE(Databases().rsSearchResults) << "every row of the statement kept in a recordset";
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, QStringLiteral("A fails"));
    EXPECT_EQ(rows[0].cells, (QStringList{"-100", "-100", "-100", "-100", "1.50"}));
    EXPECT_EQ(BandColor(rows[0].resultClass), 255);
    EXPECT_EQ(rows[2].cells.at(0), QStringLiteral("100"));
    EXPECT_EQ(BandColor(rows[2].resultClass), 65280);

    // A row the last search could not evaluate shows no figure, whatever an earlier search left.
    ResultWriter writer;
    dao::Recordset &system = *Databases().tblSystems;
    system.Seek(QStringLiteral("="), {2});
    writer.NotEvaluated(system, ResultKind::Servo);
    int shown = 0;
    for (const ResultRow &row : ReadServoResults(kSql, 0, o)) {
        if (row.systemId == 2) {
            EXPECT_EQ(row.cells, (QStringList{"", "", "", "", ""}));
            ++shown;
        }
    }
    EXPECT_EQ(shown, 1);
}

// A mechanism that asks no power (a run without a profile on a lead screw whose thrust speed is 0) gets the
// full ratio the search gives where nothing is required; the Power column says that nothing is asked, in the
// user's language, instead of a margin of 9900 %. The other columns keep their margins.
TEST_F(ResultsList, APowerNobodyAsksForShowsNoMargin)
{
    Catalog().Execute(
        QStringLiteral("UPDATE Systems SET sngPowerRequired = 0, sngRatioPower = 100 WHERE SystemID = 1"));
    Catalog().Execute(QStringLiteral("UPDATE Systems SET sngPowerRequired = 150 WHERE SystemID = 5"));
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
    for (const auto &[offset, text] :
         {std::pair{0, QStringLiteral("none asked")}, std::pair{20000, QStringLiteral("keine verlangt")}}) {
        Flags().LanguageOffset = offset;
        const std::vector<ResultRow> rows = ReadServoResults(kSql, 0, ResultOptions{});
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].systemId, 1);
        EXPECT_EQ(rows[1].cells, (QStringList{"100", "100", "100", text, "1.50"}));
        EXPECT_EQ(rows[0].cells.at(3), QStringLiteral("10")); // 150 W asked: its margin
    }
}

// A row clicked positions the shared rows its buttons open; the program-wide current system (a decoy) stays.
TEST_F(ResultsList, RowClickPositionsTheSystemsRows)
{
    Current().CurrentSystemID = 8;
    Current().CurrentSystemName = QStringLiteral("own");
    RowSelection s = SelectResultRow(1, false);
    EXPECT_TRUE(s.complete);
    EXPECT_EQ(Current().CurrentSystemID, 8);
    EXPECT_EQ(Current().CurrentSystemName, QStringLiteral("own"));
    EXPECT_EQ(dao::ToLong(Databases().tblSystems->Get(QStringLiteral("SystemID"))), 1);
    EXPECT_TRUE(s.motorSpecs && s.ampSpecs);

    EXPECT_EQ(SelectResultRow(42, false).message, 2602);
    s = SelectResultRow(5, false);
    EXPECT_EQ(s.message, 2586);
    EXPECT_TRUE(s.motorSpecsHidden);

    // A motor-only motor hides the drive button on a click; the refresh shows it unless it is a DC servo.
    AddServoMotor(3, {{QStringLiteral("strMName"), QStringLiteral("WTX 40")}});
    AddEvaluatedSystem(6, QStringLiteral("WTX 40 system"), 3, 1.2f, true);
    EXPECT_FALSE(SelectResultRow(6, false).ampSpecs);
    EXPECT_TRUE(SelectResultRow(6, true).ampSpecs);
    AddEvaluatedSystem(8, QStringLiteral("own"), 1, 1.2f, true,
                       {{QStringLiteral("SystemType"), QStringLiteral("Custom Brushless")}});
    s = SelectResultRow(8, false);
    EXPECT_FALSE(s.motorSpecs);
    EXPECT_FALSE(s.ampSpecs);
}

TEST_F(ResultsList, GearmotorFiltersAndTheAccelerationColumn)
{
    Catalog().Execute(QStringLiteral("UPDATE Systems SET logMarratSvTa = True, sngRatioTa = 1.3"));
    Catalog().Execute(QStringLiteral("UPDATE Motors SET logTaLimit = True, sngBacklash = 12.9 WHERE lngMotorID = 1"));
    Catalog().Execute(QStringLiteral("UPDATE Motors SET sngBacklash = 13.0 WHERE lngMotorID = 2"));
    const auto ids = [](const GearmotorResultOptions &o) {
        std::vector<std::int32_t> out;
        for (const ResultRow &row : ReadGearmotorResults(QStringLiteral("SystemTypeID = 1"), 0, o))
            out.push_back(row.systemId);
        return out;
    };
    GearmotorResultOptions o;
    // No status test in this list: legacy and obsolete rows stay; the failing one needs "Show all systems".
    EXPECT_EQ(ids(o), (std::vector<std::int32_t>{5, 4, 3, 1}));
    o.voltage = true; // only makes the motor lookup count
    EXPECT_EQ(ids(o), (std::vector<std::int32_t>{4, 3, 1}));
    o.voltage = false;
    o.feedback = true; // code 0 names no feedback flag
    EXPECT_EQ(ids(o), (std::vector<std::int32_t>{4, 3, 1}));
    o.feedbackCode = 1;
    EXPECT_EQ(ids(o), (std::vector<std::int32_t>{4, 1}));
    o = {};
    o.backlash = true;
    o.backlashChoice = QStringLiteral("13-15 arc-minutes");
    EXPECT_EQ(ids(o), (std::vector<std::int32_t>{3}));
    o.showAll = true;
    EXPECT_EQ(ids(o), (std::vector<std::int32_t>{2, 3}));

    o = {};
    const std::vector<ResultRow> rows = ReadGearmotorResults(QStringLiteral("SystemTypeID = 1"), 0, o);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].cells.at(2), QStringLiteral("30")); // motor 1 has an acceleration-torque limit
    EXPECT_EQ(rows[2].cells.at(2), QStringLiteral("N/A"));
    EXPECT_EQ(rows[2].cells.at(3), QStringLiteral("N/A")); // no equivalent torque rating: passes, no margin
    EXPECT_EQ(BandColor(rows[2].resultClass), 65280);
}

class Details : public SizingRows {
protected:
    Details()
    {
        // A stored load for the details without the profile: 1 N-m at 2000 rpm.
        AddRotaryMechanism({{QStringLiteral("sngTqT"), 1.0}, {QStringLiteral("sngNmm"), 2000.0}});
        AddServoMotor(1);
        AddAmp(1);
        AddServoSystem(1, 1, 1);
    }
};

TEST_F(Details, FiguresInDefaultUnitsWithMargins)
{
    const DetailFigures f = SearchAgain(1, true, SearchFilters{}, AltTempCheck(1));
    ASSERT_TRUE(f.filled);
    EXPECT_EQ(f.systemName, QStringLiteral("System 1"));
    EXPECT_EQ(f.torqueUnits.trimmed(), QStringLiteral("N-m"));
    EXPECT_EQ(f.speedUnits.trimmed(), QStringLiteral("RPM"));
    EXPECT_EQ(f.nMax, QStringLiteral("3000"));
    EXPECT_TRUE(f.tcAltAvail.isEmpty()); // no alternate-temperature curve
    dao::Recordset &row = *Databases().tblSystems;
    EXPECT_EQ(dao::ToLong(row.Get(QStringLiteral("SystemID"))), 1);
    EXPECT_EQ(f.ratioTc,
              format::SigDigsFormat(format::MarginPercent(dao::ToSingle(row.Get(QStringLiteral("sngRatioTc")))), 3));
    EXPECT_EQ(f.ratioJ, format::SigDigsFormat(dao::ToSingle(row.Get(QStringLiteral("sngRatioJ"))), 3));
    EXPECT_TRUE(f.currentsKnown);
    EXPECT_EQ(ProfileRows(fixtures::NewestMechanism(),
                          {fixtures::UnitCode(QStringLiteral("sec")), fixtures::UnitCode(QStringLiteral("RPM")),
                           fixtures::UnitCode(QStringLiteral("mm")), fixtures::UnitCode(QStringLiteral("m/s^2")),
                           fixtures::UnitCode(QStringLiteral("N-m"))})
                  .size(),
              5u);
}

// A rated power so small that its margin is beyond the single range: the margin is an empty text, as in the
// results list, and the other figures are shown.
TEST_F(Details, AMarginThatCannotBeComputedIsEmpty)
{
    AddServoMotor(2, {{QStringLiteral("sngRatedPower"), 1e-38}});
    AddServoSystem(2, 2, 1);
    const DetailFigures f = SearchAgain(2, true, SearchFilters{}, AltTempCheck(2));
    ASSERT_TRUE(f.filled);
    EXPECT_TRUE(f.ratioPower.isEmpty()) << f.ratioPower.toStdString();
    EXPECT_FALSE(f.ratioTc.isEmpty());
    EXPECT_FALSE(f.powerAvail.isEmpty());
}

TEST_F(Details, MotorInertiaFollowsTheFiltersOfTheFamily)
{
    AddServoMotor(2, {{QStringLiteral("sngResJ"), 0.0001}, {QStringLiteral("sngBrakeJ"), 0.0002}});
    AddServoSystem(2, 2, 1);
    AddServoMotor(3, {{QStringLiteral("sngResJ"), 0.0001}, {QStringLiteral("sngBrakeJ"), 0.0002}});
    fixtures::AddSystem(3, QStringLiteral("WTX 3"), 1, {{QStringLiteral("MotorID"), 3}, {QStringLiteral("AmpID"), 1}});
    AddCurve(QStringLiteral("PeakCurves"), 3, {{0.0, 8.0}, {3000.0, 6.0}});
    AddCurve(QStringLiteral("ContinuousCurves"), 3, {{0.0, 2.0}, {3000.0, 1.5}});
    const auto jm = [](std::int32_t id, const SearchFilters &f) { return SearchAgain(id, false, f, {}).jm; };

    SearchFilters resolverOnly;
    resolverOnly.ResolverActive = true; // the feedback filter is off: no resolver inertia
    EXPECT_EQ(jm(2, resolverOnly), jm(2, SearchFilters{}));
    SearchFilters resolver = resolverOnly;
    resolver.FeedbackFilterActive = true;
    EXPECT_EQ(jm(2, resolver), QStringLiteral("0.0003000"));
    SearchFilters brake;
    brake.BrakeFilterActive = true;
    EXPECT_EQ(jm(2, brake), QStringLiteral("0.0004000"));

    // A motor-only system takes its family's brake filter and never the resolver or the servo brake.
    SearchFilters servoFilters = resolver;
    servoFilters.BrakeFilterActive = true;
    EXPECT_EQ(jm(3, servoFilters), QStringLiteral("0.0002000"));
    servoFilters.ADBrakeFilter = true;
    EXPECT_EQ(jm(3, servoFilters), QStringLiteral("0.0004000"));
}

// Details with the profile works the torque at each point with the motor the filters choose: its rotor, and its
// resolver and brake where they are counted, as the search and a selection do. Worked by hand on the fixture's
// rotary axis (load inertia 0.0008 kg-m^2, friction 0.5 N-m, no reducer, efficiency 1) and a motor of rotor
// 0.0002, resolver 0.0001 and brake 0.0002 kg-m^2; points (0 s, 0), (0.1 s, 1910 rpm), (0.3 s, 1910 rpm),
// (0.4 s, 0), (1.0 s, 0):
//   acceleration 1910 rpm / 0.1 s / 9.55 = 2000 rad/s^2
//   point 1 (speeding up):  2000 x (0.0008 + Jm) + 0.5
//   point 2 (steady):       0.5
//   point 3 (slowing down): -2000 x (0.0008 + Jm) + 0.5
//   point 4 (standing):     0; the first point 0
//   Jm = 0.0002 (rotor): 2.5, -1.5; + resolver 0.0003: 2.7, -1.7; + brake 0.0004: 2.9, -1.9; both 0.0005: 3.1, -2.1
TEST_F(Details, PointTorquesCarryTheInertiaOfTheResolverAndBrakeCounted)
{
    AddServoMotor(2, {{QStringLiteral("sngResJ"), 0.0001}, {QStringLiteral("sngBrakeJ"), 0.0002}});
    AddServoSystem(2, 2, 1);
    SearchFilters resolver;
    resolver.ResolverActive = true;
    resolver.FeedbackFilterActive = true;
    SearchFilters brake;
    brake.BrakeFilterActive = true;
    SearchFilters both = resolver;
    both.BrakeFilterActive = true;
    SearchFilters gearmotorBoth;
    gearmotorBoth.GearmotorFeedbackFilterActive = true;
    gearmotorBoth.GearmotorBrakeFilter = true;
    const auto servo = [](const SearchFilters &f) { return SearchAgain(2, true, f, {}).pointLoads; };
    const auto gearmotor = [](const SearchFilters &f) { return GearmotorDetails(2, true, f).pointLoads; };
    const struct Case {
        const char *name;
        std::optional<PointLoads> loads;
        float speedingUp, slowingDown;
    } cases[] = {
        {"servo, rotor alone", servo(SearchFilters{}), 2.5f, -1.5f},
        {"servo, resolver", servo(resolver), 2.7f, -1.7f},
        {"servo, brake", servo(brake), 2.9f, -1.9f},
        {"servo, resolver and brake", servo(both), 3.1f, -2.1f},
        {"gearmotor, rotor alone", gearmotor(SearchFilters{}), 2.5f, -1.5f},
        {"gearmotor, feedback and brake", gearmotor(gearmotorBoth), 3.1f, -2.1f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.loads.has_value());
        EXPECT_EQ(c.loads->unit, QStringLiteral("N-m"));
        ASSERT_EQ(c.loads->values.size(), 5u);
        const std::vector<float> expected{0.0f, c.speedingUp, 0.5f, c.slowingDown, 0.0f};
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(c.loads->values[i], expected[i], 1e-4f) << "point " << i;
    }
}

TEST_F(Details, AlternateTemperatureRise)
{
    EXPECT_FALSE(AltTempCheck(1).present);
    EXPECT_EQ(AltTempCheck(1).rise, -1);
    fixtures::AddRow(
        Catalog(), QStringLiteral("AltTempCurves"),
        {{QStringLiteral("SystemID"), 1}, {QStringLiteral("sngSpeed"), 0.0}, {QStringLiteral("sngTorque"), 1.0}});
    EXPECT_TRUE(AltTempCheck(1).present);
    EXPECT_EQ(AltTempCheck(1).rise, 80); // a Null rise
}

TEST_F(Details, MissingRowsAndZeroes)
{
    EXPECT_EQ(SearchAgain(77, true, SearchFilters{}, {}).message, 2602);

    ui::TestDialogs dialogs;
    fixtures::AddSystem(2, QStringLiteral("no motor"), 1,
                        {{QStringLiteral("MotorID"), 9}, {QStringLiteral("AmpID"), 1}});
    const DetailFigures missing = SearchAgain(2, false, SearchFilters{}, {});
    EXPECT_FALSE(missing.filled);
    EXPECT_EQ(missing.message, 2586);
    // The calculation's own "motor not found" comes back for the window, which shows it before the message.
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(missing.notices, std::vector<texts::Notice>{MotorNotFound(QStringLiteral("no motor"))});

    AddServoMotor(4, {{QStringLiteral("sngKt"), 0.0}});
    AddServoSystem(4, 4, 1);
    const DetailFigures zeroKt = SearchAgain(4, false, SearchFilters{}, {});
    ASSERT_TRUE(zeroKt.filled);
    EXPECT_FALSE(zeroKt.currentsKnown);
    EXPECT_TRUE(zeroKt.peakAmp.isEmpty());
}

} // namespace

namespace {

// A horizontal linear stage moved by a linear motor of known constants over 500 mm of travel.
class LinearDetailsFigures : public SizingRows {
protected:
    LinearDetailsFigures()
    {
        AddMechanism(QStringLiteral("Linear"),
                     {{QStringLiteral("sngWp"), 10.0},
                      {QStringLiteral("strWpUnits"), fixtures::UnitCode(QStringLiteral("kg(m)"))},
                      {QStringLiteral("sngWs"), 5.0},
                      {QStringLiteral("strWsUnits"), fixtures::UnitCode(QStringLiteral("kg(m)"))},
                      {QStringLiteral("intCoilsCount"), 1},
                      {QStringLiteral("sngTravel"), 500.0},
                      {QStringLiteral("strTravelUnits"), fixtures::UnitCode(QStringLiteral("mm"))}},
                     {{0.0, 0.0, false}, {0.1, 1.0, false}, {0.3, 1.0, false}, {0.4, 0.0, false}, {1.0, 0.0, false}},
                     QStringLiteral("m/s"));
        AddMotor(1, {{QStringLiteral("sngCoilMass"), 2.0},
                     {QStringLiteral("sngNMax"), 2.0},
                     {QStringLiteral("sngKt"), 40.0},
                     {QStringLiteral("sngRm"), 2.0},
                     {QStringLiteral("sngMotorConstant"), 30.0},
                     {QStringLiteral("sngTempRise"), 1.5},
                     {QStringLiteral("sngCoilLength"), 0.25},
                     {QStringLiteral("sngHallSensorLength"), 0.03},
                     {QStringLiteral("strMName"), QStringLiteral("LM 1")}});
        AddAmp(1);
        fixtures::AddSystem(1, QStringLiteral("Linear 1"), 1,
                            {{QStringLiteral("MotorID"), 1}, {QStringLiteral("AmpID"), 1}});
        AddCurve(QStringLiteral("PeakCurves"), 1, {{0.0, 500.0}, {2.0, 300.0}}, QStringLiteral("m/s"),
                 QStringLiteral("N"));
        AddCurve(QStringLiteral("ContinuousCurves"), 1, {{0.0, 150.0}, {2.0, 100.0}}, QStringLiteral("m/s"),
                 QStringLiteral("N"));
    }
};

TEST_F(LinearDetailsFigures, CurrentsLossesAndTrackLengths)
{
    const KindDetails d = LinearDetails(1);
    ASSERT_TRUE(d.filled);
    EXPECT_FALSE(d.customMode);
    const auto text = [&](const char *name) { return d.texts.at(QLatin1String(name)); };
    auto row = Catalog().OpenRecordset(QStringLiteral("SELECT * FROM Systems WHERE SystemID = 1"),
                                       dao::RecordsetType::Snapshot);
    const double fc = row->Get(QStringLiteral("sngContinuousTorqueRequired")).toDouble();
    ASSERT_GT(fc, 0.0);
    const auto two = [](double v) { return QString::number(v, 'f', 2); };
    EXPECT_EQ(text("lblPeakAmpsRMS"), two(170.0 / 40.0)); // the largest segment force, not the peak of the grid
    EXPECT_EQ(text("lblContAmpsRMS"), two(fc / 40.0));
    EXPECT_EQ(text("lblPowerLosses"), two((fc / 30.0) * (fc / 30.0)));
    EXPECT_EQ(text("lblCoilTemp"), two(1.5 * (fc / 30.0) * (fc / 30.0)));
    EXPECT_EQ(text("lblMaxTrackLengthHall"), two(0.78));
    EXPECT_EQ(text("lblMaxTrackLengthNoHall"), two(0.75));
    EXPECT_EQ(text("lblNReqd"), QStringLiteral("1.000"));
    EXPECT_EQ(text("lblMarginN"), QStringLiteral("100.0")); // 2 m/s against 1 m/s
}

} // namespace
