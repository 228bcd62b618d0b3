#pragma once
// Bytes the PDF library reads from a file by its name, for as long as this object lives: a face's subset,
// which the library reads when the font is made and again when the document is saved. On Linux the file
// lives in memory only: nothing is written to a disk and nothing is left to remove (creating and removing a
// file in the temporary folder cost each report a few tenths of a millisecond). Elsewhere it is a temporary
// file.
#include <QByteArray>

#include <memory>

class QTemporaryFile;

namespace pdf {

class ScratchFile {
public:
    // AppError 61 when the storage has no room for the bytes, 75 when they cannot be written otherwise.
    explicit ScratchFile(const QByteArray &bytes);
    ~ScratchFile();
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    // The name the library opens it by, in the system's encoding.
    const QByteArray &Path() const { return path_; }

private:
    QByteArray path_;
    int descriptor_ = -1;
    std::unique_ptr<QTemporaryFile> file_;
};

} // namespace pdf
