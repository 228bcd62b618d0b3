#pragma once

#include <QLabel>

#include <optional>

namespace ui {

// A label that always wraps its text and lays a long text out once per width asked: a plain QLabel lays its whole
// text out again at each size its layout or scroll area asks, even at the width it was asked just before, and a
// text of thousands of lines takes a good part of a second each time. The text is given once, at construction.
class WrappedTextLabel final : public QLabel {
public:
    explicit WrappedTextLabel(const QString &text, Qt::TextFormat format);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    mutable std::optional<std::pair<int, int>> heightAtWidth_;
    mutable std::optional<QSize> sizeHint_;
    mutable std::optional<QSize> minimumSizeHint_;
};

} // namespace ui
