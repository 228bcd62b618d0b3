/*
 * Adds the friction coefficient to a part window: a bound value box with two buttons beside it.
 * One button lets a pick list write into the box, the other takes the box's number as the
 * program's default. The box is the meeting point, looked up by name each time, so AddFrictionRow
 * must have run before the other functions are used.
 */
#include "mechanisms/windows/subforms/FrictionRow.h"

#include "foundation/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/files/DefaultFriction.h"
#include "common/format/NumberFormat.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "mechanisms/model/SubFormChecks.h"
#include "mechanisms/windows/parts/MechanismEdits.h"
#include "mechanisms/windows/picklists/PickListForms.h"
#include "mechanisms/windows/subforms/SimplePartWindow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace mechanisms {

namespace {

// The name must match the one AddFrictionRow gives the row; callers use the result without a null
// test.
QLineEdit *FrictionBox(SimplePartWindow *window) { return window->Box(QStringLiteral("cmbCof")); }

// The pick list is given the box as its target before it is shown modally. It is deleted here
// after closing, and also when it turns out not to be a friction list and was never shown.
void FrictionPick(SimplePartWindow *window)
{
    QWidget *list = ui::OpenWindow(QStringLiteral("frmFrictions"), window);
    if (!list)
        return;
    if (auto *frictions = dynamic_cast<FrictionPickList *>(list)) {
        frictions->setCtlInput(FrictionBox(window));
        ui::ShowModal(list);
    }
    delete list;
}

} // namespace

// The format goes into the tag, from which FrictionDefaultShow reads it back.
void AddFrictionRow(SimplePartWindow *window, int labelRc, int pickRc, const QString &format)
{
    window->AddValue({QStringLiteral("cmbCof"),
                      -1,
                      labelRc,
                      QStringLiteral("Field=sngCof;Format=%1;").arg(format),
                      {},
                      0,
                      keyfilters::KeyFilterKind::Number,
                      SimplePartWindow::LeaveRule::None});
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto *pick = windows::NamedControl<QPushButton>(buttons, QStringLiteral("cmdFriction"));
    // In a dialog, an auto-default button could be pressed by Enter while the user is typing in a
    // box.
    pick->setAutoDefault(false);
    SetTag(pick, QStringLiteral("RC=%1;").arg(pickRc));
    // The caption carries no text number: it reads the same in every language.
    auto *setDefault = windows::NamedControl<QPushButton>(buttons, QStringLiteral("cmdDefaultMuSet"),
                                                          {.text = QStringLiteral("Set As Default")});
    setDefault->setAutoDefault(false);
    row->addWidget(pick);
    row->addWidget(setDefault);
    window->AddBeside(buttons);
    // The window is the context object of both connections, so they end with it and the captured
    // pointer is not used after its death.
    QObject::connect(pick, &QPushButton::clicked, window, [window] { FrictionPick(window); });
    QObject::connect(setDefault, &QPushButton::clicked, window, [window] { DefaultFrictionFromBox(window); });
}

void DefaultFrictionFromBox(SimplePartWindow *window)
{
    const std::optional<double> value = mechanisms::Number(FrictionBox(window)->text());
    if (!value) {
        ui::MsgBox(texts::LoadLanguageString(2597), ui::Buttons::OK, texts::LoadLanguageString(2579));
        return;
    }
    // Set before the call below, which takes no argument and so depends on the program state. The
    // double is narrowed to float here.
    Program().DefaultFriction = static_cast<float>(*value);
    common_files::DefaultFrictionSet();
}

// Must run after Finish, as both slide windows do. An existing mechanism returns at once and keeps
// its own coefficient.
void FrictionDefaultShow(SimplePartWindow *window)
{
    if (!OfNewMechanism(window))
        return;
    QLineEdit *box = FrictionBox(window);
    // Uses the format in the box's own tag, so the default is printed to the pattern of this
    // window's row.
    box->setText(
        format::Picture(static_cast<float>(Program().DefaultFriction), tags::TagValue(box, QStringLiteral("Format"))));
}


} // namespace mechanisms
