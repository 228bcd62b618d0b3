#include "search/windows/SizingSearchWindow.h"

#include "foundation/errors/ActivationGuard.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/LanguageFollow.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/texts/ShowNotice.h"
#include "search/SearchNotices.h"
#include "search/windows/SizingControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace search {

using texts::LoadLanguageString;
using search::Named;

SizingSearchWindow::SizingSearchWindow(const char *name, QWidget *parent) : QDialog(parent)
{
    setObjectName(QLatin1String(name));
    SetTag(this, QStringLiteral("RC=1351;"));
}

SizingSearchWindow::~SizingSearchWindow()
{
    if (running_)
        Flags().OperationCancelled = true; // a search still walking the rows stops at its next row
}

// --- the shared controls -------------------------------------------------------------------------------------------

QGroupBox *SizingSearchWindow::InstructionsFrameBuild()
{
    auto *frame = Named<QGroupBox>(this, "InstructionsFrame");
    SetTag(frame, QStringLiteral("RC=1354;"));
    auto *lines = new QVBoxLayout(frame);
    for (std::size_t i = 0; i < lblInstructions_.size(); ++i) {
        lblInstructions_[i] = Named<QLabel>(frame, "lblInstructions");
        binding::SetControlIndex(lblInstructions_[i], static_cast<int>(i));
        lblInstructions_[i]->setWordWrap(true);
        lines->addWidget(lblInstructions_[i]);
    }
    return frame;
}

void SizingSearchWindow::StatusBoxesBuild(QVBoxLayout *layout)
{
    chkIncludeObsolete_ = Named<QCheckBox>(this, "chkIncludeObsolete", QStringLiteral("Include Obsolete Products"));
    chkIncludeQTV_ = Named<QCheckBox>(this, "chkIncludeQTV", QStringLiteral("Include products not yet released"));
    for (QCheckBox *box : {chkIncludeObsolete_, chkIncludeQTV_}) {
        box->setVisible(false);
        layout->addWidget(box);
    }
}

QHBoxLayout *SizingSearchWindow::CommandButtonsBuild()
{
    auto *buttons = new QHBoxLayout;
    cmdMargins_ = search::CaptionedButton(this, "cmdMargins", 2875);
    cmdSearch_ = search::CaptionedButton(this, "cmdSearch", 2697);
    cmdExit_ = search::CaptionedButton(this, "cmdExit", 2299);
    for (QPushButton *button : {cmdMargins_, cmdSearch_, cmdExit_})
        buttons->addWidget(button);
    buttons->insertStretch(2);
    // Return searches, also from the lists and options; on Margins it opens the margins; on Exit it does nothing.
    windows::DefaultButtonSet(cmdSearch_);
    windows::ReturnIgnoredSet(cmdExit_);
    connect(cmdSearch_, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cmdMargins_, &QPushButton::clicked, this, [this] { cmdMargins_Click(); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    return buttons;
}

void SizingSearchWindow::SelectionFollow(QListWidget *list)
{
    connect(list, &QListWidget::itemSelectionChanged, this, [this] {
        if (syncing_)
            return;
        PullSelection();
        SearchButtonUpdate();
    });
}

// --- texts and type lists ------------------------------------------------------------------------------------------

void SizingSearchWindow::LanguageFollowStart()
{
    TextsLoad();
    // The window lives for the run; the type names are shown in the language too.
    LanguageFollow(this, [this] {
        TextsLoad();
        SystemTypesFill();
    });
}

void SizingSearchWindow::TextsLoad()
{
    texts::FormCaptionsLoad(this);
    InstructionsSet();
    search::SizingButtonTipsSet(cmdSearch_, cmdMargins_);
}

bool SizingSearchWindow::SystemTypesFill()
{
    if (activating_)
        return true;
    return errors::Guard(errors::ProcIn(QStringLiteral("SystemTypesFill"), this), [this] {
        PullSelection();
        const QScopedValueRollback<bool> restore(syncing_, true);
        TypesFill();
        SearchButtonUpdate();
    });
}

// --- opening and leaving -------------------------------------------------------------------------------------------

bool SizingSearchWindow::SearchSetup(int mechId)
{
    mechId_ = mechId;
    setupFailed_ = false;
    return SetupFromMechanism();
}

void SizingSearchWindow::SetupFailed()
{
    setupFailed_ = true;
    returnAfterFailedSetup_ = callingForm_;
}

void SizingSearchWindow::MechanismMissing()
{
    texts::ShowNotice(search::MechanismMissing());
    SetupFailed();
}

void SizingSearchWindow::NotCalculated(const std::function<void()> &shown)
{
    ui::MsgBox(LoadLanguageString(2635), ui::Buttons::OK, LoadLanguageString(2579));
    cmdSearch_->setVisible(false);
    if (shown)
        shown();
    SetupFailed();
    cmdExit_Click();
    Flags().OperationCancelled = true;
}

void SizingSearchWindow::SearchButtonBack()
{
    if (searchUsable_)
        cmdSearch_->setVisible(true);
}

void SizingSearchWindow::SetSearchUsable(bool usable)
{
    searchUsable_ = usable;
    SearchButtonUpdate();
}

void SizingSearchWindow::SearchButtonUpdate() { cmdSearch_->setEnabled(searchUsable_ && !running_ && TypesPicked()); }

void SizingSearchWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activating_ = true;
    errors::GuardActivation(this, [this] { Activate(); });
    activating_ = false;
    SearchButtonUpdate();
    if (setupFailed_) {
        // The opener shows this window after a set-up that sent the user back: go back again.
        setupFailed_ = false;
        QPointer<QObject> caller = returnAfterFailedSetup_;
        QTimer::singleShot(0, this, [this, caller] {
            hide();
            if (auto *window = qobject_cast<QWidget *>(caller.data()))
                ui::BringUp(window);
        });
    }
}

void SizingSearchWindow::cmdExit_Click()
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdExit_Click"), this), [this] {
        Leaving();
        if (auto *caller = qobject_cast<QWidget *>(callingForm_.data()))
            ui::BringUp(caller);
        callingForm_ = nullptr;
        hide();
    });
}

void SizingSearchWindow::closeEvent(QCloseEvent *event)
{
    // The window lives for the whole run: closing it is leaving it.
    event->ignore();
    if (isVisible())
        cmdExit_Click();
}

void SizingSearchWindow::reject() { cmdExit_Click(); }

// --- margins and the search ----------------------------------------------------------------------------------------

void SizingSearchWindow::cmdMargins_Click()
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdMargins_Click"), this), [this] {
        std::unique_ptr<QWidget> dialog(ui::OpenWindow(QStringLiteral("frmSelectionCriteria"), this));
        if (dialog)
            ui::ShowModal(dialog.get());
    });
}

void SizingSearchWindow::cmdSearch_Click()
{
    if (running_)
        return; // one search at a time: a second would replace the rows the first one walks
    PullSelection();
    if (!searchUsable_ || !TypesPicked())
        return; // nothing to size (Size system is disabled)
    if (!SearchAllowed())
        return;
    running_ = true;
    // Disabled, the button passes the focus on to Exit: the window shown again after the search has it back.
    const bool hadFocus = focusWidget() == cmdSearch_;
    cmdSearch_->setEnabled(false);
    const QPointer<SizingSearchWindow> self(this);
    SearchRun();
    if (!self)
        return; // the search lets the window events run: this window may be gone after it
    running_ = false;
    SearchButtonUpdate();
    if (hadFocus)
        cmdSearch_->setFocus();
}

} // namespace search
