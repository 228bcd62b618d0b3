#pragma once
// The exception every database operation raises: the program's AppError with the error numbers that
// callers test for (the classic desktop database engine's numbers, so that code written against them keeps
// its meaning). Descriptions are written for the user; they never carry a connect string or a password.
#include "foundation/errors/AppError.h"

namespace dao {

namespace Err {
constexpr std::int32_t Overflow = 6;                 // a number too large for its column (16-bit, 32-bit, single)
constexpr std::int32_t TypeMismatch = 13;            // text that is not a number or date written to such a column
constexpr std::int32_t InvalidUseOfNull = 94;        // a Null converted to a number, text or yes/no
constexpr std::int32_t InvalidArgument = 3001;       // bad argument: unknown comparison, wrong number of keys ...
constexpr std::int32_t EngineError = 3000;           // any other failure reported by the storage engine
constexpr std::int32_t OperationNotSupported = 3251; // e.g. Seek on a dynaset, Edit on a snapshot
constexpr std::int32_t NoCurrentRecord = 3021;       // no current row (BOF, EOF, after Delete, failed Seek)
constexpr std::int32_t DuplicateKey = 3022;          // a unique index would hold the same key twice
constexpr std::int32_t FileNotFound = 3024;          // the database file does not exist
constexpr std::int32_t ReadOnly = 3027;              // write to a read-only database or recordset
constexpr std::int32_t UpdateWithoutEdit = 3020;     // Update or CancelUpdate without Edit or AddNew
constexpr std::int32_t FileInUse = 3045;             // exclusive open while another handle has the file
constexpr std::int32_t DatabaseDamaged = 3049;       // the file is not a database or fails its check
constexpr std::int32_t SyntaxError = 3075;           // an SQL statement or criteria text that does not parse
constexpr std::int32_t ObjectClosed = 3420;          // recordset or database used after Close
constexpr std::int32_t TableNotFound = 3078;         // no table or query of that name
constexpr std::int32_t RecordDeleted = 3167;         // the current row was deleted
constexpr std::int32_t DatabaseExists = 3204;        // a compaction target that already exists
constexpr std::int32_t InvalidFieldType = 3259;      // a type word the layer does not know
constexpr std::int32_t ItemNotFound = 3265;          // no field or index of that name
constexpr std::int32_t OpenedExclusively = 3356;     // shared open while another handle holds it exclusively
constexpr std::int32_t NoIndexSet = 3019;            // Seek on a table recordset without an index
constexpr std::int32_t FieldNotUpdatable = 3164;     // write to a computed column of a query
constexpr std::int32_t Busy = 3260;                  // the file is locked by another writer
constexpr std::int32_t InvalidBookmark = 3159;       // a bookmark of no row of this recordset
constexpr std::int32_t FieldRequired = 3314;         // a NOT NULL (key) column left without a value
constexpr std::int32_t TooFewParameters = 3061;      // a statement names a field that does not exist
constexpr std::int32_t NoTransaction = 3034;         // commit or rollback without a transaction
constexpr std::int32_t CharactersAfterEnd = 3142;    // more than one statement given to Execute
constexpr std::int32_t CannotExecuteSelect = 3065;   // Execute of a SELECT

// A write the disk refused: the program's own numbers for it, raised with the refusal judged where it was met
// (RaiseRefused), so that it is told as the disk's fault wherever it comes from.
constexpr std::int32_t DiskFull = ErrorNumbers::DiskFull;    // no room on the disk for a change
constexpr std::int32_t WriteFailed = ErrorNumbers::DeviceIO; // a write the system refused (size limit, failing disk)
// The file at a watched database's path is no longer the one it has open (ReplacedFile.h).
constexpr std::int32_t FileReplaced = ErrorNumbers::FileReplaced;
} // namespace Err

class DaoError : public errors::AppError {
public:
    DaoError(std::int32_t number, const QString &description) : errors::AppError(number, description) {}
};

// Throws DaoError(number, description).
[[noreturn]] void Raise(std::int32_t number, const QString &description);

// Throws DaoError(number, description) for a write the disk or the file system refused, with its cause and file.
[[noreturn]] void RaiseRefused(std::int32_t number, const QString &description, const errors::WriteRefusal &refusal);

} // namespace dao
