/*
 * Shows the user's details as a form with one text box per settings key and writes them back on
 * OK. Keys() drives both directions: the constructor creates a box named "txt" plus the key, and
 * cmdOK_Click finds it again by that name.
 */
#include "shell/windows/projects/frmUserInfo.h"

#include "platform/settings/Settings.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/PreparedLines.h"
#include "common/windows/NamedControl.h"
#include "common/windows/texts/LengthLimit.h"
#include "shell/windows/projects/OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {
const QString Section = QStringLiteral("User Info");
}

QStringList frmUserInfo::Keys()
{
    return {QStringLiteral("Name"), QStringLiteral("Company"), QStringLiteral("Address"), QStringLiteral("City"),
            QStringLiteral("Phone")};
}

namespace {
// The caption of each key of Keys(), in the same order.
constexpr int KeyCaptions[] = {3566, 3567, 3568, 3569, 3570};
} // namespace

frmUserInfo::frmUserInfo(QWidget *parent) : ChangeAskingDialog(parent)
{
    setObjectName(QStringLiteral("frmUserInfo"));
    setWindowTitle(texts::LoadLanguageString(3565));
    auto *form = new QFormLayout;
    const QStringList keys = Keys();
    // The index pairs a key with its caption: i = 1 gives "Company", the box "txtCompany" and
    // caption 3567. A key added to Keys() needs a caption at the same place, or the loop reads
    // past the array.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        auto *box = windows::NamedControl<QLineEdit>(this, QStringLiteral("txt") + keys[i],
                                                     {.text = settings::GetSetting(Section, keys[i])});
        windows::LengthLimitSet(box, texts::PreparedLineLength);
        form->addRow(texts::LoadLanguageString(KeyCaptions[i]), box);
    }
    QDialogButtonBox *buttons = OkCancelButtons(this, [this] { cmdOK_Click(); });
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    SetSaveOnYes([buttons] { buttons->button(QDialogButtonBox::Ok)->click(); });
}

void frmUserInfo::cmdOK_Click()
{
    // findChild returns null for a name that does not exist, so the names here must match those
    // the constructor gives.
    for (const QString &key : Keys())
        settings::SaveSetting(Section, key, findChild<QLineEdit *>(QStringLiteral("txt") + key)->text());
    accept();
}

} // namespace shell
