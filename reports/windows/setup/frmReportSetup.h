#pragma once
// "Report setup": who prepared a report and for whom, before it prints. Print keeps the ten texts in
// the run's ReportSetup() state (and, when ticked, the Prepared-by texts as the user's defaults) and
// stores the Prepared-for texts in the row of the project CurrentProjectID names when the dialog opens (a
// disk that refuses them is told plainly, and the report prints them all the same); Cancel, Esc and the close
// box cancel.
#include <QDialog>

#include <cstdint>

class QCheckBox;
class QLineEdit;

namespace reports {

class frmReportSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmReportSetup(QWidget *parent = nullptr);

    // False when the project's row could not be shown (the user was told why).
    bool Loaded() const { return loaded_; }

    void cmdPrint_Click();
    void cmdCancel_Click();
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *AddTextBox(const QString &name, int maxLength, const QString &field);
    void Load();

    QCheckBox *chkPreparedByDefault_ = nullptr;
    bool loaded_ = false;
    std::int32_t projectId_ = 0;
};

} // namespace reports
