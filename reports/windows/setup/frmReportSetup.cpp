/*
 * Asks who a report is prepared by and for, and hands the answers to the report through the shared
 * ReportSetup() state. The constructor builds the boxes from one table and then calls Load, which
 * fills the by-column from the user's settings and the for-column from the project's row. Print
 * copies the boxes into the state, writes the for-column back to the same project and sets
 * CancelFlag, which tells the caller whether to go on; the other ways out pass through reject.
 */
#include "reports/windows/setup/frmReportSetup.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/Notice.h"
#include "common/texts/PreparedLines.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/TextSelect.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/texts/LengthLimit.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/ProjectRow.h"
#include "reports/setup/ReportSetup.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace reports {

namespace {

const QString kUserInfo = QStringLiteral("User Info");
constexpr int kTitle = 1944;              // "Report setup"
constexpr int kPreparedForNotKept = 3796; // the disk refused the Prepared-for texts

// One row of the dialog: a by-box and a for-box side by side, with the place where each text is
// kept between runs.
struct PreparedBox {
    const char *byName;      // Prepared-by text box
    const char *forName;     // Prepared-for text box
    const char *settingsKey; // "User Info" key of the Prepared-by text
    // Goes into the for-box's tag as its bound field; the by-box gets no such tag, since its text
    // lives in the settings.
    const char *projectField;
};
// The order here is the row order on screen and, within each column, the tab order. The second
// address line is kept under "City" in the settings and in "PreparedForCity" in the project.
const PreparedBox kBoxes[] = {
    {"txtPreparedByName", "txtPreparedForName", "Name", "PreparedForName"},
    {"txtPreparedByCompany", "txtPreparedForCompany", "Company", "PreparedForCompany"},
    {"txtPreparedByAddress", "txtPreparedForAddress", "Address", "PreparedForAddress"},
    {"txtPreparedByAddress2", "txtPreparedForAddress2", "City", "PreparedForCity"},
    {"txtPreparedByPhone", "txtPreparedForPhone", "Phone", "PreparedForPhone"},
};

// Page pictures that a preview run left behind in the program folder: only files named as the preview
// names them ("pv", digits, "_" and digits when one second made several pages, ".tmp"). Without a program
// folder nothing is ours to delete.
void LeftoverPagePicturesDelete()
{
    // An empty path would make QDir stand for the working directory, and files there would be
    // deleted.
    if (Program().AppFolder.isEmpty())
        return;
    static const QRegularExpression pagePicture(QStringLiteral("^pv\\d+(_\\d+)?\\.tmp$"));
    const QDir folder(Program().AppFolder);
    // The wildcard is only a first sieve and the expression decides: pv1200.tmp and pv1200_2.tmp
    // are removed, while pvnotes.tmp and pv12_.tmp stay.
    for (const QString &name : folder.entryList({QStringLiteral("pv*.tmp")}, QDir::Files)) {
        if (pagePicture.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

} // namespace

frmReportSetup::frmReportSetup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReportSetup"));
    setProperty("Tag", QStringLiteral("RC=1944;"));
    setWindowTitle(QStringLiteral("Report setup"));

    auto *grid = new QGridLayout;
    auto *byLabel = windows::NamedControl<QLabel>(this, QStringLiteral("Label1(0)"),
                                                  {.text = QStringLiteral("Prepared by:")});
    byLabel->setProperty("Tag", QStringLiteral("RC=1953;"));
    auto *forLabel = windows::NamedControl<QLabel>(this, QStringLiteral("Label1(1)"),
                                                   {.text = QStringLiteral("Prepared for:")});
    forLabel->setProperty("Tag", QStringLiteral("RC=1952;"));
    grid->addWidget(byLabel, 0, 0);
    grid->addWidget(forLabel, 0, 1);
    // Created by-column first, then for-column: the tab order the user walks.
    int row = 1;
    for (const PreparedBox &box : kBoxes)
        grid->addWidget(AddTextBox(QLatin1String(box.byName), texts::PreparedLineLength, QString()), row++, 0);
    row = 1;
    for (const PreparedBox &box : kBoxes)
        grid->addWidget(
            AddTextBox(QLatin1String(box.forName), texts::PreparedLineLength, QLatin1String(box.projectField)), row++,
            1);

    chkPreparedByDefault_ = windows::NamedControl<QCheckBox>(this, QStringLiteral("chkPreparedByDefault"),
                                                             {.text = QStringLiteral("Save 'Prepared By' as default")});
    chkPreparedByDefault_->setProperty("Tag", QStringLiteral("RC=2876;"));
    auto *cmdPrint = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdPrint"),
                                                        {.text = QStringLiteral("Print")});
    cmdPrint->setProperty("Tag", QStringLiteral("RC=1947;"));
    windows::DefaultButtonSet(cmdPrint);
    auto *cmdCancel = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdCancel"),
                                                         {.text = QStringLiteral("Cancel")});
    cmdCancel->setProperty("Tag", QStringLiteral("RC=1265;"));
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkPreparedByDefault_);
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for, so the minimize and maximize buttons are
    // taken away as well.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);

    // Has to follow the creation of the boxes, because Load looks them up by name and uses the
    // result without a null check. Centering comes after it, when the captions are set.
    Load();
    windows::FormCenter(this);
}

QLineEdit *frmReportSetup::AddTextBox(const QString &name, int maxLength, const QString &field)
{
    // A field name such as PreparedForName becomes the tag "Field=PreparedForName;". An empty one
    // leaves the tag empty, which keeps the by-boxes out of the project record.
    auto *box = windows::NamedControl<QLineEdit>(
        this, name, {.tag = field.isEmpty() ? QString() : QStringLiteral("Field=%1;").arg(field)});
    windows::LengthLimitSet(box, maxLength);
    box->setMinimumWidth(200);
    InstallKeyFilter(box, keyfilters::KeyFilterKind::Quote);
    // Lets eventFilter below see the box receive the focus.
    box->installEventFilter(this);
    return box;
}

void frmReportSetup::Load()
{
    texts::FormCaptionsLoad(this);
    LeftoverPagePicturesDelete();
    for (const PreparedBox &box : kBoxes) {
        findChild<QLineEdit *>(QLatin1String(box.byName))
            ->setText(settings::GetSetting(kUserInfo, QLatin1String(box.settingsKey)));
    }
    reports::ReportSetup().setPreviewOnly(true);
    // The project of the report, by its id: the shared tblProjects may stand on a deleted row or on another
    // project. Without a project the Prepared-for texts start empty and are not stored.
    projectId_ = Current().CurrentProjectID;
    const std::unique_ptr<dao::Recordset> project = Databases().dbMech ? database::ProjectRow(projectId_) : nullptr;
    // Having no project counts as loaded, and the dialog opens with an empty for-column. Only a
    // project row that could not be put into the form makes Loaded() false, and ReportSetupConfirm
    // then skips showing the dialog.
    loaded_ = !project || binding::RecordToForm(*project, this);
}

bool frmReportSetup::eventFilter(QObject *watched, QEvent *event)
{
    // Selects the whole text on entering a box, so typing replaces it. The event still goes on to
    // the box.
    if (event->type() == QEvent::FocusIn) {
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            windows::TextSelectAll(box);
    }
    return QDialog::eventFilter(watched, event);
}

void frmReportSetup::cmdPrint_Click()
{
    reports::ReportSetupState &state = reports::ReportSetup();
    auto text = [this](const char *name) { return findChild<QLineEdit *>(QLatin1String(name))->text(); };
    std::optional<errors::WriteRefusal> refused; // the disk refused to keep the Prepared-for texts
    // Three outcomes leave this block. A finished write or a missing project gives true; a refused
    // write also gives true but fills refused; any other error escapes to Guard, gives false and
    // cancels the report.
    const bool stored = errors::Guard(errors::ProcIn(QStringLiteral("cmdPrint_Click"), this), [&] {
        if (chkPreparedByDefault_->isChecked()) {
            for (const PreparedBox &box : kBoxes)
                settings::SaveSetting(kUserInfo, QLatin1String(box.settingsKey), text(box.byName));
        }
        // The state is filled before the project is touched, so the report has its texts even when
        // the disk refuses the write below.
        state.PreparedByName = text("txtPreparedByName");
        state.PreparedByCompany = text("txtPreparedByCompany");
        state.PreparedByAddress1 = text("txtPreparedByAddress");
        state.PreparedByAddress2 = text("txtPreparedByAddress2");
        state.PreparedByPhone = text("txtPreparedByPhone");
        state.PreparedForName = text("txtPreparedForName");
        state.PreparedForCompany = text("txtPreparedForCompany");
        state.PreparedForAddress = text("txtPreparedForAddress");
        state.PreparedForAddress2 = text("txtPreparedForAddress2");
        state.PreparedForPhone = text("txtPreparedForPhone");
        // The row is fetched again by the id that Load remembered, so the texts go back to the
        // project they were read from even if the current project has changed since.
        const std::unique_ptr<dao::Recordset> project = Databases().dbMech ? database::ProjectRow(projectId_) : nullptr;
        if (!project)
            return;
        // Edit has to come before the fields are filled and Update after. It stands outside the
        // try, as there is no edit to cancel if it fails itself.
        project->Edit();
        try {
            binding::FormToRecord(*project, this);
            project->Update();
        } catch (const errors::AppError &error) {
            // Both handlers cancel the edit before anything else, so the record is not left half
            // edited whichever way the error goes.
            project->CancelUpdate();
            if (!errors::IsWriteRefusal(error))
                throw;
            // Not rethrown: the refusal is kept for the notice, which is shown once the dialog is
            // hidden.
            refused = errors::RefusalOf(error);
        } catch (...) {
            project->CancelUpdate();
            throw;
        }
    });
    // A full disk keeps the texts out of the project only: the report prints them all the same, since only a
    // document that cannot be written stops a print; the user hears of it in a plain message. Any other
    // failure of the project row cancels the report rather than printing half-stored data.
    state.CancelFlag = !stored;
    hide();
    if (refused)
        texts::ShowNotice({kPreparedForNotKept, texts::RefusedWriteText(kPreparedForNotKept, {}, *refused),
                           texts::LoadLanguageString(kTitle), ui::Icon::Exclamation});
    // Called directly rather than through accept or reject, so the CancelFlag set above is not
    // overwritten. ReportSetupConfirm reads that flag, not this result.
    done(stored ? QDialog::Accepted : QDialog::Rejected);
}

void frmReportSetup::cmdCancel_Click() { reject(); }

// Escape and the window's close button also end up here through QDialog, so the flag is set for
// them just as for the Cancel button.
void frmReportSetup::reject()
{
    reports::ReportSetup().CancelFlag = true;
    QDialog::reject();
}

} // namespace reports
