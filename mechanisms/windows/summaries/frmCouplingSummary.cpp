/*
 * Shows two pairs of parts side by side in a read-only dialog that is built from a static table of
 * rows. The constructor walks that table, makes a value label and a units label for each part and
 * field, and then calls Load, which fills them. The key strings tie the two halves together: the
 * labels are made with a key such as "R1Field", and Load shows a part's row under the same key. A
 * key changed in one place must be changed in the other, since the compiler does not compare them.
 */
#include "mechanisms/windows/summaries/frmCouplingSummary.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/windows/summaries/InputSummaryWindow.h"
#include "mechanisms/windows/summaries/RecordPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mechanisms {

namespace {

using U = mechanisms::Units;

// One line of a group: the same field shown for both parts, with one caption at the left.
struct PairRow {
    int captionRc;
    const char *field;
    const char *format;
    U units; // a unit field, or fixed captions (first column's, second column's)
    // Replaces the units caption in the second column only; 0 leaves both columns with the same
    // units.
    int secondRc = 0;
};

// One box of the dialog. The two keys decide which part fills which column, so they must stay in
// step with the column titles.
struct PairGroup {
    int titleRc;
    int firstColumnRc, secondColumnRc;
    const char *firstKey, *secondKey;
    std::vector<PairRow> rows;
};

const std::vector<PairGroup> &Groups()
{
    // Built once, at the first call, and shared by later dialogs. The sngEffGr row has no unit
    // field: caption 1890 stands beside the first value and 1891 beside the second.
    static const std::vector<PairGroup> groups = {
        {1888,
         1892,
         1869,
         "R1Field",
         "R2Field",
         {{1878, "sngJ", "Format=0.0##E+00;", U{"strJUnits"}},
          {1877, "sngGr", "", U{}},
          {1876, "sngEffGr", "", U{{}, 1890}, 1891},
          {1875, "sngpip", "", U{"strpipUnits"}},
          {1874, "sngdip", "", U{"strdipUnits"}},
          {1873, "sngtip", "", U{"strtipUnits"}},
          {1879, "sngpop", "", U{"strpopUnits"}},
          {1880, "sngdop", "", U{"strdopUnits"}},
          {1881, "sngtop", "", U{"strtopUnits"}},
          {1882, "sngwb", "", U{"strwbUnits"}}}},
        {1889,
         1868,
         1867,
         "C1Field",
         "C2Field",
         {{1883, "sngJ", "Format=0.0##E+00;", U{"strJUnits"}},
          {1884, "sngP", "", U{"strPUnits"}},
          {1885, "sngW", "", U{"strWUnits"}},
          {1886, "sngID", "", U{"strIDUnits"}},
          {1872, "sngOD", "", U{"strODUnits"}},
          {1887, "sngL", "", U{"strLUnits"}}}},
    };
    return groups;
}

} // namespace

frmCouplingSummary::frmCouplingSummary(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCouplingSummary"));
    SetTag(this, QStringLiteral("RC=1865;"));
    auto *outer = new QVBoxLayout(this);
    // The dialog keeps the size its layout asks for, so it follows the texts and cannot be resized
    // by hand.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addLayout(mechanisms::NameHeader(this, 1870, 1871, QStringLiteral("lblMechName")));

    for (const PairGroup &group : Groups()) {
        auto *box = new QGroupBox(this);
        SetTag(box, QStringLiteral("RC=%1;").arg(group.titleRc));
        auto *grid = new QGridLayout(box);
        // Grid column 0 holds the row captions, columns 1 and 2 the first part's value and units,
        // 3 and 4 the second's. Each title therefore spans two columns.
        grid->addWidget(mechanisms::Caption(box, QString(), group.firstColumnRc), 0, 1, 1, 2, Qt::AlignHCenter);
        grid->addWidget(mechanisms::Caption(box, QString(), group.secondColumnRc), 0, 3, 1, 2, Qt::AlignHCenter);
        int line = 1;
        for (const PairRow &row : group.rows) {
            grid->addWidget(mechanisms::Caption(box, QString(), row.captionRc), line, 0);
            int column = 1;
            for (const char *key : {group.firstKey, group.secondKey}) {
                // Key "R1Field" and field "sngJ" give the name "lblR1FieldsngJ"; the key keeps the
                // names of the two columns apart.
                const QString name = QStringLiteral("lbl%1%2").arg(QLatin1String(key), QLatin1String(row.field));
                grid->addWidget(mechanisms::ValueLabel(box, name, QLatin1String(key), QLatin1String(row.field),
                                                       QLatin1String(row.format)),
                                line, column);
                // A copy, because the row belongs to the shared static table and the second column
                // may change the caption.
                U units = row.units;
                if (column == 3 && row.secondRc)
                    units.rc = row.secondRc;
                // Without a units label the cell simply stays empty; the value keeps its place.
                if (QLabel *unitsLabel = mechanisms::UnitsLabel(box, QLatin1String(key), units))
                    grid->addWidget(unitsLabel, line, column + 1);
                column += 2;
            }
            ++line;
        }
        outer->addWidget(box);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *done = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdDone"));
    windows::DefaultButtonSet(done);
    SetTag(done, QStringLiteral("RC=1866;"));
    buttons->addWidget(done);
    outer->addLayout(buttons);
    // The class name is needed here: the local button called done hides the dialog's method of the
    // same name.
    connect(done, &QPushButton::clicked, this, [this] { QDialog::done(QDialog::Accepted); });

    // Comes last, because the labels that Load fills must exist by then.
    Load();
}

frmCouplingSummary::~frmCouplingSummary() = default;

void frmCouplingSummary::Load()
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        texts::FormCaptionsLoad(this);
        database::SharedDatabases &d = Databases();
        binding::RecordToForm(mechanisms::Mechanisms(), this);
        mechanisms::ProjectNameShow(this);
        // Each call joins a key used by the constructor with the mechanism's ID field for that
        // part and the recordset that holds its rows. The recordsets stay owned by the shared
        // databases.
        mechanisms::PartRowShow(this, QStringLiteral("C1Field"), "Coupling1ID", d.tblCoupling1.get());
        mechanisms::PartRowShow(this, QStringLiteral("C2Field"), "Coupling2ID", d.tblCoupling2.get());
        mechanisms::PartRowShow(this, QStringLiteral("R1Field"), "Reducer1ID", d.tblReducer1.get());
        mechanisms::PartRowShow(this, QStringLiteral("R2Field"), "Reducer2ID", d.tblReducer2.get());
        // Centred after the texts are in, since they can change the size of the dialog.
        windows::FormCenter(this);
    });
}

} // namespace mechanisms
