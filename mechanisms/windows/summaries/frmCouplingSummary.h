#pragma once
// "Couplings / reducers summary": the rows of reducer 1 and reducer 2, coupling 1 and coupling 2 of the
// current mechanism side by side, read-only. A part without a row leaves its column empty.
#include <QDialog>

namespace mechanisms {

class frmCouplingSummary : public QDialog {
    Q_OBJECT

public:
    explicit frmCouplingSummary(QWidget *parent = nullptr);
    ~frmCouplingSummary() override;

private:
    void Load();
};

} // namespace mechanisms
