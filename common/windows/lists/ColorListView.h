#pragma once
// A list view in report layout whose rows carry a coloured band by result (pass, partial, fail).
// Each item keeps its band colour in its tag as "BackColor=<decimal colour code>"; the bands are
// painted per row while they are shown, so they follow the rows through any re-sort. Items and
// sub-items can carry keys as in a keyed collection: an item key is unique in the list and is no
// bare number; a sub-item key is unique in its row.
#include <QHash>
#include <QTreeWidget>

#include <utility>
#include <vector>

namespace lists {

class ColorListView : public QTreeWidget {
    Q_OBJECT
public:
    // The list's layout; only the report layout shows columns and bands.
    enum class View { Icon = 0, SmallIcon = 1, List = 2, Report = 3 };
    static constexpr int KeyRole = Qt::UserRole + 0x7A7;
    // How much deeper a selected row's band is drawn (QColor::darker's factor).
    static constexpr int SelectedBandDarker = 130;

    explicit ColorListView(QWidget *parent = nullptr);
    ~ColorListView() override;

    View view() const { return view_; }
    void setView(View view) { view_ = view; }

    bool BandsShown() const { return bandsShown_; }
    void SetBandsShown(bool shown);

    // The band colour of an item: its "BackColor" tag value when it is a number, else the list's
    // background colour.
    QColor BandColor(const QTreeWidgetItem *item) const;

    // The top-level item whose column 0 carries `key` in KeyRole, or null. Looked up in an index the list
    // keeps as items come, go and change their key, so a fill that checks each new key stays linear.
    QTreeWidgetItem *ItemWithKey(const QString &key) const;

    // The width a column's contents take, as the tree view measures it (the visible rows and those about
    // them), kept until the rows are laid out again, the visible rows move or a font or style changes: a column
    // sized to its contents is measured at every layout of the list, and a window's first layouts come several
    // at a time.
    int sizeHintForColumn(int column) const override;

    void doItemsLayout() override;

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void changeEvent(QEvent *event) override;

private:
    void Index(int first, int last);
    void Forget(int first, int last);
    void Reindex(int first, int last);

    // The columns measured since the last layout (column, width), with the vertical scroll position and the
    // viewport's height they were measured at.
    mutable std::vector<std::pair<int, int>> columnWidths_;
    mutable int measuredTop_ = -1;
    mutable int measuredHeight_ = -1;
    bool layingOut_ = false;

    View view_ = View::Report;
    bool bandsShown_ = false;
    QHash<QString, QTreeWidgetItem *> itemOfKey_;
    QHash<const QTreeWidgetItem *, QString> keyOfItem_;
};

} // namespace lists
