#pragma once
// What the profile editor sees of the block dialog "frmTriangleSegments": the members it sets before
// showing the dialog modally and the results it reads after the dialog has closed. Header only, so the
// editor reaches the dialog through the window registry without linking the dialog's library:
//
//     std::unique_ptr<QWidget> window(ui::Windows().Create("frmTriangleSegments", this)); // Load
//     profile::SegmentDialog *dialog = profile::SegmentDialog::Of(window.get());
//     dialog->setCancelFlag(true);
//     dialog->setProfileStored(true);             // tblProfiles stands on the editor's stored profile
//     dialog->setProfileType(0);                  // 0 triangle, 1 1/3 trapezoid, 2 variable trapezoid
//     dialog->setStartingTime(endTimeInSeconds);
//     dialog->setStartingSpeedUnits(cmbSpeedUnits->currentText());
//     dialog->setStartingSpeed(endSpeedInRpmOrMetresPerSecond);
//     dialog->SettingsLoad();
//     ui::ShowModal(window.get());
//     if (!dialog->CancelFlag()) insert dialog->SegmentPoints() (absolute times, "sec").
#include <QString>
#include <QWidget>

namespace engineering {
class ProfilePoints;
}

namespace profile {

class SegmentDialog {
public:
    virtual ~SegmentDialog() = default;

    // True unless the dialog was closed by a completed Plot.
    virtual bool CancelFlag() const = 0;
    virtual void setCancelFlag(bool value) = 0;
    // Whether the editor's profile is stored, tblProfiles standing on its row: the variable trapezoid then marks
    // the ramp input the stored profile gives (its accel time or its acceleration). Set before the type.
    virtual void setProfileStored(bool stored) = 0;
    // The block type; setting it arranges the dialog for the type.
    virtual int ProfileType() const = 0;
    virtual void setProfileType(int type) = 0;
    // Time in seconds at which the block starts.
    virtual float StartingTime() const = 0;
    virtual void setStartingTime(float seconds) = 0;
    // The unit in which the starting speed is shown (the editor's speed unit text).
    virtual QString StartingSpeedUnits() const = 0;
    virtual void setStartingSpeedUnits(const QString &units) = 0;
    // Speed at which the block starts: "RPM" for a rotary mechanism, "m/s" otherwise.
    virtual float StartingSpeed() const = 0;
    virtual void setStartingSpeed(float value) = 0;
    // The inputs of the last use of the current block type; false after a reported error.
    virtual bool SettingsLoad() = 0;
    // The block's points after a completed Plot: times absolute, in "sec".
    virtual const engineering::ProfilePoints &SegmentPoints() const = 0;

    static SegmentDialog *Of(QWidget *window);
};

inline SegmentDialog *SegmentDialog::Of(QWidget *window) { return dynamic_cast<SegmentDialog *>(window); }

} // namespace profile
