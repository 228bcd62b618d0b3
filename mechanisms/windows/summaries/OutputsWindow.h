#pragma once
// The output windows of the linear mechanisms ("Leadscrew outputs", "Rack and pinion outputs",
// "Conveyor outputs"): the torques, inertias and speeds the mechanism's calculation stored in its row,
// shown read-only. "Inputs" shows the mechanism's input summary over it.
#include <QDialog>

#include <functional>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;

namespace mechanisms {

struct OutputRow {
    int captionRc;
    const char *field;
    const char *unitField;
    int digits;
};

struct OutputsDesign {
    const char *name; // "frmLsOutputs"
    int captionRc;
    int applicationRc, mechanismRc;
    int torqueRc, inertiaRc, speedsRc;
    int otherRc, totalNoteRc, reflectedNoteRc;
    int inputsRc, exitRc;
    std::vector<OutputRow> torques;  // the last is the total "Other"
    std::vector<OutputRow> inertias; // the last is the total reflected
    std::vector<OutputRow> speeds;
    const char *summaryWindow;      // shown by Inputs
    int rollersRc = 0, timesRc = 0; // conveyor: the rolls' row, "X" and the number of rolls, after the part
    bool rackTravels = false;       // rack: the first inertia row says whether the rack moves with the slide
};

// The buttons every output window ends with: "Inputs" (cmdInputs) and the default "Exit" (cmdExit) at the
// right, calling `inputs` and `exit`.
QHBoxLayout *OutputsButtons(QDialog *window, int inputsRc, int exitRc, const std::function<void()> &inputs,
                            const std::function<void()> &exit);

// Inputs of an output window: the mechanism's input summary, modal over it.
void InputSummaryShow(QWidget *outputs, const QString &summaryWindow);

const OutputsDesign &LeadScrewOutputs();
const OutputsDesign &RackPinionOutputs();
const OutputsDesign &ConveyorOutputs();

class OutputsWindow : public QDialog {
    Q_OBJECT

public:
    // Loads the window from the current rows of the mechanism and project recordsets.
    OutputsWindow(const OutputsDesign &design, QWidget *parent = nullptr);
    ~OutputsWindow() override;

    void cmdInputs_Click();
    // Closes the window; the input summary calls it before a part window opens.
    Q_INVOKABLE void cmdexit_Click();

private:
    QWidget *Block(int titleRc, const std::vector<OutputRow> &rows, int firstIndex, int noteAboveRow, int noteAboveRc,
                   int noteBelowRc);
    void Load();

    const OutputsDesign &design_;
    int outputIndex_ = 0;
};

} // namespace mechanisms
