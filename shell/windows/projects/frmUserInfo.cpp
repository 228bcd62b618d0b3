#include "shell/windows/projects/frmUserInfo.h"

#include "platform/settings/Settings.h"
#include "common/windows/NamedControl.h"
#include "shell/windows/projects/OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QString Section = QStringLiteral("User Info");
}

QStringList frmUserInfo::Keys()
{
    return {QStringLiteral("Name"), QStringLiteral("Company"), QStringLiteral("Address"), QStringLiteral("City"),
            QStringLiteral("Phone")};
}

frmUserInfo::frmUserInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserInfo"));
    setWindowTitle(QStringLiteral("User information"));
    auto *form = new QFormLayout;
    for (const QString &key : Keys()) {
        auto *box = windows::NamedControl<QLineEdit>(this, QStringLiteral("txt") + key,
                                                     {.text = settings::GetSetting(Section, key)});
        box->setMaxLength(40);
        form->addRow(key + QLatin1Char(':'), box);
    }
    QDialogButtonBox *buttons = OkCancelButtons(this, [this] { cmdOK_Click(); });
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void frmUserInfo::cmdOK_Click()
{
    for (const QString &key : Keys())
        settings::SaveSetting(Section, key, findChild<QLineEdit *>(QStringLiteral("txt") + key)->text());
    accept();
}
