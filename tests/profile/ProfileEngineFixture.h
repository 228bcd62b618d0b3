#pragma once
// A mechanism in a fixture program folder, the profile editor's logic without a chart or a window, and a
// recording stand-in for the search engine's re-evaluation. A box no test asked for fails the test (the
// test main's TestDialogs).
#include "profile/ProfileEditor.h"
#include "profile/ProfileStorage.h"
#include "profile/SystemRecalculation.h"
#include "ProfileTestSupport.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

class RecordingRecalculator : public profile::SystemRecalculator {
public:
    std::optional<texts::Notice> ServoSystemProfileRecalculate(std::int32_t id) override
    {
        calls << QStringLiteral("Servo %1").arg(id);
        return notice;
    }
    std::optional<texts::Notice> StepSystemProfileRecalculate(std::int32_t id) override
    {
        calls << QStringLiteral("Step %1").arg(id);
        return notice;
    }
    std::optional<texts::Notice> LinearSystemProfileRecalculate(std::int32_t id) override
    {
        calls << QStringLiteral("Linear %1").arg(id);
        return notice;
    }
    QStringList calls;
    std::optional<texts::Notice> notice; // what each evaluation gives back
};

class ProfileEngineFixture : public ProfileUnitsFixture {
protected:
    ProfileEngineFixture();
    ~ProfileEngineFixture() override;

    // Adds a mechanism, makes it current (tblLeadScrews, tblProfiles), opens the
    // editor on it and gives the editor its kind. An electric cylinder applies 100 N unless columns give sngFt.
    std::int32_t UseMechanism(const QString &mechType, const QVariantMap &columns = {});
    // A triangle form with the given marked inputs ("" leaves a box "0.0" unmarked) in the unit codes.
    void TriangleForm(const char *speed, const char *disp, const char *time, const char *accel, bool rotary);

    // The stored points of the current mechanism, in time order.
    engineering::ProfilePoints StoredPoints();
    // Sets columns of the current mechanism row (tblLeadScrews stays on it).
    void EditRowOfMechanism(const QVariantMap &columns);
    int ProfileRows();
    dao::Value StoredProfileField(const char *field);

    std::unique_ptr<profile::ProfileEditor> editor; // without a chart
    RecordingRecalculator recalculator;
    profile::ScopedRecalculator scopedRecalculator{recalculator};
    std::int32_t projectId = 0;
};
