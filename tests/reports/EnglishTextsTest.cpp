// The README's list of texts that stay English in the German program names every English text a report
// template prints itself (a text of the string table follows the language; a literal does not).
#include "fixtures/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QString ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The quoted texts of the README's "What it does not do" section, line breaks read as blanks.
QSet<QString> ListedEnglishTexts()
{
    const QString readme = ReadAll(fixtures::SourceDataFolder() + QStringLiteral("/../README.md"));
    const qsizetype start = readme.indexOf(QStringLiteral("## What it does not do"));
    if (start < 0)
        return {};
    const qsizetype end = readme.indexOf(QStringLiteral("\n## "), start + 1);
    const QString section = readme.mid(start, end < 0 ? -1 : end - start).simplified();
    QSet<QString> texts;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    for (const QRegularExpressionMatch &m : quoted.globalMatch(section))
        texts.insert(m.captured(1));
    return texts;
}

TEST(EnglishTexts, EveryWordATemplatePrintsAsWrittenIsInTheReadmesList)
{
    const QSet<QString> listed = ListedEnglishTexts();
    ASSERT_FALSE(listed.isEmpty()) << "the README's list was not found";
    const QDir reports(fixtures::SourceDataFolder() + QStringLiteral("/reports"));
    const QStringList templates = reports.entryList({QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files);
    ASSERT_GT(templates.size(), 30);
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2}"));
    for (const QString &name : templates) {
        const QStringList lines = ReadAll(reports.filePath(name)).split(QLatin1Char('\n'));
        for (QString line : lines) {
            line = line.trimmed();
            if (!line.startsWith(QLatin1String("Text=")))
                continue;
            const QString text = line.mid(5).trimmed();
            bool number = false;
            text.toDouble(&number);
            // A number is a text of the string table; a sign or a letter alone ("X", "%", "-") is no word.
            if (number || !text.contains(words))
                continue;
            EXPECT_TRUE(listed.contains(text)) << name.toStdString() << " prints \"" << text.toStdString()
                                               << "\" in English, and the README's list does not name it";
        }
    }
}

} // namespace
