#pragma once
// The open-file test of a report that begins a document. Nothing is deleted: the new document is built
// beside the file of that name and replaces it only when it is complete (pdf::PdfWriter::EndDoc), so an
// earlier document stays as it was after a failure, a full disk or a stop of the program. The test only
// asks whether the name can take a new document:
// - a viewer holds the earlier document ("Unable to run report", "Please close the ... file in your PDF viewer."),
// - the name is a folder,
// - the folder does not exist or may not be written (read-only).
// Each case gives the notice the window tells the user (a name or folder that refuses the document as every
// refused write is told: texts::RefusedWriteText with the cause files::RefusalAt judges); none when the name can
// take the document.
//
//     if (const auto refusal = reports::OutputFileRefusal(path, QStringLiteral("PowerSupplySizing.PDF"))) {
//         texts::ShowNotice(*refusal);
//         return;
//     }
#include "foundation/errors/WriteRefusal.h"
#include "common/texts/Notice.h"

#include <QString>

#include <functional>
#include <optional>

namespace reports {

// `shownName` is how the message about a held document names it.
std::optional<texts::Notice> OutputFileRefusal(const QString &path, const QString &shownName);

// "The report %1 was not written. ..." in the user's language, naming the file at `path`, and why: a report the
// disk or its folder refused while it or a picture of it was written (`refusal`).
texts::Notice ReportNotWritten(const QString &path, const errors::WriteRefusal &refusal);

// What the open-file test found for `path`; apart from the message, for tests and callers that word their own.
enum class OutputFileState { Replaceable, HeldOpen, Folder, FolderNotWritable };
OutputFileState OutputFileCheck(const QString &path);

// Tests: whether a viewer holds a file open is answered by `held` while this lives. A viewer on Linux
// never keeps a file from being replaced, so the program's own answer is always no.
class ScopedHeldOpenCheck {
public:
    using Check = std::function<bool(const QString &path)>;
    explicit ScopedHeldOpenCheck(Check held);
    ~ScopedHeldOpenCheck();
    ScopedHeldOpenCheck(const ScopedHeldOpenCheck &) = delete;
    ScopedHeldOpenCheck &operator=(const ScopedHeldOpenCheck &) = delete;

private:
    Check previous_;
};

} // namespace reports
