#pragma once
// The current index of a recordset and, when it stands on a row (not at BOF or EOF, last seek found a
// row), that row; Restore puts both back. Code that seeks a shared recordset for its own purpose uses it
// so that later readers find the recordset as they left it.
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
    // Sets the noted index back, then makes the noted row current again when there was one. A noted row
    // that has left the table meanwhile (a system deleted in the catalog browser, another program's commit)
    // is not returned to: the recordset stays where it is. Raises any other error of the recordset.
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

} // namespace catalog
