// Every box the presenter shows reads at its size, on a real X screen, as the program shows it (its window placement
// and the real message box, which sizes itself as it shows): the box lies on the screen with its button, is never
// narrower than its title or its text allows, shows its text whole or scrolls it up and down only, and a text that
// needs more room than half the screen scrolls inside it. Each road (a trouble told plainly, a refused write in the
// gesture's words or not, a fault of the program in the error dialog) with texts of every shape: short, one long
// line, many long lines (a direct entry whose every unit is of another family), very many lines, a long path
// without a blank; in English and German.
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/windows/ui/TitleBar.h"
#include "common/windows/errors/frmErrorHandler.h"
#include "common/windows/texts/RefusedWrite.h"
#include "support/RealBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Texts of every shape a box is given.
struct Shape {
    const char *what;
    QString text;
};

std::vector<Shape> Shapes()
{
    const QString line = QStringLiteral(
        "Core material density (window \"Coupling 2 Information\"): the unit \"kg(m)\", "
        "which is not a unit of this figure");
    QStringList manyLong{QStringLiteral("These figures are stored without a unit, or in a unit Quarveltonix does not "
                                        "know for them, so they are not used:"),
                         QString()};
    // Fewer lines than fill half the screen as they are written, which the box wraps to more than the screen holds.
    for (int i = 0; i < 32; ++i)
        manyLong << line;
    manyLong << QString()
             << QStringLiteral("Nothing stored was changed. Choose each figure's unit in the list beside "
                               "it (and check the figure), then save.");
    QStringList veryMany;
    for (int i = 0; i < 200; ++i)
        veryMany << QStringLiteral("Mechanism %1 of the project \"Packaging line\" was imported.").arg(i + 1);
    return {
        {"a short text", QStringLiteral("The picture was not saved.")},
        {"one long line",
         QStringList(12, QStringLiteral("The figures of this system could not be stored.")).join(u' ')},
        {"many long lines", manyLong.join(u'\n')},
        {"very many lines", veryMany.join(u'\n')},
        {"a long path", QStringLiteral("/home/user/") + QString(180, u'x') + QStringLiteral("/mech.mdb was replaced.")},
    };
}

// What of a box cannot be read at its size, "" when it reads.
std::string Unreadable(QWidget &box, const QWidget *text)
{
    std::string wrong;
    const QRect screen = box.screen()->availableGeometry();
    if (!screen.contains(box.geometry()))
        wrong += QStringLiteral("off the screen (%1,%2 %3x%4); ")
                     .arg(box.x())
                     .arg(box.y())
                     .arg(box.width())
                     .arg(box.height())
                     .toStdString();
    if (box.width() < ui::TitleBarWidth(&box))
        wrong += "narrower than its title; ";
    for (QAbstractButton *button : box.findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || qobject_cast<QScrollBar *>(button->parentWidget()))
            continue;
        if (!box.rect().contains(QRect(button->mapTo(&box, QPoint(0, 0)), button->size())))
            wrong += "a button outside the box; ";
    }
    if (box.findChild<QWidget *>(QStringLiteral("ScreenFitScroll")))
        wrong += "its controls in a scroll area; ";
    if (!text)
        return wrong + "no text; ";
    const auto *scroll = qobject_cast<const QScrollArea *>(text->parentWidget() ? text->parentWidget()->parentWidget()
                                                                                : nullptr);
    const QWidget *shown = scroll ? static_cast<const QWidget *>(scroll) : text;
    if (!box.rect().contains(QRect(shown->mapTo(&box, QPoint(0, 0)), shown->size())))
        wrong += "its text outside the box; ";
    const int line = text->fontMetrics().height();
    if (scroll) {
        if (scroll->horizontalScrollBar()->isVisible())
            wrong += "its text scrolls sideways; ";
        if (scroll->viewport()->height() < 10 * line)
            wrong += "fewer than ten lines of its text show; ";
        if (scroll->height() > screen.height() / 2 + line)
            wrong += "its text takes more than half the screen; ";
    } else if (auto *label = qobject_cast<const QLabel *>(text)) {
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (label->height() < needed)
            wrong += "its text cut at the bottom; ";
        if (!label->wordWrap() && label->width() < label->sizeHint().width())
            wrong += "its text cut at the right; ";
        if (label->width() < 20 * text->fontMetrics().averageCharWidth())
            wrong += "its text narrower than twenty letters; ";
    } else if (text->height() < 3 * line || text->width() < 20 * text->fontMetrics().averageCharWidth()) {
        wrong += "its text box too small to read in; ";
    }
    return wrong;
}

errors::AppError Refused(const QString &description)
{
    errors::AppError error(ErrorNumbers::DiskFull, description);
    error.SetRefusal({errors::RefusalCause::DiskFull, QStringLiteral("/data/") + QString(40, u'm') + ".mdb"});
    return error;
}

struct Road {
    const char *what;
    std::function<void(const QString &text)> tell;
};

const Road kRoads[] = {
    {"a trouble told plainly",
     [](const QString &text) { errors::ErrorReport(ErrorNumbers::PathFileAccess, text, QStringLiteral("Save")); }},
    {"a replaced file",
     [](const QString &text) { errors::ErrorReport(ErrorNumbers::FileReplaced, text, QStringLiteral("Save")); }},
    {"a refused write in the gesture's words",
     [](const QString &text) {
         const texts::RefusedWriteTold told(3799);
         errors::Guard(QStringLiteral("Save"), [&] { throw Refused(text); });
     }},
    {"a refused write no gesture names",
     [](const QString &text) { errors::Guard(QStringLiteral("Save"), [&] { throw Refused(text); }); }},
    {"a fault of the program",
     [](const QString &text) { errors::ErrorReport(ErrorNumbers::Overflow, text, QStringLiteral("Save")); }},
};

class BoxSizes : public ::testing::Test {
protected:
    void TearDown() override { ResetAppState(); }
};

TEST_F(BoxSizes, EveryBoxThePresenterShowsReadsAtItsSize)
{
    int boxes = 0;
    for (const int language : {0, 20000}) {
        Flags().LanguageOffset = language;
        for (const Road &road : kRoads) {
            for (const Shape &shape : Shapes()) {
                SCOPED_TRACE(std::string(road.what) + ", " + shape.what + (language ? " (German)" : " (English)"));
                QApplication::processEvents(); // the events run between two gestures
                std::string wrong = "no box; ";
                // The message box, measured as it shows and answered.
                testsupport::RealBoxes shown([&](QMessageBox &box) {
                    wrong = Unreadable(box, box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
                    if (!wrong.empty())
                        wrong +=
                            box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text().left(60).toStdString();
                });
                // The error dialog, measured and left by its Exit.
                QTimer dialogs;
                QObject::connect(&dialogs, &QTimer::timeout, [&] {
                    auto *dialog = qobject_cast<error_dialog::frmErrorHandler *>(QApplication::activeModalWidget());
                    if (!dialog || !dialog->isVisible() || !dialog->windowHandle() ||
                        !dialog->windowHandle()->isExposed())
                        return;
                    wrong = Unreadable(*dialog, dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtErrDesc")));
                    if (auto *exit = dialog->findChild<QAbstractButton *>(QStringLiteral("cmdExit")))
                        exit->click();
                });
                dialogs.start(10);
                road.tell(shape.text);
                EXPECT_EQ(wrong, "");
                ++boxes;
            }
        }
    }
    EXPECT_EQ(boxes, 2 * int(std::size(kRoads)) * int(Shapes().size()));
}

} // namespace
