#pragma once
// Plain text printing on the default printer: a font, then print statements, then the end of the
// document. Each print statement ends its line; CR/LF inside its text starts further lines, so a
// text ending in CR/LF leaves an empty line after it. Every step throws AppError when the printer
// fails (482 "Printer error" when there is no printer at all).
#include <QString>

#include <memory>

namespace printing {

class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    virtual void SetFont(const QString &family, int points) = 0;
    virtual void Print(const QString &text) = 0;
    virtual void EndDoc() = 0;
};

using TextPrinterFactory = std::unique_ptr<TextPrinter> (*)();

// A printer for one document on the system's default printer (or on the installed test sink).
std::unique_ptr<TextPrinter> OpenDefaultPrinter();

// Installs the factory OpenDefaultPrinter uses; nullptr restores the real printer. Returns the
// previous factory.
TextPrinterFactory SetPrinterFactory(TextPrinterFactory factory);

// The lines a sequence of print statements puts on paper.
QStringList PrintedLines(const QStringList &statements);

} // namespace printing
