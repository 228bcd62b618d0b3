// The PDF layout check (PdfLayoutCheck.h) on documents the program's PDF writer wrote with faults put in on
// purpose: each fault is found and told, and a page without one passes.
#include "reports/PdfLayoutCheck.h"

#include "platform/pdf/PdfWriter.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

// A Letter page in points: a body of 48 lines, each a text at the left and a figure at the right, and a footer
// at the page's foot, inside the quarter inch a printer leaves blank.
constexpr double kLeft = 72;
constexpr double kFirstLine = 72;
constexpr double kLineStep = 14;
constexpr int kLines = 48;
constexpr double kFooterTop = 750;

double LineTop(int line) { return kFirstLine + kLineStep * line; }

void DrawBody(pdf::PdfWriter &writer)
{
    writer.SetFont(QStringLiteral("Arial"), 11, pdf::FontStyle::Regular);
    for (int line = 0; line < kLines; ++line) {
        writer.DrawText(kLeft, LineTop(line), QStringLiteral("Body text of line"));
        writer.DrawText(400, LineTop(line), QString::number(line + 1));
    }
}

void DrawFooter(pdf::PdfWriter &writer, double top)
{
    writer.SetFont(QStringLiteral("Arial"), 9, pdf::FontStyle::Regular);
    writer.DrawText(kLeft, top, QStringLiteral("Page 1 of 1"));
}

struct LayoutCase {
    const char *name;
    std::function<void(pdf::PdfWriter &)> draw; // the page after its body, footer included
    // Each problem told matches one of these, and each of these one problem (none: the page reads cleanly).
    QStringList expected;
};

void PrintTo(const LayoutCase &layout, std::ostream *out) { *out << layout.name; }

bool Matches(const QString &pattern, const QString &problem)
{
    return QRegularExpression(pattern).match(problem).hasMatch();
}

class PdfLayoutCheckTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PdfLayoutCheckTest, FindsTheFaultPutIntoAWrittenPage)
{
    const LayoutCase &layout = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    const std::shared_ptr<pdf::PdfWriter> writer = pdf::CreatePdfWriter();
    writer->SetPaperSize(pdf::PaperSize::Letter);
    writer->SetMargins(0, 0, 0, 0);
    writer->BeginDoc(path);
    writer->BeginPage();
    layout.draw(*writer);
    writer->EndDoc();

    const QStringList problems = reporttest::PdfLayoutProblems(path);
    for (const QString &pattern : layout.expected)
        EXPECT_TRUE(
            std::any_of(problems.begin(), problems.end(), [&](const QString &p) { return Matches(pattern, p); }))
            << "not told: " << pattern.toStdString() << "\ntold:\n"
            << problems.join(QLatin1Char('\n')).toStdString();
    for (const QString &problem : problems)
        EXPECT_TRUE(std::any_of(layout.expected.begin(), layout.expected.end(),
                                [&](const QString &pattern) { return Matches(pattern, problem); }))
            << "told but not put in: " << problem.toStdString();
}

// The page as it should be, with one text more.
std::function<void(pdf::PdfWriter &)> PageWith(double x, double y, const char *text)
{
    return [=](pdf::PdfWriter &writer) {
        DrawBody(writer);
        DrawFooter(writer, kFooterTop);
        writer.DrawText(x, y, QString::fromLatin1(text));
    };
}

// The page with its footer at `top`.
std::function<void(pdf::PdfWriter &)> FooterAt(double top)
{
    return [=](pdf::PdfWriter &writer) {
        DrawBody(writer);
        DrawFooter(writer, top);
    };
}

const QString kFooterWord = QStringLiteral("'(Page|1|of)' \\(page 1, ");

// Two words that print over each other, told in either order.
QString OverprintPattern(const QString &one, const QString &other)
{
    return QStringLiteral("^overprint: (%1.* and %2|%2.* and %1)").arg(one, other);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PdfLayoutCheckTest,
    ::testing::Values(
        LayoutCase{"Clean", FooterAt(kFooterTop), {}},
        LayoutCase{"NoWords", [](pdf::PdfWriter &) {}, {"^no words read from "}},
        LayoutCase{
            "OffTheLeftEdge", PageWith(-80, 300, "Leftward"), {"^off the page: 'Leftward' \\(page 1, -80\\.0, "}},
        LayoutCase{
            "OffTheRightEdge", PageWith(640, 300, "Rightward"), {"^off the page: 'Rightward' \\(page 1, 640\\.0, "}},
        LayoutCase{"OffTheTopEdge", PageWith(300, -40, "Upward"), {"^off the page: 'Upward' \\(page 1, 300\\.0, "}},
        LayoutCase{
            "OffTheBottomEdge", PageWith(300, 820, "Downward"), {"^off the page: 'Downward' \\(page 1, 300\\.0, "}},
        LayoutCase{"HalfOffTheRightEdge", PageWith(590, 300, "Halfway"), {"^off the page: 'Halfway' "}},
        LayoutCase{"InThePrintersMargin", PageWith(6, 300, "Margin"), {"^outside the printable area: 'Margin' "}},
        LayoutCase{"TwoWordsOverEachOther",
                   PageWith(kLeft, LineTop(10), "Over"),
                   {OverprintPattern("'Body' \\(page 1, 72\\.0, ", "'Over' \\(page 1, 72\\.0, ")}},
        LayoutCase{"FooterMovedOntoTheBody",
                   FooterAt(LineTop(kLines - 1)),
                   {OverprintPattern("'(Body|text|of|line)' \\(page 1, ", kFooterWord)}},
        LayoutCase{"FooterMovedIntoTheMargin", FooterAt(770), {"^outside the printable area: " + kFooterWord}},
        LayoutCase{"FooterMovedOffThePage", FooterAt(795), {"^off the page: " + kFooterWord}},
        LayoutCase{"TheSamePlaceOnTheNextPage",
                   [](pdf::PdfWriter &writer) {
                       DrawBody(writer);
                       DrawFooter(writer, kFooterTop);
                       writer.BeginPage();
                       DrawBody(writer);
                       DrawFooter(writer, kFooterTop);
                   },
                   {}}),
    [](const ::testing::TestParamInfo<LayoutCase> &info) { return std::string(info.param.name); });

} // namespace
