/*
 * Prints plain text line by line on the default printer, or hands out printers from an installed
 * factory instead. SystemPrinter opens its painter at the first SetFont or Print and keeps the
 * height used so far in y_. PrintedLines does the cutting into lines.
 */
#include "platform/windows/printer/TextPrinter.h"

#include "foundation/errors/AppError.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

namespace printing {

namespace {

[[noreturn]] void PrinterFailure(const QString &what)
{
    throw errors::AppError(ErrorNumbers::PrinterError, QStringLiteral("Printer error: %1").arg(what),
                           QStringLiteral("Printer"));
}

// Lays lines top to bottom on the default printer's pages.
class SystemPrinter final : public TextPrinter {
public:
    SystemPrinter()
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return;
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }

    void SetFont(const QString &family, int points) override
    {
        font_ = QFont(family, points);
        // Makes Qt prefer a fixed-pitch font when the family is not installed.
        font_.setStyleHint(QFont::TypeWriter);
        if (Begin())
            painter_.setFont(font_);
    }

    void Print(const QString &text) override
    {
        if (!Begin())
            PrinterFailure(QStringLiteral("no printer is available"));
        const QFontMetrics metrics(painter_.font(), printer_.get());
        const QRect page = painter_.viewport();
        for (const QString &line : PrintedLines({text})) {
            if (y_ + metrics.height() > page.height()) {
                if (!printer_->newPage())
                    PrinterFailure(QStringLiteral("a new page could not be started"));
                y_ = 0;
            }
            painter_.drawText(0, y_ + metrics.ascent(), line);
            y_ += metrics.lineSpacing();
        }
    }

    void EndDoc() override
    {
        if (!printer_)
            PrinterFailure(QStringLiteral("no printer is available"));
        // With no painter open there is nothing to send, and EndDoc just returns.
        if (painter_.isActive() && !painter_.end())
            PrinterFailure(QStringLiteral("the document could not be sent"));
    }

private:
    // Returns true or throws, never false. The stored font is set again because begin() resets the
    // painter's.
    bool Begin()
    {
        if (!printer_)
            PrinterFailure(QStringLiteral("no printer is available"));
        if (!painter_.isActive()) {
            if (!painter_.begin(printer_.get()))
                PrinterFailure(QStringLiteral("the printer could not be opened"));
            painter_.setFont(font_);
        }
        return true;
    }

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QFont font_;
    int y_ = 0;
};

std::unique_ptr<TextPrinter> MakeSystemPrinter() { return std::make_unique<SystemPrinter>(); }

TextPrinterFactory g_factory = nullptr;

} // namespace

std::unique_ptr<TextPrinter> OpenDefaultPrinter() { return g_factory ? g_factory() : MakeSystemPrinter(); }

TextPrinterFactory SetPrinterFactory(TextPrinterFactory factory)
{
    TextPrinterFactory previous = g_factory;
    g_factory = factory;
    return previous;
}

QStringList PrintedLines(const QStringList &statements)
{
    QStringList lines;
    for (QString text : statements) {
        // Pairs go first, or the lone CR step would turn each CR/LF into two breaks. An empty text
        // still gives one empty line.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        lines << text.split(QLatin1Char('\n'));
    }
    return lines;
}

} // namespace printing
