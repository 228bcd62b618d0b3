/*
 * Takes the place of a PDF writer and keeps texts, lines and images in public vectors, each
 * stamped with the page count at the moment of drawing. BeginPage advances that count, SetFont
 * sets the font that measuring and later texts use, and MoveTo sets where the next line starts. No
 * output file is written.
 */
#pragma once
// A PDF writer double with round metrics, recording what a report draws: a text is 0.02 inch high
// per point of font size and each character 0.01 inch wide per point (10 pt: 0.2 high, 0.1 a character).
#include "platform/pdf/PdfWriter.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace reporttest {

struct DrawnText {
    int page;
    QString text;
    double x, y;
    QString font;
    double size;
    bool bold;
};

struct DrawnLine {
    int page;
    double x1, y1, x2, y2;
};

struct DrawnImage {
    int page;
    QString file;
    double x, y, width, height;
};

class RecordingWriter final : public pdf::PdfWriter {
public:
    // Scale, paper size and margins are ignored, so coordinates are recorded exactly as the report
    // passes them.
    void SetScale(double) override {}
    void SetPaperSize(pdf::PaperSize) override {}
    void SetMargins(double, double, double, double) override {}
    void SetCompression(bool) override {}
    void BeginDoc(const QString &path) override
    {
        path_ = path;
        begun_ = true;
    }
    void EndDoc() override
    {
        ended_ = true;
        // A document ended without any BeginPage still reports one page.
        if (pages_ == 0)
            pages_ = 1;
    }
    bool IsBegun() const override { return begun_; }
    bool IsEnded() const override { return ended_; }
    void BeginPage() override
    {
        // Pages count from 1, and anything drawn before the first BeginPage is recorded on page 0.
        ++pages_;
        pageOpen_ = true;
    }
    void EndPage() override { pageOpen_ = false; }
    int PageCount() const override { return pages_; }
    void SetFont(const QString &name, double size, int style) override
    {
        font_ = name;
        size_ = size;
        // Only the bold bit is kept; other style bits leave no trace in the records.
        bold_ = (style & pdf::FontStyle::Bold) != 0;
    }
    double TextHeight() const override { return size_ * 0.02; }
    double TextLength(const QString &text) const override { return text.size() * size_ * 0.01; }
    QString MissingCharacters() const override { return {}; }
    void DrawText(double x, double y, const QString &text) override
    {
        texts.push_back({pages_, text, x, y, font_, size_, bold_});
    }
    void MoveTo(double x, double y) override
    {
        penX_ = x;
        penY_ = y;
    }
    void DrawLineTo(double x, double y) override
    {
        // The line starts at the pen, which then moves to its end, so MoveTo(1, 1), DrawLineTo(3,
        // 1), DrawLineTo(3, 2) records two joined segments.
        lines.push_back({pages_, penX_, penY_, x, y});
        penX_ = x;
        penY_ = y;
    }
    void DrawImage(const QString &file, double x, double y, double w, double h) override
    {
        images.push_back({pages_, file, x, y, w, h});
    }
    void DrawPicture(const QImage &, const QString &name, double x, double y, double w, double h) override
    {
        // The pixels are dropped and the name goes into the file field, so pictures and image
        // files share one list in drawing order.
        images.push_back({pages_, name, x, y, w, h});
    }

    // The drawn texts, in order.
    QStringList Texts() const
    {
        QStringList all;
        for (const DrawnText &t : texts)
            all << t.text;
        return all;
    }
    // The first drawn text equal to `text` (nullptr when none).
    const DrawnText *Find(const QString &text) const
    {
        // The pointer is valid only until the next text is drawn, since the vector may reallocate.
        for (const DrawnText &t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }

    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;
    std::vector<DrawnImage> images;
    QString path_;

private:
    QString font_;
    // Until SetFont is called, every height and length measures 0.
    double size_ = 0;
    bool bold_ = false;
    double penX_ = 0, penY_ = 0;
    int pages_ = 0;
    bool pageOpen_ = false;
    bool begun_ = false;
    bool ended_ = false;
};

// A template's text item: "Text=<value>", its attribute lines and "EndText".
inline QStringList TextItem(const QString &line, const QStringList &attributes)
{
    // The line is passed whole, prefix included: "Text=A" with one attribute gives three lines,
    // and with none gives two.
    return QStringList{line} + attributes + QStringList{"EndText"};
}

} // namespace reporttest
