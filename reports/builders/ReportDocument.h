#pragma once
// The document the sections of one report go into. The builder that begins a document owns it: it lends
// it to the builders of later sections, which only add pages, and it finishes it at the end. A document
// that is not finished (an early end, a failure) is discarded: no file is written and nothing is shown.
//
//     if (!reports::OutputFileRelease(name, name))   // the name cannot take a new document: told, nothing done
//         return;
//     reports::PdfDocument document(windows, name);
//     if (!document.Begin())
//         return;
//     document.Print(section);                        // each section; a failed one has been shown
//     document.Finish();                              // written whole, then opened in the viewer
#include "common/texts/Notice.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace reports {
class PDFReport;
class SharedRecordSources;
} // namespace reports

namespace reports {

class ReportWindows;

struct ReportSection;

class ReportDocument {
public:
    virtual ~ReportDocument() = default;
    // Adds the section's pages. The engine shows its own failures.
    virtual void Print(const ReportSection &section) = 0;
    // Called by the document's owner after its last section: false when the document could not be
    // completed (the user has been told why).
    virtual bool Finish() = 0;
};

// A PDF document of the program folder.
class PdfDocument final : public ReportDocument {
public:
    // What cannot be opened is told through `windows`.
    PdfDocument(ReportWindows &windows, const QString &fileName);
    ~PdfDocument() override;

    // Begins the document; false after a failure that has been shown to the user.
    bool Begin();
    // A section that fails (a damaged template, a record source that cannot be read ...) has been shown
    // by the engine; the sections after it are passed over and the document is never written, so no
    // report goes out with pages missing.
    void Print(const ReportSection &section) override;
    // Writes the file whole and opens it in the user's PDF viewer. False when a section failed or the file
    // could not be written (shown to the user; the document is then not opened and an earlier one stays).
    bool Finish() override;

private:
    texts::Tell Teller() const; // what the engine tells goes to `windows_`

    ReportWindows &windows_;
    // The sections' record sources share one read-only connection to each database file.
    std::unique_ptr<SharedRecordSources> sources_;
    std::unique_ptr<PDFReport> owner_;
    bool begun_ = false;
    bool failed_ = false;
};

// The sections of a report that the user sends to the printer or the preview go to the printer and
// preview back end (installed by the window library); the answer is null when none is installed.
using DeviceDocumentFactory = std::function<std::unique_ptr<ReportDocument>(std::int16_t outputDevice)>;
void SetDeviceDocumentFactory(DeviceDocumentFactory factory);
std::unique_ptr<ReportDocument> CreateDeviceDocument(std::int16_t outputDevice);

// The open-file test of a report that begins a document (reports::OutputFileRefusal for the program
// folder's `fileName`): nothing is deleted; the new document replaces an earlier one only when it is
// complete. When the name cannot take it (a viewer holds the earlier document, the name is a folder, the
// folder may not be written) the user is told through `windows`, naming `shownName` for a held document,
// and the answer is false.
bool OutputFileRelease(ReportWindows &windows, const QString &fileName, const QString &shownName);

} // namespace reports
