/*
 * Gives mechanism window tests registered windows, one stored project and short routes to the rows
 * behind them. The constructor points CurrentProjectID at the new project, and the four openers
 * below read it from there, so a test that changes it changes what they open. Windows belong to
 * the caller through unique_ptr, whereas MechanismRow hands out the one shared recordset: a second
 * seek moves the row an earlier reference shows.
 */
#include "MechanismFixture.h"

#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/tags/TagValue.h"
#include "database/Databases.h"
#include "mechanisms/windows/frame/PictureButton.h"
#include "mechanisms/windows/frame/RegisterMechanismWindow.h"
#include "mechanisms/windows/parts/RegisterPartWindows.h"
#include "mechanisms/windows/picklists/RegisterPickListWindows.h"
#include "mechanisms/windows/subforms/RegisterSubForms.h"
#include "TestMechanismKind.h"
#include "fixtures/Rows.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

MechanismFixture::MechanismFixture()
{
    RegisterPartWindows();
    RegisterPickListWindows();
    RegisterSubForms();
    projectId = fixtures::AddProject(QStringLiteral("Packaging line"));
    // The base constructor has just set this to 0, so it has to be filled in here, after it.
    Current().CurrentProjectID = projectId;
    Databases().tblProjects->Seek(QStringLiteral("="), {projectId});
}

MechanismFixture::~MechanismFixture() = default;

std::unique_ptr<mechanisms::MechanismWindow> MechanismFixture::OpenKind(const char *windowName, std::int32_t mechId)
{
    std::unique_ptr<mechanisms::MechanismWindow> window(mechanisms::MechanismWindowCreate(
        QLatin1String(windowName), {.mechId = mechId, .projectId = Current().CurrentProjectID}));
    // A null window is recorded as a failure and still returned, because ASSERT cannot be used in
    // a function that returns a value.
    EXPECT_NE(window, nullptr) << windowName;
    return window;
}

std::unique_ptr<QWidget> MechanismFixture::MakeWindow(const QString &name)
{
    // Mechanism kinds are tried first; null means the name is none of them and the general
    // registry is asked.
    if (QWidget *mechanism = mechanisms::MechanismWindowCreate(name, {.projectId = Current().CurrentProjectID}))
        return std::unique_ptr<QWidget>(mechanism);
    return std::unique_ptr<QWidget>(ui::Windows().Create(name));
}

std::unique_ptr<mechanisms::MechanismWindow> MechanismFixture::OpenNew(const mechanisms::MechanismWindowSpec *kind)
{
    // Built on the first call and kept until the program ends, so it outlives the windows the
    // tests open.
    static const mechanisms::MechanismWindowSpec testKind = TestMechanism::Kind();
    return std::make_unique<mechanisms::MechanismWindow>(
        kind ? *kind : testKind, mechanisms::MechanismOpening{.projectId = Current().CurrentProjectID});
}

std::unique_ptr<mechanisms::MechanismWindow> MechanismFixture::OpenSaved(std::int32_t mechId,
                                                                         const mechanisms::MechanismWindowSpec *kind)
{
    // Called for its check: a missing row fails here with its id, before a window is built on it.
    MechanismRow(mechId);
    static const mechanisms::MechanismWindowSpec testKind = TestMechanism::Kind();
    return std::make_unique<mechanisms::MechanismWindow>(
        kind ? *kind : testKind,
        mechanisms::MechanismOpening{.mechId = mechId, .projectId = Current().CurrentProjectID});
}

std::int32_t MechanismFixture::AddMechanismRow(const QVariantMap &values)
{
    return fixtures::AddMechanism(projectId, QStringLiteral("Stored axis"), QStringLiteral("Leadscrew"), values);
}

dao::Recordset &MechanismFixture::MechanismRow(std::int32_t mechId)
{
    dao::Recordset &row = *Databases().tblLeadScrews;
    // Seek searches by the current index, and other users of this shared recordset may have chosen
    // another one.
    row.SetIndex(QStringLiteral("Primary"));
    row.Seek(QStringLiteral("="), {mechId});
    EXPECT_FALSE(row.NoMatch()) << mechId;
    return row;
}

std::int32_t MechanismFixture::MechanismCount() { return Databases().tblLeadScrews->RecordCount(); }

QVariantMap MechanismFixture::RowValues(dao::Recordset &row)
{
    // A detached copy, still good for comparison after the recordset has moved.
    QVariantMap values;
    for (const QString &name : row.FieldNames())
        values.insert(name, row.Get(name));
    return values;
}

void MechanismFixture::SaveNew(mechanisms::MechanismWindow &window, const QString &name)
{
    // The answer must be waiting before the click, because the name box opens inside it.
    dialogs.QueueInput(name);
    window.cmdSave_Click();
}

QLineEdit *MechanismFixture::PartBox(mechanisms::MechanismWindow &window, const char *member, const char *box,
                                     int index)
{
    QWidget *part = window.PartWindow(QLatin1String(member));
    EXPECT_NE(part, nullptr) << member;
    // Index 0 is a real control index and becomes "0"; a negative one asks for a control without
    // an index.
    return qobject_cast<QLineEdit *>(
        binding::FindControl(part, QLatin1String(box), index >= 0 ? QString::number(index) : QString()));
}

mechanisms::PictureButton *MechanismFixture::PartButton(mechanisms::MechanismWindow &window, const char *name)
{
    return window.findChild<mechanisms::PictureButton *>(QLatin1String(name));
}

QString MechanismFixture::ButtonState(mechanisms::MechanismWindow &window, const char *name)
{
    return tags::TagValue(PartButton(window, name), QStringLiteral("State"));
}

void MechanismFixture::Leave(QLineEdit *box)
{
    // Sent straight to the box, so its handlers have run on return and no window needs the real
    // focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}
