/*
 * Builds, for each test, a temporary program state with one project, one lead screw and a matching
 * motion profile, and offers helpers that bend those rows into other cases. The constructor adds
 * the project, then the mechanism, then the profile keyed by the mechanism's id, and finally makes
 * the rows current and fills the shared application and report state. The helpers work through
 * projectId and mechId: some edit the row through the shared recordset, others run SQL straight on
 * the databases. The destructor puts the shared state back so that nothing carries over into the
 * next test.
 */
#include "BuilderFixture.h"

#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "reports/builders/ReportPictures.h"
#include "reports/engine/HeldPictures.h"
#include "reports/setup/ReportSetup.h"
#include "fixtures/Rows.h"

#include <QDir>
#include <QFile>

namespace reportbuilderstest {
namespace {

QString Code(const char *unit) { return fixtures::UnitCode(QString::fromLatin1(unit)); }

// A lead screw with its inputs and the load its window computed, in SI display units.
QVariantMap LeadScrewColumns()
{
    // The computed columns agree with the inputs, so changing one input alone makes the row
    // inconsistent. For example 100 mm/s over a 5 mm/rev lead is 20 rev/s, hence sngNmT 1200, and
    // 200 mm/s gives sngNmm 2400. In the same way sngJTr is the sum of sngJsl and sngJSc, and
    // sngTqO is sngTqAdd plus sngTqFrict, rounded to 0.0149.
    return {
        {"sngFt", 50.0f},
        {"strFtUnits", Code("N")},
        {"sngFadd", 10.0f},
        {"strFaddUnits", Code("N")},
        {"sngWp", 5.0f},
        {"strWpUnits", Code("kg(m)")},
        {"sngWs", 2.0f},
        {"strWsUnits", Code("kg(m)")},
        {"sngEdg", 0.0f},
        {"sngPcb", 0.0f},
        {"sngFGib", 0.0f},
        {"strFgibUnits", Code("N")},
        {"sngNft", 100.0f},
        {"strNftUnits", Code("mm/s")},
        {"sngNMaxL", 200.0f},
        {"strNMaxLUnits", Code("mm/s")},
        {"sngWca", 0.0f},
        {"strWcaUnits", Code("kg(m)")},
        {"sngCof", 0.1f},
        {"sngDs", 16.0f},
        {"strDsUnits", Code("mm")},
        {"sngLs", 500.0f},
        {"strLsUnits", Code("mm")},
        {"sngLead", 5.0f},
        {"strLeadUnits", Code("mm/rev")},
        {"sngPload", 0.0f},
        {"strPloadUnits", Code("N")},
        {"sngEffS", 90.0f},
        {"sngTqT", 0.04421f},
        {"sngTqTUnits", Code("N-m")},
        {"sngTqAdd", 0.008842f},
        {"sngTqAddUnits", Code("N-m")},
        {"sngTqGravWith", 0.0f},
        {"sngTqGravWithUnits", Code("N-m")},
        {"sngTqCbWith", 0.0f},
        {"sngTqCbWithUnits", Code("N-m")},
        {"sngTqFrict", 0.006063f},
        {"sngTqFrictUnits", Code("N-m")},
        {"sngTqO", 0.0149f},
        {"sngTqOUnits", Code("N-m")},
        {"sngTqOWith", 0.0149f},
        {"sngTqOWithUnits", Code("N-m")},
        {"sngJsl", 4.433e-6f},
        {"sngJslUnits", Code("kg-m^2")},
        {"sngJSc", 2.51e-5f},
        {"sngJScUnits", Code("kg-m^2")},
        {"sngJLc", 0.0f},
        {"strJLcUnits", Code("kg-m^2")},
        {"sngJTr", 2.953e-5f},
        {"sngJTrUnits", Code("kg-m^2")},
        {"sngNmT", 1200.0f},
        {"sngNmtUnits", Code("RPM")},
        {"sngNmm", 2400.0f},
        {"sngNmmUnits", Code("RPM")},
        {"logResultsCalculated", true},
        {"reducersflag", false},
        {"SelectedSystem", kServoSystem},
        {"SavedSystemIsStepper", false},
        {"logSelectionUsesProfile", true},
        {"logIgnoreDuviriProfile", false},
        {"BrakeFilterActive", false},
        {"FeedbackFilterActive", false},
        {"SelectedFeedbackFilter", 0},
    };
}

void TriangleProfileAdd(std::int32_t mechId)
{
    dao::Database &mech = *Databases().dbMech;
    // The figures describe one move: rising to 200 mm/s and back in 0.2 s covers 200 * 0.2 / 2 =
    // 20 mm, and reaching the peak in 0.1 s takes 2000 mm/s^2. The 0.1 s of TDwell comes on top of
    // the move time.
    fixtures::AddRow(mech, QStringLiteral("Profiles"),
                     {{"MechID", mechId},
                      {"ProfileType", "Triangle"},
                      {"NmLTri", 200.0f},
                      {"NmLTriUnits", Code("mm/s")},
                      {"DispLTri", 20.0f},
                      {"DispLTriUnits", Code("mm")},
                      {"TmTri", 0.2f},
                      {"TmTriUnits", Code("sec")},
                      {"AlTri", 2000.0f},
                      {"AlTriUnits", Code("mm/s^2")},
                      {"TDwell", 0.1f},
                      {"TDwellUnits", Code("sec")},
                      {"MaximumSpeed", true},
                      {"Displacement", true},
                      {"MoveTime", false},
                      {"AccelerationRate", false},
                      {"ValidProfile", true},
                      {"logDefinedByDutyCycle", false}});
    // Each point is time, speed and displacement. Half the move is done at the peak (10 mm at 0.1
    // s), and the last point repeats 20 mm at zero speed because it closes the dwell, 0.2 + 0.1 =
    // 0.3 s.
    const float points[][3] = {{0, 0, 0}, {0.1f, 200, 10}, {0.2f, 0, 20}, {0.3f, 0, 20}};
    // The points carry the mechanism's id as their ProfileID; ProfileDelete and ForceMechanism
    // find them by that same value.
    for (const auto &p : points)
        fixtures::AddRow(mech, QStringLiteral("ProfilePoints"),
                         {{"ProfileID", mechId},
                          {"sngTime", p[0]},
                          {"sngTimeUnits", Code("sec")},
                          {"sngSpeed", p[1]},
                          {"sngSpeedUnits", Code("mm/s")},
                          {"sngDispL", p[2]},
                          {"sngDispLUnits", Code("mm")},
                          {"sngTqRequired", 0.0f},
                          {"strTqRequiredUnits", Code("N-m")},
                          {"LoadTorqueRequired", false}});
}

} // namespace

BuilderFixture::BuilderFixture()
{
    const QDir templates(fixtures::SourceDataFolder() + QStringLiteral("/reports"));
    for (const QString &name : templates.entryList({QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files))
        QFile::copy(templates.filePath(name), folder.File(name));
    // Default units are stored before any row is added. The settings and folder members were
    // constructed before this body runs.
    const std::pair<const char *, const char *> defaults[] = {{"Torque", "N-m"},
                                                              {"Rotary Speed", "RPM"},
                                                              {"Force", "N"},
                                                              {"Linear Speed", "mm/s"},
                                                              {"Linear Displacement", "mm"}};
    for (const auto &[unitType, unit] : defaults)
        settings::SaveSetting(QStringLiteral("Default Units 440"), QString::fromLatin1(unitType),
                              QString::fromLatin1(unit));
    projectId = fixtures::AddProject(QStringLiteral("Packaging line"),
                                     {{"PreparedForName", QStringLiteral("Casey Customer")}});
    mechId = fixtures::AddMechanism(projectId, QStringLiteral("Infeed axis"), QStringLiteral("Leadscrew"),
                                    LeadScrewColumns());
    // Needs the id that AddMechanism has just returned, since the profile rows are tied to the
    // mechanism only through it.
    TriangleProfileAdd(mechId);
    Current().CurrentProjectID = projectId;
    MechanismCurrent();
    // The report setup is shared by the whole program, so it starts from a fresh value. The
    // preview flag must be set after this assignment, which would otherwise wipe it.
    reports::ReportSetup() = reports::ReportSetupState();
    reports::ReportSetup().setPreviewOnly(true);
    Current().CurrentSystemID = kDecoySystem;
    Current().CurrentSystemName = QStringLiteral("LC-120-3 / FD-2 480 V");
}

// The body runs before the members are destroyed, so the shared state is reset while the program
// folder and the settings folder still exist.
BuilderFixture::~BuilderFixture()
{
    reports::ReportSetup() = reports::ReportSetupState();
    ResetAppState();
}

void BuilderFixture::MechanismCurrent()
{
    Databases().tblProjects->Seek(QStringLiteral("="), {projectId});
    dao::Recordset &mechanisms = *Databases().tblLeadScrews;
    // Seek searches the recordset's current index, so the index is chosen first in case other code
    // left a different one selected.
    mechanisms.SetIndex(QStringLiteral("Primary"));
    mechanisms.Seek(QStringLiteral("="), {mechId});
}

// Seeks the fixture's row first, because a builder or a test may have moved the shared recordset,
// and then writes the columns between Edit and Update. Without Update the edits would be dropped.
// The second seek leaves the recordset on the row just written.
void BuilderFixture::MechanismSet(const QVariantMap &columns)
{
    MechanismCurrent();
    dao::Recordset &mechanisms = *Databases().tblLeadScrews;
    mechanisms.Edit();
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        mechanisms.Set(it.key(), it.value());
    mechanisms.Update();
    MechanismCurrent();
}

// Names cannot be bound in SQL, so the table and columns go into the text while the values are
// bound. Setting SystemTypeID to 9999 for system 106 runs "UPDATE Systems SET SystemTypeID = ?
// WHERE SystemID = ?" with 9999 and 106. At least one column has to be given, or the SET list is
// empty.
void BuilderFixture::CatalogSet(const QString &table, const QString &keyField, std::int32_t key,
                                const QVariantMap &columns)
{
    QString sql = QStringLiteral("UPDATE %1 SET ").arg(table);
    QVariantList values;
    QStringList sets;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        sets << it.key() + QStringLiteral(" = ?");
        values << it.value();
    }
    // The key goes last because the WHERE placeholder follows those of the SET list.
    values << key;
    Databases().dbSystems->Execute(
        sql + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE %1 = ?").arg(keyField), values);
}

void BuilderFixture::ForceMechanism(const QString &mechType, const QVariantMap &columns)
{
    QVariantMap all = columns;
    // Inserted after the copy, so mechType wins over a MechType entry in the given columns.
    all.insert(QStringLiteral("MechType"), mechType);
    MechanismSet(all);
    Databases().dbMech->Execute(QStringLiteral("UPDATE ProfilePoints SET strTqRequiredUnits = ? WHERE ProfileID = ?"),
                                {Code("N"), mechId});
}

// Uses SQL and leaves the mechanism row alone, so the mechanism stays in place without a profile.
void BuilderFixture::ProfileDelete()
{
    Databases().dbMech->Execute(QStringLiteral("DELETE FROM ProfilePoints WHERE ProfileID = ?"), {mechId});
    Databases().dbMech->Execute(QStringLiteral("DELETE FROM Profiles WHERE MechID = ?"), {mechId});
}

// Only adds rows. Calling it while the first profile is still stored would leave two Profiles rows
// and two sets of points under one mechanism.
void BuilderFixture::TriangleProfileStore() { TriangleProfileAdd(mechId); }

// mechId keeps naming the fixture's first mechanism, so the other helpers go on working on that
// one; the new id is known only to the caller.
std::int32_t BuilderFixture::LeadScrewAdd(const QString &name)
{
    const std::int32_t id = fixtures::AddMechanism(projectId, name, QStringLiteral("Leadscrew"), LeadScrewColumns());
    TriangleProfileAdd(id);
    return id;
}

// Changes the existing Profiles row and leaves its triangle columns and points in place. After
// ProfileDelete there is no row to change and the call has no effect.
void BuilderFixture::DutyCycleProfile(float percent)
{
    Databases().dbMech->Execute(
        QStringLiteral("UPDATE Profiles SET logDefinedByDutyCycle = ?, sngDutyCycle = ? WHERE MechID = ?"),
        {true, percent, mechId});
}

bool BuilderFixture::PictureExists(const QString &name) const
{
    return QFile::exists(folder.File(name)) || reports::HeldPicture(reports::PicturePath(name));
}

} // namespace reportbuilderstest
