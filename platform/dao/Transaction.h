#pragma once
// A transaction that rolls back unless it was committed:
//     dao::Transaction tx(db);
//     ... Edit/Update, Execute ...
//     tx.Commit();
// Transactions nest (an inner guard is a savepoint of the outer one). A rollback undoes every change made
// through any recordset of the database since the guard began, and every recordset of a table it changed
// shows at its next use what the file holds again: the rows it changed read again, rows added in it gone,
// rows deleted in it back, a current row deleted in it current again; the tables it did not change keep their
// versions (Database::TableVersion) and their recordsets' rows.
// A Commit that fails (the file locked by another program, a full disk) rolls the guard's changes back and
// raises; the connection is then at the level it had before the guard, so the next save is not swallowed.
#include <QtGlobal>

namespace dao {

class Database;

class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction(); // rolls back when neither Commit nor Rollback was called
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void Commit();
    void Rollback();
    bool IsActive() const { return active_; }

private:
    friend class UnkeptChanges;
    enum class Kept { Maybe, Never };
    Transaction(Database &db, Kept kept);

    Database &db_;
    int level_ = 0;
    bool active_ = false;
};

// Changes made only to be read back and undone (a system evaluated for a report): they are rolled back
// when the guard goes, and while it lives nothing of them reaches the file, not even a journal, so a full
// disk does not fail them and the file's change counter does not move. Inside another transaction it is a
// savepoint of it, rolled back the same way.
//     dao::UnkeptChanges unkept(db);
//     ... Edit/Update, read the results ...
class UnkeptChanges {
public:
    explicit UnkeptChanges(Database &db) : transaction_(db, Transaction::Kept::Never) {}

private:
    Transaction transaction_;
};

} // namespace dao
