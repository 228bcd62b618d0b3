// The record editors' rules without windows: the motor option sheet (availability, choices, feedback
// code, totals, derating emphasis), the alternate-temperature caption, the dimension totals, the
// magnet-way text and the frame outline tables.
#include "common/QStringPrint.h"
#include "catalog_admin/records/DimensionTotals.h"
#include "catalog_admin/records/FrameOutlines.h"
#include "catalog_admin/records/MotorOptions.h"

#include <gtest/gtest.h>

using namespace catalog_admin;

namespace {

using D = FeedbackDevice;

// A motor offering every option, with code `code`, as loading leaves it.
MotorOptions Loaded(const QString &code)
{
    // The offers and the code are set first and the standard device is chosen last, after the
    // clearing, so it is the one device on in the returned sheet. DOXXX comes back with device 0
    // on, OOOOO with none.
    MotorOptions o;
    o.SetBrakeAvailable(true);
    o.SetShaftSealAvailable(true);
    o.SetIncEncAvailable(true);
    o.SetSinEncAvailable(true);
    o.SetResolverAvailable(true);
    o.SetFeedbackCode(code);
    o.ClearSelections();
    o.ChooseStandardDevice();
    return o;
}

// Writes one digit per device in enum order, 1 for enabled or on, so a whole button row compares
// as one string: "10000" is device 0 alone. The casts rely on the enum running from 0 to
// FeedbackDeviceCount - 1 without gaps.
QString Devices(const MotorOptions &o, bool enabled)
{
    QString s;
    for (int i = 0; i < FeedbackDeviceCount; ++i)
        s += (enabled ? o.DeviceEnabled(static_cast<D>(i)) : o.DeviceOn(static_cast<D>(i))) ? QLatin1Char('1')
                                                                                            : QLatin1Char('0');
    return s;
}

// In order: the motor's J, the brake's J, the resolver's J, the motor's weight and the brake's
// weight, as the totals below show. The values differ, so a total reveals which parts went into
// it.
const MotorComponents kParts{0.001f, 0.0002f, 0.00005f, 4.0f, 0.8f};

// The position of a capital D in the code is the index of the standard device: XXDXX gives 2 and
// "00100". Lower case does not count, and a code without a D in its first five places gives -1 and
// turns no device on.
TEST(MotorOptions, TheStandardDeviceOfTheFeedbackCode)
{
    const struct {
        const char *code;
        const char *on;
        int standard;
    } cases[] = {
        {"DOXXX", "10000", 0},  {"XXDXX", "00100", 2},   {"xxdxx", "00000", -1},
        {"OOOOO", "00000", -1}, {"OOOOOD", "00000", -1}, // a "D" past the fifth position names no device
        {"XXX", "00000", -1},
    };
    for (const auto &c : cases) {
        const MotorOptions o = Loaded(QString::fromLatin1(c.code));
        EXPECT_EQ(Devices(o, false), QString::fromLatin1(c.on)) << c.code;
        EXPECT_EQ(Devices(o, true), "00000") << c.code; // Feedback not ticked: every button disabled
        EXPECT_EQ(o.StandardDevice(), c.standard) << c.code;
    }
}

TEST(MotorOptions, FeedbackEnablesTheOfferedDevicesAndTheChoiceMovesTheTotalsAndEmphasis)
{
    MotorOptions o = Loaded(QStringLiteral("DOXXX"));
    EXPECT_TRUE(o.ResolverSelected());
    // The standard resolver counts in the total even before Feedback is ticked: 0.001 + 0.00005.
    EXPECT_FLOAT_EQ(o.TotalJ(kParts), 0.001f + 0.00005f);
    o.SetFeedbackSelected(true);
    // D and O both mark an offered device and X one that is not, so DOXXX enables the first two
    // buttons.
    EXPECT_EQ(Devices(o, true), "11000");
    o.SetBrakeSelected(true);
    EXPECT_EQ(o.Emphasis(), DeratingEmphasis::Brake);
    // Devices exclude one another: choosing the encoder drops the resolver and its 0.00005. The
    // encoder adds no J of its own, so motor and brake leave 0.0012.
    o.ChooseDevice(static_cast<int>(D::IncrementalEncoder));
    EXPECT_TRUE(o.IncEncSelected());
    EXPECT_FALSE(o.ResolverSelected());
    EXPECT_FLOAT_EQ(o.TotalJ(kParts), 0.001f + 0.0002f);
    EXPECT_EQ(o.Emphasis(), DeratingEmphasis::BrakeWithEncoder);
    o.ChooseDevice(static_cast<int>(D::Trellis));
    EXPECT_EQ(o.Emphasis(), DeratingEmphasis::Brake); // Trellis and BiSS count as no encoder
    o.ChooseDevice(static_cast<int>(D::BissSineEncoder));
    EXPECT_EQ(o.Emphasis(), DeratingEmphasis::Brake);

    // Clearing Feedback both disables the buttons and drops the chosen device, so nothing stays
    // selected behind a disabled button.
    o.SetFeedbackSelected(false);
    EXPECT_EQ(Devices(o, false), "00000");
    EXPECT_EQ(Devices(o, true), "00000");
    for (int i = 0; i < FeedbackDeviceCount; ++i)
        EXPECT_FALSE(o.DeviceSelected(static_cast<D>(i)));

    // Every device is offered but none is standard, so ticking Feedback enables all five and turns
    // on none.
    MotorOptions all = Loaded(QStringLiteral("OOOOO"));
    all.SetFeedbackSelected(true);
    EXPECT_EQ(Devices(all, false), "00000");
    EXPECT_EQ(Devices(all, true), "11111");
}

TEST(MotorOptions, BrakeAndShaftSealFollowWhatTheMotorOffers)
{
    // No device is standard under this code, so the totals hold only motor and brake: 0.001 +
    // 0.0002 and 4.0 + 0.8. Unticking the brake must bring back the bare motor figures.
    MotorOptions o = Loaded(QStringLiteral("XXX"));
    o.SetBrakeSelected(true);
    EXPECT_FLOAT_EQ(o.TotalJ(kParts), 0.0012f);
    EXPECT_FLOAT_EQ(o.TotalWeight(kParts), 4.8f);
    o.SetBrakeSelected(false);
    EXPECT_FLOAT_EQ(o.TotalJ(kParts), 0.001f);
    EXPECT_FLOAT_EQ(o.TotalWeight(kParts), 4.0f);

    o.SetBrakeSelected(true);
    o.SetShaftSealSelected(true);
    o.SetBrakeAvailable(false);     // a brake no longer offered is no longer chosen
    o.SetShaftSealAvailable(false); // a shaft seal stays chosen, its box only disabled
    EXPECT_FALSE(o.BrakeSelected());
    EXPECT_TRUE(o.ShaftSealSelected());

    o.SetFeedbackSelected(true);
    // Feedback stays ticked while at least one of the three kinds is offered; here the resolver
    // still holds it after both encoders are withdrawn.
    o.SetIncEncAvailable(false);
    o.SetSinEncAvailable(false);
    EXPECT_TRUE(o.FeedbackSelected());
    o.SetResolverAvailable(false); // no feedback offered: Feedback is cleared
    EXPECT_FALSE(o.FeedbackSelected());
    EXPECT_FALSE(o.FeedbackAvailable());
}

TEST(MotorOptions, AlternateTemperatureAndComponentTexts)
{
    // Halves go to the even neighbour: 80.5 gives 80 and 81.5 gives 82, where rounding halves up
    // would give 81 for the first.
    EXPECT_EQ(AltTempRise(80.5f), 80);
    EXPECT_EQ(AltTempRise(81.5f), 82);
    EXPECT_EQ(AltTempRise(60.4f), 60);
    EXPECT_EQ(AltTempCaption(80), "Cont. Tq. (stall) @ 80\u00B0C rise:");
    EXPECT_EQ(AltTempCaption(-5), "Cont. Tq. (stall) @ -5\u00B0C rise:");
    // Component boxes hold free text, so empty text and text that is no number both count as 0
    // instead of failing.
    EXPECT_FLOAT_EQ(ComponentValue(QStringLiteral("0.0015")), 0.0015f);
    EXPECT_FLOAT_EQ(ComponentValue(QString()), 0.0f);
    EXPECT_FLOAT_EQ(ComponentValue(QStringLiteral("abc")), 0.0f);
}

TEST(DimensionTotals, BaseValuesPlusTheAddersOfTheChosenOptions)
{
    // The parts are text, as typed: base length, its two adders, shaft diameter, its adder,
    // weight, its adder. The choices below are the brake, the option that adds 15 to the length
    // and 3 to the shaft, and the shaft seal. With the first two chosen, the length is 100 + 20 +
    // 15 = 135, the shaft 19 + 3 = 22 and the weight 4.5 + 0.7 = 5.2.
    const MotorDimensionParts parts{"100", "20", "15", "19", "3", "4.5", "0.7"};
    const struct {
        MotorDimensionChoices choices;
        float length, shaft, weight;
    } cases[] = {
        {{false, false, false}, 100, 19, 4.5f}, {{true, false, false}, 120, 19, 5.2f},
        {{false, true, false}, 115, 22, 4.5f},  {{true, true, false}, 135, 22, 5.2f},
        {{false, false, true}, 100, 19, 4.5f}, // the shaft seal changes nothing
    };
    for (const auto &c : cases) {
        EXPECT_FLOAT_EQ(MotorLength(parts, c.choices), c.length);
        EXPECT_FLOAT_EQ(ShaftDiameter(parts, c.choices), c.shaft);
        EXPECT_FLOAT_EQ(MotorWeight(parts, c.choices), c.weight);
    }
    // Missing parts count as 0: no base length, no brake weight adder.
    const MotorDimensionParts missing{"", "20", "", "19", "", "4.5", ""};
    // Only the brake's adder is present, so 0 + 20 + 0 leaves 20.
    EXPECT_FLOAT_EQ(MotorLength(missing, {true, true, false}), 20);
    EXPECT_FLOAT_EQ(MotorWeight(missing, {true, false, false}), 4.5f);
    EXPECT_FLOAT_EQ(ShaftDiameter(missing, {false, true, false}), 19);
}

TEST(DimensionTotals, MagnetWayLengthsJoinTheTickedOnes)
{
    // Each flag stands for a fixed length by its position: the first is 64 mm, the third 256 mm,
    // the fifth 1024 mm. The comma goes only between ticked lengths, and no tick gives empty text.
    const bool some[5] = {true, false, true, false, false};
    const bool none[5] = {};
    const bool last[5] = {false, false, false, false, true};
    EXPECT_EQ(MagnetWayLengths(some), "64 mm, 256 mm");
    EXPECT_EQ(MagnetWayLengths(none), "");
    EXPECT_EQ(MagnetWayLengths(last), "1024 mm");
}

// Brings the three states of a caption to one comparable string: "-" when the frame leaves the
// caption alone, the number of a language text when it has one, otherwise the fixed wording.
// "1404" in the cases is therefore a text number, not a caption.
QString CaptionOf(const std::optional<Caption> &c)
{
    if (!c)
        return QStringLiteral("-");
    return c->text ? QString::number(c->text) : c->fixed;
}

// Lists which of rows 2 to 4 are visible; a row the outline says nothing about counts as shown.
// "24" means that row 3 is hidden.
QString Shown(const FrameOutline &o)
{
    QString s;
    for (int row = 2; row < 5; ++row)
        s += o.shown[static_cast<std::size_t>(row)].value_or(true) ? QString::number(row) : QString();
    return s;
}

TEST(FrameOutlines, MotorCodesSetCaptionsRowsAndTitle)
{
    const QStringList codes = FrameCodes(FrameFamily::Motor);
    // An assertion, so that a short list ends the test before at(26) reads past its end.
    ASSERT_EQ(codes.size(), 51);
    EXPECT_EQ(codes.first(), "A");
    EXPECT_EQ(codes.at(26), "EA");
    EXPECT_EQ(codes.last(), "M7");
    // There is no row3 column, because that caption has to be unset for every frame and is checked
    // once in the loop.
    const struct {
        const char *code;
        const char *row0, *row1, *row2, *row4;
        const char *shown;
        const char *title;
        const char *drawing;
    } cases[] = {
        {"A", "1404", "1403", "1402", "1396", "234", "Motor dimensions", "motor_A"},
        {"B", "1404", "1403", "2527", "Motor weight:", "24", "Motor dimensions", "motor_B"},
        {"F", "1404", "1403", "1402", "Motor weight:", "2", "Motor dimensions", "motor_F"},
        {"EH", "1404", "1403", "1402", "1396", "4", "Motor dimensions", "557"},
        {"C5", "1404", "1403", "1402", "1396", "4", "Motor dimensions", "565"},
        {"K1", "Gearmotor max. dia. (b):", "Gearmotor length (a):", "1402", "Gearmotor weight:", "234",
         "Gearmotor dimensions", "558"},
        {"M2", "1404", "Motor length (a):", "1402", "Motor weight:", "234", "Motor dimensions", "570"},
        {"M3", "Motor max. dia. (b):", "Motor length (a):", "1402", "Motor weight:", "234", "Motor dimensions", "571"},
        {"EJ", "1404", "1403", "1402", "1396", "234", "Motor dimensions", "697"},
    };
    for (const auto &c : cases) {
        const FrameOutline *o = FindFrame(FrameFamily::Motor, QString::fromLatin1(c.code));
        // Stops before the lines below go through a null pointer when a code is unknown.
        ASSERT_TRUE(o) << c.code;
        EXPECT_EQ(CaptionOf(o->captions[0]), QString::fromUtf8(c.row0)) << c.code;
        EXPECT_EQ(CaptionOf(o->captions[1]), QString::fromUtf8(c.row1)) << c.code;
        EXPECT_EQ(CaptionOf(o->captions[2]), QString::fromUtf8(c.row2)) << c.code;
        EXPECT_FALSE(o->captions[3]) << c.code; // the shaft length caption never changes
        EXPECT_EQ(CaptionOf(o->captions[4]), QString::fromUtf8(c.row4)) << c.code;
        EXPECT_EQ(Shown(*o), QString::fromLatin1(c.shown)) << c.code;
        EXPECT_EQ(CaptionOf(o->title), QString::fromLatin1(c.title)) << c.code;
        // A drawing is known by number or, when that is 0, by name: EH gives "557" and A gives
        // "motor_A".
        EXPECT_EQ(o->drawing.number ? QString::number(o->drawing.number) : o->drawing.name,
                  QString::fromLatin1(c.drawing))
            << c.code;
    }
    EXPECT_FALSE(FindFrame(FrameFamily::Motor, QStringLiteral("a"))); // codes compare exactly
}

TEST(FrameOutlines, OtherFamiliesAndDriveFrames)
{
    EXPECT_EQ(FrameCodes(FrameFamily::StepMotor), (QStringList{"AA", "BB", "CC", "DD", "EE", "FF", "GG"}));
    // Here value() requires the outline to state row 3 outright; an unset entry would throw
    // instead of counting as shown, as it does in Shown.
    EXPECT_FALSE(FindFrame(FrameFamily::StepMotor, QStringLiteral("BB"))->shown[3].value());
    EXPECT_TRUE(FindFrame(FrameFamily::StepMotor, QStringLiteral("CC"))->shown[3].value());
    EXPECT_EQ(FrameCodes(FrameFamily::PrecisionTable), (QStringList{"P", "Q"}));
    EXPECT_EQ(FrameCodes(FrameFamily::ElectricCylinder), (QStringList{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(FrameCodes(FrameFamily::RodlessPositioner), (QStringList{"H", "I", "J"}));

    // The letters have gaps, and the two lists differ: servo drives lack P, Q and T, step drives
    // lack A, F to K, Y and Z.
    EXPECT_EQ(ServoDriveFrameLetters().join(""), "ABCDEFGHIJKLMNORSUVWXYZ");
    EXPECT_EQ(StepDriveFrameLetters().join(""), "BCDELMNOPQRSTUVWX");
    // The pictures do not simply follow the alphabet: A, K and O fit 500 plus the letter's place,
    // but R is 538. The sample takes letters from both sides of such breaks.
    const std::pair<const char *, int> servo[] = {{"A", 500}, {"K", 510}, {"O", 514}, {"R", 538},
                                                  {"S", 539}, {"U", 530}, {"Z", 535}};
    for (const auto &[letter, picture] : servo)
        EXPECT_EQ(ServoDriveFramePicture(QString::fromLatin1(letter)), picture) << letter;
    // T is not a servo frame letter, though it is a step one with picture 529, so the two families
    // must not share a lookup.
    EXPECT_FALSE(ServoDriveFramePicture(QStringLiteral("T")));
    const std::pair<const char *, int> step[] = {{"L", 511}, {"P", 525}, {"Q", 526},
                                                 {"S", 539}, {"T", 529}, {"W", 532}};
    for (const auto &[letter, picture] : step)
        EXPECT_EQ(StepDriveFramePicture(QString::fromLatin1(letter)), picture) << letter;
    // B and X are valid step frames that have no picture, so callers must expect an empty result
    // even for a listed letter; "k" is not a listed letter at all.
    for (const char *none : {"B", "X", "k"})
        EXPECT_FALSE(StepDriveFramePicture(QString::fromLatin1(none))) << none;
}

} // namespace
