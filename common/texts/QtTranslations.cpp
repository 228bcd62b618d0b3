/*
 * Swaps the application's translator for Qt's own texts: the previous one goes first, then the
 * program's folder is searched before Qt's.
 */
#include "common/texts/QtTranslations.h"

#include "foundation/state/AppState.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace texts {
namespace {

// Qt's name for the language of an offset; empty for Qt's own English.
QString QtLanguage(std::int32_t languageOffset) { return languageOffset == 20000 ? QStringLiteral("de") : QString(); }

QPointer<QTranslator> &Installed()
{
    // The application owns the translator; a QPointer turns null when its object is deleted, so a
    // later call never holds a dead one.
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

QString QtTranslationsLoad(std::int32_t languageOffset)
{
    QPointer<QTranslator> &installed = Installed();
    // Comes before the language is looked at, so that a change to English also takes the German
    // texts away.
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    const QString language = QtLanguage(languageOffset);
    if (language.isEmpty() || !QCoreApplication::instance())
        return {};
    const QString name = QStringLiteral("qtbase_") + language;
    for (const QString &folder :
         {Program().AppFolder + QStringLiteral("translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        auto *translator = new QTranslator(QCoreApplication::instance()); // goes with the application
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            installed = translator;
            return translator->filePath();
        }
        // A translator that loaded nothing would otherwise stay with the application until its
        // end.
        delete translator;
    }
    return {};
}

} // namespace texts
