#pragma once
// "Linear search results": the linear-motor systems of the searched types with their required bus voltage,
// coil temperature rise and force and speed margins, sorted by the list on any column; rows failing only a
// linear filter are blue while all rows are shown. The search run sets frmCallingForm and shows it.
#include "search/windows/ResultsWindow.h"

namespace search {

class frmLinearSearchResults : public ResultsWindow {
    Q_OBJECT
    Q_PROPERTY(bool ShowAllRecords READ ShowAllRecords WRITE setShowAllRecords)

public:
    explicit frmLinearSearchResults(QWidget *parent = nullptr);

    bool ShowAllRecords() const { return showAllRecords_; }
    // Ticks or clears "Show all systems" and fills the list again; a set while one is under way is ignored.
    void setShowAllRecords(bool value);

    void ResultsFill() override;
    void SortBy(const QString &columnKey) override;

    void cmdSaveSelection_Click() override;
    void cmdDetails_Click() override;
    void cmdNTCurve_Click() override;
    void cmdReports_Click() override;
    void cmdPrintSearchResults_Click() override;
    void cmdExit_Click() override;

    // The list's sort column (0 the name, 6 to 10 the hidden key columns) and order.
    int SortColumn() const { return sortColumn_; }
    Qt::SortOrder SortOrder() const { return sortOrder_; }

protected:
    void Load() override;
    void RowClick(bool refresh) override;
    void ShowAllClicked() override;
    bool SavesGeometry() const override { return false; }

private:
    bool showAllRecords_ = false;
    bool settingShowAll_ = false;
    int sortColumn_ = 7;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace search
