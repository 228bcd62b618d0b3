/*
 * Turns the result of one candidate's calculation into a single UPDATE of that candidate's row.
 * Every result goes the same way: Begin takes the row and empties the two lists, the Set calls
 * append a column and its value in step, and Write finds or prepares the update for that list of
 * columns and runs it. The row and the lists are shared state that lasts from one Begin to the
 * next, so a writer handles one row at a time. The prepared updates stay as long as the writer
 * does, and rows with the same columns reuse them.
 */
#include "search/ResultColumns.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"

namespace search {

namespace {

// Write matches statements on the address of the table name, so Begin should be given these
// constants. The same spelling from another literal might have another address, and the same
// update would be prepared again.
const char *const kSystems = "Systems";
const char *const kStepSystems = "StepSystems";

} // namespace

// A prepared update of one set of columns of one table of one database.
struct ResultWriter::Statement {
    dao::Database *database = nullptr;
    const char *table = nullptr;
    // Compared pointer by pointer and in order, so the same columns in another order make a
    // separate statement. The names are not copied and have to outlive the writer, as string
    // literals do.
    std::vector<const char *> columns;
    std::unique_ptr<dao::PreparedStatement> update;
};

// Defined here, where Statement is a complete type: the header only declares it, and destroying
// the unique_ptrs in statements_ needs its definition.
ResultWriter::ResultWriter() = default;
ResultWriter::~ResultWriter() = default;

void ResultWriter::Begin(dao::Recordset &row, const char *table)
{
    // Checked before any member changes, so an error raised here leaves the writer as it was. The
    // edit buffer is not used for the write itself.
    if (!row.Updatable())
        row.Edit(); // raises the recordset's own error
    row_ = &row;
    database_ = nullptr;
    table_ = table;
    columns_.clear();
    values_.clear();
}

void ResultWriter::Begin(const RowAt &row, const char *table)
{
    if (row.database.IsReadOnly()) // as a recordset on it raises
        dao::Raise(dao::Err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    // Write takes a non-null row_ as the sign to use the recordset, so a pointer left from an
    // earlier row would send these values to the wrong place.
    row_ = nullptr;
    database_ = &row.database;
    rowid_ = row.rowid;
    table_ = table;
    columns_.clear();
    values_.clear();
}

void ResultWriter::Set(const char *column, float value)
{
    // The column goes in before the value is converted. If the conversion raises, the lists differ
    // in length until the next Begin clears both, so Write must not follow a failed Set.
    columns_.push_back(column);
    // an overflow as a single column raises it
    values_.push_back(dao::BoundValue::OfSingle(dao::ToSingle(static_cast<double>(value))));
}

void ResultWriter::Set(const char *column, bool value)
{
    columns_.push_back(column);
    values_.push_back(dao::BoundValue::OfYesNo(value));
}

void ResultWriter::SetNull(const char *column)
{
    // Null is bound like any other value, so the column is overwritten. Leaving the column out of
    // the list would keep its old content instead.
    columns_.push_back(column);
    values_.push_back(dao::BoundValue());
}

void ResultWriter::Write()
{
    dao::Database &database = row_ ? row_->Database() : *database_;
    const qint64 rowid = row_ ? row_->Bookmark() : rowid_; // a table or dynaset row's bookmark is its rowid
    Statement *found = nullptr;
    // A linear search is enough because the list grows only with each new combination of database,
    // table and columns, not with the number of rows.
    for (const std::unique_ptr<Statement> &s : statements_)
        if (s->database == &database && s->table == table_ && s->columns == columns_)
            found = s.get();
    if (!found) {
        QStringList sets;
        for (const char *column : columns_)
            sets << dao::QuoteName(QLatin1String(column)) + QStringLiteral(" = ?");
        auto made = std::make_unique<Statement>();
        made->database = &database;
        made->table = table_;
        made->columns = columns_;
        // The two-argument arg fills both places in one pass, so a percent sign inside a name is
        // not taken for a placeholder. If preparing raises, nothing has been added to statements_
        // yet.
        made->update = std::make_unique<dao::PreparedStatement>(
            database, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                          .arg(dao::QuoteName(QLatin1String(table_)), sets.join(QStringLiteral(", "))));
        // Taken before the move, which empties made. The Statement itself stays where it is on the
        // heap when the vector grows.
        found = made.get();
        statements_.push_back(std::move(made));
    }
    dao::PreparedStatement &update = *found->update;
    // The rowid is the last placeholder, after the columns: a step row binds 13 values and then
    // the rowid as the 14th. Because it is appended to the shared list, Write can run only once
    // for each Begin.
    values_.push_back(dao::BoundValue::OfLong(rowid));
    update.RunWith(values_);
    // An UPDATE that matches no rowid is no error to SQLite, so a row deleted since it was read
    // shows only in this count.
    if (update.RecordsAffected() == 0)
        dao::Raise(dao::Err::RecordDeleted, QStringLiteral("Record is deleted."));
}

void ResultWriter::SetRegeneration(const RegenerationFigures &g)
{
    Set("sngWattsProfile", g.wattsProfile);
    Set("sngWattsRegenProfile", g.wattsRegenProfile);
    Set("sngJoulesSegNegSys", g.joulesSegNegSys);
    Set("sngJoulesNegMaxProfile", g.joulesNegMaxProfile);
    Set("sngNMaxAtMaxNegSeg", g.speedAtMaxNegSegment);
    Set("sngTpAtMaxNegSeg", g.loadAtMaxNegSegment);
    Set("sngTotalProfileTime", g.totalProfileTime);
}

void ResultWriter::Servo(dao::Recordset &row, const ServoResults &results, ServoColumns columns)
{
    Begin(row, kSystems);
    SetServo(results, columns);
}

void ResultWriter::Servo(const RowAt &row, const ServoResults &results, ServoColumns columns)
{
    Begin(row, kSystems);
    SetServo(results, columns);
}

// The number of columns follows the result: 20 without profile or foldback flag, 32 with a servo
// profile, and 34 for a gearmotor with profile and flag. Each combination gets its own statement
// in Write.
void ResultWriter::SetServo(const ServoResults &r, ServoColumns columns)
{
    Set("sngRatioTp", r.ratioTp);
    Set("sngRatioTc", r.ratioTc);
    Set("sngRatioN", r.ratioN);
    Set("sngRatioJ", r.ratioJ);
    Set("sngRatioPower", r.ratioPower);
    Set("sngMarratSvTp", r.marratTp);
    Set("sngMarratSvTc", r.marratTc);
    Set("sngMarratSvN", r.marratN);
    Set("sngMarratSvJ", r.marratJ);
    Set("logMarratSvTp", r.passTp);
    Set("logMarratSvTc", r.passTc);
    Set("logMarratSvN", r.passN);
    Set("logMarratSvJ", r.passJ);
    // Without a value the column is left out of the update and keeps what the row held.
    if (r.validAmpFoldback)
        Set("logValidAmpFoldback", *r.validAmpFoldback);
    Set("sngPeakTorqueRequired", r.peakTorqueRequired);
    Set("sngPeakSpeedRequired", r.peakSpeedRequired);
    Set("sngContinuousTorqueRequired", r.continuousTorqueRequired);
    Set("sngContinuousSpeedRequired", r.continuousSpeedRequired);
    Set("sngPowerRequired", r.powerRequired);
    Set("sngNMax", r.nMax);
    Set("sngTAtNMax", r.tAtNMax);
    if (r.profile) {
        const ServoProfileResults &p = *r.profile;
        Set("sngRatioTa", p.ratioTa);
        Set("sngMarratSvTa", p.marratTa);
        Set("logMarratSvTa", p.passTa);
        // Unlike the foldback flag, a missing ratio is written as Null. That clears an older
        // figure and keeps the column list the same for rows with and without it.
        if (p.ratioTeqm)
            Set("sngRatioTeqm", *p.ratioTeqm);
        else
            SetNull("sngRatioTeqm");
        Set("sngTeqmRequired", p.teqmRequired);
        if (columns == ServoColumns::Gearmotor)
            Set("sngPeakAccelTorqueRequired", p.peakAccelTorqueRequired);
        SetRegeneration(p.regeneration);
    }
    Write();
}

void ResultWriter::Step(dao::Recordset &row, const StepResults &r)
{
    Begin(row, kStepSystems);
    Set("sngRatioTc", r.ratioTc);
    Set("sngRatioN", r.ratioN);
    Set("sngRatioJ", r.ratioJ);
    Set("sngMarratSvTc", r.marratTc);
    Set("sngMarratSvN", r.marratN);
    Set("sngMarratSvJ", r.marratJ);
    Set("logMarratSvTc", r.passTc);
    Set("logMarratSvN", r.passN);
    Set("logMarratSvJ", r.passJ);
    Set("sngPeakTorqueRequired", r.peakTorqueRequired);
    Set("sngPeakSpeedRequired", r.peakSpeedRequired);
    Set("sngTAtNMax", r.tAtNMax);
    Set("sngNMax", r.nMax);
    Write();
}

// Forces go into the columns that hold torques for rotary systems, so the meaning of a figure such
// as sngPeakTorqueRequired depends on the kind of its row.
void ResultWriter::SetForceFigures(const ForceFigures &f)
{
    Set("sngRatioTp", f.ratioTp);
    Set("sngRatioTc", f.ratioTc);
    Set("sngRatioN", f.ratioN);
    Set("sngPeakTorqueRequired", f.peakForceRequired);
    Set("sngPeakSpeedRequired", f.peakSpeedRequired);
    Set("sngContinuousTorqueRequired", f.continuousForceRequired);
    Set("sngContinuousSpeedRequired", f.continuousSpeedRequired);
    Set("sngMaxSpeedReqd", f.maxSpeedReqd);
    Set("sngMaxSpeedForceReqd", f.maxSpeedForceReqd);
    Set("sngMaxForceReqd", f.maxForceReqd);
    Set("sngPeakPowerReqd", f.peakPowerReqd);
}

// What the system row of a linear kind keeps of the regeneration: the regenerated power, the largest
// returned energy, and the drawn power as the power required. The rest goes to the mechanism row.
void ResultWriter::SetLinearRegeneration(const RegenerationFigures &g)
{
    Set("sngWattsRegenProfile", g.wattsRegenProfile);
    Set("sngJoulesNegMaxProfile", g.joulesNegMaxProfile);
    Set("sngPowerRequired", g.wattsProfile);
}

void ResultWriter::Linear(dao::Recordset &row, const ForceFigures &f)
{
    Begin(row, kSystems);
    SetForceFigures(f);
    SetLinearRegeneration(f.regeneration);
    Write();
}

void ResultWriter::Actuator(dao::Recordset &row, const ActuatorResults &r)
{
    Begin(row, kSystems);
    SetForceFigures(r.forces);
    Set("sngMarratSvTp", r.marratTp);
    Set("sngMarratSvTc", r.marratTc);
    Set("sngMarratSvN", r.marratN);
    Set("logMarratSvTp", r.passTp);
    Set("logMarratSvTc", r.passTc);
    Set("logMarratSvN", r.passN);
    Set("logMeets1MInches", r.meets1MInches);
    // Without a profile the regeneration figures are not written and their three columns keep
    // their content: 18 columns are updated instead of 21.
    if (r.usesProfile)
        SetLinearRegeneration(r.forces.regeneration);
    Write();
}

void ResultWriter::NotEvaluated(dao::Recordset &row, ResultKind kind)
{
    // Only step results have a table of their own; the other three kinds share Systems.
    Begin(row, kind == ResultKind::Step ? kStepSystems : kSystems);
    SetNotEvaluated(kind);
}

void ResultWriter::NotEvaluated(const RowAt &row, ResultKind kind)
{
    Begin(row, kind == ResultKind::Step ? kStepSystems : kSystems);
    SetNotEvaluated(kind);
}

void ResultWriter::SetNotEvaluated(ResultKind kind)
{
    // Every figure the kind's writer above stores, so that nothing of an earlier search stays behind.
    static const char *const regeneration[] = {"sngWattsProfile",        "sngWattsRegenProfile", "sngJoulesSegNegSys",
                                               "sngJoulesNegMaxProfile", "sngNMaxAtMaxNegSeg",   "sngTpAtMaxNegSeg",
                                               "sngTotalProfileTime"};
    // The 11 columns of SetForceFigures and the three of SetLinearRegeneration. A column added to
    // either must be added here too, or an unevaluated row would keep its old figure.
    static const char *const forces[] = {"sngRatioTp",
                                         "sngRatioTc",
                                         "sngRatioN",
                                         "sngPeakTorqueRequired",
                                         "sngPeakSpeedRequired",
                                         "sngContinuousTorqueRequired",
                                         "sngContinuousSpeedRequired",
                                         "sngMaxSpeedReqd",
                                         "sngMaxSpeedForceReqd",
                                         "sngMaxForceReqd",
                                         "sngPeakPowerReqd",
                                         "sngWattsRegenProfile",
                                         "sngJoulesNegMaxProfile",
                                         "sngPowerRequired"};
    switch (kind) {
    case ResultKind::Servo:
        for (const char *flag :
             {"logMarratSvTp", "logMarratSvTc", "logMarratSvN", "logMarratSvJ", "logMarratSvTa", "logValidAmpFoldback"})
            Set(flag, false);
        // Includes the profile columns and the gearmotor's sngPeakAccelTorqueRequired, as this
        // kind covers both servo column sets. With the flags and regeneration figures that makes
        // 34 columns, the most SetServo can write.
        for (const char *figure : {"sngRatioTp",
                                   "sngRatioTc",
                                   "sngRatioN",
                                   "sngRatioJ",
                                   "sngRatioPower",
                                   "sngMarratSvTp",
                                   "sngMarratSvTc",
                                   "sngMarratSvN",
                                   "sngMarratSvJ",
                                   "sngPeakTorqueRequired",
                                   "sngPeakSpeedRequired",
                                   "sngContinuousTorqueRequired",
                                   "sngContinuousSpeedRequired",
                                   "sngPowerRequired",
                                   "sngNMax",
                                   "sngTAtNMax",
                                   "sngRatioTa",
                                   "sngMarratSvTa",
                                   "sngRatioTeqm",
                                   "sngTeqmRequired",
                                   "sngPeakAccelTorqueRequired"})
            SetNull(figure);
        for (const char *figure : regeneration)
            SetNull(figure);
        break;
    case ResultKind::Step:
        for (const char *flag : {"logMarratSvTc", "logMarratSvN", "logMarratSvJ"})
            Set(flag, false);
        for (const char *figure :
             {"sngRatioTc", "sngRatioN", "sngRatioJ", "sngMarratSvTc", "sngMarratSvN", "sngMarratSvJ",
              "sngPeakTorqueRequired", "sngPeakSpeedRequired", "sngTAtNMax", "sngNMax"})
            SetNull(figure);
        break;
    // Linear writes no margins or pass flags, so there are none to reset here.
    case ResultKind::LinearMotor:
        for (const char *figure : forces)
            SetNull(figure);
        break;
    case ResultKind::Actuator:
        for (const char *flag : {"logMarratSvTp", "logMarratSvTc", "logMarratSvN", "logMeets1MInches"})
            Set(flag, false);
        for (const char *figure : forces)
            SetNull(figure);
        for (const char *figure : {"sngMarratSvTp", "sngMarratSvTc", "sngMarratSvN"})
            SetNull(figure);
        break;
    }
    Write();
}

} // namespace search
