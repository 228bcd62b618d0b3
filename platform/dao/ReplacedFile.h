#pragma once
// A database file replaced under the program: another program moved a new file to the database's path,
// removed it and built a new one there, copied another file over it in place (with or without its times),
// or changed it beside this program. A connection keeps reading the file it opened, now unlinked, or
// meets pages that no longer belong to what it knows of the file ("malformed"); neither may reach the
// user's figures or take the user's changes.
//
// A database watches its file once it is given a rule (Database::WatchFile). It then compares the file
// at its path with the one it has open (device and inode, size, modification and change time; the
// change time moves with every write, also one that puts the other two back) before every opening of a
// recordset or statement, every run of a statement, every read of a table's definition, every write, and at the
// first use of a recordset in each turn of the event loop (each gesture of the user: a move, a seek, an index
// set, a field read), whenever none of its own reads or transactions is under way; a commit of its own
// transaction looks once more before it is made. Changes made by this process's own connections are its own,
// whatever their times. A file put back after it was damaged or replaced is opened anew at the next look as any
// other file is: a connection never goes on with the file it had open once another program changed that.
#include <QString>

#include <functional>

namespace dao {

enum class ReplacedFileRule {
    // The file at the path is opened in place of the old one, checked as every opened file is, and every
    // recordset and statement of the database is made again on it: a table recordset stands on the row
    // of the same key again (the n-th of its key), a query recordset is run again and stands on the row
    // with the same values, where there is one. A write that finds the file replaced is not made, unless the
    // last look had told that the file at the path could not be used (NotTakenOver): the user was asked for a
    // sound copy, and the write is made on the one put there.
    Reopen,
    // Nothing more is read from or written to either file: every later use raises FileReplaced.
    Refuse,
};

// Why a database raised FileReplaced (Err::FileReplaced).
enum class ReplacedFileOutcome {
    Refused,        // the rule is Refuse
    NotTakenOver,   // the new file cannot be used in place of the old one (missing, damaged, another structure)
    ChangeNotSaved, // a write met the replaced file: it was meant for the old one and was not made
};

// What keeps a new file from being used in place of the old one (ReplacedFileOutcome::NotTakenOver), so that
// the program can say it in the user's language.
enum class NewFileTrouble {
    Missing,       // no file at the path
    Damaged,       // not a database, or it fails its check, or empty
    Held,          // another program holds it (locked, opened exclusively)
    Lacking,       // it lacks a table, field or index in use (ReplacedFileNotice::lacking names it)
    KeepsChanging, // another program goes on writing it
    Other,         // anything else: only the reason says what
};

// What another program did to the file at the database's path, as far as can be told from the file system.
enum class FileChange {
    Replaced,       // another file stands at the path
    ChangedInPlace, // the very file that was open, written by another program (cut short, copied over, altered)
    Deleted,        // no file stands at the path (removed or moved away)
};

struct ReplacedFileNotice {
    QString path; // the database's file, as the user knows it
    ReplacedFileOutcome outcome = ReplacedFileOutcome::Refused;
    FileChange change = FileChange::Replaced;
    QString reason; // NotTakenOver: what is wrong with the new file, in the layer's (English) words
    NewFileTrouble trouble = NewFileTrouble::Other; // NotTakenOver: the kind of that reason
    QString lacking;                                // Lacking: the name of the table, field or index the new file lacks
};

// Words the description of a FileReplaced error (in the program's language); the layer's own English
// wording when none is set. The previous one is returned.
using ReplacedFileWording = std::function<QString(const ReplacedFileNotice &)>;
ReplacedFileWording SetReplacedFileWording(ReplacedFileWording wording);

// Raises DaoError(FileReplaced) with the description the wording gives the notice.
[[noreturn]] void RaiseReplaced(const ReplacedFileNotice &notice);

} // namespace dao
