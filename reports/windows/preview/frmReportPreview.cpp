/*
 * Shows the saved page pictures of a report run one at a time. A page drawn on the surface is
 * saved under the current page count; setCurrentPage later loads a file back into that same
 * surface, and GetViewPort copies the part selected by the scroll bars into the label. Showing or
 * resizing the window runs PreviewInitialize first, because GetViewPort depends on the label size
 * and scroll values it sets. Closing deletes the page files before letting go of the report.
 */
#include "reports/windows/preview/frmReportPreview.h"

#include "foundation/errors/ErrorReport.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/texts/FormCaptions.h"
#include "reports/windows/preview/Report.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace reports {

namespace {

// The printer tool's picture: a small printer, drawn rather than shipped.
QIcon PrinterIcon()
{
    // The size matches the icon size set on picPrinterTool_. Later rectangles cover earlier ones,
    // so the body hides the foot of the upper sheet.
    QPixmap pixmap(23, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(6, 2, 10, 7); // paper in
    painter.setBrush(Qt::lightGray);
    painter.drawRect(2, 8, 18, 8); // body
    painter.setBrush(Qt::white);
    painter.drawRect(6, 13, 10, 7); // paper out
    return QIcon(pixmap);
}

// With the default rounding mode, halves go to the even number: 22.5 gives 22 and 25.5 gives 26.
int Rounded(double value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace

frmReportPreview::frmReportPreview(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmReportPreview"));
    setProperty("Tag", QStringLiteral("RC=2296;"));
    setWindowTitle(QStringLiteral("Preview"));

    picPreview_ = windows::NamedControl<QLabel>(this, QStringLiteral("picPreview"));
    picPreview_->setAutoFillBackground(true);
    picPreview_->setStyleSheet(QStringLiteral("background: white"));
    picPreview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vscrlPreview_ = new QScrollBar(Qt::Vertical, this);
    vscrlPreview_->setObjectName(QStringLiteral("vscrlPreview"));
    hscrlPreview_ = new QScrollBar(Qt::Horizontal, this);
    hscrlPreview_->setObjectName(QStringLiteral("hscrlPreview"));
    picPrinterTool_ = windows::NamedControl<QToolButton>(this, QStringLiteral("picPrinterTool"));
    picPrinterTool_->setIcon(PrinterIcon());
    picPrinterTool_->setIconSize(QSize(23, 22));
    picPrinterTool_->setToolTip(QStringLiteral("Print"));
    cmdPrevPage_ = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdPrevPage"),
                                                      {.text = QStringLiteral("<")});
    cmdPrevPage_->setProperty("Tag", QStringLiteral("RC=2297;"));
    cmdNextPage_ = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdNextPage"),
                                                      {.text = QStringLiteral(">")});
    cmdNextPage_->setProperty("Tag", QStringLiteral("RC=2298;"));
    lblCurrentPage_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblCurrentPage"));
    auto *of = windows::NamedControl<QLabel>(this, QStringLiteral("Label1"), {.text = QStringLiteral("of")});
    of->setProperty("Tag", QStringLiteral("RC=2300;"));
    lblPageCount_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblPageCount"));
    cmdExit_ = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdExit"), {.text = QStringLiteral("Exit")});
    cmdExit_->setProperty("Tag", QStringLiteral("RC=2299;"));

    // Page scroll positions are pixels of the page picture.
    const auto scrolled = [this] { GetViewPort(); };
    connect(vscrlPreview_, &QScrollBar::valueChanged, this, scrolled);
    connect(hscrlPreview_, &QScrollBar::valueChanged, this, scrolled);
    connect(cmdNextPage_, &QPushButton::clicked, this, [this] { cmdNextPage_Click(); });
    connect(cmdPrevPage_, &QPushButton::clicked, this, [this] { cmdPrevPage_Click(); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(picPrinterTool_, &QToolButton::clicked, this, [this] { picPrinterTool_Click(); });

    // The window sees the arrow keys before its controls.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    cmdPrevPage_->setGeometry(216, 0, 29, 21);
    cmdNextPage_->setGeometry(248, 0, 29, 21);
    lblCurrentPage_->setGeometry(304, 4, 30, 16);
    of->setGeometry(340, 4, 24, 16);
    lblPageCount_->setGeometry(368, 4, 30, 16);
    // Only the size is set here: PreviewInitialize needs this height to find the top of the page
    // area, then moves the button.
    cmdExit_->resize(65, 21);
    resize(562, 396);
    texts::FormCaptionsLoad(this);
}

frmReportPreview::~frmReportPreview() { PageFilesDelete(); }

void frmReportPreview::setPageCount(std::int16_t count)
{
    pageCount_ = count;
    lblPageCount_->setText(QString::number(count));
}

// Page numbers index pageFiles_ directly because entry 0 is an empty placeholder. With three saved
// pages the list has 4 entries: page 3 loads, page 4 clears. Either way the surface loses its
// former drawing, so save that first.
void frmReportPreview::setCurrentPage(std::int16_t page)
{
    currentPage_ = page;
    if (page > pageFiles_.size() - 1)
        page_.Clear();
    else
        page_.Load(pageFiles_.at(page));
    lblCurrentPage_->setText(QString::number(page));
    GetViewPort();
}

void frmReportPreview::SaveImage(const QString &file)
{
    // setPageCount has to come first. With one entry and pageCount_ 3, three empty names are
    // appended and index 3 takes the file; pages 1 and 2 stay empty until saved.
    while (pageFiles_.size() <= pageCount_)
        pageFiles_.append(QString());
    pageFiles_[pageCount_] = file;
    page_.Save(file);
}

// Margins follow the scroll bar thickness. A window of 562 by 396 with bars 17 thick and an Exit
// button 21 high gives left 26, top 26 + 21 = 47 and a label of 511 by 298.
void frmReportPreview::PreviewInitialize()
{
    const int vw = vscrlPreview_->sizeHint().width();
    const int hh = hscrlPreview_->sizeHint().height();
    const int pageW = page_.Image().width();
    const int pageH = page_.Image().height();
    const int left = Rounded(1.5 * vw);
    const int top = Rounded(1.5 * hh) + cmdExit_->height();
    const int previewW = std::max(0, width() - 3 * vw);
    const int previewH = std::max(0, height() - top - 3 * hh);
    picPreview_->setGeometry(left, top, previewW, previewH);

    hscrlPreview_->setMinimum(0);
    // The range ends where the right edges of page and label meet: a page 816 wide in a label of
    // 511 scrolls from 0 to 305, in single steps of 30 and page steps of 383.
    hscrlPreview_->setMaximum(std::max(0, pageW - previewW));
    hscrlPreview_->setValue(0);
    hscrlPreview_->setVisible(pageW > previewW);
    hscrlPreview_->setSingleStep(std::max(1, hscrlPreview_->maximum() / 10));
    hscrlPreview_->setPageStep(std::max(1, Rounded(0.75 * previewW)));
    if (pageH > previewH) {
        vscrlPreview_->setMinimum(0);
        vscrlPreview_->setMaximum(pageH - previewH);
        vscrlPreview_->setValue(0);
        vscrlPreview_->setSingleStep(std::max(1, vscrlPreview_->maximum() / 10));
        vscrlPreview_->setPageStep(std::max(1, Rounded(0.75 * previewH)));
    }
    vscrlPreview_->setVisible(pageH > previewH);
    hscrlPreview_->setGeometry(left, top + previewH, previewW, hh);
    vscrlPreview_->setGeometry(left + previewW, top, vw, previewH);
    picPrinterTool_->setGeometry(left, top - 26, 26, 24);
    cmdExit_->move(width() - cmdExit_->width() - 6, 2);
}

// Cuts a piece of the label's size out of the page picture, unscaled. Run it again after the
// surface, the label size or a scroll value changes.
void frmReportPreview::GetViewPort()
{
    const QRect view(hscrlPreview_->value(), vscrlPreview_->value(), picPreview_->width(), picPreview_->height());
    picPreview_->setPixmap(QPixmap::fromImage(page_.Image().copy(view)));
}

void frmReportPreview::cmdNextPage_Click()
{
    if (currentPage_ < pageCount_)
        setCurrentPage(static_cast<std::int16_t>(currentPage_ + 1));
}

void frmReportPreview::cmdPrevPage_Click()
{
    if (currentPage_ >= 2)
        setCurrentPage(static_cast<std::int16_t>(currentPage_ - 1));
}

void frmReportPreview::cmdExit_Click()
{
    // close() sends closeEvent even to a hidden window, so the deletion runs there again and finds
    // the files already gone.
    PageFilesDelete();
    hide();
    close();
}

void frmReportPreview::picPrinterTool_Click()
{
    const std::shared_ptr<Report> report = CurrentReport(); // the run closes this window
    if (!report)
        return;
    // The template runs afresh for the printer; the page pictures are not reused. closeEvent drops
    // shownReport_ during that run, so the local reference keeps the report alive until
    // ReportPrint returns.
    report->setOutputDevice(1);
    report->ReportPrint();
    unsetCursor();
}

// Returns whether the key was an arrow, even if its bar is already at the end, so the callers
// swallow arrows and pass other keys on. The bar's valueChanged signal repaints the view.
bool frmReportPreview::ScrollKey(int key)
{
    QScrollBar *bar = nullptr;
    int step = 0;
    switch (key) {
    case Qt::Key_Down:
        bar = vscrlPreview_;
        step = 1;
        break;
    case Qt::Key_Up:
        bar = vscrlPreview_;
        step = -1;
        break;
    case Qt::Key_Right:
        bar = hscrlPreview_;
        step = 1;
        break;
    case Qt::Key_Left:
        bar = hscrlPreview_;
        step = -1;
        break;
    default: return false;
    }
    // At 290 of 305 with a step of 30, the sum 320 is held to 305.
    bar->setValue(std::clamp(bar->value() + step * bar->singleStep(), bar->minimum(), bar->maximum()));
    return true;
}

// Without this filter a focused button would take an arrow key to move the focus instead of
// scrolling the page.
bool frmReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && ScrollKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

void frmReportPreview::keyPressEvent(QKeyEvent *event)
{
    if (!ScrollKey(event->key()))
        QWidget::keyPressEvent(event);
}

void frmReportPreview::Activated()
{
    PreviewInitialize();
    GetViewPort();
    cmdPrevPage_->setVisible(pageCount_ > 1);
    cmdNextPage_->setVisible(pageCount_ > 1);
    unsetCursor();
}

void frmReportPreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // currentReport_ is weak, so a window that has not been shown does not keep its report alive;
    // closeEvent gives this strong reference back.
    shownReport_ = currentReport_.lock();
    Activated();
}

void frmReportPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PreviewInitialize();
    GetViewPort();
}

void frmReportPreview::PageFilesDelete()
{
    // Entry 0 is the placeholder. The names stay in the list, so a repeated call tries them again
    // and QFile::remove returns false for files already gone.
    for (int n = 1; n < pageFiles_.size(); ++n) {
        if (!pageFiles_.at(n).isEmpty())
            QFile::remove(pageFiles_.at(n));
    }
}

void frmReportPreview::closeEvent(QCloseEvent *event)
{
    // A failure while deleting is caught here, so the close goes on and the report is still
    // released.
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Unload"), this), [&] { PageFilesDelete(); });
    event->accept();
    // Releasing the report may end it, and with it this window (later, not here).
    currentReport_.reset();
    // Moved to a local first, so the member is already null if the report's destructor runs.
    std::shared_ptr<Report> released = std::move(shownReport_);
    released.reset();
}

} // namespace reports
