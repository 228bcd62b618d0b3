#pragma once
// Reads a written PDF document's pages as a reader meets them: every word the document draws, on its page or
// off it, with its box, and the faults a reader sees: a word off the page or outside the area a printer prints
// on, two words that print over each other. The boxes the engine records (LayoutCheck.h) say where it meant to
// draw; these say where the document draws.
#include "fixtures/PdfTools.h"

#include <QRectF>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <vector>

namespace reporttest {

struct PdfWord {
    int page = 0; // from 1
    QRectF box;   // points from the page's top-left corner
    QString text;
};

struct PdfPage {
    QRectF paper; // points from the page's top-left corner: (0, 0) and its width and height
    std::vector<PdfWord> words;
};

// A box of pdf2txt's "x0,y0,x1,y1", points up from the bottom-left corner of a page `height` points high,
// measured down from its top; null when it is not one.
inline QRectF FromTheTop(QStringView bbox, double height)
{
    const QList<QStringView> corners = bbox.split(QLatin1Char(','));
    if (corners.size() != 4)
        return {};
    return QRectF(QPointF(corners[0].toDouble(), height - corners[3].toDouble()),
                  QPointF(corners[2].toDouble(), height - corners[1].toDouble()));
}

// The characters of each page made into words in the order the page draws them: a character goes on the word
// drawn just before it where it stands on the word's line and touches its end, at either side (a text drawn
// from right to left); a blank, a gap, another line or a character drawn elsewhere begins a new word, so two
// texts drawn at one place stay two words. Empty, with `complaint` set, when the document cannot be read.
inline std::vector<PdfPage> PdfPages(const QString &path, QString *complaint)
{
    std::vector<PdfPage> pages;
    const fixtures::PdfToolOutput read = fixtures::PdfCharacters(path);
    if (!read.ran) {
        *complaint = read.complaints;
        return pages;
    }
    QXmlStreamReader xml(read.out);
    bool wordGoesOn = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView bbox = attributes.value(QLatin1String("bbox"));
        if (xml.name() == QLatin1String("page")) {
            const QRectF paper = FromTheTop(bbox, 0);
            pages.push_back({QRectF(0, 0, paper.width(), paper.height()), {}});
            wordGoesOn = false;
            continue;
        }
        if (xml.name() != QLatin1String("text") || pages.empty())
            continue;
        const QRectF box = FromTheTop(bbox, pages.back().paper.height());
        const QString character = xml.readElementText();
        if (character.trimmed().isEmpty() || box.isNull()) {
            wordGoesOn = false;
            continue;
        }
        std::vector<PdfWord> &words = pages.back().words;
        if (wordGoesOn) {
            PdfWord &word = words.back();
            const double height = std::max(box.height(), word.box.height());
            const auto touches = [height](double gap) { return gap > -0.2 * height && gap < 0.15 * height; };
            const bool onItsLine = std::abs(box.bottom() - word.box.bottom()) < 0.2 * height;
            const bool after = touches(box.left() - word.box.right());
            const bool before = !after && touches(word.box.left() - box.right());
            if (onItsLine && (after || before)) {
                word.text = before ? character + word.text : word.text + character;
                word.box = word.box.united(box);
                continue;
            }
        }
        words.push_back({static_cast<int>(pages.size()), box, character});
        wordGoesOn = true;
    }
    if (xml.hasError())
        *complaint = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return pages;
}

// Every word of every page.
inline std::vector<PdfWord> PdfWords(const QString &path, QString *complaint)
{
    std::vector<PdfWord> words;
    for (const PdfPage &page : PdfPages(path, complaint))
        words.insert(words.end(), page.words.begin(), page.words.end());
    return words;
}

// A page less the quarter inch at each edge a printer leaves blank.
inline QRectF PrintableArea(const QRectF &paper)
{
    constexpr double quarterInch = 18;
    return paper.adjusted(quarterInch, quarterInch, -quarterInch, -quarterInch);
}

// One line per fault of the document's pages; empty when they read cleanly. Two words overprint where they
// share more than half a point each way (the boxes of words on neighbouring lines may touch).
inline QStringList PdfLayoutProblems(const QString &path)
{
    QString complaint;
    const std::vector<PdfPage> pages = PdfPages(path, &complaint);
    std::size_t wordCount = 0;
    for (const PdfPage &page : pages)
        wordCount += page.words.size();
    if (wordCount == 0 || !complaint.isEmpty())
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
    constexpr double sliver = 0.5;
    for (const PdfPage &page : pages) {
        for (const PdfWord &word : page.words) {
            if (!page.paper.contains(word.box))
                problems << QStringLiteral("off the page: %1").arg(describe(word));
            else if (!PrintableArea(page.paper).contains(word.box))
                problems << QStringLiteral("outside the printable area: %1").arg(describe(word));
        }
        const std::vector<PdfWord> &words = page.words;
        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const QRectF shared = words[i].box.intersected(words[j].box);
                if (shared.width() > sliver && shared.height() > sliver)
                    problems << QStringLiteral("overprint: %1 and %2").arg(describe(words[i]), describe(words[j]));
            }
    }
    return problems;
}

} // namespace reporttest
