#pragma once
// The window "Power supply sizing": the axes of one project that share a DC bus supply of a drive family,
// with the bus power, transformer and regeneration resistor they need.
//
// The opener creates it by name, sets the properties strProjectName and frmCallingForm and shows it; the
// window loads on its first showing. It relies on the opener having made the project's row current in
// tblProjects and CurrentProjectID name the project.
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace power {
struct Choices;
struct Pass;
struct ReportInputs;
}

class frmPowerSupplySize : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString strProjectName READ strProjectName WRITE setStrProjectName)
    Q_PROPERTY(QObject *frmCallingForm READ frmCallingForm WRITE setFrmCallingForm)
    Q_PROPERTY(QString AmpType READ AmpType WRITE setAmpType)

public:
    explicit frmPowerSupplySize(QWidget *parent = nullptr);
    ~frmPowerSupplySize() override;

    QString strProjectName() const { return projectName_; }
    void setStrProjectName(const QString &name) { projectName_ = name; }
    QObject *frmCallingForm() const { return callingForm_.data(); }
    void setFrmCallingForm(QObject *window) { callingForm_ = window; }

    // The code of the chosen drive family; writing it applies the family's layout, empties the list and
    // recalculates.
    QString AmpType() const { return ampType_; }
    void setAmpType(const QString &code);

    // Rebuilds the list and the results from the tables and the window's choices.
    void PowerSupplyRecalculate();
    void cmdSave_Click();
    void cmdExit_Click();
    void cmdPrint_Click();

    bool Recalculating() const { return recalculating_; }
    // The list's rows: key "LV" and the mechanism identifier, and whether the row is selected.
    struct ListRow {
        std::int32_t mechId = 0;
        bool selected = false;
    };
    std::vector<ListRow> ListRows() const;
    QString AxesText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void PrintButtonShow();
    void ConnectEvents();
    // The texts in the user's language: the captions, the print button and the list's headings.
    void TextsLoad();
    void Load();
    void DriveTypesFill();
    void DriveTypeChosen(int index);
    void BusPowerOptionChosen(int member);
    void RowClickNotice();
    void DutyCycleLostFocus();
    power::Choices CurrentChoices() const;
    // The list's selection as its selection model holds it.
    bool RowSelected(int row) const;
    int SelectedRowCount() const;
    void ShowPass(const power::Pass &pass);
    // What the report prints from the window's choices and results and the report setup dialog.
    power::ReportInputs ReportInputs() const;

    QString projectName_;
    QPointer<QObject> callingForm_;
    QString ampType_;
    bool loaded_ = false;
    bool loading_ = false;
    bool comboSync_ = false;
    bool recalculating_ = false;
    bool figuresRefreshed_ = true; // the last refresh of the saved systems ran to its end
    bool recalculated_ = true;     // the last recalculation ran to its end
    bool exiting_ = false;

    QLabel *lblProjectName_ = nullptr;
    QComboBox *cmbAmpTypeDesc_ = nullptr;
    QComboBox *cmbDriveType_ = nullptr;
    QTreeWidget *lvMechanisms_ = nullptr;
    std::array<QRadioButton *, 5> optBusPowerBy_{};
    std::array<QRadioButton *, 2> optRegenerationBy_{};
    QLineEdit *txtPctDutyCycle_ = nullptr;
    QGroupBox *fraNote_ = nullptr;
    QLabel *lblNotice1_ = nullptr, *lblNotice2_ = nullptr;
    QLabel *lblDefaultInstructions_ = nullptr, *lblOneRowInstructions_ = nullptr;
    QLabel *lblBusWatts_ = nullptr, *lblKvaSys_ = nullptr, *lblAxes_ = nullptr, *lblRegenWatts_ = nullptr,
           *lblWattsPeak_ = nullptr, *lblResRegen_ = nullptr;
    QPushButton *cmdSave_ = nullptr, *cmdPrint_ = nullptr, *cmdExit_ = nullptr;
};

// Registers "frmPowerSupplySize" with the window registry.
void RegisterPowerWindows();
