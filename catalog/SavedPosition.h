#pragma once
// The current index of a recordset and, when it stands on a row (not at BOF or EOF, the row not deleted
// meanwhile), that row; Restore puts both back, the row when it still exists.
// Code that seeks a shared recordset for its own purpose uses it so that later readers find the recordset
// as they left it.
#include <QString>
#include <QtGlobal>

#include <optional>

namespace dao {
class Recordset;
}

namespace catalog {

// The recordset stands on a row: not before the first, not after the last, its last seek found one, and
// that row was not deleted meanwhile (by this recordset, another one or another connection's commit seen).
bool HasCurrentRow(dao::Recordset &rs);

class SavedPosition {
public:
    explicit SavedPosition(dao::Recordset &rs);
    // Sets the noted index back, then makes the noted row current again (when there was one and it
    // still exists: a row deleted meanwhile leaves the recordset where it is). Raises any other error the
    // recordset raises.
    void Restore();
    bool HadCurrentRow() const { return bookmark_.has_value(); }
    std::optional<qint64> Bookmark() const { return bookmark_; }
    // The noted row was deleted meanwhile: Restore leaves the recordset where it is.
    void ForgetRow() { bookmark_.reset(); }

private:
    dao::Recordset &rs_;
    QString index_;
    std::optional<qint64> bookmark_;
};

// Puts a shared recordset's index and row back however the scope is left; a failure to put them back is
// passed over (the caller's own error, if any, is the one that counts).
class KeptPosition {
public:
    explicit KeptPosition(dao::Recordset &rs) : saved_(rs) {}
    ~KeptPosition();
    KeptPosition(const KeptPosition &) = delete;
    KeptPosition &operator=(const KeptPosition &) = delete;

private:
    SavedPosition saved_;
};

} // namespace catalog
