#include "catalog_lookups/windows/ProjectHeader.h"

#include "foundation/errors/AppError.h"
#include "common/windows/texts/FormCaptions.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace catalog_lookups {
namespace {

constexpr std::int32_t kHeaderPicture = 184;

template <class T>
T *Control(QWidget *window, const char *name)
{
    T *control = window->findChild<T *>(QString::fromLatin1(name));
    if (!control)
        throw errors::AppError(438, QStringLiteral("Object doesn't support this property or method (%1 of %2)")
                                        .arg(QString::fromLatin1(name), window->objectName()));
    return control;
}

} // namespace

void ProjectHeaderFill(QWidget *window, const HeaderTexts &shown)
{
    if (!window)
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("Object variable or With block variable not set"));
    auto *picture = Control<QWidget>(window, "imgProjectHeader");
    auto *project = Control<QLabel>(window, "lblProjectName");
    auto *mechanism = Control<QLabel>(window, "lblMechName");
    auto *system = Control<QLabel>(window, "lblSelectedSystem");

    texts::PictureLoad(kHeaderPicture, picture);
    project->setText(shown.project);
    mechanism->setText(shown.mechanism);
    system->setText(shown.system);

    for (QLabel *label : {project, mechanism, system}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, QColor(192, 192, 192));
        label->setAutoFillBackground(!label->text().isEmpty()); // no grey box where there is no name
        label->setPalette(colours);
    }
    for (QLabel *label : {project, mechanism, system}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(colours);
    }
    // The labels repaint themselves; no events run here, since a window fills its header in its own
    // activation handler and running the event loop there could delete the window under it.
    for (QLabel *label : {project, mechanism, system})
        label->raise();
}

} // namespace catalog_lookups
