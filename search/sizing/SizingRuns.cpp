/*
 * Turns the family state and filters of the sizing window into one search request and carries it
 * out over the catalog. ChooseRun picks the run, RequestFor copies the filters that run reads, and
 * RunSizingSearch evaluates the rows the request's SQL selects. Servo, WTX and gearmotor runs go
 * through a narrow candidate list when the SQL can be narrowed; everything else goes through the
 * shared rsSearchResults recordset. Both ways end in RunOverRows with a calculation picked by the
 * run, so a new run has to be added to the mapping functions as well as to the calculation
 * switches.
 */
#include "search/sizing/SizingRuns.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "database/ReplacedFiles.h"
#include "engineering/RowValues.h"
#include "search/ResultColumns.h"
#include "search/RotaryCandidates.h"
#include "search/sizing/SearchSql.h"

#include <optional>
#include <utility>

namespace search {

// The order of the tests is the precedence: SizingSteppers wins over WTXSearch, and both win over
// the family code. With both flags set and the profile ignored the answer is StepSimple. A
// gearmotor family that ignores the profile falls to ServoSimple, as there is no gearmotor run
// without a profile. LinearMotor and Actuator are not chosen here.
SizingRun ChooseRun(const FamilyState &family, bool ignoreProfile)
{
    if (family.SizingSteppers)
        return ignoreProfile ? SizingRun::StepSimple : SizingRun::StepComplex;
    if (family.WTXSearch)
        return ignoreProfile ? SizingRun::WTXSimple : SizingRun::WTXComplex;
    if (ignoreProfile)
        return SizingRun::ServoSimple;
    return family.TypeToDisplay == Gearmotor ? SizingRun::GearmotorComplex : SizingRun::ServoComplex;
}

SizingRunRequest RequestFor(SizingRun run, const FamilyState &, const SearchFilters &f, const QString &sql)
{
    // Fields the chosen run does not set keep their defaults. Runs with the profile are configured
    // through `options`, runs without it through `brake` and `feedbackCode`, matching the
    // arguments CalculateRotary passes on.
    SizingRunRequest request;
    request.run = run;
    request.sql = sql;
    switch (run) {
    case SizingRun::StepComplex:
    case SizingRun::StepSimple: break;
    case SizingRun::WTXComplex: request.options.brake = f.ADBrakeFilter; break;
    case SizingRun::WTXSimple:
        request.brake = f.ADBrakeFilter;
        request.feedbackCode = f.SelectedFeedbackFilter;
        break;
    case SizingRun::GearmotorComplex:
        request.options.resolver = f.GearmotorFeedbackFilterActive;
        request.options.brake = f.GearmotorBrakeFilter;
        if (f.GearmotorFeedbackFilterActive)
            request.options.feedbackCode = f.GearmotorFeedbackFilter;
        break;
    case SizingRun::ServoComplex:
        // ResolverActive counts only while the feedback filter is on, so a resolver choice left
        // behind under a switched-off filter gives false.
        request.options.resolver = f.ResolverActive && f.FeedbackFilterActive;
        request.options.brake = f.BrakeFilterActive;
        request.options.shaftSeal = f.ShaftSealFilterActive;
        if (f.FeedbackFilterActive)
            request.options.feedbackCode = f.SelectedFeedbackFilter;
        break;
    case SizingRun::ServoSimple:
        request.brake = f.BrakeFilterActive;
        // Filled whether or not the feedback filter is active, so code 0 (all) arrives as a value
        // and not as an empty optional. The runs with the profile leave theirs empty instead.
        request.feedbackCode = f.SelectedFeedbackFilter;
        break;
    case SizingRun::LinearMotor:
    case SizingRun::Actuator: break;
    }
    return request;
}

bool UsesProfile(SizingRun run)
{
    // A new run that reads the profile must be listed here: this answer decides both which
    // mechanism parts are asked for and whether a missing profile refuses the search.
    return run == SizingRun::StepComplex || run == SizingRun::WTXComplex || run == SizingRun::ServoComplex ||
           run == SizingRun::GearmotorComplex || run == SizingRun::LinearMotor || run == SizingRun::Actuator;
}

bool IsStepRun(SizingRun run) { return run == SizingRun::StepComplex || run == SizingRun::StepSimple; }

bool IsMotorOnlyRun(SizingRun run) { return run == SizingRun::WTXComplex || run == SizingRun::WTXSimple; }

ResultKind ResultKindOf(SizingRun run)
{
    if (IsStepRun(run))
        return ResultKind::Step;
    if (run == SizingRun::LinearMotor)
        return ResultKind::LinearMotor;
    if (run == SizingRun::Actuator)
        return ResultKind::Actuator;
    // WTX and gearmotor runs write servo rows too. RotaryCandidateStatement relies on this answer
    // to tell which runs may take the narrow path.
    return ResultKind::Servo;
}

QString ResultsWindowOf(SizingRun run)
{
    if (run == SizingRun::LinearMotor)
        return QStringLiteral("frmLinearSearchResults");
    if (run == SizingRun::Actuator)
        return QStringLiteral("frmActuatorSearchResults");
    if (IsStepRun(run))
        return QStringLiteral("frmStepSearchResults");
    if (run == SizingRun::GearmotorComplex)
        return QStringLiteral("frmGearmotorSearchResults");
    return QStringLiteral("frmSearchResults");
}

QString RunName(SizingRun run)
{
    switch (run) {
    case SizingRun::StepComplex: return QStringLiteral("StepComplexSearch");
    case SizingRun::StepSimple: return QStringLiteral("StepSimpleSearch");
    case SizingRun::WTXComplex: return QStringLiteral("WTXComplexSearch");
    case SizingRun::WTXSimple: return QStringLiteral("WTXSimpleSearch");
    // Both runs report under one name, so an error report alone does not tell a gearmotor search
    // from a servo one.
    case SizingRun::ServoComplex:
    case SizingRun::GearmotorComplex: return QStringLiteral("ServoComplexSearch");
    case SizingRun::ServoSimple: return QStringLiteral("ServoSimpleSearch");
    case SizingRun::LinearMotor: return QStringLiteral("LinearSearchRun");
    case SizingRun::Actuator: return QStringLiteral("ActuatorSearchRun");
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets the
    // compiler warn when a new run is not named.
    return QString();
}

namespace {

// A rotary run reads only a candidate's keys and name (its results go to the row by its rowid through the
// writer's own statement), so it reads just those, once (RotaryCandidates): the candidates of a large catalog
// then take a fraction of the memory and time of opening whole rows. Empty for a statement other than the
// search's own over whole Systems rows, which is opened as it stands.
std::optional<QString> RotaryCandidateStatement(const SizingRunRequest &request)
{
    if (ResultKindOf(request.run) != ResultKind::Servo)
        return std::nullopt;
    const QString narrowed = NarrowedToColumns(request.sql,
                                               QStringLiteral("rowid, SystemID, SystemName, MotorID, AmpID"));
    // Unchanged text is the sign that the statement could not be narrowed; the caller then opens
    // it as a recordset.
    if (narrowed == request.sql)
        return std::nullopt;
    return narrowed;
}

// The calculation of a rotary run's row.
template <typename Row>
CalcOutcome CalculateRotary(SystemCalculator &calculator, const SizingRunRequest &request, Row &row)
{
    // Row is a RotaryRow on the narrow path and a dao::Recordset on the other, so both paths share
    // one choice of calculation.
    switch (request.run) {
    case SizingRun::GearmotorComplex: return calculator.GearmotorComplex(row, request.options);
    case SizingRun::WTXComplex:
    case SizingRun::ServoComplex: return calculator.ServoComplex(row, request.options);
    case SizingRun::WTXSimple:
    case SizingRun::ServoSimple: return calculator.ServoSimple(row, request.brake, request.feedbackCode);
    // Step, linear and actuator runs are handled by the caller and do not get this far.
    default: break;
    }
    return CalcOutcome{};
}

SearchRunReport NoneSelected()
{
    SearchRunReport report;
    report.notice = NoSystemsSelected();
    return report;
}

} // namespace

MechanismParts MechanismPartsOf(SizingRun run)
{
    return UsesProfile(run) ? MechanismParts::Profile : MechanismParts::StoredLoad;
}

SearchRunReport RunSizingSearch(const SizingRunRequest &request, MechanismInputs mechanism, SearchProgress &progress)
{
    database::SharedDatabases &d = Databases();
    dao::Database &catalog = engineering::row_values::Shared(d.dbSystems);
    // Released before any return, so a refused or rotary run does not leave the rows of an earlier
    // search behind.
    d.rsSearchResults.reset();
    // The catalog is read below through statements that do not look at its file themselves: a file replaced
    // since the last look is opened anew now, or the search stops with the message why.
    database::SharedFilesFollow();
    if (UsesProfile(request.run) && !mechanism.HasProfileToSize()) {
        // Every system would pass an empty profile: nothing is evaluated.
        SearchRunReport refused;
        // The notice about force needs all three: an actuator, sized by duty cycle, with a load of
        // exactly 0 N. An actuator sized otherwise gets the notice that names the mechanism. This
        // has to be read before `mechanism` is moved into the calculator below.
        const bool noAppliedForce = mechanism.kind == MechanismMotion::Actuator && mechanism.sizedByDutyCycle &&
                                    mechanism.dutyCycle.loadN == 0.0f;
        refused.notice = noAppliedForce ? NoAppliedForceToSize() : NoProfileToSize(mechanism.mechName);
        return refused;
    }
    if (const std::optional<QString> statement = RotaryCandidateStatement(request)) {
        SystemCalculator calculator(std::move(mechanism), CalcSetting::SearchRun);
        calculator.ReadRotaryCatalog();
        // The callback holds the calculator and the request by reference. The calculator is
        // declared first, so it is destroyed after the candidates that call it.
        RotaryCandidates candidates(catalog, *statement,
                                    [&](RotaryRow &row) { return CalculateRotary(calculator, request, row); });
        if (candidates.Count() == 0)
            return NoneSelected();
        return RunOverRows(catalog, candidates, ResultKindOf(request.run), progress);
    }
    d.rsSearchResults = catalog.OpenRecordset(request.sql, dao::RecordsetType::Dynaset);
    if (d.rsSearchResults->RecordCount() == 0) {
        d.rsSearchResults.reset();
        return NoneSelected();
    }
    // Step, linear and actuator runs arrive here, and so does a rotary run whose SQL could not be
    // narrowed, which is why the switch below still lists the rotary cases.
    SystemCalculator calculator(std::move(mechanism), CalcSetting::SearchRun);
    return RunOverRows(catalog, *d.rsSearchResults, ResultKindOf(request.run), progress, [&](dao::Recordset &row) {
        switch (request.run) {
        case SizingRun::StepComplex: return calculator.StepComplex(row);
        case SizingRun::StepSimple: return calculator.StepSimple(row);
        case SizingRun::GearmotorComplex:
        case SizingRun::WTXComplex:
        case SizingRun::ServoComplex:
        case SizingRun::WTXSimple:
        case SizingRun::ServoSimple: return CalculateRotary(calculator, request, row);
        case SizingRun::LinearMotor: return calculator.LinearComplex(row, false);
        case SizingRun::Actuator: return calculator.Actuator(row, request.brakeDuringDwell, false);
        }
        return CalcOutcome{};
    });
}

} // namespace search
