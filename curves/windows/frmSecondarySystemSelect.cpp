/*
 * Lets the user narrow the catalog from product family to system type to one system, and keeps the
 * pick in the object behind object() rather than in the widgets. The choices cascade: a family
 * option runs setTypeToDisplay, which fills the type list; the entry selected there runs
 * setSystemTypeID, which fills the systems list; the entry selected there runs setSystemID. A busy
 * flag in each setter drops calls that arrive while it is still running. SystemID is -1 while no
 * system is chosen.
 */
#include "curves/windows/frmSecondarySystemSelect.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "curves/logic/CatalogLists.h"
#include "curves/windows/ListChoice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace curves {

namespace {

const QString kWindow = QStringLiteral("frmSecondarySystemSelect");

// Fills a list and selects the entry of `preferred` (else the first); selecting raises the list's click.
void FillAndSelect(QComboBox *combo, const std::vector<curves::ListEntry> &entries, std::int32_t preferred)
{
    // Filling is quiet so that the choice handlers do not run while rows are added; the single
    // selection below then starts the next step of the cascade.
    curves::FillQuietly(combo, entries);
    if (combo->count() == 0)
        return;
    const int index = combo->findData(preferred);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

frmSecondarySystemSelect::frmSecondarySystemSelect(QWidget *parent)
    : ExportDialog(kWindow, QStringLiteral("Select Secondary System"), parent)
{

    auto *family = new QGroupBox(this);
    auto *familyLayout = new QHBoxLayout(family);
    const char *families[4] = {"Servo Motors", "Step Motors", "Actuators", "Slides"};
    // Option i stands for family i + 1: the second button, i = 1, is Step Motors, family 2, the
    // one family that turns ShowingSteppers on.
    for (int i = 0; i < 4; ++i) {
        optSystemType_[i] = windows::NamedControl<QRadioButton>(family, QStringLiteral("optSystemType(%1)").arg(i),
                                                                {.text = QString::fromLatin1(families[i])});
        familyLayout->addWidget(optSystemType_[i]);
        connect(optSystemType_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            errors::Guard(errors::ProcIn(QStringLiteral("optSystemType_Click"), this), [&] {
                setTypeToDisplay(i + 1);
                setShowingSteppers(i == 1);
            });
        });
    }
    cmbSystemType_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbSystemType"));
    cmbSystem_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbSystem"));
    for (QComboBox *combo : {cmbSystemType_, cmbSystem_})
        combo->setMinimumWidth(320);
    auto *lists = new QGridLayout;
    auto *typeLabel = windows::NamedControl<QLabel>(this, QStringLiteral("Label7"), {.text = QStringLiteral("Type:")});
    auto *systemLabel = windows::NamedControl<QLabel>(this, QStringLiteral("Label1(0)"),
                                                      {.text = QStringLiteral("System:")});
    lists->addWidget(typeLabel, 0, 0);
    lists->addWidget(cmbSystemType_, 0, 1);
    lists->addWidget(systemLabel, 1, 0);
    lists->addWidget(cmbSystem_, 1, 1);

    auto *main = new QVBoxLayout(this);
    main->addWidget(family);
    main->addLayout(lists);
    // The condition handed over with Select is false while SystemID is -1.
    AddEndButtons(main, QStringLiteral("Select"), QStringLiteral("cmdSelect"), [this] { return SystemID() != -1; });

    curves::OnListChoice(cmbSystemType_, this, [this](int id) { setSystemTypeID(id); });
    curves::OnListChoice(cmbSystem_, this, [this](int id) { setSystemID(id); });
    // The user's pick of the entry already shown chooses it too.
    connect(cmbSystem_, &QComboBox::activated, this, [this](int index) {
        errors::Guard(errors::ProcIn(QStringLiteral("cmbSystem_Click"), this), [&] {
            if (index >= 0)
                setSystemID(cmbSystem_->itemData(index).toInt());
        });
    });

    // Loading: the lists of the family the object holds, its option on.
    {
        // Unblocked, setChecked would run setTypeToDisplay and fill the lists once more than the
        // call below. An object holding 0 is clamped to 1, so the first option goes on.
        const QSignalBlocker quiet(optSystemType_[std::clamp(TypeToDisplay(), 1, 4) - 1]);
        optSystemType_[std::clamp(TypeToDisplay(), 1, 4) - 1]->setChecked(true);
    }
    SystemTypesFill();
    windows::FormCenter(this);
}

void frmSecondarySystemSelect::setTypeToDisplay(int family)
{
    // setChecked below can raise toggled, whose handler calls this method again; the flag ends
    // that inner call at once.
    if (typeBusy_)
        return;
    typeBusy_ = true;
    errors::Guard(QStringLiteral("TypeToDisplay"), [&] {
        // The old system belongs to the old family, so it is dropped before the new lists are
        // filled.
        setSystemID(-1);
        object().TypeToDisplay = family;
        if (family >= 1 && family <= 4)
            optSystemType_[family - 1]->setChecked(true);
        // Must be set before SystemTypesFill, which reads it to choose between the step tables and
        // the others.
        setShowingSteppers(family == 2);
        SystemTypesFill();
    });
    typeBusy_ = false;
}

bool frmSecondarySystemSelect::SystemTypesFill()
{
    const QString procedure = ShowingSteppers() ? QStringLiteral("StepSystemTypesFill")
                                                : QStringLiteral("SystemTypesFill in ") + kWindow;
    return errors::Guard(procedure, [this] {
        const bool steppers = ShowingSteppers();
        // ShowingSteppers outranks TypeToDisplay here. Otherwise a number outside 1 to 4 is
        // clamped to a valid family: 0 gives 1, 7 gives 4.
        const auto family = steppers ? curves::Family::Step : curves::Family(std::clamp(TypeToDisplay(), 1, 4));
        const std::vector<curves::ListEntry> types = curves::FamilySystemTypes(family, Flags().LanguageOffset);
        if (types.empty()) {
            {
                const QSignalBlocker quiet(cmbSystemType_);
                cmbSystemType_->clear();
            }
            if (!curves::SystemTypesExist(steppers))
                return; // an empty table: the systems list stays as it is
            // The table has types but none for this family: the type becomes -1, and the systems
            // list is emptied with its signals blocked so that clearing it does not run the choice
            // handler.
            setSystemTypeID(-1);
            const QSignalBlocker quiet(cmbSystem_);
            cmbSystem_->clear();
            return;
        }
        // The type last used in the export window is looked for in the non-step lists; step motors
        // pass -1, which falls to the first entry when no type carries that id.
        FillAndSelect(cmbSystemType_, types, steppers ? -1 : curves::LastExport().SystemTypeID);
    });
}

void frmSecondarySystemSelect::setSystemTypeID(int id)
{
    if (systemTypeBusy_)
        return;
    systemTypeBusy_ = true;
    errors::Guard(QStringLiteral("SystemTypeID"), [&] {
        object().SystemTypeID = id;
        SystemsList();
    });
    systemTypeBusy_ = false;
}

bool frmSecondarySystemSelect::SystemsList()
{
    return errors::Guard(QStringLiteral("SystemsList"), [this] {
        FillAndSelect(cmbSystem_, curves::SystemsOfType(SystemTypeID(), ShowingSteppers()),
                      curves::LastExport().SystemID);
    });
}

void frmSecondarySystemSelect::setSystemID(int id)
{
    if (systemBusy_)
        return;
    systemBusy_ = true;
    object().SystemID = id;
    systemBusy_ = false;
}

} // namespace curves
