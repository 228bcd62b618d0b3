/*
 * Takes the printer's place by installing a factory whose printers write into the living
 * PrinterSink through g_sink. Each printer call passes through Step before it records anything.
 * The destructor puts the previous factory back.
 */
#include "platform/windows/printer/PrinterSink.h"

#include "foundation/errors/AppError.h"

namespace printing {

namespace {
PrinterSink *g_sink = nullptr;
}

class SinkPrinter final : public TextPrinter {
public:
    void SetFont(const QString &family, int points) override
    {
        g_sink->Step();
        g_sink->family_ = family;
        g_sink->points_ = points;
    }
    void Print(const QString &text) override
    {
        g_sink->Step();
        g_sink->statements_ << text;
    }
    void EndDoc() override
    {
        g_sink->Step();
        ++g_sink->ended_;
    }
};

namespace {
std::unique_ptr<TextPrinter> MakeSinkPrinter() { return std::make_unique<SinkPrinter>(); }
} // namespace

PrinterSink::PrinterSink()
{
    g_sink = this;
    previous_ = SetPrinterFactory(&MakeSinkPrinter);
}

PrinterSink::~PrinterSink()
{
    SetPrinterFactory(previous_);
    g_sink = nullptr;
}

// Counts before it may throw, so a failed step uses up its number while its caller records
// nothing.
void PrinterSink::Step()
{
    ++steps_;
    if (failAll_ || failing_.count(steps_))
        throw errors::AppError(ErrorNumbers::PrinterError, QStringLiteral("Printer error"), QStringLiteral("Printer"));
}

} // namespace printing
