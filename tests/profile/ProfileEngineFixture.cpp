/*
 * Puts a project and a mechanism into the fixture's databases, opens the editor on that mechanism,
 * fills the editor's form and reads back what a save left behind. UseMechanism has to run before
 * the helpers that read or edit rows: the readers look up the newest mechanism, while the editing
 * helper writes to whichever row tblLeadScrews stands on. Both are the same mechanism as long as a
 * test adds no other row and does not move the table.
 */
#include "ProfileEngineFixture.h"

#include "foundation/state/AppState.h"
#include "common/units/UnitCodes.h"
#include "database/Databases.h"
#include "fixtures/Rows.h"

using profile::ProfileForm;
using profile::ProfileType;
using profile::ValueBox;

ProfileEngineFixture::ProfileEngineFixture()
{
    editor = std::make_unique<profile::ProfileEditor>();
    projectId = fixtures::AddProject(QStringLiteral("P1"));
}

ProfileEngineFixture::~ProfileEngineFixture() { editor.reset(); }

std::int32_t ProfileEngineFixture::UseMechanism(const QString &mechType, const QVariantMap &columns)
{
    // The argument is const, so the default force goes into a copy. A sngFt given by the test is
    // kept, even when it is 0 or null, because only a missing key is filled in.
    QVariantMap given = columns;
    if (mechType == QLatin1String("ACTUATOR") && !given.contains(QStringLiteral("sngFt")))
        given.insert(QStringLiteral("sngFt"), 100.0f); // a cylinder moves a load unless the test says otherwise
    const std::int32_t id = fixtures::AddMechanism(projectId, QStringLiteral("M"), mechType,
                                                   fixtures::WithStoredUnits(mechType, given));
    Databases().tblLeadScrews->Seek(QStringLiteral("="), {id});
    // As the openers leave it: the project's row current too (the window's header shows its name).
    Databases().tblProjects->SetIndex(QStringLiteral("Primary"));
    Databases().tblProjects->Seek(QStringLiteral("="), {projectId});
    // The argument is evaluated before the call, so the search for the profile row has already run
    // when Open starts, and its negated answer tells Open how to begin.
    editor->Open(id, !profile::SeekProfile(id));
    // The kind is set before the thrust units because they depend on it: N-m for the two rotary
    // types and N for any other type.
    editor->rotaryMechanism = mechType == QLatin1String("Rotary") || mechType == QLatin1String("Direct Entry");
    editor->thrustLoadUnits = units::DisplayUnits(editor->rotaryMechanism ? QStringLiteral("N-m")
                                                                          : QStringLiteral("N"));
    return id;
}

void ProfileEngineFixture::TriangleForm(const char *speed, const char *disp, const char *time, const char *accel,
                                        bool rotary)
{
    // An empty text becomes an unmarked "0.0", and any other text is marked as an input. With
    // "100" for disp and "1" for time, the form asks for the speed and acceleration to be solved.
    auto box = [](const char *text, const char *units) {
        const QString t = QString::fromLatin1(text);
        return ValueBox{t.isEmpty() ? QStringLiteral("0.0") : t, units::DisplayUnits(QString::fromLatin1(units)),
                        !t.isEmpty()};
    };
    ProfileForm &f = editor->form;
    f.type = ProfileType::Triangle;
    f.speed = box(speed, rotary ? "RPM" : "mm/s");
    f.displacement = box(disp, rotary ? "revs" : "mm");
    f.moveTime = box(time, "sec");
    f.acceleration = box(accel, rotary ? "rad/s^2" : "m/s^2");
    f.accelTime = ValueBox{QStringLiteral("0.0"), units::DisplayUnits(QStringLiteral("sec")), false};
    f.dwell = ValueBox{QStringLiteral("0.0"), units::DisplayUnits(QStringLiteral("sec")), false};
    f.maxMotorSpeed = QStringLiteral("0.0");
}

engineering::ProfilePoints ProfileEngineFixture::StoredPoints()
{
    engineering::ProfilePoints points;
    points.setParentID(fixtures::NewestMechanism());
    points.Populate(*Databases().tblProfilePoints, 0.0f, QStringLiteral("N"));
    return points;
}

int ProfileEngineFixture::ProfileRows()
{
    auto rs = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT * FROM Profiles WHERE MechID = %1").arg(fixtures::NewestMechanism()));
    // Counts by walking the rows, so a mechanism without a profile gives 0 and a profile stored
    // twice would show as 2.
    int n = 0;
    for (; !rs->Eof(); rs->MoveNext())
        ++n;
    return n;
}

dao::Value ProfileEngineFixture::StoredProfileField(const char *field)
{
    auto rs = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT * FROM Profiles WHERE MechID = %1").arg(fixtures::NewestMechanism()));
    // With no profile row the answer is Null, the same as for a column that holds Null;
    // ProfileRows tells the two apart.
    return rs->Eof() ? dao::Null() : rs->Get(QLatin1String(field));
}

void ProfileEngineFixture::EditRowOfMechanism(const QVariantMap &columns)
{
    dao::Recordset &rs = *Databases().tblLeadScrews;
    rs.Edit();
    for (auto it = columns.begin(); it != columns.end(); ++it)
        rs.Set(it.key(), it.value());
    rs.Update();
}
