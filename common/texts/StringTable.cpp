/*
 * Both language files are parsed once, at the first lookup, into one hash that Find and Numbers
 * then share and only read.
 */
#include "common/texts/StringTable.h"

#include "common/texts/StringFile.h"

#include <QFile>
#include <QHash>

namespace texts {
namespace {

void AddFile(const QString &resource, QHash<int, QString> &into)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        // Only logged: the program runs on, and lookups of that file's numbers find nothing.
        qWarning("String table resource %s is missing", qPrintable(resource));
        return;
    }
    const StringFileContents contents = ParseStringFile(QString::fromUtf8(file.readAll()));
    for (const QString &problem : contents.problems)
        qWarning("%s: %s", qPrintable(resource), qPrintable(problem));
    // A number already in the hash takes the text of the file added later, so where both files
    // hold one, the German file's text wins.
    into.insert(contents.texts);
}

const QHash<int, QString> &Table()
{
    static const QHash<int, QString> table = [] {
        QHash<int, QString> texts;
        AddFile(QStringLiteral(":/strings/english.txt"), texts);
        AddFile(QStringLiteral(":/strings/german.txt"), texts);
        return texts;
    }();
    return table;
}

} // namespace

std::optional<QString> Find(int number)
{
    const auto &table = Table();
    const auto it = table.constFind(number);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

QList<int> Numbers()
{
    QList<int> numbers = Table().keys();
    // A hash gives its keys in no particular order.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace texts
