/*
 * Gives the binding tests both ends of a binding. Each bound control names its column in its tag,
 * as in Field=strName;, and BoundTable creates BoundRows with columns of those names. The two
 * classes do not know each other: a test takes a recordset from the table and hands it to the
 * binding functions together with the window.
 */
#pragma once
// A small window with one bound control of each kind, and the table it is bound to, in the
// projects database of a fixture program folder.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/tags/Tag.h"
#include "database/Databases.h"
#include "binding/BindingTest.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// The controls are children of the window, which deletes them; the members only point to them.
class BoundWindow : public QWidget {
public:
    BoundWindow()
    {
        setObjectName(QStringLiteral("frmBound"));
        auto *layout = new QVBoxLayout(this);
        txtName = Add<QLineEdit>("txtName", "Field=strName;");
        txtLead = Add<QLineEdit>("txtLead", "Field=sngLead;Digits=3;Default=0.0;");
        txtRatio = Add<QLineEdit>("txtRatio", "Field=sngRatio;Format=0.00;");
        txtDate = Add<QLineEdit>("txtDate", "Field=dtmDate;");
        lblCount = Add<QLabel>("lblCount", "Field=lngCount;");
        chkBrake = Add<QCheckBox>("chkBrake", "Field=logBrake;");
        chkBrake->setText(QStringLiteral("Brake"));
        cmbUnits = Add<QComboBox>("cmbUnits", "Field=strUnits;UnitType=Length;");
        // The entries are padded with blanks to ten characters, the size of the strUnits column.
        cmbUnits->addItems({QStringLiteral("mm        "), QStringLiteral("in        ")});
        // Filling an empty list selects its first entry, so the selection is taken back to start
        // with no unit.
        cmbUnits->setCurrentIndex(-1);
        const QStringList kinds = {QStringLiteral("Gearbox"), QStringLiteral("Belt and pulley"),
                                   QStringLiteral("Direct")};
        for (int i = 0; i < kinds.size(); ++i) {
            // The three buttons share one name and are told apart by their index. They also share
            // a parent, so checking one unchecks the others.
            auto *option = Add<QRadioButton>("optKind", "Field=strKind;");
            option->setText(kinds.at(i));
            binding::SetControlIndex(option, i);
            optKind.append(option);
        }
        spnTeeth = Add<QSpinBox>("spnTeeth", "Field=intTeeth;");
        spnTeeth->setRange(0, 500);
        // A box with an empty tag, by which tests see that binding leaves unbound controls alone.
        auto *unbound = Add<QLineEdit>("txtNote", "");
        unbound->setText(QStringLiteral("not bound"));
        for (QWidget *control : binding::WindowControls(this))
            layout->addWidget(control);
    }

    // Tests also call this after construction. Such a control becomes a child of the window but is
    // not put into its layout.
    template <typename Control>
    Control *Add(const char *name, const char *tag)
    {
        return AddControl<Control>(this, name, tag);
    }

    // Returns the index of the checked option, or -1 when none is checked.
    int SelectedKind() const
    {
        for (int i = 0; i < optKind.size(); ++i)
            if (optKind.at(i)->isChecked())
                return i;
        return -1;
    }

    QLineEdit *txtName, *txtLead, *txtRatio, *txtDate;
    QLabel *lblCount;
    QCheckBox *chkBrake;
    QComboBox *cmbUnits;
    QList<QRadioButton *> optKind;
    QSpinBox *spnTeeth;
};

// The table the window binds to, in a fixture folder.
class BoundTable {
public:
    BoundTable()
    {
        Db().Execute(QStringLiteral(
            "CREATE TABLE BoundRows (ID COUNTER NOT NULL, strName TEXT(40), sngLead SINGLE, sngRatio SINGLE, "
            "dtmDate DATETIME, lngCount LONG, logBrake BIT, strUnits TEXT(10), strKind TEXT(40), intTeeth SHORT)"));
        Db().Execute(QStringLiteral("CREATE UNIQUE INDEX \"BoundRows.Primary\" ON BoundRows (ID)"));
    }

    dao::Database &Db() { return *Databases().dbMech; }

    // Adds a row and returns a table recordset standing on it.
    std::unique_ptr<dao::Recordset> RowWith(const QVariantMap &values)
    {
        const qint64 id = fixtures::AddRow(Db(), QStringLiteral("BoundRows"), values);
        return RowOf(id);
    }

    // The index has to be chosen before Seek, which searches by it. Whether a row was found is not
    // checked here.
    std::unique_ptr<dao::Recordset> RowOf(qint64 id)
    {
        auto rs = Db().OpenRecordset(QStringLiteral("BoundRows"));
        rs->SetIndex(QStringLiteral("Primary"));
        rs->Seek(QStringLiteral("="), {id});
        return rs;
    }

private:
    // As a member it is built before the constructor's body, which already runs SQL.
    fixtures::ProgramFolder folder_;
};
