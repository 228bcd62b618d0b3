#pragma once
// The output windows of the nip rolls ("frmNipRollsOutput") and of direct entry ("frmDirectOutputs"): the
// results the calculation stored in the mechanism row, read-only, in groups of two columns. A line of a
// roll group shows the number of rolls, "X" and the inertia of one roll. "Inputs" shows a summary over it.
#include <QDialog>

#include <vector>

namespace mechanisms {

struct ShaftOutputLine {
    int captionRc;
    const char *field;
    const char *unitField;
    const char *countField = nullptr; // a roll group: its number of rolls, "X", then one roll
};

struct ShaftOutputGroup {
    int titleRc;
    std::vector<ShaftOutputLine> lines;
    int digits;     // significant digits of the values
    int column = 0; // 0 left, 1 right
    int noteRc = 0; // a line of text under the values
};

struct ShaftOutputsDesign {
    const char *name;
    int captionRc;
    int applicationRc, mechanismRc;
    int headingRc; // a heading over the left column, or 0
    std::vector<ShaftOutputGroup> groups;
    int inputsRc, exitRc;
    const char *summaryWindow; // shown modal by Inputs
};

const ShaftOutputsDesign &NipRollsOutputs();
const ShaftOutputsDesign &DirectOutputs();

class ShaftOutputsWindow : public QDialog {
    Q_OBJECT

public:
    // Loads the window from the current rows of the mechanism and project recordsets.
    explicit ShaftOutputsWindow(const ShaftOutputsDesign &design, QWidget *parent = nullptr);
    ~ShaftOutputsWindow() override;

    void cmdInputs_Click();
    // Closes the window; the input summary calls it before a part window opens.
    Q_INVOKABLE void cmdexit_Click();

private:
    void Load();

    const ShaftOutputsDesign &design_;
};

} // namespace mechanisms
