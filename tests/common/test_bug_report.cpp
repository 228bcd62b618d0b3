/*
 * Pins down the text formats a bug report goes through: the quoted log record, the log file it is
 * appended to, and the pieces a long text is cut into. Building and writing are separate steps:
 * BugLogRecord turns a report and a time into one finished line with its CR/LF, and AppendToBugLog
 * writes the text it is given as it stands. The time is passed in, so the expected records can be
 * spelled out in full.
 */
#include "foundation/errors/AppError.h"
#include "foundation/errors/BugReport.h"
#include "common/QStringPrint.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace errors;

namespace {
BugReport SampleReport()
{
    return {QStringLiteral("QUARVELTONIX"),
            QStringLiteral("4.4.0"),
            QStringLiteral("-2147221504"),
            QStringLiteral("Unit not found"),
            QStringLiteral("ValueConvert in Units"),
            QStringLiteral("while saving"),
            QStringLiteral("Ann Lee")};
}
// The 59 seconds show that the record cuts the time to the minute: 14:05:59 has to come out as
// 14:05, not rounded up to 14:06.
const QDateTime Written(QDate(2024, 3, 7), QTime(14, 5, 59));
} // namespace

TEST(BugLogRecord, NineQuotedFieldsInOrderEndedByCrLf)
{
    EXPECT_EQ(BugLogRecord(SampleReport(), Written),
              QStringLiteral("\"QUARVELTONIX\",\"4.4.0\",\"-2147221504\",\"Unit not found\",\"ValueConvert in Units\","
                             "\"while saving\",\"03/07/2024\",\"14:05\",\"Ann Lee\"\r\n"));
}

TEST(BugLogRecord, LineBreaksAndQuotesCannotBreakTheRecord)
{
    // A CR/LF pair turns into one blank, as does a CR or LF standing alone; a quote is doubled; an
    // empty text still gives a pair of quotes, so the number of fields stays the same.
    const struct {
        QString text;
        QString field;
    } cases[] = {
        {QStringLiteral("Overflow\r\nstrStage = Opening databases"),
         QStringLiteral("\"Overflow strStage = Opening databases\"")},
        {QStringLiteral("a\nb\rc"), QStringLiteral("\"a b c\"")},
        {QStringLiteral("Field \"strName\" is too long"), QStringLiteral("\"Field \"\"strName\"\" is too long\"")},
        {QString(), QStringLiteral("\"\"")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(BugLogField(c.text), c.field);
        BugReport report = SampleReport();
        report.ErrDesc = c.text;
        report.UserComments = c.text;
        const QString record = BugLogRecord(report, Written);
        EXPECT_EQ(record.count(QStringLiteral("\r\n")), 1);
        EXPECT_TRUE(record.endsWith(QStringLiteral("\r\n")));
        // The closing CR/LF is cut off first, so a line feed found in the rest would lie inside a
        // field and split the record in two.
        EXPECT_FALSE(record.chopped(2).contains(QLatin1Char('\n')));
    }
}

TEST(BugLogRecord, TimeUsesTheTwentyFourHourClock)
{
    const QString record = BugLogRecord(SampleReport(), QDateTime(QDate(2023, 12, 31), QTime(23, 9)));
    EXPECT_TRUE(record.contains(QStringLiteral("\"12/31/2023\",\"23:09\"")));
}

TEST(BugLogFile, EachAppendAddsOneRecordAndKeepsTheOldOnes)
{
    QTemporaryDir folder;
    AppendToBugLog(folder.path(), QStringLiteral("\"one\"\r\n"));
    // The folder is given once without and once with a closing slash; both calls must reach the
    // same file.
    AppendToBugLog(folder.path() + QLatin1Char('/'), QStringLiteral("\"two\"\r\n"));
    QFile file(folder.filePath(QStringLiteral("buglog.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\"one\"\r\n\"two\"\r\n"));
}

TEST(BugLogFile, UnwritableFolderRaisesAnError)
{
    try {
        AppendToBugLog(QStringLiteral("/nonexistent/folder"), QStringLiteral("x\r\n"));
        FAIL() << "no error raised";
    } catch (const errors::AppError &error) {
        EXPECT_EQ(error.Number(), ErrorNumbers::PathFileAccess);
        EXPECT_TRUE(error.Description().contains(QStringLiteral("buglog.txt")));
    }
}

TEST(LongTextPieces, BreaksAtTheLastBlankWithinSeventyCharacters)
{
    const QString seventy(70, QLatin1Char('a'));
    const QString sixtyNine(69, QLatin1Char('b'));
    // Sixty-nine letters and a blank make 70, so the blank still ends the first piece. After 70
    // letters the blank is the 71st character and comes too late: the text stays in one piece and
    // complete is false.
    const struct {
        const char *name;
        QString text;
        QStringList pieces;
        bool complete;
    } cases[] = {
        {"empty", QString(), {}, true},
        {"exactly 70", seventy, {seventy}, true},
        {"71 with a blank at 70",
         sixtyNine + QStringLiteral(" c"),
         {sixtyNine + QStringLiteral(" "), QStringLiteral("c")},
         true},
        {"blank earlier", QStringLiteral("aaa bbb ") + seventy, {QStringLiteral("aaa bbb "), seventy}, true},
        {"no blank in first 70", seventy + QStringLiteral("x y"), {seventy + QStringLiteral("x y")}, false},
        {"blank at 71 only", seventy + QStringLiteral(" y"), {seventy + QStringLiteral(" y")}, false},
        {"three lines",
         QString(60, QLatin1Char('a')) + QStringLiteral(" ") + QString(66, QLatin1Char('b')) + QStringLiteral(" ") +
             QStringLiteral("end\r\n"),
         {QString(60, QLatin1Char('a')) + QStringLiteral(" "), QString(66, QLatin1Char('b')) + QStringLiteral(" "),
          QStringLiteral("end\r\n")},
         true},
    };
    for (const auto &c : cases) {
        const LongTextLayout layout = LongTextPieces(c.text);
        EXPECT_EQ(layout.pieces, c.pieces) << c.name;
        EXPECT_EQ(layout.complete, c.complete) << c.name;
        // The width holds only for complete layouts; an incomplete one keeps an overlong piece,
        // such as the 73 characters of the case without a blank.
        for (qsizetype i = 0; c.complete && i < layout.pieces.size(); ++i)
            EXPECT_LE(layout.pieces[i].size(), LongTextWidth) << c.name;
    }
}
