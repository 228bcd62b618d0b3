/*
 * Keeps one reusable window that reports the progress of work done in the user-interface thread.
 * Load prepares the bar, texts and Cancel button according to searchWait_, so that value has to be
 * set first; ShowModeless, SetProgress and Unload then show, advance and hide the same widget.
 * Cancel and the working loop meet only in the shared flag.
 */
#include "common/windows/progress/frmPleaseWait.h"

#include "foundation/state/AppState.h"
#include "platform/win/WinServices.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace windows {

namespace {
constexpr int TextSearching = 2523;
constexpr int TextPleaseWait = 2524;
} // namespace

frmPleaseWait &frmPleaseWait::Instance()
{
    // Created on first use after the application object and never deleted before it.
    static QPointer<frmPleaseWait> window;
    // The QPointer turns null if the window is deleted, so the next call builds a new one, with
    // searchWait_ back at false.
    if (!window)
        window = new frmPleaseWait;
    return *window;
}

frmPleaseWait::frmPleaseWait(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmPleaseWait"));

    gauge1_ = new QProgressBar(this);
    gauge1_->setObjectName(QStringLiteral("gauge1"));
    gauge1_->setRange(0, 100);
    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setAlignment(Qt::AlignCenter);
    SetTag(Label1_, QStringLiteral("RC=1390;"));
    cmdCancel_ = new QPushButton(this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    SetTag(cmdCancel_, QStringLiteral("RC=1389;"));
    // The click is delivered only while events run. Nothing in this class sets the flag back to
    // false, Load included.
    connect(cmdCancel_, &QPushButton::clicked, this, [] { Flags().OperationCancelled = true; });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1_);
    layout->addWidget(gauge1_);
    layout->addWidget(cmdCancel_, 0, Qt::AlignHCenter);
    resize(320, 110);
}

void frmPleaseWait::Load()
{
    gauge1_->setValue(0);
    texts::FormCaptionsLoad(this);
    windows::FormCenter(this);
    cmdCancel_->setVisible(searchWait_);
    // Must follow FormCaptionsLoad, which writes the caption of the label's RC tag into this same
    // label.
    Label1_->setText(texts::LoadLanguageString(searchWait_ ? TextSearching : TextPleaseWait));
}

void frmPleaseWait::ShowModeless()
{
    show();
    raise();
    win::DoEvents();
}

void frmPleaseWait::SetProgress(double percent)
{
    // 150 becomes 100, -3 becomes 0 and 33.6 is shown as 34. NaN fails both comparisons; a caller
    // gets it from 0 * 100.0 / 0 when there is nothing to count.
    const double bounded = percent > 100.0 ? 100.0 : (percent >= 0.0 ? percent : 0.0); // NaN gives 0
    gauge1_->setValue(static_cast<int>(std::lround(bounded)));
    // Painted at once, without running the events: the caller may be a window's own handler. A long loop
    // that must answer Cancel runs the events itself.
    gauge1_->repaint();
}

void frmPleaseWait::Unload() { hide(); }

} // namespace windows
