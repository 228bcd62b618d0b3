/*
 * Lets the user edit the stored sizing margins, shown in up to three framed groups. The list from
 * MarginKeys drives everything: it decides the order of the boxes, and each box carries its index
 * so that its key can be found again. Leaving a box for another control runs MarginLeft, which
 * accepts the text or puts the last good one back. Save runs the same check on every box and
 * writes the margins as one batch only when all of them pass.
 */
#include "search/windows/frmSelectionCriteria.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "search/sizing/Margins.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace search {

using texts::LoadLanguageString;

namespace {

struct MarginRow {
    QString caption, numerator, denominator;
};

// The ratio as a fraction: numerator over a line over denominator.
QWidget *Fraction(QWidget *parent, const QString &numerator, const QString &denominator)
{
    // Labels and line are children of this box, and the box is a child of the given parent, so Qt
    // deletes them all with the dialog.
    auto *box = new QWidget(parent);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    auto *top = new QLabel(numerator, box);
    auto *line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    auto *bottom = new QLabel(denominator, box);
    top->setAlignment(Qt::AlignCenter);
    bottom->setAlignment(Qt::AlignCenter);
    v->addWidget(top);
    v->addWidget(line);
    v->addWidget(bottom);
    return box;
}

// The last text a margin box was left with that it took: a refused text goes back to it.
const char *const GoodText = "MarginGoodText";

} // namespace

frmSelectionCriteria::frmSelectionCriteria(QWidget *parent) : ChangeAskingDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectionCriteria"));
    setWindowTitle(LoadLanguageString(1263));
    BuildControls();
}

void frmSelectionCriteria::BuildControls()
{
    // Row i belongs to entry i of MarginKeys, matched by position alone. A margin added, removed
    // or moved there needs the same change here, and the list may not grow longer than this table.
    const MarginRow rows[10] = {
        {LoadLanguageString(1277), LoadLanguageString(1278), LoadLanguageString(1279)},
        {LoadLanguageString(1280), LoadLanguageString(1281), LoadLanguageString(1282)},
        {LoadLanguageString(1283), LoadLanguageString(1284), LoadLanguageString(1285)},
        {LoadLanguageString(1286), LoadLanguageString(1287), LoadLanguageString(1288)},
        {QStringLiteral("Torque Margin"), LoadLanguageString(1268), LoadLanguageString(1269)},
        {LoadLanguageString(1270), LoadLanguageString(1271), LoadLanguageString(1272)},
        {LoadLanguageString(1273), LoadLanguageString(1274), LoadLanguageString(1275)},
        {QStringLiteral("Continuous Force Margin"), QStringLiteral("Rated Force of Electric Cylinder"),
         QStringLiteral("Required Force")},
        {QStringLiteral("Peak Force Margin"), QStringLiteral("Rated Force of Electric Cylinder"),
         QStringLiteral("Required Force")},
        {QStringLiteral("Speed Margin"), QStringLiteral("Maximum Speed of Electric Cylinder"),
         QStringLiteral("Required Speed")},
    };
    auto *root = new QVBoxLayout(this);
    // Indexed by the numeric value of MarginGroup, so the titles must stand in the order of its
    // enumerators.
    const QString groups[3] = {LoadLanguageString(1276), LoadLanguageString(1266),
                               QStringLiteral("Electric Cylinders")};
    QGridLayout *grid = nullptr;
    search::MarginGroup current = search::MarginGroup::Servo;
    int row = 0;
    const std::vector<search::MarginKey> &keys = search::MarginKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const search::MarginKey &key = keys[i];
        // A new frame starts whenever the group changes. The test for a null grid covers the first
        // key, whose group may equal the preset Servo. Keys of one group must stand together: the
        // order Servo, Stepper, Servo would give three frames, two with the same title.
        if (!grid || key.group != current) {
            current = key.group;
            auto *frame = new QGroupBox(groups[static_cast<int>(current)], this);
            root->addWidget(frame);
            grid = new QGridLayout(frame);
            row = 0;
        }
        // Caption and box are made as children of the dialog, but adding them to the grid moves
        // them into the group frame. The search by name in cmdSave_Click still finds the boxes,
        // because findChild looks through nested children too.
        auto *caption = new QLabel(rows[i].caption, this);
        auto *box = windows::NamedControl<QLineEdit>(this, QLatin1String(key.box));
        box->setProperty("MarginIndex", static_cast<int>(i));
        box->setMaximumWidth(70);
        box->setAlignment(Qt::AlignRight);
        box->setText(search::StoredMarginText(key));
        // The stored text counts as good from the start, so there is something to go back to even
        // if the first edit is refused.
        box->setProperty(GoodText, box->text());
        // Stepper boxes get no number filter on their keys; what is typed there is judged only by
        // CheckMargin.
        if (key.group != search::MarginGroup::Stepper)
            InstallKeyFilter(box, keyfilters::KeyFilterKind::Number);
        box->installEventFilter(this);
        caption->setBuddy(box);
        grid->addWidget(caption, row, 0);
        grid->addWidget(Fraction(this, rows[i].numerator, rows[i].denominator), row, 1);
        grid->addWidget(box, row, 2);
        ++row;
    }
    auto *buttons = new QHBoxLayout;
    auto *save = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdSave"),
                                                    {.text = LoadLanguageString(1264)});
    windows::DefaultButtonSet(save);
    auto *cancel = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdCancel"),
                                                      {.text = LoadLanguageString(1265)});
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    root->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Answering Yes to the question about changes clicks the Save button, so that road passes the
    // same checks as a direct click.
    SetSaveOnYes([save] { save->click(); });
}

bool frmSelectionCriteria::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        // Selecting waits for the next turn of the event loop, because the mouse click that
        // brought the focus would otherwise place the cursor and drop the selection. With the box
        // as context, the call is cancelled if the box is deleted first.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (box && event->type() == QEvent::FocusOut) {
        // A margin beyond what a search can use is told when the box is left for another control; one the dialog
        // holds as it loses the activation (a click on the desktop, the window menu) waits for the user to come
        // back. Enter runs Save, which judges every box.
        if (keyfilters::LeftForAnotherControl(event) && keyfilters::HoldsTakenText(box))
            MarginLeft(box);
    }
    // The focus events are only observed here and passed on, so the line edit still handles them
    // itself.
    return QDialog::eventFilter(watched, event);
}

bool frmSelectionCriteria::MarginLeft(QLineEdit *box)
{
    // Starts as false, so an error before the check is finished counts as a refusal and keeps Save
    // from writing.
    bool accepted = false;
    errors::Guard(errors::ProcIn(box->objectName() + QStringLiteral("_LostFocus"), this), [&] {
        const search::MarginKey &key = search::MarginKeys().at(
            static_cast<std::size_t>(box->property("MarginIndex").toInt()));
        const search::MarginCheck check = search::CheckMargin(key, box->text(), keyfilters::BoxCaption(box));
        accepted = check.Accepted();
        if (!accepted) {
            // The good text is put back before the message opens. The message takes the focus from
            // the box, and by then the box no longer holds the refused text.
            box->setText(box->property(GoodText).toString());
            ui::MsgBox(check.refusal, ui::Buttons::OK, QString(), ui::Icon::Exclamation);
            box->selectAll();
            return;
        }
        // The check may return the margin written differently from how it was typed. The text is
        // replaced only when it differs, since setText also moves the cursor and clears the undo
        // history.
        if (check.shown != box->text())
            box->setText(check.shown);
        box->setProperty(GoodText, check.shown);
    });
    return accepted;
}

void frmSelectionCriteria::cmdSave_Click()
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdSave_Click"), this), [this] {
        // Filled in the order of MarginKeys, so that the second loop can pair box i with key i.
        std::vector<QLineEdit *> boxes;
        for (const search::MarginKey &key : search::MarginKeys()) {
            boxes.push_back(findChild<QLineEdit *>(QLatin1String(key.box)));
            if (!MarginLeft(boxes.back())) {
                // Nothing is written while a box holds a margin it refuses; the window stays on that box.
                boxes.back()->setFocus(Qt::OtherFocusReason);
                // MarginLeft has already restored the last good text, so pressing Save again
                // without typing would store that earlier margin.
                boxes.back()->selectAll();
                return;
            }
        }
        // Reached only when every box was accepted. The dialog closes after the commit, so an
        // exception thrown while writing leaves it open with the user's entries.
        settings::Batch margins;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            search::SaveMargin(margins, search::MarginKeys()[i], boxes[i]->text());
        margins.Commit(QStringLiteral("cmdSave_Click"));
        accept();
    });
}

} // namespace search
