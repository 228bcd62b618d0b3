#pragma once
// Building the controls of a catalog record window: caption labels, value boxes and units labels with
// their control tags, laid out row by row in a grid, and the drop-down lists that show a stored text.
//
// A row is told as one line of a table:
//     {"Label1", 12, 2221, {}, "txtValue", 12, "Field=sngIc;Format=#0.0###;Default=0.0;", "Label1", 13, 2222, {}, {}}
// and the window's controls are made in the rows' order, which is the binding order (the last control
// bound to a field is the one a save writes).
#include "catalog_admin/records/RecordRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;
namespace dao {
class Recordset;
}

namespace record_controls {

using Row = catalog_admin::RecordRow;

// The controls one row made (any of them may be null).
struct MadeRow {
    QLabel *caption = nullptr;
    QLineEdit *value = nullptr;
    QLabel *units = nullptr;
};

// Makes the row's controls as children of `parent` and puts them into `grid` at `gridRow`, starting at
// column `column` (caption, value, units). Element numbers go to the "index" property.
MadeRow MakeRow(QWidget *parent, QGridLayout *grid, int gridRow, int column, const Row &row);

// The control of the window with this name and element number.
QWidget *Element(const QWidget *window, const char *name, int index);

QLabel *MakeLabel(QWidget *parent, const char *name, int index, std::int32_t text, const QString &fixed = QString());
QLineEdit *MakeBox(QWidget *parent, const char *name, int index, const QString &tag);

// The command row of a record window: the four moves, Add and Save (hidden until developer mode shows
// them), the print button, the dimensions button (when `dimensionsText` is not 0) and the exit picture.
struct CommandRow {
    QPushButton *top = nullptr;
    QPushButton *previous = nullptr;
    QPushButton *next = nullptr;
    QPushButton *bottom = nullptr;
    QPushButton *add = nullptr;
    QPushButton *save = nullptr;
    QPushButton *print = nullptr;
    QPushButton *dimensions = nullptr;
    QPushButton *exit = nullptr;
    QHBoxLayout *layout = nullptr;
    QList<QPushButton *> DeveloperOnly() const { return {top, previous, next, bottom, add, save}; }
};
CommandRow MakeCommandRow(QWidget *window, const char *printName, const QString &printCaption,
                          std::int32_t dimensionsText, const QString &addCaption = QString());

// Units labels act as buttons: `clicked` runs on a left click of any label handed to Watch.
class LabelClicks {
public:
    explicit LabelClicks(QObject *owner, std::function<void(QLabel *)> clicked);
    void Watch(QLabel *label);

private:
    QObject *filter_;
};

// Drop-down lists bound to a text field by the tag key "List" (not "Field": a stored text that the
// list does not hold must not stop the loading of the row). Showing selects the entry equal to the
// stored text without regard to case, or none, and returns the stored text for a read-only label.
QString ListFieldShow(dao::Recordset &rs, QComboBox *list);
// Writes the chosen entry into the list's field; with no entry chosen the stored text stays.
void ListFieldWrite(dao::Recordset &rs, QComboBox *list);
// Selects the list's "ListDefault" entry (without regard to case), or none when it holds no such entry.
void ListDefaultSet(QComboBox *list);

// The first bound text box (key "Field") whose field is a number field of `rs` and whose text is no
// number; nullptr when every one is. An empty text, or a lone sign or decimal separator, reads as empty
// and passes. A save refuses such a text before it writes anything.
QLineEdit *NonNumericEntry(QWidget *window, dao::Recordset &rs);

} // namespace record_controls
