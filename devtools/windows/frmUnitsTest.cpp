/*
 * Builds two developer dialogs, one for unit texts and one for text search, and registers both by
 * name. In the first, a table in the constructor ties each button to a member function, which runs
 * through errors::Guard. The two list actions clear the tree and fill it through AddUnitRow; the
 * standardizing and copy actions then work on the row selected there. The other actions write to
 * the text box, the labels and the combo boxes, or show message boxes. The search dialog opens
 * from a button of the first or through the registry.
 */
#include "devtools/windows/frmUnitsTest.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/format/NumberFormat.h"
#include "common/units/UnitCodes.h"
#include "common/units/UnitTables.h"
#include "common/units/ValueConvert.h"
#include "common/windows/NamedControl.h"
#include "database/Databases.h"
#include "devtools/windows/UnitsTestText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace devtools {

namespace {

// Built from the character numbers (178 and 179 in decimal), so the texts don't depend on the
// encoding of the source file.
const QString SuperTwo = QString(QChar(0x00B2));
const QString SuperThree = QString(QChar(0x00B3));

} // namespace

frmUnitsTest::frmUnitsTest(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUnitsTest"));
    setWindowTitle(QStringLiteral("Units Test"));
    auto *grid = new QGridLayout(this);

    lvUnits_ = new QTreeWidget(this);
    lvUnits_->setObjectName(QStringLiteral("lvUnits"));
    lvUnits_->setRootIsDecorated(false);
    // The order of the columns has to match the texts AddUnitRow gives. SelectedUnit reads column
    // 0, the unit as it was found.
    lvUnits_->setHeaderLabels(
        {QStringLiteral("Unit"), QStringLiteral("Standard"), QStringLiteral("Display"), QStringLiteral("Expanded")});
    grid->addWidget(lvUnits_, 0, 0, 1, 4);

    lblFontName_ = windows::NamedControl<QLabel>(this, "lblFontName", {.text = lvUnits_->font().family()});
    // The flag is read once, when the window is built; a later change doesn't show here.
    lblSupers_ = windows::NamedControl<QLabel>(
        this, "lblSupers",
        {.text = Flags().SuperscriptsAvailable ? QStringLiteral("Superscripted characters available")
                                               : QStringLiteral("Superscripted characters NOT available")});
    // Filled by cmdStandardUnits_Click.
    lblStandardUnits_ = windows::NamedControl<QLabel>(this, "lblStandardUnits");
    grid->addWidget(lblFontName_, 1, 0);
    grid->addWidget(lblSupers_, 1, 1, 1, 2);
    grid->addWidget(lblStandardUnits_, 1, 3);

    txtUnitsStr_ = new QPlainTextEdit(this);
    txtUnitsStr_->setObjectName(QStringLiteral("txtUnitsStr"));
    grid->addWidget(txtUnitsStr_, 2, 0, 1, 4);

    Label1_ = windows::NamedControl<QLabel>(this, "Label1");
    Combo1_ = new QComboBox(this);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    // Has to be editable, since Command1_Click sets the text with setEditText, which needs an edit
    // field. The same holds for cmbSuper3Test_ and cmdSuper3ComboSet_Click.
    Combo1_->setEditable(true);
    lblSuper3Test_ = windows::NamedControl<QLabel>(this, "lblSuper3Test");
    cmbSuper3Test_ = new QComboBox(this);
    cmbSuper3Test_->setObjectName(QStringLiteral("cmbSuper3Test"));
    cmbSuper3Test_->setEditable(true);
    grid->addWidget(Label1_, 3, 0);
    grid->addWidget(Combo1_, 3, 1);
    grid->addWidget(lblSuper3Test_, 3, 2);
    grid->addWidget(cmbSuper3Test_, 3, 3);

    // A new button needs only a row here and its member function: the position follows from the
    // order of the rows, and the object name also serves in the error text.
    const struct {
        const char *name;
        QString caption;
        void (frmUnitsTest::*action)();
    } buttons[] = {
        {"cmdListImportedUnits", QStringLiteral("List All Units from Units.TXT"),
         &frmUnitsTest::cmdListImportedUnits_Click},
        {"cmdUnitsList", QStringLiteral("List All Units in Database"), &frmUnitsTest::cmdUnitsList_Click},
        {"cmdStandardUnits", QStringLiteral("Standardized Units"), &frmUnitsTest::cmdStandardUnits_Click},
        {"cmdCopy", QString(), &frmUnitsTest::cmdCopy_Click},
        {"cmdUnitsListStr", QStringLiteral("List All strPCoreUnits"), &frmUnitsTest::cmdUnitsListStr_Click},
        {"cmd2or3Check", QStringLiteral("Check for 2's or 3's"), &frmUnitsTest::cmd2or3Check_Click},
        {"Command2", QStringLiteral("178: ") + SuperTwo + QStringLiteral("  179: ") + SuperThree,
         &frmUnitsTest::Command2_Click},
        {"cmdDisplaySuper2", QStringLiteral("Display superscripted 2's"), &frmUnitsTest::cmdDisplaySuper2_Click},
        {"Command1", QStringLiteral("Set combobox"), &frmUnitsTest::Command1_Click},
        {"cmdDisplaySuper3", QStringLiteral("Display superscripted 3's"), &frmUnitsTest::cmdDisplaySuper3_Click},
        {"cmdSuper3ComboSet", QStringLiteral("Set combobox"), &frmUnitsTest::cmdSuper3ComboSet_Click},
        {"cmdTestSuper2", QStringLiteral("Test for superscripted 2's"), &frmUnitsTest::cmdTestSuper2_Click},
        {"cmdTestSuper3", QStringLiteral("Test for superscripted 3's"), &frmUnitsTest::cmdTestSuper3_Click},
        {"Command3", QStringLiteral("Instr Test"), &frmUnitsTest::Command3_Click},
    };
    int n = 0;
    for (const auto &b : buttons) {
        // Four buttons to a row, below the four rows used above. The sixth button (n = 5) goes to
        // row 4 + 1 = 5, column 1.
        grid->addWidget(Button(b.name, b.caption, b.action), 4 + n / 4, n % 4);
        ++n;
    }
    // No action is passed, so Button connects nothing and the click only closes the dialog through
    // accept.
    QPushButton *done = Button("cmdDone", QStringLiteral("Done"), nullptr);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    // After the loop n is 14, so this is row 4 + 3 + 1 = 8, one below the last action buttons in
    // row 7.
    grid->addWidget(done, 4 + n / 4 + 1, 3);
}

QPushButton *frmUnitsTest::Button(const char *name, const QString &caption, void (frmUnitsTest::*action)())
{
    // An empty caption stands for "Copy"; in the table only cmdCopy leaves it empty.
    auto *button = new QPushButton(caption.isEmpty() ? QStringLiteral("Copy") : caption, this);
    button->setObjectName(QString::fromLatin1(name));
    if (action) {
        const QString proc = QString::fromLatin1(name) + QStringLiteral("_Click in frmUnitsTest");
        // The action and the name are captured by value, because the click comes after this
        // function has returned. For cmdCopy the name given to Guard is "cmdCopy_Click in
        // frmUnitsTest".
        connect(button, &QPushButton::clicked, this,
                [this, action, proc] { errors::Guard(proc, [&] { (this->*action)(); }); });
    }
    return button;
}

void frmUnitsTest::AddUnitRow(const QString &unit)
{
    // The display text is made from the standardized code, while the character codes come from the
    // unit as found. That shows how a unit is really written: a superscript two gives "178; ", but
    // "^2" gives "94; 50; ".
    const QString code = units::StandardizedUnits(unit);
    // The tree given as parent appends the item and owns it, so clear() deletes it.
    new QTreeWidgetItem(lvUnits_, {unit, code, units::DisplayUnits(code), devtools::CharacterCodes(unit)});
}

QString frmUnitsTest::SelectedUnit() const
{
    const QTreeWidgetItem *item = lvUnits_->currentItem();
    // Empty when no row is current. The callers test for a current row themselves, so that a click
    // without one leaves the label or the clipboard as it was.
    return item ? item->text(0) : QString();
}

void frmUnitsTest::cmdListImportedUnits_Click()
{
    // The name is appended directly, so AppFolder has to end with a separator.
    const QString path = Program().AppFolder + QStringLiteral("UNITS.TXT");
    QFile file(path);
    // Cleared before the file is opened: after a failure the list is empty and doesn't show the
    // units of an earlier run.
    lvUnits_->clear();
    if (!file.open(QIODevice::ReadOnly)) {
        ui::MsgBox(QStringLiteral("The file UNITS.TXT was not found in the program folder:\r\n") + path,
                   ui::Buttons::OK, windowTitle(), ui::Icon::Exclamation);
        return;
    }
    // The bytes are read as UTF-8. A byte sequence that isn't valid becomes the replacement
    // character, which the codes column shows as 63.
    for (const QString &unit : devtools::UnitsFileItems(QString::fromUtf8(file.readAll())))
        AddUnitRow(unit);
}

void frmUnitsTest::cmdUnitsList_Click()
{
    lvUnits_->clear();
    // A reference to a recordset held elsewhere: the loop moves its position and leaves it at the
    // end.
    dao::Recordset &units = units::UnitTypesTable();
    if (units.RecordCount() == 0)
        return;
    // A Null unit is listed as a row with an empty text.
    for (units.MoveFirst(); !units.Eof(); units.MoveNext())
        AddUnitRow(dao::ValueOr(units.Get(QStringLiteral("Unit")), QString()).toString());
}

void frmUnitsTest::cmdStandardUnits_Click()
{
    if (lvUnits_->currentItem())
        lblStandardUnits_->setText(units::StandardizedUnits(SelectedUnit()));
}

void frmUnitsTest::cmdCopy_Click()
{
    if (lvUnits_->currentItem())
        QApplication::clipboard()->setText(SelectedUnit());
}

void frmUnitsTest::cmdUnitsListStr_Click()
{
    txtUnitsStr_->clear();
    dao::Recordset *cylinders = Databases().tblCylinders.get();
    // The table may be absent as well as empty; in both cases the text box stays cleared.
    if (!cylinders || cylinders->RecordCount() == 0)
        return;
    QString text;
    // The line break comes before each value, so the text starts with an empty line: "kg" and "lb"
    // give "\r\nkg\r\nlb". Repeated values are kept, and a Null gives an empty line. The shared
    // recordset is left at its end.
    for (cylinders->MoveFirst(); !cylinders->Eof(); cylinders->MoveNext())
        text += QStringLiteral("\r\n") +
                dao::ValueOr(cylinders->Get(QStringLiteral("strPCoreUnits")), QString()).toString();
    txtUnitsStr_->setPlainText(text);
}

void frmUnitsTest::cmd2or3Check_Click()
{
    const QString squared = QStringLiteral("kg-m^2");
    const QString cubed = QStringLiteral("kg/m^3");
    const struct {
        QString label, sample, find;
    } probes[] = {
        {QStringLiteral("2's in "), squared, QStringLiteral("2")},
        {QStringLiteral("3's in "), cubed, QStringLiteral("3")},
        {QStringLiteral("Super 2's in "), squared, SuperTwo},
        {QStringLiteral("Super 3's in "), cubed, SuperThree},
    };
    // The samples are written with "^", so the plain digits are found at position 6 in both, and
    // the superscript characters give 0.
    for (const auto &p : probes)
        ui::MsgBox(p.label + p.sample + QStringLiteral(": ") +
                   QString::number(devtools::TextPosition(p.sample, p.find, false)));
}

void frmUnitsTest::Command2_Click()
{
    ui::MsgBox(QStringLiteral("178: ") + SuperTwo + QStringLiteral("\r\n179: ") + SuperThree);
}

void frmUnitsTest::cmdDisplaySuper2_Click()
{
    Label1_->setText(QStringLiteral("m/s^2"));
    // Each click adds the entry again, as addItem doesn't look for an equal one.
    Combo1_->addItem(QStringLiteral("m/s^2"));
}

void frmUnitsTest::Command1_Click() { Combo1_->setEditText(QStringLiteral("m/s^2")); }

void frmUnitsTest::cmdDisplaySuper3_Click()
{
    lblSuper3Test_->setText(QStringLiteral("kg/m^3"));
    cmbSuper3Test_->addItem(QStringLiteral("kg/m^3"));
}

void frmUnitsTest::cmdSuper3ComboSet_Click() { cmbSuper3Test_->setEditText(QStringLiteral("kg/m^3")); }

void frmUnitsTest::ConversionShow(const QString &from, const QString &to, const QString &toText)
{
    // Converting 1 gives the factor itself, which holds for units that differ only by a multiple,
    // as in both tests here.
    const float factor = units::ValueConvert(1.0f, from, to);
    ui::MsgBox(QStringLiteral("To convert from ") + from + QStringLiteral(" to ") + toText + QStringLiteral(", \r\n") +
               QStringLiteral("multiply by: ") + format::General(factor));
}

void frmUnitsTest::cmdTestSuper2_Click()
{
    // The unit is looked up as "g", while the message shows "g's". One m/s^2 is about 0.102 g.
    ConversionShow(QStringLiteral("m/s^2"), QStringLiteral("g"), QStringLiteral("g's"));
}

void frmUnitsTest::cmdTestSuper3_Click()
{
    // The source unit is written with "^3" and the target with the superscript character, so one
    // conversion tries both spellings. One kg/m^3 is about 0.000578 ounces per cubic inch.
    const QString ozPerCubicInch = QStringLiteral("oz/in") + SuperThree;
    ConversionShow(QStringLiteral("kg/m^3"), ozPerCubicInch, ozPerCubicInch);
}

void frmUnitsTest::Command3_Click()
{
    // A local object: it is destroyed when ShowModal returns, so each click starts with empty
    // fields and mode 0.
    frmInstrTest window(this);
    ui::ShowModal(&window);
}

frmInstrTest::frmInstrTest(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInstrTest"));
    setWindowTitle(QStringLiteral("Instr Test"));
    auto *grid = new QGridLayout(this);
    txtString1_ = new QLineEdit(this);
    txtString1_->setObjectName(QStringLiteral("txtString1"));
    txtString2_ = new QLineEdit(this);
    txtString2_->setObjectName(QStringLiteral("txtString2"));
    cmbCompare_ = new QComboBox(this);
    cmbCompare_->setObjectName(QStringLiteral("cmbCompare"));
    // Other texts than the three modes can be typed, which is why cmdGetResult_Click checks the
    // mode.
    cmbCompare_->setEditable(true);
    cmbCompare_->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    cmbCompare_->setEditText(QStringLiteral("0"));
    lblResult_ = windows::NamedControl<QLabel>(this, "lblResult", {.text = QStringLiteral("0")});
    grid->addWidget(new QLabel(QStringLiteral("InStr(1,"), this), 0, 0);
    grid->addWidget(txtString1_, 0, 1);
    grid->addWidget(txtString2_, 0, 2);
    grid->addWidget(cmbCompare_, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral(")"), this), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Result:"), this), 1, 0);
    grid->addWidget(lblResult_, 1, 1);
    auto *get = new QPushButton(QStringLiteral("Get Result"), this);
    get->setObjectName(QStringLiteral("cmdGetResult"));
    connect(get, &QPushButton::clicked, this, &frmInstrTest::cmdGetResult_Click);
    auto *done = new QPushButton(QStringLiteral("Done"), this);
    done->setObjectName(QStringLiteral("cmdDone"));
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(get, 2, 2);
    grid->addWidget(done, 2, 3);
}

void frmInstrTest::cmdGetResult_Click()
{
    // Blanks around the mode are accepted, so " 1 " counts as 1.
    const QString mode = cmbCompare_->currentText().trimmed();
    if (mode != QLatin1String("0") && mode != QLatin1String("1") && mode != QLatin1String("2")) {
        ui::MsgBox(QStringLiteral("The compare mode must be 0, 1 or 2."), ui::Buttons::OK, windowTitle(),
                   ui::Icon::Exclamation);
        // The label keeps the result of the last accepted search.
        return;
    }
    // The database's own comparison (2) ignores case, as text keys do.
    const bool ignoreCase = mode != QLatin1String("0");
    // Searching "MOTOR" for "o" gives 0 in mode 0, and 2 in modes 1 and 2. An empty second text
    // gives 1 in each mode.
    lblResult_->setText(QString::number(devtools::TextPosition(txtString1_->text(), txtString2_->text(), ignoreCase)));
}

// The windows can be opened by name only after this has run. Each call of a registered function
// makes a new window, which belongs to the parent when one is given.
void RegisterUnitsTestWindows()
{
    ui::Windows().Register(QStringLiteral("frmUnitsTest"),
                           [](QWidget *parent) -> QWidget * { return new frmUnitsTest(parent); });
    ui::Windows().Register(QStringLiteral("frmInstrTest"),
                           [](QWidget *parent) -> QWidget * { return new frmInstrTest(parent); });
}

} // namespace devtools
