/*
 * Reads and changes the rows of one system in a curve table. Most functions seek on an index and
 * then walk rows while RowOfSystem holds, so the active index decides what a seek finds and must
 * be set beforehand. The tables are shared with other code; PlaceKeeper, directly or as a member
 * of PointLookup and PointInsertion, restores index and row. PointInsertion spans a user's edit:
 * its constructor remembers the old point and opens a transaction, and Complete shifts the later
 * points and commits.
 */
#include "catalog_admin/curves/CurvePoints.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/BestEffort.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "common/format/NumberFormat.h"
#include "common/units/UnitCodes.h"
#include "database/Databases.h"

#include <cmath>

namespace catalog_admin {
namespace {

const QString kSystemIndex = QStringLiteral("SystemID");
const QString kPointIndex = QStringLiteral("PointID");

float Single(const dao::Recordset &table, const char *field)
{
    return dao::ToSingle(dao::ValueOr(table.Get(QString::fromLatin1(field)), 0.0f));
}

QString Text(const dao::Recordset &table, const char *field)
{
    return dao::ValueOr(table.Get(QString::fromLatin1(field)), QString()).toString();
}

// Before the first row or past the last there is no current row to read fields from, so this test
// comes before any Get.
bool HasRow(const dao::Recordset &table) { return !table.Bof() && !table.Eof(); }

// Serves as the loop condition of the curve walks: it turns false past the end, on a Null id and
// on the next system's first row.
bool RowOfSystem(const dao::Recordset &table, std::int32_t systemId)
{
    if (!HasRow(table))
        return false;
    const dao::Value id = table.Get(QStringLiteral("SystemID"));
    return !dao::IsNull(id) && dao::ToLong(id) == systemId;
}

QString Padded(const QString &text)
{
    // Text of 7 or more characters passes unchanged: "3000.0" has 6 and gets one blank, "123456.0"
    // has 8 and stays whole.
    return text.size() >= 7 ? text : QString(7 - text.size(), QLatin1Char(' ')) + text;
}

NewPoint PointOfRow(const dao::Recordset &table)
{
    return {Single(table, "sngSpeed"), Single(table, "sngTorque"), Text(table, "sngSpeedUnits"),
            Text(table, "sngTorqueUnits")};
}

// A unit text as its 10-character code; no text stays Null.
dao::Value UnitCode(const QString &text)
{
    return text.trimmed().isEmpty() ? dao::Null() : dao::Value(units::StandardizedUnits(text));
}

void WritePoint(dao::Recordset &table, const NewPoint &point)
{
    table.Set(QStringLiteral("sngSpeed"), point.speed);
    table.Set(QStringLiteral("sngTorque"), point.torque);
    table.Set(QStringLiteral("sngSpeedUnits"), UnitCode(point.speedUnits));
    table.Set(QStringLiteral("sngTorqueUnits"), UnitCode(point.torqueUnits));
}

// A Null temperature becomes nullopt. Two nullopt values compare equal, so rows without a
// temperature form one group in PointInsertion::Complete.
std::optional<std::int32_t> TemperatureOfRow(const dao::Recordset &table)
{
    const dao::Value t = table.Get(QStringLiteral("AltTemp"));
    return dao::IsNull(t) ? std::nullopt : std::optional<std::int32_t>(dao::ToLong(t));
}

} // namespace

Curve CurveOfName(const QString &name)
{
    if (name == QLatin1String("Continuous"))
        return Curve::Continuous;
    if (name == QLatin1String("Step"))
        return Curve::Step;
    if (name == QLatin1String("AltTemp"))
        return Curve::AltTemp;
    return Curve::Peak;
}

QString CurveName(Curve curve)
{
    switch (curve) {
    case Curve::Continuous: return QStringLiteral("Continuous");
    case Curve::Step: return QStringLiteral("Step");
    case Curve::AltTemp: return QStringLiteral("AltTemp");
    case Curve::Peak: break;
    }
    // Peak leaves the switch and ends here, so any value without a case of its own is also named
    // "Peak". For the four enumerators CurveOfName reverses this mapping.
    return QStringLiteral("Peak");
}

dao::Recordset &SharedTable(Curve curve)
{
    auto &d = Databases();
    // Starts on the peak table so that the pointer is set whatever the value of curve.
    std::unique_ptr<dao::Recordset> *table = &d.tblPeakCurves;
    switch (curve) {
    case Curve::Continuous: table = &d.tblContinuousCurves; break;
    case Curve::Step: table = &d.tblStepCurves; break;
    case Curve::AltTemp: table = &d.tblAltTempCurves; break;
    case Curve::Peak: break;
    }
    // The recordset is held by a unique_ptr that may be empty; raising here keeps the caller from
    // getting a reference to nothing.
    if (!*table)
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("Object variable or With block variable not set"));
    return **table;
}

QString ListLine(float speed, float value, const LinePictures &pictures)
{
    return Padded(format::Picture(speed, pictures.speed)) + QLatin1Char('\t') +
           Padded(format::Picture(value, pictures.value));
}

Listing ListCurve(dao::Recordset &table, std::int32_t systemId, const LinePictures &pictures)
{
    Listing listing;
    // Seeks on whichever index is active, so the table has to be on "SystemID" already.
    table.Seek(QStringLiteral("="), {systemId});
    if (table.NoMatch())
        return listing;
    listing.speedUnits = Text(table, "sngSpeedUnits");
    listing.torqueUnits = Text(table, "sngTorqueUnits");
    while (RowOfSystem(table, systemId)) {
        listing.points.push_back({dao::ToLong(table.Get(QStringLiteral("PointID"))),
                                  ListLine(Single(table, "sngSpeed"), Single(table, "sngTorque"), pictures)});
        table.MoveNext();
        if (table.Eof()) {
            // Stepping back gives the caller a current row. The break must follow, because that
            // last row still belongs to the system and the loop would list it again without end.
            table.MoveLast();
            break;
        }
    }
    return listing;
}

Entry ReadEntry(const QString &speedText, const QString &valueText, float &speed, float &value)
{
    if (speedText.trimmed().isEmpty() || valueText.trimmed().isEmpty())
        return Entry::Empty;
    bool speedOk = false, valueOk = false;
    const double s = format::LocaleNumber(speedText, &speedOk);
    const double v = format::LocaleNumber(valueText, &valueOk);
    // Finiteness is tested after narrowing to float: 1e39 is a valid double but becomes infinite
    // as a float, so it counts as NotANumber. The outputs are written only when both numbers pass.
    if (!speedOk || !valueOk || !std::isfinite(float(s)) || !std::isfinite(float(v)))
        return Entry::NotANumber;
    speed = float(s);
    value = float(v);
    return Entry::Ok;
}

std::int32_t AddPoint(dao::Recordset &table, std::int32_t systemId, const NewPoint &point,
                      std::optional<std::int32_t> altTemp)
{
    table.AddNew();
    try {
        table.Set(QStringLiteral("SystemID"), systemId);
        WritePoint(table, point);
        if (altTemp)
            table.Set(QStringLiteral("AltTemp"), *altTemp);
        table.Update();
    } catch (...) {
        // Drops the half-filled new row so that the shared table is not left in edit mode, then
        // lets the caller see the original error.
        table.CancelUpdate();
        throw;
    }
    // In DAO, Update after AddNew does not make the new row current. Moving to it is what lets the
    // next line read the PointID, which is not set here but comes from the table.
    table.SetBookmark(table.LastModified());
    return dao::ToLong(table.Get(QStringLiteral("PointID")));
}

bool DeletePoint(dao::Recordset &table, std::int32_t pointId)
{
    // PointID is looked up on its own index, and both the normal and the failing path switch back,
    // since the curve walks rely on "SystemID".
    table.SetIndex(kPointIndex);
    try {
        table.Seek(QStringLiteral("="), {pointId});
        const bool found = !table.NoMatch();
        if (found)
            table.Delete();
        table.SetIndex(kSystemIndex);
        return found;
    } catch (...) {
        table.SetIndex(kSystemIndex);
        throw;
    }
}

PlaceKeeper::PlaceKeeper(dao::Recordset &table) : table_(table), saved_(table) {}

PlaceKeeper::~PlaceKeeper()
{
    // A destructor must not let an exception out, least of all while another one is unwinding the
    // stack, so the clean-up runs inside BestEffort.
    errors::BestEffort([&] {
        if (table_.EditMode() != 0)
            table_.CancelUpdate();
        saved_.Restore();
    });
}

PointLookup::PointLookup(dao::Recordset &table, std::int32_t pointId) : place_(table)
{
    table.SetIndex(kPointIndex);
    table.Seek(QStringLiteral("="), {pointId});
    found_ = !table.NoMatch();
}

// Member order matters: place_ records index and row before the body changes them, and the
// transaction opens before the caller can edit the row. When the point is not found the
// transaction stays open until destruction, and Complete refuses to run.
PointInsertion::PointInsertion(dao::Recordset &table, std::int32_t pointId, bool sameTemperature)
    : table_(table), pointId_(pointId), sameTemperature_(sameTemperature), place_(table),
      transaction_(std::make_unique<dao::Transaction>(table.Database()))
{
    table.SetIndex(kPointIndex);
    table.Seek(QStringLiteral("="), {pointId});
    found_ = !table.NoMatch();
    if (!found_)
        return;
    systemId_ = dao::ToLong(table.Get(QStringLiteral("SystemID")));
    // Has to be read now, because the caller's edit then overwrites this row and the old values
    // would be gone.
    moved_ = PointOfRow(table);
    if (sameTemperature_)
        temperature_ = TemperatureOfRow(table);
}

PointInsertion::~PointInsertion()
{
    // Ended explicitly before the members are destroyed, so place_ restores the position after the
    // rollback.
    transaction_.reset(); // rolled back unless Complete() committed it
}

void PointInsertion::Complete()
{
    if (!found_ || !transaction_)
        throw errors::AppError(ErrorNumbers::InvalidProcedureCall,
                               QStringLiteral("There is no point to insert in front of."));
    // The rows of the curve after the edited one, in curve order.
    table_.SetIndex(kSystemIndex);
    table_.Seek(QStringLiteral("="), {systemId_});
    // Bookmarks are gathered in a first pass, so the rewriting below neither depends on the walk
    // nor disturbs it.
    std::vector<qint64> following;
    bool after = false;
    while (RowOfSystem(table_, systemId_)) {
        const bool sameCurve = !sameTemperature_ || TemperatureOfRow(table_) == temperature_;
        if (after && sameCurve)
            following.push_back(table_.Bookmark());
        // Set after the test above, so the edited row itself is not among those that follow.
        if (dao::ToLong(table_.Get(QStringLiteral("PointID"))) == pointId_)
            after = true;
        table_.MoveNext();
    }
    // Each takes the point before it, with that point's units; the last point goes into a new row.
    NewPoint carried = moved_;
    // With points A, B, C and A edited to X, moved_ is A: B's row takes A, C's row takes B, and
    // carried ends as C for the new row, giving X, A, B, C. Rows keep their PointID; only the
    // values move. When the edited point is the last, the loop is skipped and the old point goes
    // straight into the new row.
    for (const qint64 bookmark : following) {
        table_.SetBookmark(bookmark);
        const NewPoint kept = PointOfRow(table_);
        table_.Edit();
        WritePoint(table_, carried);
        table_.Update();
        carried = kept;
    }
    table_.AddNew();
    table_.Set(QStringLiteral("SystemID"), systemId_);
    WritePoint(table_, carried);
    if (sameTemperature_)
        table_.Set(QStringLiteral("AltTemp"), temperature_ ? dao::Value(*temperature_) : dao::Null());
    table_.Update();
    transaction_->Commit();
    // With the transaction gone, a second call to Complete raises instead of shifting the points
    // again.
    transaction_.reset();
}

} // namespace catalog_admin
