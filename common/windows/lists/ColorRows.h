#pragma once
// Filling a coloured list view row by row, then showing its bands once.
//
//     list->clear(); list->SetBandsShown(false);
//     for (each result) lists::ListViewColorRowAdd(list, row, cells);   // &HFF00 pass, &HFFFF partial, &HFF fail
//     lists::ListViewPaintPicture(list);
#include <QList>
#include <QString>

#include <cstdint>

namespace lists {

class ColorListView;

struct ListViewRow {
    QString Key;  // unique in the list, not a bare number ("LV" + system id)
    QString Text; // first column
    std::int32_t ForeColor = 0;
    std::int32_t BackColor = 0; // the row's band
    bool Bold = false;
};

struct ListViewCell {
    QString Text;
    QString Key; // empty: none
    std::int32_t ForeColor = 0;
    bool Bold = false;
};


// Adds a row (its cells from the second column on, each aligned as its column header) and remembers its
// band colour; the bands are hidden until ListViewPaintPicture. A sorting list is sorted again afterwards;
// the sorting and the header's clickability of a list that does not sort stay as they were. True when the list
// is in report layout and nothing failed; a duplicate or numeric item key, or a duplicate cell key,
// stops the row there and gives false. Nothing is reported.
bool ListViewColorRowAdd(ColorListView *list, const ListViewRow &row, const QList<ListViewCell> &cells);

// Shows the bands, one per row in the colour each row remembers. Call again after a re-sort if you
// like; the bands follow the rows anyway. Reports a failure under "ListViewPaintPicture".
bool ListViewPaintPicture(ColorListView *list);


} // namespace lists
