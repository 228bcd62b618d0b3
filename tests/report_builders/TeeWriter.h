#pragma once
// A PDF writer that writes the real document and also records what was drawn, so a test can read the
// figures on the page and a person can look at the file.
#include "reports/ForwardingWriter.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace reportbuilderstest {

struct Drawn {
    int page;
    QString text;
    double x;
    double y;
    double size;
};

class TeeWriter final : public reporttest::ForwardingWriter {
public:
    void BeginDoc(const QString &path) override
    {
        real_.BeginDoc(path);
        path_ = path;
    }
    void SetFont(const QString &name, double size, int style) override
    {
        real_.SetFont(name, size, style);
        size_ = size;
    }
    void DrawText(double x, double y, const QString &text) override
    {
        real_.DrawText(x, y, text);
        drawn.push_back({real_.PageCount(), text, x, y, size_});
    }
    void DrawImage(const QString &file, double x, double y, double w, double h) override
    {
        real_.DrawImage(file, x, y, w, h);
        Watch(QImage(file), file);
    }
    void DrawPicture(const QImage &picture, const QString &name, double x, double y, double w, double h) override
    {
        real_.DrawPicture(picture, name, x, y, w, h);
        Watch(picture, name);
    }

    // The titles of the sections, in order (the templates print them in 16 pt), each once.
    QStringList Titles() const
    {
        QStringList titles;
        for (const Drawn &d : drawn)
            if (d.size == 16 && (titles.isEmpty() || titles.last() != d.text))
                titles << d.text;
        return titles;
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const Drawn &d : drawn)
            texts << d.text;
        return texts;
    }
    // The text drawn right of the first text equal to `caption` on the same line, nearest first.
    QString RightOf(const QString &caption, int skip = 0) const
    {
        for (const Drawn &c : drawn) {
            if (c.text != caption)
                continue;
            const Drawn *best = nullptr;
            QList<const Drawn *> onLine;
            for (const Drawn &d : drawn)
                if (d.page == c.page && qAbs(d.y - c.y) < 0.01 && d.x > c.x)
                    onLine << &d;
            std::sort(onLine.begin(), onLine.end(), [](const Drawn *a, const Drawn *b) { return a->x < b->x; });
            if (skip < onLine.size())
                best = onLine[skip];
            return best ? best->text : QString();
        }
        return QString();
    }

    std::vector<Drawn> drawn;
    QStringList images;
    std::vector<QImage> pictures; // the pictures drawn, in the order of `images`
    QStringList blankImages;      // pictures of one colour: an empty picture area on the page
    QString path_;

private:
    // Notes a drawn picture by its name, and as blank when it has one colour only.
    void Watch(const QImage &image, const QString &name)
    {
        images << name;
        pictures.push_back(image);
        bool oneColour = true;
        for (int row = 0; row < image.height() && oneColour; ++row)
            for (int column = 0; column < image.width() && oneColour; ++column)
                oneColour = image.pixel(column, row) == image.pixel(0, 0);
        if (oneColour)
            blankImages << name;
    }

    double size_ = 0;
};

} // namespace reportbuilderstest
