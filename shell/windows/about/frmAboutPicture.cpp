#include "shell/windows/about/frmAboutPicture.h"

#include "common/texts/mdlInternational.h"
#include "shell/about/PictureScroll.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int PictureWidth = 420;
constexpr int WindowHeight = 220;   // the picture's part of the window
constexpr int CloseText = 1085;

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
    QFont font = QApplication::font();
    const int lineHeight = QFontMetrics(font).height() * 3 / 2;
    // A blank window's height before and after the text, so it enters and leaves the window whole.
    const int height = WindowHeight * 2 + lineHeight * static_cast<int>(lines.size());
    QPixmap picture(PictureWidth, height);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    int y = WindowHeight;
    for (int i = 0; i < lines.size(); ++i, y += lineHeight) {
        QFont lineFont = font;
        lineFont.setBold(i == 0);
        painter.setFont(lineFont);
        painter.drawText(QRect(0, y, PictureWidth, lineHeight), Qt::AlignCenter, lines[i]);
    }
    return picture;
}

} // namespace

frmAboutPicture::frmAboutPicture(int scrollMilliseconds, QWidget *parent)
    : QWidget(parent, Qt::Dialog), picture_(PictureDraw()), tmrScroll_(new QTimer(this)),
      cmdClose_(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmAboutPicture"));
    setWindowTitle(QStringLiteral("About Quarveltonix"));
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setText(texts::LoadLanguageString(CloseText));
    cmdClose_->setDefault(true);
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, layout->spacing());
    layout->addSpacing(WindowHeight);
    layout->addWidget(cmdClose_, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(PictureWidth);
    tmrScroll_->setObjectName(QStringLiteral("tmrScroll"));
    tmrScroll_->setInterval(scrollMilliseconds);
    connect(tmrScroll_, &QTimer::timeout, this, &frmAboutPicture::ScrollTick);
}

int frmAboutPicture::Offset() const
{
    return shell::PictureScrollOffset(ticks_, ScrollStep, picture_.height());
}

void frmAboutPicture::ScrollTick()
{
    ++ticks_;
    update();
}

void frmAboutPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setClipRect(0, 0, PictureWidth, WindowHeight);
    const int offset = Offset();
    painter.drawPixmap(0, -offset, picture_);
    // The start of the picture follows its end.
    if (picture_.height() - offset < WindowHeight)
        painter.drawPixmap(0, picture_.height() - offset, picture_);
}

void frmAboutPicture::showEvent(QShowEvent *event)
{
    tmrScroll_->start();
    QWidget::showEvent(event);
}

void frmAboutPicture::hideEvent(QHideEvent *event)
{
    tmrScroll_->stop();
    QWidget::hideEvent(event);
}

void frmAboutPicture::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit Closed();
}

void frmAboutPicture::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmAboutPicture::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cmdClose_->setText(texts::LoadLanguageString(CloseText));
    QWidget::changeEvent(event);
}
