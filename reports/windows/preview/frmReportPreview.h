#pragma once
// "Preview": the pages of a report run with the preview device, one page picture each. The user pages
// with "<" and ">", scrolls a page larger than the window (scroll bars or arrow keys), prints the report
// with the printer tool, or leaves with Exit. The page pictures are deleted when the window closes.
#include "platform/windows/printer/PageSurface.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace reports {

class Report;

class frmReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit frmReportPreview(QWidget *parent = nullptr);
    ~frmReportPreview() override;

    // The page surface the report draws on (8.5 by 11 inches, Courier 12 pt to begin with).
    printing::ImagePageSurface &PageSurface() { return page_; }

    std::int16_t PageCount() const { return pageCount_; }
    void setPageCount(std::int16_t count);
    std::int16_t CurrentPage() const { return currentPage_; }
    // Shows page n from its picture file; a number beyond the saved pages clears the surface instead.
    void setCurrentPage(std::int16_t page);
    // Saves the surface as the picture of page PageCount.
    void SaveImage(const QString &file);
    const QStringList &PageFiles() const { return pageFiles_; }

    // The report that filled the window. While the window is shown it keeps the report alive, even
    // when its caller let it go; closing the window releases it.
    std::shared_ptr<Report> CurrentReport() const { return currentReport_.lock(); }
    void setCurrentReport(const std::shared_ptr<Report> &report) { currentReport_ = report; }

    void PreviewInitialize();
    void GetViewPort();
    void cmdNextPage_Click();
    void cmdPrevPage_Click();
    void cmdExit_Click();
    void picPrinterTool_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool ScrollKey(int key);
    void Activated();
    void PageFilesDelete();

    printing::ImagePageSurface page_;
    std::int16_t pageCount_ = 0;
    std::int16_t currentPage_ = 0;
    QStringList pageFiles_{QString()};
    std::weak_ptr<Report> currentReport_;
    std::shared_ptr<Report> shownReport_; // held from showing to closing

    QLabel *picPreview_ = nullptr;
    QScrollBar *vscrlPreview_ = nullptr;
    QScrollBar *hscrlPreview_ = nullptr;
    QToolButton *picPrinterTool_ = nullptr;
    QPushButton *cmdPrevPage_ = nullptr;
    QPushButton *cmdNextPage_ = nullptr;
    QLabel *lblCurrentPage_ = nullptr;
    QLabel *lblPageCount_ = nullptr;
    QPushButton *cmdExit_ = nullptr;
};

} // namespace reports
