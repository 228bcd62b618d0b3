/*
 * Finds a window's controls by object name to set the exit button's face and place, and looks up
 * loaded windows by the same kind of name.
 */
#include "common/windows/ExitButton.h"

#include "foundation/errors/AppError.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/Twips.h"
#include "common/windows/texts/FormCaptions.h"

#include <QApplication>
#include <QWidget>

namespace windows {
namespace {

QWidget *Required(QWidget *window, const QString &name)
{
    // The search covers nested children too; a null window ends in the same error as a missing
    // control.
    QWidget *control = window ? window->findChild<QWidget *>(name) : nullptr;
    if (!control)
        throw errors::AppError(ErrorNumbers::ObjectNotSet, QStringLiteral("The window has no control %1.").arg(name));
    return control;
}

} // namespace

void ExitButtonPosition(QWidget *window, bool alignWithImage)
{
    QWidget *exit = Required(window, QStringLiteral("cmdExit"));
    texts::PictureLoad(186, exit);
    // At 15 twips to the pixel, a parent 400 pixels high gives 6000 - 700 = 5300 twips, about 353
    // pixels. The parent needs its final height first.
    const int top = alignWithImage ? Required(window, QStringLiteral("image1"))->y()
                                   : twips::ToPixelsY(twips::FromPixelsY(exit->parentWidget()->height()) - 700);
    exit->move(exit->x(), top);
}

void ExitButtonDown(QWidget *window) { texts::PictureLoad(185, Required(window, QStringLiteral("cmdExit"))); }

void ExitButtonUp(QWidget *window) { texts::PictureLoad(186, Required(window, QStringLiteral("cmdExit"))); }

bool FormIsLoaded(const QString &name)
{
    // Only top-level widgets are searched, so a form embedded in another window is not found.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [&name](const QWidget *w) { return w->objectName() == name; });
}

} // namespace windows
