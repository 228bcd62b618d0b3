#pragma once
// Test double of the printer: while it exists, OpenDefaultPrinter() prints into it. It records the
// font and every print statement, and can make chosen steps fail like a broken printer.
#include "platform/windows/printer/TextPrinter.h"

#include <QStringList>

#include <set>

namespace printing {

class PrinterSink {
public:
    PrinterSink();
    ~PrinterSink();
    PrinterSink(const PrinterSink &) = delete;
    PrinterSink &operator=(const PrinterSink &) = delete;

    // Steps are counted from 1 over SetFont, Print and EndDoc calls of every document.
    void FailSteps(std::set<int> steps) { failing_ = std::move(steps); }
    void FailEveryStep(bool fail = true) { failAll_ = fail; }

    QString FontFamily() const { return family_; }
    int FontPoints() const { return points_; }
    const QStringList &Statements() const { return statements_; }
    QStringList Lines() const { return PrintedLines(statements_); }
    int DocumentsEnded() const { return ended_; }
    int Steps() const { return steps_; }

private:
    friend class SinkPrinter;
    void Step();

    TextPrinterFactory previous_ = nullptr;
    std::set<int> failing_;
    bool failAll_ = false;
    int steps_ = 0;
    QString family_;
    int points_ = 0;
    QStringList statements_;
    int ended_ = 0;
};

} // namespace printing
