// The captions of the part buttons on every mechanism picture, in English and German, in the test's font and a
// larger one, as the window draws them: no pixel of a caption's text lies over a drawn pixel of the picture, and no
// caption's text over another control (a part button, the tool bar, another caption). Checked as the window opens, with its reducers added by the Add
// Reducers button (another picture, and the reducers' button and caption shown) and taken away again.
//
// To look at them:  QV_CAPTION_PICTURES=/tmp/captions build/test/tests/picture_captions  (one PNG per window,
//                   language, font size and state: the picture with its controls, as checked)
#include "foundation/state/AppState.h"
#include "platform/windows/ui/ScriptedDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/QStringPrint.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/main/MechanismKinds.h"
#include "app/windows/ProgramWindows.h"
#include "WindowsFolder.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

class CaptionsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        folder = std::make_unique<window_tests::WindowsFolder>();
        RegisterProgramWindows();
    }
    void TearDown() override { folder.reset(); }

    std::unique_ptr<window_tests::WindowsFolder> folder;
};

// A pixel of the drawing: one that differs from the picture's background (its top left pixel) at all.
bool DrawnOver(QRgb pixel, QRgb background)
{
    constexpr int kSame = 8; // what a picture's compression may change in a plain background
    return std::abs(qRed(pixel) - qRed(background)) > kSame || std::abs(qGreen(pixel) - qGreen(background)) > kSame ||
           std::abs(qBlue(pixel) - qBlue(background)) > kSame;
}

// Where a caption's text has ink, on the picture: the caption drawn alone, without a background, onto a clear image.
QRect InkOf(QLabel &caption, QImage &ink)
{
    ink = QImage(caption.size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    caption.render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect box;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(ink.pixel(x, y)) > 0)
                box |= QRect(caption.pos() + QPoint(x, y), QSize(1, 1));
    return box;
}

// What is wrong with the captions shown on the picture: each caption's text over drawn pixels, or over a control.
QStringList CaptionFaults(QLabel &picture, int *checked)
{
    QStringList faults;
    const QImage drawing = picture.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (drawing.isNull())
        return {QStringLiteral("the picture is empty")};
    const QRgb background = drawing.pixel(0, 0);
    const QList<QWidget *> controls = picture.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QLabel *caption : picture.findChildren<QLabel *>(QStringLiteral("lblButton"), Qt::FindDirectChildrenOnly)) {
        if (caption->isHidden())
            continue;
        ++*checked;
        QImage ink;
        const QRect box = InkOf(*caption, ink);
        int over = 0;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x) {
                const QPoint at = caption->pos() + QPoint(x, y);
                over += qAlpha(ink.pixel(x, y)) > 0 && drawing.rect().contains(at) &&
                                DrawnOver(drawing.pixel(at), background)
                            ? 1
                            : 0;
            }
        if (over > 0)
            faults << QStringLiteral("\"%1\" covers %2 drawn pixels of the picture at %3,%4")
                          .arg(caption->text())
                          .arg(over)
                          .arg(box.x())
                          .arg(box.y());
        for (const QWidget *other : controls)
            if (other != caption && !other->isHidden() && other->geometry().intersects(box))
                faults << QStringLiteral("\"%1\" covers %2 %3")
                              .arg(caption->text(), other->objectName(),
                                   qobject_cast<const QLabel *>(other) ? qobject_cast<const QLabel *>(other)->text()
                                                                       : QString());
    }
    return faults;
}

struct CaptionCase {
    QString window;
    bool german;
    int pointSize; // of the program's font: the test's usual one, and a larger one a user may have chosen
};

void PrintTo(const CaptionCase &c, std::ostream *out)
{
    *out << c.window.toStdString() << (c.german ? " in German" : " in English") << " at " << c.pointSize << " pt";
}

class PictureCaptions : public ::testing::TestWithParam<CaptionCase> {
protected:
    void TearDown() override
    {
        Flags().LanguageOffset = 0;
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    }

    // The captions as the window shows them now; `state` names it.
    void ExpectCaptionsFree(mechanisms::MechanismWindow &window, const char *state)
    {
        QCoreApplication::processEvents();
        auto *picture = window.findChild<QLabel *>(QStringLiteral("picLeadScrew"));
        ASSERT_NE(picture, nullptr);
        if (const QString folder = qEnvironmentVariable("QV_CAPTION_PICTURES"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            picture->grab().save(QDir(folder).filePath(
                QStringLiteral("%1_%2_%3.png")
                    .arg(GetParam().window, GetParam().german ? QStringLiteral("German") : QStringLiteral("English"),
                         QLatin1String(state))));
        }
        int checked = 0;
        const QStringList faults = CaptionFaults(*picture, &checked);
        EXPECT_GT(checked, 0) << state << ": no caption shown";
        EXPECT_TRUE(faults.isEmpty()) << state << ":\n" << faults.join(u'\n').toStdString();
    }
};

TEST_P(PictureCaptions, CoverNoDrawingAndNoControl)
{
    Flags().LanguageOffset = GetParam().german ? 20000 : 0;
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), GetParam().pointSize));
    ui::ScriptedDialogs boxes;
    boxes.SetFailureHandler([](const QString &) {}); // "Remove the reducers?" is answered Yes below
    std::unique_ptr<QWidget> opened(window_tests::WindowMade(GetParam().window));
    auto *window = qobject_cast<mechanisms::MechanismWindow *>(opened.get());
    ASSERT_NE(window, nullptr);
    window->show();
    ExpectCaptionsFree(*window, "opened");
    auto *reducers = window->findChild<QPushButton *>(QStringLiteral("cmdAddReducers"));
    if (!reducers)
        return;
    QTest::mouseClick(reducers, Qt::LeftButton);
    ASSERT_TRUE(window->ReducersPresent());
    ExpectCaptionsFree(*window, "with reducers");
    boxes.QueueAnswer(ui::Answer::Yes);
    QTest::mouseClick(reducers, Qt::LeftButton);
    ASSERT_FALSE(window->ReducersPresent());
    ExpectCaptionsFree(*window, "reducers taken away");
    window->hide();
}

std::vector<CaptionCase> AllKinds()
{
    std::vector<CaptionCase> all;
    for (const int pointSize : {10, 12})
        for (const bool german : {false, true})
            for (const shell::MechanismCommand &kind : MechanismKinds())
                all.push_back({kind.windowName, german, pointSize});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureCaptions, ::testing::ValuesIn(AllKinds()),
                         [](const ::testing::TestParamInfo<CaptionCase> &info) {
                             return info.param.window.toStdString() + (info.param.german ? "_German_" : "_English_") +
                                    std::to_string(info.param.pointSize) + "pt";
                         });

const auto *const environment = ::testing::AddGlobalTestEnvironment(new CaptionsEnvironment);

} // namespace
