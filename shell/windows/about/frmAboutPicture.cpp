/*
 * Draws a tall picture once and moves it upwards behind a smaller fixed window. Each timer tick
 * raises a counter and asks for a repaint; painting turns the counter into an offset and draws the
 * picture there, with a second copy below when the end comes into view. The timer runs only while
 * the widget is shown.
 */
#include "shell/windows/about/frmAboutPicture.h"

#include "shell/about/PictureScroll.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

namespace shell {

namespace {

// The program's name, version and purpose, drawn once; taller than the window so it scrolls.
QPixmap PictureDraw()
{
    const QStringList lines = {
        QStringLiteral("Quarveltonix"),
        QStringLiteral("Version ") + QApplication::applicationVersion(),
        QString(),
        QStringLiteral("Sizing of the electric drive"),
        QStringLiteral("of a motion axis:"),
        QString(),
        QStringLiteral("mechanisms"),
        QStringLiteral("motion profiles"),
        QStringLiteral("motor and drive search with margins"),
        QStringLiteral("power supply sizing"),
        QStringLiteral("speed-torque curves"),
        QStringLiteral("reports"),
    };
    const int width = frmAboutPicture::PictureWidth;
    const int shown = frmAboutPicture::ShownHeight;
    QFont font = QApplication::font();
    // Lines stand one and a half font heights apart. With a font 16 pixels high that is 24, so the
    // 12 lines take 288, the picture is 440 + 288 = 728 high, and the text lies between 220 and
    // 508.
    const int lineHeight = QFontMetrics(font).height() * 3 / 2;
    // A blank window's height before and after the text, so it enters and leaves the window whole.
    const int height = shown * 2 + lineHeight * static_cast<int>(lines.size());
    QPixmap picture(width, height);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    int y = shown;
    for (int i = 0; i < lines.size(); ++i, y += lineHeight) {
        QFont lineFont = font;
        lineFont.setBold(i == 0);
        painter.setFont(lineFont);
        painter.drawText(QRect(0, y, width, lineHeight), Qt::AlignCenter, lines[i]);
    }
    return picture;
}

} // namespace

frmAboutPicture::frmAboutPicture(int scrollMilliseconds, QWidget *parent)
    : QWidget(parent), picture_(PictureDraw()), tmrScroll_(new QTimer(this))
{
    setObjectName(QStringLiteral("frmAboutPicture"));
    setFixedSize(PictureWidth, ShownHeight);
    // Qt does not clear the background before painting, so paintEvent must cover the whole widget.
    // The white picture, as wide as the widget, does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    tmrScroll_->setObjectName(QStringLiteral("tmrScroll"));
    tmrScroll_->setInterval(scrollMilliseconds);
    connect(tmrScroll_, &QTimer::timeout, this, &frmAboutPicture::ScrollTick);
}

int frmAboutPicture::Offset() const { return shell::PictureScrollOffset(ticks_, ScrollStep, picture_.height()); }

void frmAboutPicture::ScrollTick()
{
    ++ticks_;
    update();
}

void frmAboutPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // With a picture 728 high and an offset of 600, 128 pixels remain, so the second copy starts
    // at 128 and fills the window down to 220.
    const int offset = Offset();
    painter.drawPixmap(0, -offset, picture_);
    // The start of the picture follows its end.
    if (picture_.height() - offset < ShownHeight)
        painter.drawPixmap(0, picture_.height() - offset, picture_);
}

void frmAboutPicture::showEvent(QShowEvent *event)
{
    // ticks_ is not reset, so a picture hidden and shown again goes on from where it stopped.
    tmrScroll_->start();
    QWidget::showEvent(event);
}

void frmAboutPicture::hideEvent(QHideEvent *event)
{
    tmrScroll_->stop();
    QWidget::hideEvent(event);
}

} // namespace shell
