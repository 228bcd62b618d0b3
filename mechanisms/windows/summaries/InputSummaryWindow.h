#pragma once
// The input summaries of the linear mechanisms ("Leadscrew input values", "Rack and pinion input values",
// "Conveyor input values"): every input of the mechanism row and of its part rows, read-only, in groups.
// The small button of a group closes the summary and the output window under it and shows that part's
// window of the mechanism window; "Reducers" shows the couplings and reducers summary.
#include "mechanisms/windows/summaries/RecordPage.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

namespace database {
struct SharedDatabases;
}
namespace dao {
class Recordset;
}

namespace mechanisms {

struct SummaryRow {
    int captionRc;
    const char *key; // "Field", "LCField", "PinionField", "RollerField"
    const char *field;
    const char *format; // "Format=0.0###;", "Digits=4;" or "" (plain)
    mechanisms::Units units;
};

struct SummaryGroup {
    int titleRc;
    const char *button;     // the group's button
    const char *partButton; // the mechanism window's part button it stands for
    std::vector<SummaryRow> rows;
};

// A part row the summary shows: the rows of `key` come from `table` at the mechanism's `idField`.
struct SummaryPartRow {
    const char *key;
    const char *idField;
    std::unique_ptr<dao::Recordset> database::SharedDatabases::*table;
};

struct SummaryDesign {
    const char *name;
    int captionRc;
    int applicationRc, mechanismRc, reducersRc, exitRc;
    std::vector<SummaryGroup> groups;
    std::vector<SummaryPartRow> partRows;
    bool reducersOnlyWithReducers = false; // lead screw: Reducers only while the mechanism has reducers
};

const SummaryDesign &LeadScrewSummary();
const SummaryDesign &RackPinionSummary();
const SummaryDesign &ConveyorSummary();

class InputSummaryWindow : public QDialog {
    Q_OBJECT

public:
    InputSummaryWindow(const SummaryDesign &design, QWidget *parent = nullptr);
    ~InputSummaryWindow() override;

    // A group's button: closes this summary and the output window, then shows the part's window.
    void GroupButtonClick(const QString &partButton);
    void cmdReducers_Click();

private:
    void Load();

    const SummaryDesign &design_;
};

// Fills the labels of `key` from the part row the current mechanism row names in `idField`; a Null id or
// a missing row leaves them empty.
void PartRowShow(QWidget *window, const QString &key, const char *idField, dao::Recordset *table);

// The project name into the window's lblProjectName: the current mechanism's own project, none when it has none.
void ProjectNameShow(QWidget *window);

// The mechanism window the summary or output window was opened from (an ancestor that offers
// PartButtonClick), or nullptr.
QWidget *MechanismWindowOf(QWidget *window);

} // namespace mechanisms
