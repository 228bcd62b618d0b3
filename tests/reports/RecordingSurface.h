/*
 * Keeps the current font as state and appends every drawing call to a Log that the caller owns.
 * Texts are stored with sheet and font, while lines and pictures keep only their coordinates.
 * Measurements depend on the font set last, so SetFont has to come before the measuring or drawing
 * it should affect.
 */
#pragma once
// A printer surface double with round metrics, recording what a report draws: 8 by 10.5 inches
// drawable on paper 8.5 inches wide (a quarter inch hidden at each side); a text is 0.02 inch high per
// point of font size, each character 0.01 inch wide per point.
#include "platform/windows/printer/PageSurface.h"

#include <QLineF>
#include <QPointF>
#include <QStringList>

#include <vector>

namespace reporttest {

struct SurfaceText {
    int sheet;
    QString text;
    double x, y;
    QString font;
    double size;
    bool bold;
};

class RecordingSurface final : public printing::PageSurface {
public:
    // Held by reference, so it must outlive the surface, and its records can still be read once
    // the surface is gone.
    struct Log {
        std::vector<SurfaceText> texts;
        // The first sheet needs no NewPage, so one NewPage call puts the following texts on sheet
        // 2.
        int sheets = 1;
        int ended = 0;
        std::vector<QLineF> lines;
        std::vector<QPointF> pictures;
        QStringList Texts() const
        {
            QStringList all;
            for (const SurfaceText &t : texts)
                all << t.text;
            return all;
        }
        const SurfaceText *Find(const QString &text) const
        {
            // The result points into the vector, so drawing more text can invalidate it.
            for (const SurfaceText &t : texts)
                if (t.text == text)
                    return &t;
            return nullptr;
        }
    };

    explicit RecordingSurface(Log &log) : log_(log) {}
    double ScaleWidth() const override { return 8.0; }
    double ScaleHeight() const override { return 10.5; }
    double OuterWidth() const override { return 8.5; }
    void SetFont(const QString &name, double points, bool bold) override
    {
        font_ = name;
        size_ = points;
        bold_ = bold;
    }
    QString FontName() const override { return font_; }
    double FontSize() const override { return size_; }
    double TextHeight(const QString &) const override { return size_ * 0.02; }
    double TextWidth(const QString &text) const override { return text.size() * size_ * 0.01; }
    void PaintPicture(const QImage &, double x, double y) override { log_.pictures.emplace_back(x, y); }
    void NewPage() override { ++log_.sheets; }
    void EndDoc() override { ++log_.ended; }

protected:
    void DrawText(double x, double y, const QString &text) override
    {
        // A lone space leaves no record, but an empty string or two spaces would.
        if (text != " ")
            log_.texts.push_back({log_.sheets, text, x, y, font_, size_, bold_});
    }
    void DrawLine(double x1, double y1, double x2, double y2) override { log_.lines.emplace_back(x1, y1, x2, y2); }

private:
    Log &log_;
    QString font_ = QStringLiteral("Arial");
    double size_ = 10;
    bool bold_ = false;
};

} // namespace reporttest
