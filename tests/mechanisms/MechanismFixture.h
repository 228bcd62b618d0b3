#pragma once
// The parts fixture with every part window registered, the test mechanism kind, and helpers that open
// its window for a new or a stored mechanism and read the stored rows.
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "PartsFixture.h"

#include <QVariantMap>

#include <memory>
#include <vector>

class QLineEdit;
namespace mechanisms {
class PictureButton;
}

class MechanismFixture : public PartsFixture {
protected:
    MechanismFixture();
    ~MechanismFixture() override;

    // The window of the kind registered as `windowName` as the main window opens it: for the stored mechanism
    // `mechId`, or a new one (0), of the current project.
    static std::unique_ptr<mechanisms::MechanismWindow> OpenKind(const char *windowName, std::int32_t mechId = 0);
    // A window of the registry as the program opens it: a mechanism kind's for a new mechanism of the current
    // project, any other by its name.
    static std::unique_ptr<QWidget> MakeWindow(const QString &name);
    // The window of the test kind (or `kind`) for a new mechanism.
    std::unique_ptr<mechanisms::MechanismWindow> OpenNew(const mechanisms::MechanismWindowSpec *kind = nullptr);
    // The window for a stored mechanism, as the main window opens it.
    std::unique_ptr<mechanisms::MechanismWindow> OpenSaved(std::int32_t mechId,
                                                           const mechanisms::MechanismWindowSpec *kind = nullptr);

    // A stored mechanism row of the test kind.
    std::int32_t AddMechanismRow(const QVariantMap &values);
    // The shared mechanism recordset sought to the mechanism.
    static dao::Recordset &MechanismRow(std::int32_t mechId);
    static std::int32_t MechanismCount();
    // Every column of a row (the mechanism or a part row), for comparisons.
    static QVariantMap RowValues(dao::Recordset &row);

    // Saving through the Save button: queues the name boxes a new mechanism asks.
    void SaveNew(mechanisms::MechanismWindow &window, const QString &name = QStringLiteral("Axis 1"));

    static QLineEdit *PartBox(mechanisms::MechanismWindow &window, const char *member, const char *box, int index = -1);
    static mechanisms::PictureButton *PartButton(mechanisms::MechanismWindow &window, const char *name);
    // The state a part button shows (its tag).
    static QString ButtonState(mechanisms::MechanismWindow &window, const char *name);
    // Leaving a value box for the next control.
    static void Leave(QLineEdit *box);

    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    std::int32_t projectId = 0;
};
