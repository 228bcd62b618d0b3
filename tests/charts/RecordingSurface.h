/*
 * Stands in for a real drawing target: the layout code asks it for sizes and text metrics, and the
 * drawing code's calls are appended to public lists that tests read afterwards. Lines, boxes and
 * texts are kept in separate lists, each in drawing order, so the last entry of a list is the
 * topmost of its kind, but the order between kinds is not kept.
 */
#pragma once
// A drawing surface with fixed text metrics that records what is drawn, for layout and drawing
// tests without fonts or pixels: a text is 0.5 x size wide per character and 1.5 x size high.
#include "charts/core/Surface.h"

#include <QList>

namespace charts {

class RecordingSurface final : public Surface {
public:
    struct LineRecord {
        QPointF from, to;
        QColor color;
        int width;
    };
    struct BoxRecord {
        QPointF a, b;
        QColor outline;
        // Stays empty for a box drawn without a fill; comparing it with a colour is then simply
        // false.
        std::optional<QColor> fill;
    };
    struct TextRecord {
        QPointF at;
        QString text;
        FontSpec font;
        QColor color;
    };

    RecordingSurface(int width = 600, int height = 400) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // Proportional to the length, so tests can work out positions by hand: "Servo 7" in size 14 is
    // 0.5 * 14 * 7 = 49 wide.
    double TextWidth(const FontSpec &font, const QString &text) override { return 0.5 * font.size * text.size(); }
    double TextHeight(const FontSpec &font, const QString &) override { return 1.5 * font.size; }
    void Line(QPointF from, QPointF to, const QColor &color, int width) override
    {
        lines.append({from, to, color, width});
    }
    void Box(QPointF a, QPointF b, const QColor &outline, const std::optional<QColor> &fill) override
    {
        boxes.append({a, b, outline, fill});
    }
    void Text(QPointF at, const QString &text, const FontSpec &font, const QColor &color) override
    {
        texts.append({at, text, font, color});
    }
    void Clear() override
    {
        lines.clear();
        boxes.clear();
        texts.clear();
    }

    bool Empty() const { return lines.isEmpty() && boxes.isEmpty() && texts.isEmpty(); }
    // Gives the first exact match or null. The pointer refers into texts, so further drawing or
    // Clear can invalidate it.
    const TextRecord *FindText(const QString &text) const
    {
        for (const auto &t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }
    QStringList Texts() const
    {
        QStringList all;
        for (const auto &t : texts)
            all << t.text;
        return all;
    }

    QList<LineRecord> lines;
    QList<BoxRecord> boxes;
    QList<TextRecord> texts;

private:
    int width_;
    int height_;
};

} // namespace charts
