#pragma once
// The window "Power supply sizing": the axes of one project that share a DC bus supply of a drive family,
// with the bus power, transformer and regeneration resistor they need.
//
// The opener creates it by name and shows it in place of the window it is opened from (ui::ShowInsteadOf, or
// ui::HandOver from a results window), which shows again when it goes; the window loads on its first showing,
// on the project CurrentProjectID names then, and names it as the project's row does. From there on it keeps
// that project's id and reads and writes only that project, wherever the main window's tree and the shared
// tblProjects move meanwhile.
#include "foundation/errors/WriteRefusal.h"
#include "power/PowerSupplyCalculation.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QVBoxLayout;

namespace power {

struct ReportInputs;

class frmPowerSupplySize : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString strProjectName READ strProjectName WRITE setStrProjectName)
    Q_PROPERTY(QObject *frmCallingForm READ frmCallingForm WRITE setFrmCallingForm)
    Q_PROPERTY(QString AmpType READ AmpType WRITE setAmpType)
    // Given by the opener before the window shows, and kept: the project whose axes it sizes, and the mechanism
    // the opener shows (0: none), whose system's drive family the window opens on.
    Q_PROPERTY(qint32 ProjectID READ ProjectID WRITE setProjectID)
    Q_PROPERTY(qint32 MechID READ MechID WRITE setMechID)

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

    // What a recalculation does with the selected axes' figures besides showing them: a selection only shows
    // them; what the user chooses (a method, the duty cycle) is stored with the axes, where it differs from the
    // choices of the figures shown.
    enum class FiguresTo { Show, Store };
    // Rebuilds the list and the results from the tables, the window's choices and the list's selection.
    void PowerSupplyRecalculate(FiguresTo figures);
    // Saves the settings with the project where they differ from those it holds: leaving a window whose
    // settings were not changed writes nothing.
    void cmdSave_Click();
    void cmdExit_Click();
    void cmdPrint_Click();

    // The project the window shows, as its opener gave it.
    std::int32_t ProjectID() const { return projectId_; }
    void setProjectID(std::int32_t projectId) { projectId_ = projectId; }
    std::int32_t MechID() const { return mechId_; }
    void setMechID(std::int32_t mechId) { mechId_ = mechId; }
    bool Recalculating() const { return recalculating_; }
    // The list's rows: key "LV" and the mechanism identifier, and whether the row is selected.
    struct ListRow {
        std::int32_t mechId = 0;
        bool selected = false;
    };
    std::vector<ListRow> ListRows() const;
    QString AxesText() const;

protected:
    bool event(QEvent *event) override;            // the window come back to follows a replaced catalog
    void keyPressEvent(QKeyEvent *event) override; // Escape is Exit
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    // On a screen too small for the design's arrangement, the window's frames are arranged narrower, its results
    // in sight; where that is still too large, the buttons go to a row below, which stays in sight while the rest
    // scrolls.
    void ArrangeForScreen();
    void PrintButtonShow();
    void ConnectEvents();
    // The texts in the user's language: the captions, the print button and the list's headings.
    void TextsLoad();
    // The list's columns as wide as their headings and rows, once the rows are filled: a header that resizes
    // itself to its contents while rows come and go leaves rows painted with another axis's name.
    void ColumnsFit();
    void Load();
    // The project the window shows is not in the database (deleted meanwhile): nothing is saved.
    void ProjectGoneTell();
    // The settings the project is saved with, as the window shows them.
    struct Settings {
        int busPowerBy = -1;
        int regenerationBy = -1;
        QString dutyCycle; // the text the duty cycle is stored from
        bool operator==(const Settings &) const = default;
    };
    Settings SettingsShown() const;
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
    // The shown figures worked again where the catalog was replaced on disk since they were worked; false when
    // the file there now cannot be used (told to the user) or the figures could not be worked from it.
    bool ShownPassOfCatalogNow();
    // The window come back to shows the figures of the catalog at its path now: those of a catalog replaced
    // on disk since are worked again. A file there that cannot be used is told once, not at each return to the
    // window, until one can be used again.
    void CatalogOnDiskFollow();
    // Stores the selected axes' figures of a pass; a write the disk refuses is told plainly, once.
    void FiguresStore(const power::Pass &pass);
    // The plain message, string `text`, of a write the disk refused (full, or a file that cannot be written):
    // no fault of the program. That the figures could not be stored is told once, until a pass stores some.
    void StorageRefusalTell(int text, const errors::WriteRefusal &refusal);
    // What the report prints from the window's choices and results and the report setup dialog.
    power::ReportInputs ReportInputs() const;

    QString projectName_;
    QPointer<QObject> callingForm_;
    QString ampType_;
    std::int32_t projectId_ = 0;
    std::int32_t mechId_ = 0;
    // Yes once the project's settings were loaded: a window that could not load them saves nothing.
    bool projectLoaded_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool comboSync_ = false;
    bool recalculating_ = false;
    // The pass the window shows, and the choices it was worked from: Print prints its figures and the
    // results shown with them.
    std::optional<power::Pass> shown_;
    std::optional<power::Choices> shownChoices_;
    // The catalog file the shown pass was worked from (database::CatalogFileOpening).
    quint64 shownCatalog_ = 0;
    bool catalogTroubleTold_ = false; // the catalog there could not be used when the window was come back to
    Settings settingsSaved_;          // what the project holds, as loaded or last saved
    bool exiting_ = false;
    bool refusalsTold_ = false; // a scope that tells the disk's refusals plainly is running
    bool figuresRefusalTold_ = false;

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
    QLabel *lblReturnedPower_ = nullptr; // the axes whose load returns power, and that they count 0
    QPushButton *cmdSave_ = nullptr, *cmdPrint_ = nullptr, *cmdExit_ = nullptr;
    QGroupBox *fraInstructions_ = nullptr;
    // The rows of the design's arrangement, which a small screen arranges anew (ArrangeForScreen).
    QHBoxLayout *topRow_ = nullptr, *methodsRow_ = nullptr, *resultsRow_ = nullptr;
    QVBoxLayout *buttonColumn_ = nullptr; // none once the buttons stand in a row
    bool arrangedForScreen_ = false;
};

// The plain message that a setting of power supply sizing was not saved: the disk refused the write.
void SettingsNotSavedTell(const errors::WriteRefusal &refusal);

// Registers "frmPowerSupplySize" with the window registry.
void RegisterPowerWindows();

} // namespace power
