#pragma once
// The document the sections of one report go into. The builder that begins a document owns it: it lends
// it to the builders of later sections, which only add pages, and it finishes it at the end. A document
// that is not finished (an early end, a failure) is discarded: no file is written and nothing is shown.
//
//     if (!reports::OutputFileRelease(name, name))   // an earlier document held open: told, nothing done
//         return;
//     reports::PdfDocument document(name);
//     if (!document.Begin())
//         return;
//     document.Print(section);                        // each section; a failed one has been shown
//     document.Finish();                              // written whole, then opened in the viewer
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class PDFReport;

namespace reports {

struct ReportSection;

class ReportDocument {
public:
    virtual ~ReportDocument() = default;
    // Adds the section's pages. The engine shows its own failures; a section that failed leaves the
    // document open for the next ones.
    virtual void Print(const ReportSection &section) = 0;
    // Called by the document's owner after its last section: false when the document could not be
    // completed (the user has been told why).
    virtual bool Finish() = 0;
};

// A PDF document of the program folder.
class PdfDocument final : public ReportDocument {
public:
    explicit PdfDocument(const QString &fileName);
    ~PdfDocument() override;

    // Begins the document; false after a failure that has been shown to the user.
    bool Begin();
    void Print(const ReportSection &section) override;
    // Writes the file whole and opens it in the user's PDF viewer. False when it could not be written
    // (shown to the user; the document is then not opened).
    bool Finish() override;

private:
    std::unique_ptr<PDFReport> owner_;
    bool begun_ = false;
};

// The sections of a report that the user sends to the printer or the preview go to the printer and
// preview back end (installed by the window library); the answer is null when none is installed.
using DeviceDocumentFactory = std::function<std::unique_ptr<ReportDocument>(std::int16_t outputDevice)>;
void SetDeviceDocumentFactory(DeviceDocumentFactory factory);
std::unique_ptr<ReportDocument> CreateDeviceDocument(std::int16_t outputDevice);

// The open-file test of a report that begins a document: an earlier document of that name in the program
// folder is deleted first. When it cannot be deleted (held open by a viewer) the user is told "Unable to
// run report" naming `shownName`, and the answer is false.
bool OutputFileRelease(const QString &fileName, const QString &shownName);

// Tests: deletions of files go through `remover` (true when the file is gone) while this lives.
class ScopedFileRemover {
public:
    using Remover = std::function<bool(const QString &path)>;
    explicit ScopedFileRemover(Remover remover);
    ~ScopedFileRemover();
    ScopedFileRemover(const ScopedFileRemover &) = delete;
    ScopedFileRemover &operator=(const ScopedFileRemover &) = delete;

private:
    Remover previous_;
};

// Deletes a file of the program folder the way the builders do: a missing file is no failure.
bool ProgramFileRemove(const QString &fileName);

} // namespace reports
