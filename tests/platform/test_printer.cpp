/*
 * Checks how printed statements are split into lines, and that a PrinterSink created before
 * OpenDefaultPrinter records what goes through the printer or makes chosen steps fail with an
 * AppError.
 */
#include "foundation/errors/AppError.h"
#include "platform/windows/printer/PrinterSink.h"

#include <gtest/gtest.h>

using namespace printing;

TEST(PrintedLines, EachStatementEndsItsLineAndLineEndsInsideStartNewOnes)
{
    // The line end inside the first statement closes "A=1", then the statement's own end closes an
    // empty line, so two statements give three lines.
    EXPECT_EQ(PrintedLines({QStringLiteral("A=1\r\n"), QStringLiteral("B")}),
              (QStringList{QStringLiteral("A=1"), QString(), QStringLiteral("B")}));
    EXPECT_EQ(PrintedLines({QString()}), QStringList{QString()});
}

TEST(PrinterSink, RecordsFontStatementsAndDocumentEnd)
{
    PrinterSink sink;
    auto printer = OpenDefaultPrinter();
    printer->SetFont(QStringLiteral("COURIER"), 12);
    printer->Print(QStringLiteral("X=1\r\n"));
    printer->EndDoc();
    EXPECT_EQ(sink.FontFamily(), QStringLiteral("COURIER"));
    EXPECT_EQ(sink.FontPoints(), 12);
    EXPECT_EQ(sink.Statements(), QStringList{QStringLiteral("X=1\r\n")});
    EXPECT_EQ(sink.DocumentsEnded(), 1);
}

TEST(PrinterSink, ChosenStepsFailWithThePrinterError)
{
    PrinterSink sink;
    // Steps count from 1 across calls: SetFont is step 1, the first Print step 2. The second Print
    // is step 3 and succeeds.
    sink.FailSteps({2});
    auto printer = OpenDefaultPrinter();
    printer->SetFont(QStringLiteral("COURIER"), 12);
    try {
        printer->Print(QStringLiteral("lost"));
        FAIL() << "step 2 did not fail";
    } catch (const errors::AppError &error) {
        EXPECT_EQ(error.Number(), ErrorNumbers::PrinterError);
    }
    printer->Print(QStringLiteral("kept"));
    EXPECT_EQ(sink.Statements(), QStringList{QStringLiteral("kept")});
}
