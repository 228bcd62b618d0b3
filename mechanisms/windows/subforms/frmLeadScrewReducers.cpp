/*
 * Shows a picture with a button and a caption on each of four drive parts and opens the matching
 * editor, which belongs to the owning window and not to this one. One table, kParts, drives the
 * layout, the clicks and the checks. The owner has to be set with setFrmMainForm first: without it
 * a click does nothing and Exit reports no state. Exit asks the editors for their figures and
 * writes the combined result to the owner as a property.
 */
#include "mechanisms/windows/subforms/frmLeadScrewReducers.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/texts/Pictures.h"
#include "mechanisms/model/PartStates.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mechanisms {

namespace {

// The parts on the picture, left to right: button, its caption's number, the label's index, the
// centre of the part on the picture (pixels).
struct ChooserPart {
    const char *button;
    int buttonRc;
    int labelIndex;
    int labelRc;
    int centreX;
};
// The label indices run 0, 1, 3, 2 and not in picture order, so a caption is found by its index
// and not by its place in this table. A button's name also yields its editor's name, so the two
// must change together.
constexpr ChooserPart kParts[] = {
    {"cmdCoupling1", 1148, 0, 3026, 118},
    {"cmdReducer1", 1147, 1, 3027, 196},
    {"cmdCoupling2", 1146, 3, 3028, 284},
    {"cmdReducer2", 1145, 2, 3029, 362},
};
constexpr int kPartCentreY = 52;
// The buttons reach down to 52 - 12 + 24 = 64, so captions that start at 84 stay clear of them.
constexpr int kLabelTop = 84;

} // namespace

frmLeadScrewReducers::frmLeadScrewReducers(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLeadScrewReducers"));
    SetTag(this, QStringLiteral("RC=1143;"));
    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    image1_ = windows::NamedControl<QLabel>(this, QStringLiteral("Image1"));
    image1_->setPixmap(NamedPicture(QStringLiteral("reducers_chooser")));
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->addWidget(image1_);

    // Kept in the order of kParts, so that one index serves both when the captions are placed
    // below.
    std::vector<QLabel *> labels;
    for (const ChooserPart &part : kParts) {
        auto *button = windows::NamedControl<QPushButton>(image1_, QLatin1String(part.button));
        button->setAutoDefault(false);
        SetTag(button, QStringLiteral("RC=%1;").arg(part.buttonRc));
        // A square of 25 pixels with the part's centre in its middle: for centre 118 it covers 106
        // to 130.
        button->setGeometry(part.centreX - 12, kPartCentreY - 12, 25, 25);
        auto *label = windows::NamedControl<QLabel>(image1_, QStringLiteral("lblCaptions"));
        binding::SetControlIndex(label, part.labelIndex);
        SetTag(label, QStringLiteral("RC=%1;").arg(part.labelRc));
        labels.push_back(label);
        // "cmdCoupling1" loses its first three letters and becomes "frmCoupling1", the object name
        // EditorShow looks for.
        const QString member = QStringLiteral("frm") + QLatin1String(part.button).mid(3);
        connect(button, &QPushButton::clicked, this, [this, member] { EditorShow(member); });
    }

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto *exit = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdExit"));
    exit->setAutoDefault(false);
    SetTag(exit, QStringLiteral("RC=1144;"));
    bottom->addWidget(exit);
    outer->addLayout(bottom);
    connect(exit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    texts::FormCaptionsLoad(this);
    windows::FormCenter(this);
    // The captions stand centred under their parts; the picture area takes in a caption wider than it.
    QRect area(QPoint(0, 0), image1_->pixmap().size());
    // This has to come after FormCaptionsLoad, since adjustSize measures the loaded text. A
    // caption 60 wide at centre 362 starts at 332.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->adjustSize();
        labels[i]->move(kParts[i].centreX - labels[i]->width() / 2, kLabelTop);
        area = area.united(labels[i]->geometry());
    }
    // The buttons and captions are in no layout, so the picture label has to be told the room they
    // need.
    image1_->setMinimumSize(area.size());
}

frmLeadScrewReducers::~frmLeadScrewReducers() = default;

void frmLeadScrewReducers::EditorShow(const QString &member)
{
    // The QPointer turns null when the owner is destroyed; a missing owner or editor makes the
    // click do nothing.
    QWidget *editor = mainForm_ ? mainForm_->findChild<QWidget *>(member) : nullptr;
    if (editor)
        ui::ShowModal(editor);
}

// The picture's buttons call EditorShow directly; these four are separate entry points with the
// same effect.
void frmLeadScrewReducers::cmdCoupling1_Click() { EditorShow(QStringLiteral("frmCoupling1")); }
void frmLeadScrewReducers::cmdReducer1_Click() { EditorShow(QStringLiteral("frmReducer1")); }
void frmLeadScrewReducers::cmdCoupling2_Click() { EditorShow(QStringLiteral("frmCoupling2")); }
void frmLeadScrewReducers::cmdReducer2_Click() { EditorShow(QStringLiteral("frmReducer2")); }

bool frmLeadScrewReducers::HoldsRefusedValue() const
{
    if (!mainForm_)
        return false;
    for (const ChooserPart &part : kParts) {
        const QString member = QStringLiteral("frm") + QLatin1String(part.button).mid(3);
        // findChild gives a QWidget, and only the dynamic_cast reaches its PartForm side. An
        // editor that is absent or is no PartForm gives null and is passed over.
        if (auto *editor = dynamic_cast<const PartForm *>(mainForm_->findChild<QWidget *>(member));
            editor && editor->HoldsRefusedValue())
            return true;
    }
    return false;
}

QStringList frmLeadScrewReducers::FiguresWithoutUnit() const
{
    QStringList lines;
    if (!mainForm_)
        return lines;
    for (const ChooserPart &part : kParts) {
        const QString member = QStringLiteral("frm") + QLatin1String(part.button).mid(3);
        if (auto *editor = dynamic_cast<const PartForm *>(mainForm_->findChild<QWidget *>(member)))
            lines << editor->FiguresWithoutUnit();
    }
    return lines;
}

void frmLeadScrewReducers::cmdExit_Click()
{
    // The window is only hidden, so it can be shown again with its owner still set.
    hide();
    if (mainForm_)
        mainForm_->setProperty("ReducersState", HoldsRefusedValue() || !FiguresWithoutUnit().isEmpty()
                                                    ? mechanisms::Invalid
                                                    : mechanisms::Valid);
}

// QDialog also calls reject when its close box is used, so that way out reports the state too.
void frmLeadScrewReducers::reject() { cmdExit_Click(); }

} // namespace mechanisms
