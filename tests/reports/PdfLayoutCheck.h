#pragma once
// Reads a written PDF document's pages as a reader meets them: every word's box as poppler's pdftotext gives it
// (poppler-utils, scripts/install-deps.sh), and the faults a reader sees: a word outside the area a printer
// prints on, two words that print over each other. The boxes the engine records (LayoutCheck.h) say where it
// meant to draw; these say where the document draws.
#include "support/WindowSystemLimit.h"

#include <QProcess>
#include <QRectF>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace reporttest {

struct PdfWord {
    int page = 0; // from 1
    QRectF box;   // points from the page's top-left corner
    QString text;
};

// Every word of every page; empty, with `complaint` set, when the document cannot be read.
inline std::vector<PdfWord> PdfWords(const QString &path, QString *complaint)
{
    std::vector<PdfWord> words;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        *complaint = QStringLiteral("pdftotext (poppler-utils, scripts/install-deps.sh) is missing");
        return words;
    }
    QProcess process;
    process.start(program, {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(testsupport::kWindowSystemLimitMs) || process.exitCode() != 0) {
        *complaint = QString::fromUtf8(process.readAllStandardError());
        return words;
    }
    QXmlStreamReader xml(process.readAllStandardOutput());
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(),
                                      a.value(QLatin1String("yMax")).toDouble());
            words.push_back({page, QRectF(topLeft, bottomRight), xml.readElementText()});
        }
    }
    if (xml.hasError())
        *complaint = xml.errorString();
    return words;
}

// The Letter page less the quarter inch at each edge a printer leaves blank.
inline QRectF PrintableArea()
{
    constexpr double quarterInch = 18;
    return QRectF(0, 0, 612, 792).adjusted(quarterInch, quarterInch, -quarterInch, -quarterInch);
}

// One line per fault of the document's pages; empty when they read cleanly. Two words overprint where they
// share more than half a point each way (the boxes of words on neighbouring lines may touch).
inline QStringList PdfLayoutProblems(const QString &path)
{
    QString complaint;
    const std::vector<PdfWord> words = PdfWords(path, &complaint);
    if (words.empty())
        return {QStringLiteral("no words read from %1 %2").arg(path, complaint)};
    const auto describe = [](const PdfWord &word) {
        return QStringLiteral("'%1' (page %2, %3, %4 to %5, %6 pt)")
            .arg(word.text)
            .arg(word.page)
            .arg(word.box.left(), 0, 'f', 1)
            .arg(word.box.top(), 0, 'f', 1)
            .arg(word.box.right(), 0, 'f', 1)
            .arg(word.box.bottom(), 0, 'f', 1);
    };
    QStringList problems;
    for (const PdfWord &word : words)
        if (!PrintableArea().contains(word.box))
            problems << QStringLiteral("outside the printable area: %1").arg(describe(word));
    constexpr double sliver = 0.5;
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
            const QRectF shared = words[i].box.intersected(words[j].box);
            if (shared.width() > sliver && shared.height() > sliver)
                problems << QStringLiteral("overprint: %1 and %2").arg(describe(words[i]), describe(words[j]));
        }
    return problems;
}

} // namespace reporttest
