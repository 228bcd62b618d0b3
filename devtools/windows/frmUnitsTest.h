#pragma once
// A developer window that checks the unit texts and the display of superscripts on this machine:
// lists of units as found, as codes and as shown, with their character codes; probes that show
// superscript two and three in a label and a combo box; two test conversions.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace devtools {

class frmUnitsTest : public QDialog {
    Q_OBJECT
public:
    explicit frmUnitsTest(QWidget *parent = nullptr);

    // The buttons' actions, as the window runs them.
    void cmdListImportedUnits_Click();
    void cmdUnitsList_Click();
    void cmdStandardUnits_Click();
    void cmdCopy_Click();
    void cmdUnitsListStr_Click();
    void cmd2or3Check_Click();
    void Command2_Click();
    void cmdDisplaySuper2_Click();
    void Command1_Click();
    void cmdDisplaySuper3_Click();
    void cmdSuper3ComboSet_Click();
    void cmdTestSuper2_Click();
    void cmdTestSuper3_Click();
    void Command3_Click();

private:
    QPushButton *Button(const char *name, const QString &caption, void (frmUnitsTest::*action)());
    void AddUnitRow(const QString &unit);
    QString SelectedUnit() const;
    void ConversionShow(const QString &from, const QString &to, const QString &toText);

    QTreeWidget *lvUnits_;
    QLabel *lblFontName_, *lblSupers_, *lblStandardUnits_, *Label1_, *lblSuper3Test_;
    QPlainTextEdit *txtUnitsStr_;
    QComboBox *Combo1_, *cmbSuper3Test_;
};

// The text-search test window: the position of one text in another, exact or ignoring case.
class frmInstrTest : public QDialog {
    Q_OBJECT
public:
    explicit frmInstrTest(QWidget *parent = nullptr);
    void cmdGetResult_Click();

private:
    QLineEdit *txtString1_, *txtString2_;
    QComboBox *cmbCompare_;
    QLabel *lblResult_;
};

// Registers "frmUnitsTest" and "frmInstrTest" with the window registry.
void RegisterUnitsTestWindows();

} // namespace devtools
