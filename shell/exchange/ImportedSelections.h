#pragma once
// The systems imported mechanisms select, judged against this folder's catalog. A file names each selection by a
// number of the catalog it was written from, and says what the system is (database/maintenance/SelectedProducts.h);
// the import finds that product here by the rule the catalog update keeps selections by:
// - the same product at the number stays;
// - a product this catalog holds under another number (the user's own system by its identity, a vendor's product by
//   its delivered number and name) or keeps as no longer in the catalog is selected there;
// - a product this catalog does not hold is kept as no longer in the catalog, under its own name, at a fresh number
//   no row holds and no mechanism selects (one of the file's may stand on a number this folder never gave); mechanisms
//   of one file that select one number with one line select one product, kept once.
// A selection is never left on a number this catalog gives another product. A file that does not say what a system
// is (written before files did) is judged by this catalog's record of the vendor's numbers: a selection of a number
// whose product it keeps as no longer in it, or whose product it records the vendor gave that number away from, is
// kept as no longer in the catalog, where it keeps that product's name. Where the record does not tell, the
// selection stays as the file names it, and the summary lists it with what this catalog shows under its number and
// the products it records there before.
#include "database/maintenance/SelectedProducts.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace shell {

// An imported mechanism and what its file says of its selection.
struct ImportedSelection {
    std::int32_t mechanism = 0;                       // its MechID
    std::optional<database::SelectedProduct> product; // none: the file does not say
};

// What the judgement changed and could not tell, each mechanism named with its project, as the summary lists them.
// Each line: the mechanism with its project (database::MechanismOfProject), and the system by name.
struct SelectionsJudged {
    QStringList moved;      // selected under another number, where this catalog holds or keeps the product
    QStringList dropped;    // not in this catalog: kept as no longer in it
    QStringList notChecked; // the file does not say, and this catalog's record cannot tell
};

// Judges each mechanism's selection and points it where its product is, in the projects file's open transaction.
// The names of the products kept as no longer in the catalog, and the fresh numbers, are written to the catalog in
// a transaction of their own, committed before the caller's: a stop in between leaves them there, under numbers
// no mechanism selects, which nothing shows.
SelectionsJudged ImportedSelectionsJudge(const std::vector<ImportedSelection> &selections);

} // namespace shell
