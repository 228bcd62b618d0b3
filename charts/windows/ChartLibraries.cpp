/*
 * Finds, loads and checks the library behind a registered chart class, then has it create the
 * control. CreateChartObject runs the steps in a fixed order: class name to library, load, resolve
 * both entry points, compare interface versions, create. A step that fails throws error 429 with
 * its own reason, so a returned ChartObject was built from a non-null control.
 */
#include "charts/windows/ChartLibraries.h"

#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <map>
#include <memory>

namespace charts {

namespace {

constexpr std::int32_t kCannotCreateObject = 429;

// Registered class name -> library base name.
QString LibraryOf(const QString &className)
{
    if (className.compare(QLatin1StringView(kPlotvaneCurveClass), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Curvolux");
    if (className.compare(QLatin1StringView(kTracelumenv3Class), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Tracelumen");
    // An empty name tells CreateChartObject that the class is unknown.
    return QString();
}

[[noreturn]] void CannotCreate(const QString &className, const QString &why)
{
    throw errors::AppError(kCannotCreateObject, QStringLiteral("Can't create object %1: %2").arg(className, why),
                           QStringLiteral("CreateChartObject"));
}

// Loaded libraries by path; never unloaded, since controls made by them may still be alive.
QLibrary &LoadedLibrary(const QString &path)
{
    static std::map<QString, std::unique_ptr<QLibrary>> libraries;
    // The first request for a path inserts an empty slot, which is filled below; later requests
    // share the same QLibrary.
    auto &slot = libraries[path];
    if (!slot)
        slot = std::make_unique<QLibrary>(path);
    return *slot;
}

} // namespace

QString ChartLibraryFolder()
{
    const QString folder = Program().AppFolder;
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

ChartObject CreateChartObject(const QString &registeredClassName, QWidget *parent)
{
    const QString base = LibraryOf(registeredClassName);
    if (base.isEmpty())
        CannotCreate(registeredClassName, QStringLiteral("the class is not registered"));

    // The base name has no suffix; QLibrary tries the platform's own prefixes and suffixes when
    // loading.
    QLibrary &library = LoadedLibrary(QDir(ChartLibraryFolder()).filePath(base));
    // A library that failed to load keeps its map entry but is not loaded, so the next request
    // tries again.
    if (!library.isLoaded() && !library.load())
        CannotCreate(registeredClassName, library.errorString());

    const auto version = reinterpret_cast<InterfaceVersionFn>(library.resolve(kInterfaceVersionSymbol));
    const auto create = reinterpret_cast<CreateControlFn>(library.resolve(kCreateControlSymbol));
    if (!version || !create)
        CannotCreate(registeredClassName, QStringLiteral("%1 is not a chart library").arg(library.fileName()));
    // This must come before create: a control from another interface version could have a
    // different virtual table layout, and calls through it would go astray.
    if (version() != kInterfaceVersion)
        CannotCreate(registeredClassName, QStringLiteral("%1 was built for another version").arg(library.fileName()));

    // The temporary UTF-8 buffer lives only until this call returns, so the library must not keep
    // the pointer.
    IChartDispatch *control = create(registeredClassName.toUtf8().constData(), parent);
    if (!control)
        CannotCreate(registeredClassName, QStringLiteral("the library refused to create it"));
    return ChartObject(control, registeredClassName);
}

} // namespace charts
