#pragma once
// The dialog "Edit percent rated power": for each axis selected in the power supply window, the percent of
// its motor's rated power that the Custom bus-power method takes. Each value is stored in the mechanism's
// row as soon as the percent box is left with another value.
#include <QDialog>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace power {

class frmPowerSupplySize;

class frmEditPercents : public QDialog {
    Q_OBJECT

public:
    // Loads the dialog: the list is filled from the power supply window's selected rows.
    explicit frmEditPercents(const frmPowerSupplySize &powerSupply, QWidget *parent = nullptr);
    ~frmEditPercents() override;

    void MechanismsFill();
    // A click on the list: the entry chosen, or none.
    void lstMechanisms_Click();
    // Leaving the percent box stores its value for the chosen mechanism where it differs from the stored one.
    void txtMechPercent_LostFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const frmPowerSupplySize &powerSupply_;
    std::optional<std::int32_t> chosen_;
    QListWidget *lstMechanisms_ = nullptr;
    QLabel *lblMechanism_ = nullptr;
    QLineEdit *txtMechPercent_ = nullptr;
    QPushButton *cmdDone_ = nullptr;
};

} // namespace power
