#pragma once
// picGraph: the child widget that shows a chart's back buffer and reports mouse releases.
#include <QWidget>

#include <functional>

class QImage;

namespace charts {

class PictureBox final : public QWidget {
public:
    using MouseUpHandler = std::function<void(std::int16_t button, std::int16_t shift, float x, float y)>;

    PictureBox(const QImage &buffer, QWidget *parent);
    void SetMouseUpHandler(MouseUpHandler handler) { mouseUp_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const QImage &buffer_;
    MouseUpHandler mouseUp_;
};

} // namespace charts
