/*
 * Keeps the option state of one motor and derives the totals and the bold derating caption from
 * it. Availability, the feedback code and the user's choices are set separately; the index in
 * chosen_ decides which device counts in the results, while the button arrays only describe the
 * buttons. The feedback code has to be set before a standard device is chosen, since it is
 * searched at that moment.
 */
#include "catalog_admin/records/MotorOptions.h"

#include "foundation/errors/CheckedMath.h"
#include "common/format/NumberFormat.h"

namespace catalog_admin {

void MotorOptions::SetBrakeAvailable(bool available)
{
    brakeAvailable_ = available;
    if (!available && brakeSelected_)
        SetBrakeSelected(false);
}

void MotorOptions::SetShaftSealAvailable(bool available) { shaftSealAvailable_ = available; }

void MotorOptions::SetIncEncAvailable(bool available)
{
    incEncAvailable_ = available;
    // Three flags share one feedback choice, so it is dropped only when the last of them goes.
    // Turning the old flags off before a new one is on drops it too, and switching a flag on later
    // does not bring it back.
    if (!FeedbackAvailable() && feedbackSelected_)
        SetFeedbackSelected(false);
}

void MotorOptions::SetSinEncAvailable(bool available)
{
    sinEncAvailable_ = available;
    if (!FeedbackAvailable() && feedbackSelected_)
        SetFeedbackSelected(false);
}

void MotorOptions::SetResolverAvailable(bool available)
{
    resolverAvailable_ = available;
    if (!FeedbackAvailable() && feedbackSelected_)
        SetFeedbackSelected(false);
}

void MotorOptions::SetBrakeSelected(bool selected) { brakeSelected_ = selected; }

int MotorOptions::StandardDevice() const
{
    // "OXD" gives 2, the sine encoder; "XXX" gives -1, as does a code whose first "D" is at index
    // 5 or later.
    const int at = feedbackCode_.indexOf(QLatin1Char('D'));
    return at >= 0 && at < FeedbackDeviceCount ? at : -1;
}

void MotorOptions::SetFeedbackSelected(bool selected)
{
    feedbackSelected_ = selected;
    if (!selected) {
        deviceOn_.fill(false);
        deviceEnabled_.fill(false);
        chosen_ = -1;
        return;
    }
    ChooseDevice(StandardDevice());
    for (int i = 0; i < FeedbackDeviceCount; ++i) {
        // Positions past the end of a short code read as a null character, which leaves their
        // buttons disabled. With "OD", devices 0 and 1 are enabled and 2 to 4 are not.
        const QChar letter = i < feedbackCode_.size() ? feedbackCode_.at(i) : QChar();
        deviceEnabled_[static_cast<std::size_t>(i)] = letter == QLatin1Char('O') || letter == QLatin1Char('D');
    }
}

void MotorOptions::ChooseDevice(int index)
{
    deviceOn_.fill(false);
    if (index < 0 || index >= FeedbackDeviceCount)
        return; // every button off: the flags stay as they were
    deviceOn_[static_cast<std::size_t>(index)] = true;
    chosen_ = index;
}

void MotorOptions::ChooseStandardDevice() { ChooseDevice(StandardDevice()); }

void MotorOptions::ClearSelections()
{
    brakeSelected_ = false;
    shaftSealSelected_ = false;
    if (ResolverSelected() || IncEncSelected() || SinEncSelected())
        chosen_ = -1;
}

float MotorOptions::TotalJ(const MotorComponents &c) const
{
    float total = c.motorJ;
    // Each step is rounded to single before the next addition, so the order of the terms can
    // affect the last digit. Of the feedback devices only the resolver adds inertia.
    total = CheckedMath::ToSingle(double(total) + (brakeSelected_ ? c.brakeJ : 0.0f));
    total = CheckedMath::ToSingle(double(total) + (ResolverSelected() ? c.resolverJ : 0.0f));
    return total;
}

float MotorOptions::TotalWeight(const MotorComponents &c) const
{
    return CheckedMath::ToSingle(double(c.motorWeight) + (brakeSelected_ ? c.brakeWeight : 0.0f));
}

DeratingEmphasis MotorOptions::Emphasis() const
{
    const bool encoder = IncEncSelected() || SinEncSelected();
    // The combined case has to be tested first, or the brake test would catch it. A resolver,
    // Trellis or BiSS device does not count as an encoder here.
    if (brakeSelected_ && encoder)
        return DeratingEmphasis::BrakeWithEncoder;
    if (brakeSelected_)
        return DeratingEmphasis::Brake;
    if (encoder)
        return DeratingEmphasis::Encoder;
    return DeratingEmphasis::None;
}

QString AltTempCaption(std::int32_t rise)
{
    return QStringLiteral("Cont. Tq. (stall) @ ") + QString::number(rise) + QStringLiteral("\u00B0C rise:");
}

// A stored 62.5 gives 62 and 63.5 gives 64.
std::int32_t AltTempRise(float stored) { return CheckedMath::RoundToLong(stored); }

float ComponentValue(const QString &caption)
{
    bool ok = false;
    const double value = format::LocaleNumber(caption.trimmed(), &ok);
    return ok ? CheckedMath::ToSingle(value) : 0.0f;
}

} // namespace catalog_admin
