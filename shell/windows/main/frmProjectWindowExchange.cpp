// The main window's project exchange commands: export of the chosen project or of all projects, and
// import of a file.
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "common/files/SafeFileName.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/RefusedWrite.h"
#include "shell/exchange/ExchangeReader.h"
#include "shell/exchange/ExchangeWriter.h"
#include "shell/exchange/ExportRefusal.h"
#include "shell/projects/ProjectStore.h"
#include "shell/startup/ProgramFolder.h"
#include "shell/windows/main/frmProjectWindow.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace shell {

namespace {

// Text numbers: the menu commands, whose names title the file dialogs, and the dialogs' file filter.
constexpr std::int32_t kImportCommand = 1003;
constexpr std::int32_t kExportCommand = 1004;
constexpr std::int32_t kExportAllCommand = 1005;
constexpr std::int32_t kExchangeFilter = 3575;
constexpr std::int32_t kNoProjectChosen = 3576;
constexpr std::int32_t kExportNotWritten = 3895; // the disk refused the export file

QString LastFolder()
{
    const QString folder = settings::GetSetting(QStringLiteral("File Pointers"), QStringLiteral("LastExchangeFolder"));
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : shell::AppPath();
}

// Best effort, after the user has been told what was imported or exported: a settings store that cannot
// be written (a full disk, a damaged file) is reported then and changes nothing of what was done.
void LastFileRemember(const QString &path)
{
    errors::Guard(QStringLiteral("LastFileRemember"), [&] {
        settings::SaveSetting(QStringLiteral("File Pointers"), QStringLiteral("LastExchangeFolder"),
                              QFileInfo(path).absolutePath());
        settings::SaveSetting(QStringLiteral("File Names"), QStringLiteral("LastExchangeFile"), path);
    });
}

// The exchange file as the dialog's filter lists it: a name typed without ".txt" gets it. Empty when the
// user declines to replace the file of that name (asked under `title`).
QString ExchangeFileName(const QString &typed, const QString &title)
{
    if (typed.isEmpty() || typed.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return typed;
    const QString path = typed + QStringLiteral(".txt");
    if (QFileInfo::exists(path) && ui::MsgBox(texts::LoadLanguageString(3547).arg(QDir::toNativeSeparators(path)),
                                              ui::Buttons::YesNo, title, ui::Icon::Question) != ui::Answer::Yes)
        return QString();
    return path;
}

} // namespace

void frmProjectWindow::ExportProject(bool allProjects)
{
    std::vector<std::int32_t> ids;
    QString stem;
    if (allProjects) {
        ids = shell::AllProjectIds();
        stem = common_files::SafeFileName(QDate::currentDate().toString(QStringLiteral("MMddyyyy")));
    } else {
        const std::int32_t project = Current().CurrentProjectID;
        if (project == 0) {
            ui::MsgBox(texts::LoadLanguageString(kNoProjectChosen), ui::Buttons::OK,
                       texts::LoadCaptionAsName(kExportCommand), ui::Icon::Information);
            return;
        }
        ids = {project};
        stem = common_files::SafeFileName(shell::ProjectName(project), 15);
    }
    if (stem.isEmpty())
        stem = QStringLiteral("projects");
    const QString title = texts::LoadCaptionAsName(allProjects ? kExportAllCommand : kExportCommand);
    const QString path = ExchangeFileName(ui::SaveFileName(title,
                                                           QDir(LastFolder()).filePath(stem + QStringLiteral(".txt")),
                                                           texts::LoadLanguageString(kExchangeFilter)),
                                          title);
    if (path.isEmpty())
        return;
    shell::ExportCount count;
    std::optional<QString> refusal;
    {
        const texts::RefusedWriteTold told(kExportNotWritten, {QDir::toNativeSeparators(path)});
        if (!errors::Guard(errors::ProcIn(QStringLiteral("ExportProject"), this), [&] {
                try {
                    count = shell::ExchangeExport(path, ids);
                } catch (const shell::ExportRefused &refused) {
                    refusal = refused.Description();
                }
            }))
            return;
    }
    if (refusal) {
        // A stored figure the import would refuse: nothing was written, and the user can mend it.
        ui::MsgBox(*refusal, ui::Buttons::OK, texts::LoadCaptionAsName(kExportCommand), ui::Icon::Exclamation);
        return;
    }
    ui::MsgBox(texts::LoadLanguageString(3514).arg(texts::CountedText(count.projects, 3501, 3502),
                                                   texts::CountedText(count.mechanisms, 3503, 3504),
                                                   QDir::toNativeSeparators(path)),
               ui::Buttons::OK, title, ui::Icon::Information);
    LastFileRemember(path);
}

void frmProjectWindow::ImportProjects()
{
    const QString path = ui::OpenFileName(texts::LoadCaptionAsName(kImportCommand), LastFolder(),
                                          texts::LoadLanguageString(kExchangeFilter));
    if (path.isEmpty())
        return;
    shell::ImportSummary summary;
    try {
        summary = shell::ExchangeImportFile(path, Current().CurrentProjectID);
    } catch (const shell::ExchangeError &e) {
        ui::MsgBox(texts::LoadLanguageString(3515).arg(QDir::toNativeSeparators(path), e.Description()),
                   ui::Buttons::OK, texts::LoadCaptionAsName(kImportCommand), ui::Icon::Exclamation);
        return;
    }
    if (summary.firstProjectId != 0) {
        Current().CurrentProjectID = summary.firstProjectId;
        currentMechanism_ = -1;
    }
    ProjectTreeFill();
    ui::MsgBox(summary.Text(), ui::Buttons::OK, texts::LoadCaptionAsName(kImportCommand), ui::Icon::Information);
    LastFileRemember(path);
}

} // namespace shell
