#pragma once
// The frame every results window is built on (servo, gearmotor, step, linear-motor and actuator searches):
// the header strip, the profile caption, the colour legend, the list of evaluated systems with its band
// colours, "Show all systems", the row of command buttons and Exit. It fills itself when first shown (after
// the search run has set frmCallingForm and logComplexSearch), routes the close box to Exit, and keeps the
// user's row across resizes. A kind supplies its list fill, its row click, its sorting and its commands.
#include "search/sizing/SearchCriteria.h"
#include "search/sizing/ServoResults.h"
#include "curves/windows/CurveWindowOpen.h"

#include <QColor>
#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace dao {
class Recordset;
}
namespace lists {
class ColorListView;
}
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class QVBoxLayout;

namespace search {

class ResultsWindow : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QObject *frmCallingForm READ frmCallingForm WRITE setFrmCallingForm)
    Q_PROPERTY(bool logComplexSearch READ logComplexSearch WRITE setLogComplexSearch)
    Q_PROPERTY(int MechID READ MechID WRITE setMechID)

public:
    struct Column {
        QString header;
        QString key;
        bool rightAligned = true;
        bool hidden = false;
    };
    struct Design {
        QString name;
        QString title;
        bool profileCaption = true; // lblWithProfile
        std::vector<std::pair<QColor, QString>> legend;
        QString marginCaption; // over the margin columns
        std::vector<Column> columns;
        QString instructions; // Label2 in Frame1
        QString showAllCaption;
        QStringList buttons; // command buttons, left to right
        QString note;        // Label3 beside the legend; empty: none
    };

    QObject *frmCallingForm() const { return callingForm_.data(); }
    void setFrmCallingForm(QObject *window) { callingForm_ = window; }
    bool logComplexSearch() const { return complexSearch_; }
    // The mechanism whose search the window shows, as the run named it.
    int MechID() const { return mechId_; }
    void setMechID(int mechId) { mechId_ = mechId; }
    void setLogComplexSearch(bool value) { complexSearch_ = value; }

    // Rebuilds the list from the catalog rows and selects its first row.
    virtual void ResultsFill() = 0;
    // A click on a column header, by the column's key.
    virtual void SortBy(const QString &columnKey);

    virtual void cmdSaveSelection_Click() = 0;
    virtual void cmdDetails_Click() = 0;
    virtual void cmdNTCurve_Click() = 0;
    virtual void cmdSizePS_Click();
    virtual void cmdReports_Click();
    virtual void cmdPrintSearchResults_Click() = 0;
    virtual void cmdExit_Click();

protected:
    ResultsWindow(const Design &design, QWidget *parent);

    // Runs once, when the window is first shown: by default sets the indexes the row clicks seek on, fills the
    // list and applies the first sort. Errors are reported under "Form_Load in <window>".
    virtual void Load();
    // The row click (refresh: the selection refresh after another window closed).
    virtual void RowClick(bool refresh) = 0;
    // The sort choice of a column key, -1 for a key that does not sort.
    virtual int SortChoiceOf(const QString &columnKey) const;
    // A click on "Show all systems" (also when the fill ticks it).
    virtual void ShowAllClicked();
    // The window's geometry kept in the settings when it closes.
    virtual bool SavesGeometry() const { return true; }
    // What the profile caption says.
    virtual QString ProfileCaption() const;
    // The specification sheets are those of step motors and drives.
    virtual bool StepSpecs() const { return false; }

    // Adds the rows with their bands (each cell aligned as its column header) and paints the bands.
    void AddRows(const std::vector<search::ResultRow> &rows);
    // After a fill: the row buttons unusable; an empty list with "Show all systems" clear ticks the box (whose
    // handler fills again); otherwise StartRowSelect.
    void FinishFill();
    // Selects and clicks the row the user chose in this window, else the row of the system stored with the
    // mechanism; selects no row when the list holds neither.
    void StartRowSelect();
    // Shows a row click's outcome on the buttons; the message when a row is missing (a system gone from the
    // catalog: ListedSystemGone, and the row buttons unusable).
    void ShowSelection(const search::RowSelection &selection, bool hideAmpSpecs = false);
    std::int32_t SelectedSystemId() const;
    // The selected row's system is still in the catalog (or no row is selected); a system deleted since the
    // search is told once (catalog_lookups::ListedSystemGone) and false. Every command on the row asks first.
    bool SelectedSystemPresent() const;
    // The catalog file the search read is still the one open. A catalog replaced on disk or changed by another
    // program since then is opened anew, and the rows listed may be no results of it: that is told once and the
    // window is left, so that nothing of them is selected, printed or looked at. Every gesture but Exit asks
    // first.
    bool SearchedCatalogOpen();
    QString SelectedRowText() const;
    QString ProjectCaption() const;
    QString MechanismCaption() const;
    // The details window of the kind for the selected row's system, modal: UsesProfile first when the window
    // weighs the profile (false when the search ignored it), then SelectedSystem. False without a selected row.
    bool ShowSelectedDetails(const QString &window, bool weighsProfile);
    // The large curve window of the kind, modal, opened with `opening` (curves::CurveWindowOpen) and given
    // `afterLoad` once it has loaded.
    void ShowCurve(const QString &window, const curves::CurveOpening &opening,
                   const std::function<void(QWidget *)> &afterLoad = {});
    // The search summary into "SearchResults.pdf" from the template, shown in the PDF viewer. Listed systems
    // deleted from the catalog since the search are left out, and named in a message.
    void PrintSummary(const QString &reportTemplate);
    // Leaves the window: hides it, lets pending events run, shows `back` when set, closes.
    void Leave(QObject *back);
    void HeaderFill();
    // The instruction line of the servo, gearmotor, linear and actuator windows.
    static QString Instructions();
    // An instruction text with the Select button's caption, as the button reads, put in for its "%1".
    static QString InstructionsNaming(const QString &text);
    // The mechanism's row: the shared tblLeadScrews positioned on it (the engine reads it there).
    dao::Recordset &Mechanism() const;
    // The mechanism has a saved system (the power-supply button is shown only then).
    bool MechanismHasSelection() const;
    // Stores the selected row's system with the mechanism: the system is sought in the catalog table first
    // (ListedSystemGone and nothing written when it is not there), and a system that was
    // not evaluated is refused with the reason (NotEvaluatedReason); then `criteriaSave`
    // (when given; a failure is warned about and the selection still stored), then the selection. True when
    // stored; `write.systemId` is the selected row's.
    bool StoreSelection(std::unique_ptr<dao::Recordset> &systemsTable, search::SelectionWrite write,
                        const std::function<bool()> &criteriaSave);
    // The system the mechanism row now holds.
    std::int32_t StoredSelection() const;
    void RunGuarded(const char *procedure, const std::function<void()> &body);

    QPushButton *Button(const QString &name) const;
    // Every button keeps its place: one that does not apply is shown unusable, never hidden.
    void SetButtonUsable(const QString &name, bool usable);
    void SetRowButtonsUsable(bool usable); // curve, details, selection, motor, drive and cylinder buttons
    // The selected row; the current row while it is not selected is none.
    QTreeWidgetItem *SelectedRow() const;

    lists::ColorListView *lvResults_ = nullptr;
    QCheckBox *chkShowAll_ = nullptr;
    QLabel *lblWithProfile_ = nullptr;
    bool loaded_ = false;
    int sortChoice_ = 0;
    int lastSortChoice_ = 0;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void BuildControls(const Design &design);
    // On a screen too narrow for the legend and the note beside the header strip (whose picture, loaded with the
    // header, sets its width), they go below it, beside the profile caption, and the list is lower.
    void ArrangeForScreen();
    void SaveGeometry();

    // The system stored with the mechanism when it is one of this window's kind (step or not), else -1.
    std::int32_t StoredSelectionOfKind() const;

    QPointer<QObject> callingForm_;
    std::int32_t chosenSystemId_ = -1; // the row the user last clicked
    quint64 searchedCatalog_ = 0;      // the catalog file the listed results were read from (FileOpening)
    bool complexSearch_ = false;
    std::int32_t mechId_ = -1;
    bool leaving_ = false;
    std::vector<Column> columns_;
    QHBoxLayout *top_ = nullptr;
    QVBoxLayout *headerColumn_ = nullptr;
    QHBoxLayout *belowStrip_ = nullptr;
    QWidget *legend_ = nullptr;
    QLabel *note_ = nullptr;
};

} // namespace search
