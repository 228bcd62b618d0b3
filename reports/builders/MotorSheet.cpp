// The motor specification sheet ("mtrspecs.rpt", "gearmotr.rpt", "spnspecs.rpt", "linspecs.rpt"): the
// values as the motor's specification window and its dimension window show them, the outline as
// "motor.bmp" (held for the PDF engine without a file). Every name of a layout is set on every sheet, so a
// template always finds each of its names.
#include "foundation/errors/BestEffort.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "catalog_lookups/MotorRow.h"
#include "reports/builders/CatalogSheets.h"
#include "reports/builders/ReportPictures.h"
#include "reports/builders/ReportSection.h"
#include "reports/builders/ReportWindows.h"
#include "reports/builders/RowRead.h"

#include <QVariantMap>

namespace reports {
namespace {

// A single space rather than an empty string. Both stand for "nothing to show" on these sheets,
// and which one a name gets is chosen name by name below, so keep the distinction when moving
// values around.
const QString kBlank = QStringLiteral(" ");

// Adds the values in the order they are set.
class SheetValues {
public:
    // Keeps a reference only, so the section has to outlive this object. Both sheet builders
    // declare the section outside the block in which they fill it.
    explicit SheetValues(ReportSection &section) : section_(section) {}
    void Add(const char *name, const QString &value)
    {
        // The position is a running count, so the order of the Add calls is the order in the
        // section: the first Add of a motor sheet becomes Set(0, "sngNMax=", ...), the second
        // Set(1, "strNMaxUnits=", ...). Callers give the name without its '='.
        section_.Set(next_++, QString::fromLatin1(name) + QLatin1Char('='), value);
    }

private:
    ReportSection &section_;
    // Counting starts at 0 for each object, so one section is filled through one SheetValues; a
    // second one would start over on positions already used.
    int next_ = 0;
};

// Ties two template names (value, units) to the two window controls whose text fills them (box,
// unitsLabel). A null box marks a figure that the layout names but the window does not supply;
// unitsLabel is then ignored.
struct Pair {
    const char *value;
    const char *units;
    const char *box;
    const char *unitsLabel;
};

// Each pair takes exactly two positions whether or not it has a box, so four pairs always move the
// count on by eight.
void AddPairs(SheetValues &out, const RecordWindow &window, std::initializer_list<Pair> pairs)
{
    for (const Pair &p : pairs) {
        // The names are still set, to blanks, because the template expects to find them even where
        // this kind of motor has no such figure.
        if (!p.box) {
            out.Add(p.value, kBlank);
            out.Add(p.units, kBlank);
            continue;
        }
        out.Add(p.value, window.Text(QString::fromLatin1(p.box)));
        out.Add(p.units, window.Text(QString::fromLatin1(p.unitsLabel)));
    }
}

// Caption, value and unit of a dimension; `whenHidden` for all three when the caption is not shown.
void AddDimension(SheetValues &out, const RecordWindow &dimensions, const char *names[3], const char *caption, int box,
                  std::optional<QString> whenHidden)
{
    // The caption control serves twice: its visibility decides whether the dimension applies to
    // this motor, and its text becomes the printed caption.
    const QString captionName = QString::fromLatin1(caption);
    // Without a whenHidden value the visibility is not tested at all and the three texts are
    // printed as the window holds them. An empty QString passed as whenHidden is still a value, so
    // it does turn the test on.
    if (whenHidden && !dimensions.Shown(captionName)) {
        for (int i = 0; i < 3; ++i)
            out.Add(names[i], *whenHidden);
        return;
    }
    out.Add(names[0], dimensions.Text(captionName));
    // One index addresses both controls of a dimension: box 2 reads txtMotorSizes(2) for the
    // figure and cmbUnits(2) for its unit.
    out.Add(names[1], dimensions.Text(QStringLiteral("txtMotorSizes(%1)").arg(box)));
    out.Add(names[2], dimensions.Text(QStringLiteral("cmbUnits(%1)").arg(box)));
}

void AddDimensions(SheetValues &out, const RecordWindow &dimensions, bool linear)
{
    // Each array holds caption, value and unit names in that order, which is the order
    // AddDimension indexes them in.
    const char *diameter[] = {"DImCaption", "sngDIm", "DImUnits"};
    const char *length[] = {"LemCaption", "sngLem", "LemUnits"};
    const char *shaftDiameter[] = {"DIsCaption", "sngDIs", "DIsUnits"};
    const char *shaftLength[] = {"LesCaption", "sngLes", "LesUnits"};
    const char *weight[] = {"MWeightCaption", "sngMWeight", "MWeightUnits"};
    AddDimension(out, dimensions, diameter, "lblMotorDia", 0, std::nullopt);
    AddDimension(out, dimensions, length, "Label1(1)", 1, std::nullopt);
    // QString() here is not the same as std::nullopt: a hidden shaft diameter prints three empty
    // strings, while nullopt would print the hidden controls' texts. The shaft length below gives
    // single spaces instead.
    AddDimension(out, dimensions, shaftDiameter, "lblShaftDia", 2, QString());
    AddDimension(out, dimensions, shaftLength, "lblShaftLength", 3, kBlank);
    // Only the linear sheet blanks a hidden weight; other motors print it regardless. The explicit
    // optional type is needed because a QString and std::nullopt have no common type for the
    // conditional.
    AddDimension(out, dimensions, weight, "lblMotorWeight", 4, linear ? std::optional<QString>(kBlank) : std::nullopt);
}

QString PerfHeading(const MotorSheetOptions &options)
{
    // The argument of value_or is evaluated before the call, so the current row of tblSystems is
    // read even when the options name a system. The table must therefore be open in either case.
    const QString system = options.performanceSystem.value_or(
        row::Text(*Databases().tblSystems, QStringLiteral("SystemName")));
    // A name that is given but empty also ends in the plain "Performance": value_or falls back to
    // the table row only when no name was given at all.
    return system.isEmpty() ? QStringLiteral("Performance") : texts::Isolated(system) + QStringLiteral(" Performance");
}

void LinearLayout(SheetValues &out, const RecordWindow &specs, const RecordWindow &dimensions, const QString &motorName,
                  const MotorSheetOptions &options)
{
    // The control numbers belong to the linear motor window and do not carry over to MotorLayout.
    // The unit of sngNMax is cmbUnits(0) here and cmbUnits(8) there, and txtValue(1) feeds
    // sngCoilMass here but sngJm there. Rated power has no box in this window and prints blank.
    AddPairs(out, specs,
             {{"sngNMax", "strNMaxUnits", "txtValue(0)", "cmbUnits(0)"},
              {"sngRatedPower", "strRatedPowerUnits", nullptr, nullptr},
              {"sngTc", "strTcUnits", "txtValue(10)", "cmbUnits(1)"},
              {"sngTp", "strTpUnits", "txtValue(11)", "cmbUnits(2)"}});
    // The linear sheet shows no sinusoidal or six-step headings, yet both names are set so that
    // the template finds them.
    out.Add("SinusoidalHeading", kBlank);
    AddPairs(out, specs,
             {{"sngInductance", "strInductanceUnits", "txtValue(5)", "cmbInductanceUnits"},
              {"sngCoilMass", "strCoilMassUnits", "txtValue(1)", "cmbUnits(3)"},
              {"sngCoilLength", "strCoilLengthUnits", "txtValue(17)", "cmbUnits(4)"},
              {"sngMagnetMass", "strMagnetMassUnits", "txtValue(2)", "cmbUnits(6)"},
              {"sngMagAttract", "strMagAttractUnits", "txtValue(6)", "cmbUnits(7)"},
              {"sngMotorConstant", "strMotorConstantUnits", "txtValue(7)", "cmbUnits(10)"},
              {"sngKt6Step", "strKt6StepUnits", nullptr, nullptr},
              {"sngKb6Step", "strKb6StepUnits", nullptr, nullptr}});
    out.Add("6StepHeading", kBlank);
    AddPairs(out, specs,
             {{"sngKt", "strKtUnits", "txtValue(13)", "cmbUnits(27)"},
              {"sngKb", "strKbUnits", "txtValue(14)", "cmbUnits(8)"}});
    out.Add("PerfHeading", PerfHeading(options));
    out.Add("MotorHeading", texts::Isolated(motorName) + QLatin1Char(' ') + texts::LoadLanguageString(2205));
    AddDimensions(out, dimensions, true);
    out.Add("MagnetWayLengths", specs.Text(QStringLiteral("lblMagnetWayLengths")));
    out.Add("MagnetWayType", specs.Text(QStringLiteral("txtMagnetWayType")));
}

// The order of the table is the priority: the first property that is true decides the text, so a
// window reporting both SinEncSelected and IncEncSelected prints the sine encoder. With none set
// the result is empty.
QString FeedbackText(const RecordWindow &specs)
{
    const std::pair<const char *, const char *> devices[] = {{"ResolverSelected", "Feedback device: Resolver"},
                                                             {"SinEncSelected", "Feedback device: Sine Encoder"},
                                                             {"IncEncSelected", "Feedback device: Incremental Encoder"},
                                                             {"TFXSelected", "Feedback device: Trellis Feedback"}};
    for (const auto &[property, text] : devices) {
        if (specs.Property(property).toBool())
            return QString::fromLatin1(text);
    }
    return QString();
}

void MotorLayout(SheetValues &out, const RecordWindow &specs, const RecordWindow &dimensions, const QString &motorName,
                 bool gearmotor, bool sixStep, const MotorSheetOptions &options)
{
    // Serves every motor type except "Linear", with control numbers of frmMotorSpecs. Check them
    // against that window, not against LinearLayout, before changing one.
    AddPairs(out, specs,
             {{"sngNMax", "strNMaxUnits", "txtValue(0)", "cmbUnits(8)"},
              {"sngRatedPower", "strRatedPowerUnits", "txtValue(15)", "cmbUnits(7)"},
              {"sngTc", "strTcUnits", "txtValue(10)", "cmbUnits(0)"},
              {"sngTp", "strTpUnits", "txtValue(11)", "cmbUnits(1)"}});
    out.Add("SinusoidalHeading", specs.Text(QStringLiteral("frmSinusoidal")));
    AddPairs(out, specs,
             {{"sngInductance", "strInductanceUnits", "txtValue(5)", "cmbUnits(11)"},
              {"sngJm", "strJmUnits", "txtValue(1)", "cmbUnits(5)"},
              {"sngTf", "strTfUnits", "txtValue(6)", "cmbUnits(4)"},
              {"sngDamping", "strDampingUnits", "txtValue(7)", "cmbUnits(12)"}});
    // Both branches set the same twelve names in the same order, so later positions do not depend
    // on the motor: 17 values come before this point, the six-step block takes 17 to 28, and sngKt
    // is at 29 either way. A name added to one branch has to be added to the other.
    if (sixStep) {
        AddPairs(out, specs,
                 {{"sngTc6Step", "strTc6StepUnits", "txtTc6Step", "cmbUnits(2)"},
                  {"sngTp6Step", "strTp6StepUnits", "txtTp6Step", "cmbUnits(3)"},
                  {"sngKt6Step", "strKt6StepUnits", "txtKt6Step", "cmbUnits(9)"},
                  {"sngKb6Step", "strKb6StepUnits", "txtKb6Step", "cmbUnits(10)"}});
        out.Add("6StepHeading", specs.Text(QStringLiteral("frm6Step")));
        out.Add("6StepAmps", specs.Text(QStringLiteral("Label1(14)")));
        out.Add("sngIc6Step", specs.Text(QStringLiteral("txtIc6Step")));
        out.Add("sngIp6Step", specs.Text(QStringLiteral("txtIp6Step")));
    } else {
        // Without six-step data the window's six-step controls are not read at all; whatever they
        // hold stays off the sheet.
        for (const char *name :
             {"sngTc6Step", "strTc6StepUnits", "sngTp6Step", "strTp6StepUnits", "sngKt6Step", "strKt6StepUnits",
              "sngKb6Step", "strKb6StepUnits", "6StepHeading", "6StepAmps", "sngIc6Step", "sngIp6Step"})
            out.Add(name, kBlank);
    }
    AddPairs(out, specs,
             {{"sngKt", "strKtUnits", "txtValue(13)", "cmbUnits(27)"},
              {"sngKb", "strKbUnits", "txtValue(14)", "cmbUnits(28)"}});
    out.Add("PerfHeading", PerfHeading(options));
    // Gearmotors get a fixed English heading, while the other types, spindles included, take
    // theirs from the language strings.
    out.Add("MotorHeading", gearmotor
                                ? texts::Isolated(motorName) + QStringLiteral(" Gearmotor specifications")
                                : texts::Isolated(motorName) + QLatin1Char(' ') + texts::LoadLanguageString(2205));
    AddDimensions(out, dimensions, false);

    // These option texts become empty strings, not single spaces, when the option is off. They
    // follow the state of the specification window, whereas the option rows further down follow
    // the caller's MotorSheetOptions.
    out.Add("BrakeSelected", specs.Property("BrakeSelected").toBool() ? QStringLiteral("Fail-safe brake") : QString());
    out.Add("ShaftSealSelected",
            specs.Property("ShaftSealSelected").toBool() ? QStringLiteral("Shaft seal") : QString());
    out.Add("FeedbackSelected", FeedbackText(specs));
    out.Add("OptionsCaption", options.optionsCaptionOff
                                  ? kBlank
                                  : QStringLiteral("Above values reflect the following option selections."));
    // Sets all three names of a row whether it is shown or not, so hiding a row blanks it without
    // shifting the rows after it. The names arrive as caption, value, unit.
    const auto optionRow = [&](bool shown, const char *names[3], const char *caption, const char *box,
                               const char *units) {
        out.Add(names[0], shown ? QString::fromUtf8(caption) : kBlank);
        out.Add(names[1], shown ? specs.Text(QString::fromLatin1(box)) : kBlank);
        out.Add(names[2], shown ? specs.Text(QString::fromLatin1(units)) : kBlank);
    };
    const char *seal[] = {"ShaftSealFrictionCaption", "ShaftSealFrictionValue", "ShaftSealFrictionUnits"};
    const char *brake[] = {"BrakeTorqueCaption", "BrakeTorqueValue", "BrakeTorqueUnits"};
    optionRow(options.shaftSealRows, seal, "Shaft seal friction:", "txtValue(16)", "cmbUnits(13)");
    optionRow(options.brakeRows, brake, "Brake torque:", "txtValue(19)", "cmbUnits(14)");

    // One flag governs all three derating rows together; they cannot be shown singly.
    const bool deratings = specs.Property("DeratingsActive").toBool();
    // The struct keeps the template names of a row beside the controls that fill them, so a
    // further derating needs only a new entry here and its names in the template.
    const struct {
        const char *names[3];
        const char *caption;
        const char *box;
        const char *units;
    } deratingRows[] = {{{"BrakeDeratingCaption", "BrakeDerating", "BrakeDeratingUnits"},
                         "Brake derating @ 100°C rise:",
                         "txtBrakeDerate100C",
                         "cmbUnits(15)"},
                        {{"EncoderDeratingCaption", "EncoderDerating", "EncoderDeratingUnits"},
                         "Encoder derating @ 100°C rise:",
                         "txtEncoderDerate100C",
                         "cmbUnits(16)"},
                        {{"BrakeEncoderDeratingCaption", "BrakeEncoderDerating", "BrakeEncoderDeratingUnits"},
                         "Brake w/ encoder derating @ 100°C rise:",
                         "txtBrakeEncoderDerate100C",
                         "cmbUnits(17)"}};
    for (const auto &r : deratingRows) {
        // The captions contain a degree sign, which takes two bytes in UTF-8. Reading them with
        // fromLatin1 would print "Â°C" for "°C"; the control names are plain ASCII, so fromLatin1
        // is enough for those.
        out.Add(r.names[0], deratings ? QString::fromUtf8(r.caption) : kBlank);
        out.Add(r.names[1], deratings ? specs.Text(QString::fromLatin1(r.box)) : kBlank);
        out.Add(r.names[2], deratings ? specs.Text(QString::fromLatin1(r.units)) : kBlank);
    }

    // The caption, too, comes from the window here instead of being fixed text, and all three
    // names are emptied when no alternative temperature is present.
    const bool altTemp = specs.Property("AltTempPresent").toBool();
    out.Add("sngTcAltTempCaption", altTemp ? specs.Text(QStringLiteral("lblAltTemp")) : QString());
    out.Add("sngTcAltTemp", altTemp ? specs.Text(QStringLiteral("txtValue(20)")) : QString());
    out.Add("strTcAltTempUnits", altTemp ? specs.Text(QStringLiteral("cmbUnits(18)")) : QString());

    // Read for every motor of this layout, not just gearmotors, so the names are set on each of
    // its sheets.
    out.Add("GearheadType", specs.Text(QStringLiteral("txtGearheadType")));
    out.Add("GearRatio", specs.Text(QStringLiteral("txtValue(22)")));
    out.Add("GearheadBacklash", specs.Text(QStringLiteral("txtValue(21)")));
}

QString MotorText(const catalog_lookups::MotorRow &motor, const char *field)
{
    // A null field is turned into an empty string here, before the conversion to text, so callers
    // can compare and print the result without a null check of their own.
    const dao::Value value = motor.Get(QString::fromLatin1(field));
    return dao::IsNull(value) ? QString() : dao::ToText(value);
}

// A motor without a stored type yields an empty string, which matches none of the named types; it
// is then treated as an ordinary motor, with mtrspecs.rpt and frmMotorSpecs.
QString MotorTypeOf(const catalog_lookups::MotorRow &motor) { return MotorText(motor, "strMType"); }

QString MotorSpecsWindow(const catalog_lookups::MotorRow &motor)
{
    // Spindles and gearmotors share the ordinary specification window although their templates
    // differ. The comparison is exact, so "linear" in lower case would not match.
    return MotorTypeOf(motor) == QLatin1String("Linear") ? QStringLiteral("frmLinearMotorSpecs")
                                                         : QStringLiteral("frmMotorSpecs");
}

// The sheet of `motor`: its windows' figures (the window that asked for the sheet as it shows them, else
// read without the windows, or from windows loaded hidden on that motor).
void MotorSheetPrint(ReportWindows &windows, const catalog_lookups::MotorRow &motor, const MotorSheetOptions &options,
                     ReportDocument *document)
{
    const QString motorType = MotorTypeOf(motor);
    const bool linear = motorType == QLatin1String("Linear");
    const bool gearmotor = motorType == QLatin1String("Gearmotor");
    // The type picks the template here and, separately, the layout function below. A spindle has
    // its own template but is filled by MotorLayout, so spnspecs.rpt has to work with the names
    // set there.
    const QString reportFile = motorType == QLatin1String("Spindle") ? QStringLiteral("spnspecs.rpt")
                               : linear                              ? QStringLiteral("linspecs.rpt")
                               : gearmotor                           ? QStringLiteral("gearmotr.rpt")
                                                                     : QStringLiteral("mtrspecs.rpt");
    const dao::Value storedId = motor.Get(QStringLiteral("lngMotorID"));
    // A motor without an id becomes -1, which keeps the criteria well formed ("Motors.lngMotorID =
    // -1") instead of leaving the comparison without a right-hand side.
    const std::int32_t id = dao::IsNull(storedId) ? -1 : dao::ToLong(storedId);
    ReportSection section(reportFile, QStringLiteral("systems.mdb"));
    section.criteria = QStringLiteral("Motors.lngMotorID = ") + QString::number(id);
    section.showModal = true;
    const QString motorName = MotorText(motor, "strMName");
    {
        // The enclosing block limits how long the windows are held: they are let go at its end,
        // before the sheet is printed, by which time the section has all its values. Both keys
        // carry the same motor id, and every window used here is asked for with them.
        const QVariantMap onMotor{{FiguresMotorId, id}, {RecordWindowId, id}};
        // The dimension window computes its totals from the options chosen in the motor window that asked for
        // the sheet; any other has none chosen.
        QVariantMap selections = onMotor;
        // Tested first so that a specification window is not loaded merely to look for chosen
        // options. If none is open, asking stays null and the three selections below go in as
        // false.
        const bool specsAsked = windows.IsLoaded(QStringLiteral("frmMotorSpecs"));
        const auto asking = specsAsked ? windows.RecordWindowUse(QStringLiteral("frmMotorSpecs"), onMotor) : nullptr;
        // The three keys are always inserted, false included, so the dimension window gets a
        // definite answer for each option.
        for (const char *name : {"BrakeSelected", "SinEncSelected", "ShaftSealSelected"})
            selections.insert(QString::fromLatin1(name), asking && asking->Property(name).toBool());
        const auto dimensions = windows.RecordWindowUse(QStringLiteral("frmMotorDimensions"), selections);
        // Dropped before the new picture is fetched: the fetch may fail without stopping the
        // sheet, and the outline of the motor printed before would otherwise remain held and
        // appear on this one.
        PictureDelete(MotorPicture);
        // The sheet goes on without a fresh picture.
        errors::BestEffort([&] { PictureHold(dimensions->Picture(QStringLiteral("imgMotorType")), MotorPicture); });
        // Opened with the motor's id alone; the option selections go only to the dimension window.
        const auto specs = windows.RecordWindowUse(MotorSpecsWindow(motor), onMotor);
        SheetValues out(section);
        if (linear)
            LinearLayout(out, *specs, *dimensions, motorName, options);
        else
            MotorLayout(out, *specs, *dimensions, motorName, gearmotor, catalog_lookups::SixStepDataExists(motor),
                        options);
    }
    // Runs after the block above, once the values and the picture are in place.
    CatalogSheetPrint(windows, section, document);
}

} // namespace
void MotorSpecsPrint(ReportWindows &windows, const MotorSheetOptions &options, ReportDocument *document)
{
    // Prints whichever motor the shared tblMotors recordset stands on, so the caller has to
    // position it first. The other overload takes the row itself.
    MotorSheetPrint(windows, catalog_lookups::MotorRow::Current(*Databases().tblMotors), options, document);
}

void MotorSpecsPrint(ReportWindows &windows, const catalog_lookups::MotorRow &motor, const MotorSheetOptions &options,
                     ReportDocument *document)
{
    MotorSheetPrint(windows, motor, options, document);
}

void StepMotorSpecsPrint(ReportWindows &windows, ReportDocument *document)
{
    const dao::Recordset &motor = *Databases().tblStepMotors;
    // The fallback of -1 plays the same part as in the motor sheet: the criteria stay a complete
    // comparison.
    const std::int32_t id = row::Long(motor, QStringLiteral("lngMotorID"), -1);
    ReportSection section(QStringLiteral("stepmtrspecs.rpt"), QStringLiteral("systems.mdb"));
    section.criteria = QStringLiteral("StepMotors.lngMotorID = ") + QString::number(id);
    {
        // No option selections are passed and FiguresMotorId is left out; the step motor windows
        // are asked for by record id only.
        const QVariantMap onMotor{{RecordWindowId, id}};
        const auto dimensions = windows.RecordWindowUse(QStringLiteral("frmStepMotorDimensions"), onMotor);
        // As in the motor sheet, an earlier motor's outline must not survive a failed fetch.
        PictureDelete(MotorPicture);
        // The sheet goes on without a fresh picture.
        errors::BestEffort([&] { PictureHold(dimensions->Picture(QStringLiteral("imgMotorType")), MotorPicture); });
        const auto specs = windows.RecordWindowUse(QStringLiteral("frmStepMotorSpecs"), onMotor);
        SheetValues out(section);
        // Sets one name from one control instead of a value with its unit, since several figures
        // here, such as sngPhases and sngStallCurrent, have no unit name in the list.
        const auto shown = [&](const RecordWindow &window, const char *name, const char *control) {
            out.Add(name, window.Text(QString::fromLatin1(control)));
        };
        // The order of the entries fixes their positions: the 23 names take 0 to 22, the heading
        // follows at 23 and the dimensions start at 24. The control numbers are those of
        // frmStepMotorSpecs.
        const std::pair<const char *, const char *> specsValues[] = {{"sngNMax", "txtValue(0)"},
                                                                     {"strNMaxUnits", "cmbUnits(8)"},
                                                                     {"sngHoldingTorque", "txtValue(10)"},
                                                                     {"strHoldingTorqueUnits", "cmbUnits(0)"},
                                                                     {"sngDetentTorque", "txtValue(11)"},
                                                                     {"strDetentTorqueUnits", "cmbUnits(1)"},
                                                                     {"sngStepAngle", "txtValue(6)"},
                                                                     {"strStepAngleUnits", "cmbUnits(3)"},
                                                                     {"sngPhases", "txtValue(7)"},
                                                                     {"strWindingType", "txtValue(8)"},
                                                                     {"sngStallCurrent", "txtValue(12)"},
                                                                     {"sngAmbientTemp", "txtAmbientTemp"},
                                                                     {"sngRm", "txtValue(3)"},
                                                                     {"sngInductance", "txtValue(5)"},
                                                                     {"strInductanceUnits", "cmbUnits(11)"},
                                                                     {"sngTempRise", "txtValue(9)"},
                                                                     {"sngJm", "txtValue(1)"},
                                                                     {"strJmUnits", "cmbUnits(5)"},
                                                                     {"sngMWeight", "txtValue(2)"},
                                                                     {"strMWeightUnits", "cmbUnits(6)"},
                                                                     {"strIndStd", "txtIndStd"},
                                                                     {"strIpStd", "txtIpStd"},
                                                                     {"strNotes", "txtNotes"}};
        for (const auto &[name, control] : specsValues)
            shown(*specs, name, control);
        out.Add("MotorHeading", texts::Isolated(row::Text(motor, QStringLiteral("strMName"))) + QLatin1Char(' ') +
                                    texts::LoadLanguageString(2205));
        // The weight figure is absent because sngMWeight was already set from the specification
        // window; only its caption and unit come from here. MWeightUnits and strMWeightUnits are
        // separate names read from different windows. Captions are not tested for visibility,
        // unlike in AddDimension.
        const std::pair<const char *, const char *> dimensionValues[] = {
            {"DImCaption", "lblMotorDia"},        {"sngDIm", "txtMotorSizes(0)"}, {"DImUnits", "cmbUnits(0)"},
            {"LemCaption", "Label1(1)"},          {"sngLem", "txtMotorSizes(1)"}, {"LemUnits", "cmbUnits(1)"},
            {"DIsCaption", "lblShaftDia"},        {"sngDIs", "txtMotorSizes(2)"}, {"DIsUnits", "cmbUnits(2)"},
            {"LesCaption", "lblShaftLength"},     {"sngLes", "txtMotorSizes(3)"}, {"LesUnits", "cmbUnits(3)"},
            {"MWeightCaption", "lblMotorWeight"}, {"MWeightUnits", "cmbUnits(4)"}};
        for (const auto &[name, control] : dimensionValues)
            shown(*dimensions, name, control);
    }
    // As with the motor sheet, printing waits until the windows used above have been let go.
    CatalogSheetPrint(windows, section, document);
}

} // namespace reports
