#pragma once
// "Search results" of a servo, direct-drive or motor-only search (and of gearmotors searched without the
// profile): the evaluated systems with their margins in pass, partial and fail colours, and the commands on
// the selected one. The search run sets frmCallingForm (the sizing window), logComplexSearch and
// MotorOnlySearch, then shows it; it fills itself when first shown.
#include <QDialog>
#include <QPointer>
#include <cstdint>

class ColorListView;
class QCheckBox;
class QLabel;
class QPushButton;

class frmSearchResults : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QObject *frmCallingForm READ frmCallingForm WRITE setFrmCallingForm)
    Q_PROPERTY(bool logComplexSearch READ logComplexSearch WRITE setLogComplexSearch)
    Q_PROPERTY(bool MotorOnlySearch READ MotorOnlySearch WRITE setMotorOnlySearch)

public:
    explicit frmSearchResults(QWidget *parent = nullptr);

    QObject *frmCallingForm() const { return callingForm_.data(); }
    void setFrmCallingForm(QObject *window) { callingForm_ = window; }
    bool logComplexSearch() const { return complexSearch_; }
    void setLogComplexSearch(bool value) { complexSearch_ = value; }
    bool MotorOnlySearch() const { return motorOnly_; }
    void setMotorOnlySearch(bool value) { motorOnly_ = value; }

    void ResultsFill();
    // Orders the list by a column key ("CTQ", "PTQ", "MS", "POWER", "MA", "IR").
    void SortBy(const QString &columnKey);
    // Writes the servo criteria of the sizing window into the mechanism row; false after a reported error.
    bool SearchCriteriaSave();

    void cmdSaveSelection_Click();
    void cmdDetails_Click();
    void cmdNTCurve_Click();
    void cmdSizePS_Click();
    void cmdReports_Click();
    void cmdPrintSearchResults_Click();
    void cmdExit_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void BuildControls();
    void Load();
    void RowClick(bool refresh);
    std::int32_t SelectedSystemId() const;
    void HeaderFill();
    void SaveGeometry();

    QPointer<QObject> callingForm_;
    bool complexSearch_ = false;
    bool motorOnly_ = false;
    bool loaded_ = false;
    bool leaving_ = false;
    int sortChoice_ = 0;
    int lastSortChoice_ = 0;

    QLabel *lblWithProfile_ = nullptr;
    ColorListView *lvResults_ = nullptr;
    QCheckBox *chkShowAll_ = nullptr;
    QPushButton *cmdReports_ = nullptr, *cmdSizePS_ = nullptr, *cmdPrintSearchResults_ = nullptr, *cmdNTCurve_ = nullptr,
                *cmdDetails_ = nullptr, *cmdSaveSelection_ = nullptr, *cmdMotorSpecs_ = nullptr, *cmdAmpSpecs_ = nullptr,
                *cmdExit_ = nullptr;
};
