#pragma once
// One curve of one system as a point list on a curve-entry window: the list of its stored points, the
// two new-point boxes with their Add button, and the two unit lists in which new points are stored.
//
// The table is the only state: every gesture writes the curve table at once and the list is rebuilt from
// it.
//   Add                 the typed point goes to the end of the curve, in the units the unit lists show
//   double-click        the point edit dialog changes the selected point in its own units
//   Insert (released)   the dialog takes a new point that goes in front of the selected one; that point
//                       and every later one move one place on with their own units
//   Delete (released)   the selected point is deleted, without asking
// A key held down acts once. A failure is reported once, as "<handler> in <window>"; what the gesture
// had begun is not stored, and the list is rebuilt from the table when it can be read.
#include "catalog_admin/curves/CurvePoints.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace curve_windows {

class PointList : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QListWidget *list = nullptr;
        QLineEdit *speedBox = nullptr;
        QLineEdit *valueBox = nullptr;
        QPushButton *add = nullptr;
        QComboBox *speedUnits = nullptr;
        QComboBox *valueUnits = nullptr;
        QLabel *speedUnitsLabel = nullptr; // repeats the unit list's text beside the box
        QLabel *valueUnitsLabel = nullptr;
    };

    // The message of an Add with an empty box: a string-table text and title, or fixed ones.
    struct EmptyMessage {
        std::int32_t text = 2603;  // "You must enter a value for both torque and speed."
        std::int32_t title = 2579; // "Invalid data"
        QString fixedText;
        QString fixedTitle;
    };

    struct Rules {
        catalog_admin::Curve curve = catalog_admin::Curve::Peak;
        catalog_admin::LinePictures pictures = catalog_admin::kServoLines;
        EmptyMessage empty;
        bool focusSpeedAfterAdd = true;    // else the focus stays where it is
        bool positiveOnly = false;         // the new-point boxes take no minus sign
        bool clearSelectionOnLeave = true; // leaving the list (by Tab or a click elsewhere) clears its selection
    };
    static Rules RulesOf(catalog_admin::Curve curve, const catalog_admin::LinePictures &pictures)
    {
        Rules rules;
        rules.curve = curve;
        rules.pictures = pictures;
        return rules;
    }

    // `systemId` names the system at every use; `redraw` redraws the window's chart.
    PointList(QWidget *window, const Parts &parts, const Rules &rules, std::function<std::int32_t()> systemId,
              std::function<void()> redraw);

    // An alternate-temperature list: the chosen temperature's text at every use.
    void SetTemperature(std::function<QString()> temperature) { temperature_ = std::move(temperature); }
    // Taking the focus clears the selection of the other list of the pair.
    void SetPartner(PointList *partner) { partner_ = partner; }

    // Rebuilds the list from the table; the unit lists take the curve's units. A read that fails raises
    // and leaves the list as it was.
    void Fill();
    int Count() const;
    const Parts &Controls() const { return parts_; }

    // The gestures.
    void AddClick();
    void EditSelected();
    void InsertBeforeSelected();
    void DeleteSelected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString Procedure(const QString &handler) const;
    bool Run(const QString &handler, const std::function<void()> &body);
    std::int32_t SelectedPoint() const;
    // The dialog over the row the table stands on; false when it is not available or cannot be filled.
    bool EditRowInDialog();
    std::optional<std::int32_t> Temperature() const;
    bool Refuse(const QString &text, const QString &title, int icon);
    // Every change first: the system may have been deleted in the catalog browser while this window stayed
    // open. A gone system is told, and nothing is written under its identifier, which is given to no other.
    bool SystemStillInCatalog() const;

    QWidget *window_;
    Parts parts_;
    Rules rules_;
    std::function<std::int32_t()> systemId_;
    std::function<void()> redraw_;
    std::function<QString()> temperature_;
    PointList *partner_ = nullptr;
};

// The controls of one point list, made as children of `parent` and laid out in a column: heading, the
// two unit lists, the list, the speed and value boxes with captions and units labels, the Add button.
struct ColumnNames {
    const char *heading; // caption "Label1" with this element number, or none (-1)
    int headingIndex;
    std::int32_t headingText;
    const char *speedUnits; // the unit lists
    const char *speedType;
    const char *valueUnits;
    const char *valueType;
    const char *list;
    int speedCaptionIndex; // "Label1" element numbers, or the names below when not -1
    const char *speedCaption;
    std::int32_t speedText;
    const char *speedBox;
    const char *speedUnitsLabel;
    int valueCaptionIndex;
    const char *valueCaption;
    std::int32_t valueText;
    const char *valueBox;
    const char *valueUnitsLabel;
    const char *add;
    std::int32_t addText;
};

struct Column {
    PointList::Parts parts;
    QLabel *heading = nullptr;
    QVBoxLayout *layout = nullptr;
    QGridLayout *unitLists = nullptr;  // the row of the two unit lists (a caller may put more in it)
    std::vector<QWidget *> focusOrder; // the column's controls that take the focus, top to bottom
    std::vector<QWidget *> all;        // every control of the column
};

Column MakePointColumn(QWidget *parent, const ColumnNames &names);

// Chains the tab order through the widgets in the order given.
void ChainTabOrder(const std::vector<QWidget *> &widgets);

} // namespace curve_windows
