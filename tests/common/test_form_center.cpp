#include "common/windows/FormCenter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using windows::CenteredPosition;

// The centred corner drops the halves' remainder and goes negative for a window larger than the screen; the
// corner kept on the screen then keeps the window's top left corner (its title bar) on it.
TEST(FormCenter, HalvesDropTheirRemainderAndOversizedWindowsKeepTheirCornerOnTheScreen)
{
    const struct {
        QRect screen;
        QSize window;
        QPoint centred, onScreen;
    } cases[] = {
        {QRect(0, 0, 1920, 1080), QSize(800, 600), QPoint(560, 240), QPoint(560, 240)},
        {QRect(0, 0, 1921, 1081), QSize(800, 600), QPoint(560, 240), QPoint(560, 240)},
        {QRect(0, 0, 1024, 768), QSize(1200, 900), QPoint(-88, -66), QPoint(0, 0)},
        {QRect(0, 0, 1000, 700), QSize(1201, 901), QPoint(-100, -100), QPoint(0, 0)},
        {QRect(0, 0, 1280, 1000), QSize(400, 1100), QPoint(440, -50), QPoint(440, 0)},         // only taller
        {QRect(1920, 0, 1280, 1024), QSize(280, 24), QPoint(2420, 500), QPoint(2420, 500)},    // a second screen
        {QRect(1920, 24, 1280, 1000), QSize(1400, 300), QPoint(1860, 374), QPoint(1920, 374)}, // with a panel
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CenteredPosition(c.screen, c.window), c.centred);
        EXPECT_EQ(windows::PositionOnScreen(c.screen, c.window), c.onScreen);
    }
}

TEST(FormCenter, MovesTheWindowToTheMiddleOfItsScreen)
{
    QWidget window;
    window.resize(300, 200);
    windows::FormCenter(&window);
    window.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.frameGeometry().topLeft(), CenteredPosition(screen, window.frameGeometry().size()));
}

// A window centred while it loads, before its layout has sized it, is centred by the size it shows with.
TEST(FormCenter, AWindowCentredWhileLoadingIsCentredByTheSizeItsLayoutGivesIt)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *contents = new QLabel(QStringLiteral("Outputs"), &window);
    contents->setMinimumSize(520, 410);
    layout->addWidget(contents);
    windows::FormCenter(&window);
    window.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(window.width(), 520);
    EXPECT_EQ(window.frameGeometry().topLeft(), CenteredPosition(screen, window.frameGeometry().size()));
}

// The program's placement (installed by the test main as by the program): a window nobody placed shows
// centred over its owner or on the screen, and a window placed off the screen shows on it.
TEST(WindowPlacement, AWindowShowsCentredOverItsOwnerOrTheScreenAndAlwaysOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.resize(400, 300);
    owner.move(screen.topLeft() + QPoint(20, 30));
    owner.show();

    struct Case {
        const char *what;
        QWidget *parent;
        QPoint placed; // (-1, -1): never placed
        std::function<void(QWidget &)> expect;
    } cases[] = {
        {"never placed", nullptr, QPoint(-1, -1),
         [&](QWidget &w) {
             EXPECT_EQ(w.frameGeometry().topLeft(), windows::PositionOnScreen(screen, w.frameGeometry().size()));
         }},
        {"a dialog of a shown window", &owner, QPoint(-1, -1),
         [&](QWidget &w) {
             EXPECT_EQ(w.frameGeometry().center().x() / 4, owner.frameGeometry().center().x() / 4);
             EXPECT_EQ(w.frameGeometry().center().y() / 4, owner.frameGeometry().center().y() / 4);
         }},
        {"placed below the screen", nullptr, QPoint(screen.left() + 10, screen.bottom() - 20),
         [&](QWidget &w) {
             EXPECT_TRUE(screen.contains(w.frameGeometry()));
             EXPECT_EQ(w.frameGeometry().left(), screen.left() + 10) << "only as far as needed";
         }},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window(c.parent, c.parent ? Qt::Dialog : Qt::Window);
        auto *layout = new QVBoxLayout(&window);
        auto *contents = new QLabel(QStringLiteral("Summary"), &window);
        contents->setMinimumSize(300, 250);
        layout->addWidget(contents);
        if (c.placed != QPoint(-1, -1))
            window.move(c.placed);
        window.show();
        EXPECT_TRUE(screen.contains(window.frameGeometry()));
        c.expect(window);
    }
}

// Every kind of top-level window the program shows by itself, the start's splash among them, shows centred on
// the screen when nobody placed it: without a window manager nothing else would move it from the corner.
TEST(WindowPlacement, EveryKindOfWindowNobodyPlacedShowsCentredOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Qt::WindowFlags flags :
         {Qt::WindowFlags(Qt::Window), Qt::WindowFlags(Qt::Dialog), Qt::SplashScreen | Qt::FramelessWindowHint}) {
        SCOPED_TRACE(int(flags));
        QWidget window(nullptr, flags);
        window.setFixedSize(420, 220);
        window.show();
        EXPECT_EQ(window.frameGeometry().topLeft(), windows::PositionOnScreen(screen, window.frameGeometry().size()));
    }
}

// A window manager cuts the title of a window narrower than its title to a few letters ("Projec… ltonix"):
// a window whose layout leaves it narrow, or fixes its size, shows wide enough for its title with the
// program's name (at each showing, for the title it has then), unless its width is fixed.
TEST(WindowPlacement, ANarrowWindowShowsWideEnoughForItsTitle)
{
    const QString previousName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quarveltonix"));
    enum class Size { FromLayout, FixedByLayout, FixedWidth };
    const struct {
        const char *title;
        Size size;
    } cases[] = {
        {"Project Name", Size::FromLayout},      {"Leadscrew slide information", Size::FromLayout},
        {"Name der Mechanik", Size::FromLayout}, {"Teile auf dem Rundtisch", Size::FixedByLayout},
        {"Project Name", Size::FixedWidth},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        QDialog window;
        window.setWindowTitle(QString::fromUtf8(c.title));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Enter project name:"), &window));
        if (c.size == Size::FixedByLayout)
            layout->setSizeConstraint(QLayout::SetFixedSize);
        if (c.size == Size::FixedWidth)
            window.setFixedSize(150, 120);
        const auto wideEnough = [&window](const QString &title) {
            QFont bold = window.font();
            bold.setBold(true);
            return window.width() >
                   QFontMetrics(bold).horizontalAdvance(title + QStringLiteral(" \u2014 Quarveltonix"));
        };
        window.show();
        if (c.size == Size::FixedWidth) {
            EXPECT_EQ(window.width(), 150);
            continue;
        }
        EXPECT_TRUE(wideEnough(QString::fromUtf8(c.title))) << window.width();
        // Shown again with a shorter title, a window whose layout fixes its size narrows to its contents.
        const int wide = window.width();
        window.hide();
        window.setWindowTitle(QStringLiteral("A"));
        window.show();
        if (c.size == Size::FixedByLayout) {
            EXPECT_LT(window.width(), wide);
        }
        EXPECT_TRUE(wideEnough(QStringLiteral("A")));
    }
    QGuiApplication::setApplicationDisplayName(previousName);
}

// A window whose Show handler fills it (a details window writes its header there) grows after the handler:
// it is placed by the size it shows with, on the screen and over its owner alike.
TEST(WindowPlacement, AWindowWidenedByItsShowHandlerIsCentredByItsFinalSize)
{
    class FilledAtShow : public QDialog {
    public:
        using QDialog::QDialog;
        QLabel *header = nullptr;

    protected:
        void showEvent(QShowEvent *event) override
        {
            QDialog::showEvent(event);
            header->setText(QString(40, QLatin1Char('W')));
        }
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.resize(700, 600);
    owner.move(screen.topLeft() + QPoint(40, 30));
    owner.show();
    for (const bool centredWhileLoading : {false, true}) {
        for (QWidget *parent : {static_cast<QWidget *>(nullptr), &owner}) {
            SCOPED_TRACE(std::string(parent ? "over its owner" : "on the screen") +
                         (centredWhileLoading ? ", centred while loading" : ""));
            FilledAtShow window(parent);
            window.header = new QLabel(QStringLiteral("W"), &window);
            (new QVBoxLayout(&window))->addWidget(window.header);
            const int before = window.sizeHint().width();
            if (centredWhileLoading)
                windows::FormCenter(&window);
            window.show();
            ASSERT_GT(window.width(), before + 100) << "the handler widened the window";
            const QRect over = parent && !centredWhileLoading ? owner.frameGeometry() : screen;
            EXPECT_EQ(window.frameGeometry().center().x() / 2, over.center().x() / 2);
        }
    }
}

// A message box sizes itself to its text when it shows: it stands centred over its owner by that size.
TEST(WindowPlacement, AMessageBoxIsCentredOverItsOwnerByTheSizeItShowsWith)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.resize(700, 600);
    owner.move(screen.topLeft() + QPoint(40, 30));
    owner.show();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Database error"),
                    QStringLiteral("The system you selected is no longer in the catalog. ").repeated(4),
                    QMessageBox::Ok, &owner);
    box.show();
    EXPECT_EQ(box.frameGeometry().center().x() / 2, owner.frameGeometry().center().x() / 2);
    EXPECT_EQ(box.frameGeometry().center().y() / 2, owner.frameGeometry().center().y() / 2);
}

namespace {

bool OnScreen(const QWidget &window) { return window.screen()->availableGeometry().contains(window.frameGeometry()); }

// The widget `window` shows `control` in, scrolled into view: whatever a scroll area holds can be reached.
bool Reachable(QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
            scroll->ensureWidgetVisible(control, 0, 0);
            const QRect shown(control->mapTo(scroll->viewport(), QPoint()), control->size());
            return scroll->viewport()->rect().contains(shown);
        }
    }
    return control->window()->rect().contains(QRect(control->mapTo(control->window(), QPoint()), control->size()));
}

} // namespace

// A window shows at a size within its screen: smaller where its controls allow it, and where they need more than
// the screen has, at their size in a scroll area; the height its wrapped texts need at its width (which Qt leaves
// out of a window's first size) is given to them.
TEST(WindowPlacement, AWindowsFirstSizeFitsItsScreenAndScrollsWhatCannot)
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize beyond = screen + QSize(300, 200);
    struct Case {
        const char *window;
        std::function<QWidget *(QWidget *&last)> make; // `last`: the control at the far corner
        bool scrolls;
    };
    const Case cases[] = {
        {"a window asked to be larger than the screen",
         [&](QWidget *&last) {
             auto *window = new QWidget;
             last = new QLabel(QStringLiteral("OK"));
             (new QVBoxLayout(window))->addWidget(last, 0, Qt::AlignRight | Qt::AlignBottom);
             window->resize(beyond);
             return window;
         },
         false},
        {"a window of fixed size whose controls need more",
         [&](QWidget *&last) {
             auto *window = new QDialog;
             auto *layout = new QGridLayout(window);
             layout->setSizeConstraint(QLayout::SetFixedSize);
             auto *picture = new QLabel;
             picture->setMinimumSize(beyond);
             last = new QPushButton(QStringLiteral("Exit"));
             layout->addWidget(picture, 0, 0);
             layout->addWidget(last, 1, 1);
             return window;
         },
         true},
        {"a main window whose controls need more",
         [&](QWidget *&last) {
             auto *window = new QMainWindow;
             auto *central = new QWidget;
             auto *layout = new QVBoxLayout(central);
             auto *tree = new QLabel(QStringLiteral("Projects"));
             tree->setMinimumHeight(beyond.height());
             last = new QPushButton(QStringLiteral("Exit"));
             layout->addWidget(tree);
             layout->addWidget(last, 0, Qt::AlignRight);
             window->setCentralWidget(central);
             return window;
         },
         true},
        {"a window placing its controls itself",
         [&](QWidget *&last) {
             auto *window = new QWidget;
             window->setFixedSize(beyond);
             last = new QPushButton(QStringLiteral("Exit"), window);
             last->setGeometry(beyond.width() - 80, beyond.height() - 30, 70, 25);
             return window;
         },
         true},
        {"a window of wrapped texts",
         [&](QWidget *&last) {
             auto *window = new QWidget;
             auto *layout = new QVBoxLayout(window);
             for (int i = 0; i < 12; ++i) {
                 auto *text = new QLabel(
                     QStringLiteral("Select the drive line to search by clicking its name. ").repeated(6));
                 text->setWordWrap(true);
                 layout->addWidget(text);
                 last = text;
             }
             return window;
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *last = nullptr;
        const std::unique_ptr<QWidget> window(c.make(last));
        window->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(OnScreen(*window)) << window->width() << "x" << window->height();
        EXPECT_EQ(window->findChild<QScrollArea *>() != nullptr, c.scrolls);
        EXPECT_TRUE(Reachable(last));
        if (auto *text = qobject_cast<QLabel *>(last); text && text->wordWrap()) {
            EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the wrapped text is cut";
        }
    }
}

// A window that grows by itself (a page it shows needs more room) stays whole on its screen: moved up when it
// grows past the screen's edge, and its controls scrolled when they need more than the screen has.
TEST(WindowPlacement, AWindowThatGrowsByItselfStaysOnItsScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *page = new QLabel(QStringLiteral("% duty cycle"));
    auto *exit = new QPushButton(QStringLiteral("Exit"));
    layout->addWidget(page);
    layout->addWidget(exit, 0, Qt::AlignRight);
    window.resize(400, 300);
    window.move(screen.left() + 100, screen.bottom() - 350);
    window.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(OnScreen(window));
    for (const int pageHeight : {screen.height() / 2, screen.height() + 200}) {
        SCOPED_TRACE(pageHeight);
        page->setMinimumHeight(pageHeight);
        QCoreApplication::processEvents();
        EXPECT_TRUE(OnScreen(window)) << window.frameGeometry().y() << " + " << window.frameGeometry().height();
        EXPECT_EQ(window.findChild<QScrollArea *>() != nullptr, pageHeight > screen.height());
        EXPECT_TRUE(Reachable(exit));
    }
}
