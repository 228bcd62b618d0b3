/*
 * Holds the tables that tell a dimension window which drawing, captions and rows go with a frame
 * code. The outlines of each family are built once, on the first call of FrameOutlines, and
 * FrameCodes and FindFrame read those same lists. Drive frames are handled apart: two functions
 * list the letters and two others map a letter to a picture number. DriveFrameDescription is the
 * one function that reads a recordset.
 */
#include "catalog_admin/records/FrameOutlines.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/texts/LanguageStrings.h"

#include <map>

namespace catalog_admin {
namespace {

// A Caption holds either a text number or a literal, and number 0 marks the literal; CaptionText
// relies on this.
Caption Text(std::int32_t number) { return {number, {}}; }
Caption Fixed(const char *text) { return {0, QString::fromLatin1(text)}; }

constexpr std::int32_t kMotorDia = 1404;    // "Motor dia. (b):"
constexpr std::int32_t kMotorLength = 1403; // "Motor length (a):"
constexpr std::int32_t kShaftDia = 1402;    // "Shaft dia. (c):"
constexpr std::int32_t kBoreDia = 2527;     // "Bore dia. (c):"
constexpr std::int32_t kMotorWeight = 1396; // "Motor weight:"

// One run of motor codes with equal settings.
struct MotorRun {
    QStringList codes;
    Caption row0, row1, row2, row4;
    // Row 3 has a visibility flag but no caption, and rows 0 and 1 have captions but no flag,
    // because these runs do not vary there.
    bool row2Shown, row3Shown, row4Shown;
};

// The motor frame codes that are drawn as numbered pictures; the letters are named pictures.
const std::map<QString, int> &MotorPictureNumbers()
{
    static const std::map<QString, int> numbers = [] {
        std::map<QString, int> n;
        const char *const e[] = {"EA", "EB", "EC", "ED", "EE", "EF", "EG", "EH"};
        // Numbers run on with the code: EA is 550 and EH is 557. EI and EJ lie outside that run
        // and are set singly below.
        for (int i = 0; i < 8; ++i)
            n[QString::fromLatin1(e[i])] = 550 + i;
        n[QStringLiteral("EI")] = 696;
        n[QStringLiteral("EJ")] = 697;
        // K1 to K6 become 558 to 563.
        for (int i = 0; i < 6; ++i)
            n[QStringLiteral("K%1").arg(i + 1)] = 558 + i;
        // The codes start at C4, hence the offset: C4 to C6 become 564 to 566.
        for (int i = 0; i < 3; ++i)
            n[QStringLiteral("C%1").arg(i + 4)] = 564 + i;
        // The codes start at M2: M2 to M7 become 570 to 575.
        for (int i = 0; i < 6; ++i)
            n[QStringLiteral("M%1").arg(i + 2)] = 570 + i;
        return n;
    }();
    return numbers;
}

std::vector<FrameOutline> MotorOutlines()
{
    // Codes that set no caption of their own for rows 1 and 4 show the load-time texts, so a motor code
    // chosen after a gearmotor code never keeps the gearmotor's captions.
    const Caption length = Text(kMotorLength);
    const Caption weight = Text(kMotorWeight);
    // A literal is shown as it stands, whereas weight is looked up among the language strings, so
    // the two are not interchangeable even where the words agree.
    const Caption weightFixed = Fixed("Motor weight:");
    const MotorRun runs[] = {
        {{"A"}, Text(kMotorDia), length, Text(kShaftDia), weight, true, true, true},
        {{"B"}, Text(kMotorDia), length, Text(kBoreDia), weightFixed, true, false, true},
        {{"C", "D", "E"}, Text(kMotorDia), length, Text(kShaftDia), weightFixed, true, true, true},
        {{"F", "G"}, Text(kMotorDia), length, Text(kShaftDia), weightFixed, true, false, false},
        {{"H", "I"}, Text(kMotorDia), length, Text(kShaftDia), weightFixed, true, true, true},
        {{"J", "K", "L", "M", "N"}, Text(kMotorDia), length, Text(kShaftDia), weight, true, true, true},
        {{"O"}, Text(kMotorDia), length, Text(kBoreDia), weight, true, false, true},
        {{"P", "Q"}, Text(kMotorDia), length, Text(kShaftDia), weight, true, true, true},
        {{"R", "S"}, Text(kMotorDia), length, Text(kBoreDia), weight, true, false, true},
        {{"T", "U", "V", "W"}, Text(kMotorDia), length, Text(kShaftDia), weight, true, true, true},
        {{"X", "Y", "Z"}, Text(kMotorDia), length, Text(kBoreDia), weight, true, false, true},
        {{"EA", "EB", "EC", "ED", "EE", "EF", "EG"},
         Text(kMotorDia),
         length,
         Text(kShaftDia),
         weight,
         true,
         true,
         true},
        {{"EH"}, Text(kMotorDia), length, Text(kShaftDia), weight, false, false, true},
        {{"EI", "EJ"}, Text(kMotorDia), length, Text(kShaftDia), weight, true, true, true},
        {{"K1", "K2", "K3", "K4", "K5", "K6"},
         Fixed("Gearmotor max. dia. (b):"),
         Fixed("Gearmotor length (a):"),
         Text(kShaftDia),
         Fixed("Gearmotor weight:"),
         true,
         true,
         true},
        {{"C4", "C5", "C6"}, Text(kMotorDia), length, Text(kShaftDia), weight, false, false, true},
        {{"M2"}, Text(kMotorDia), Fixed("Motor length (a):"), Text(kShaftDia), weightFixed, true, true, true},
        {{"M3", "M4", "M5", "M6", "M7"},
         Fixed("Motor max. dia. (b):"),
         Fixed("Motor length (a):"),
         Text(kShaftDia),
         weightFixed,
         true,
         true,
         true},
    };
    std::map<QString, FrameOutline> byCode;
    for (const MotorRun &run : runs) {
        for (const QString &code : run.codes) {
            FrameOutline o;
            o.code = code;
            const auto number = MotorPictureNumbers().find(code);
            // A code without a number gets a named drawing: "A" becomes "motor_A", while "EA"
            // becomes number 550.
            o.drawing = number != MotorPictureNumbers().end() ? Drawing{number->second, {}}
                                                              : Drawing{0, QStringLiteral("motor_") + code};
            o.captions = {run.row0, run.row1, run.row2, std::nullopt, run.row4};
            // An unset entry means the outline gives no setting for that row, which differs from
            // false, which hides it.
            o.shown = {std::nullopt, std::nullopt, run.row2Shown, run.row3Shown, run.row4Shown};
            // The length test keeps the plain motor letter "K" apart from the gearmotors K1 to K6.
            const bool gearmotor = code.startsWith(QLatin1Char('K')) && code.size() == 2;
            o.title = gearmotor ? Fixed("Gearmotor dimensions") : Fixed("Motor dimensions");
            byCode[code] = o;
        }
    }
    // The map sorts "C4" between "C" and "D", so the list is put together again: the letters
    // first, then the longer codes in the order given here.
    std::vector<FrameOutline> outlines;
    for (char c = 'A'; c <= 'Z'; ++c)
        outlines.push_back(byCode[QString(QLatin1Char(c))]);
    // A new code has to be entered both here and in runs. Listed only in runs it would never
    // appear, and listed only here operator[] would add a blank outline.
    for (const char *code : {"EA", "EB", "EC", "ED", "EE", "EF", "EG", "EH", "EI", "EJ", "K1", "K2", "K3",
                             "K4", "K5", "K6", "C4", "C5", "C6", "M2", "M3", "M4", "M5", "M6", "M7"})
        outlines.push_back(byCode[QString::fromLatin1(code)]);
    return outlines;
}

// Frames that change only the drawing (and, for step motors, the shaft-length row).
std::vector<FrameOutline> PictureOnly(const QString &prefix, const QStringList &codes)
{
    std::vector<FrameOutline> outlines;
    for (const QString &code : codes) {
        FrameOutline o;
        o.code = code;
        o.drawing = {0, prefix + code};
        outlines.push_back(o);
    }
    return outlines;
}

std::vector<FrameOutline> StepMotorOutlines()
{
    std::vector<FrameOutline> outlines = PictureOnly(QStringLiteral("stepmotor_"),
                                                     {"AA", "BB", "CC", "DD", "EE", "FF", "GG"});
    for (FrameOutline &o : outlines) {
        const bool ring = o.code == QLatin1String("AA") || o.code == QLatin1String("BB");
        // Row 3 is hidden for AA and BB and shown for the other five codes; row 4 is shown for all
        // of them.
        o.shown[3] = !ring;
        o.shown[4] = true;
    }
    return outlines;
}

} // namespace

QString CaptionText(const Caption &caption)
{
    return caption.text ? texts::LoadLanguageString(caption.text) : caption.fixed;
}

const std::vector<FrameOutline> &FrameOutlines(FrameFamily family)
{
    // All five lists are built on the first call, whichever family is asked for. They last as long
    // as the program, so returned references and FindFrame's pointers stay valid.
    static const std::vector<FrameOutline> motor = MotorOutlines();
    static const std::vector<FrameOutline> step = StepMotorOutlines();
    static const std::vector<FrameOutline> table = PictureOnly(QStringLiteral("table_"), {"P", "Q"});
    static const std::vector<FrameOutline> cylinder = PictureOnly(QStringLiteral("cylinder_"),
                                                                  {"A", "B", "C", "D", "E"});
    static const std::vector<FrameOutline> rodless = PictureOnly(QStringLiteral("rodless_"), {"H", "I", "J"});
    switch (family) {
    case FrameFamily::Motor: return motor;
    case FrameFamily::StepMotor: return step;
    case FrameFamily::PrecisionTable: return table;
    case FrameFamily::ElectricCylinder: return cylinder;
    case FrameFamily::RodlessPositioner: return rodless;
    }
    return motor;
}

QStringList FrameCodes(FrameFamily family)
{
    QStringList codes;
    for (const FrameOutline &o : FrameOutlines(family))
        codes << o.code;
    return codes;
}

// The comparison is exact, including case. The result points into the static list and is not the
// caller's to delete; an unknown code gives nullptr.
const FrameOutline *FindFrame(FrameFamily family, const QString &code)
{
    for (const FrameOutline &o : FrameOutlines(family))
        if (o.code == code)
            return &o;
    return nullptr;
}

// The three letters left out are the ones for which ServoDriveFramePicture has no number, so the
// two functions must change together.
QStringList ServoDriveFrameLetters()
{
    QStringList letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (c != 'P' && c != 'Q' && c != 'T')
            letters << QString(QLatin1Char(c));
    return letters;
}

// B to E and X are offered although StepDriveFramePicture has no number for them; DriveFigures
// then keeps the general outline.
QStringList StepDriveFrameLetters()
{
    QStringList letters{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")};
    for (char c = 'L'; c <= 'X'; ++c)
        letters << QString(QLatin1Char(c));
    return letters;
}

std::optional<int> ServoDriveFramePicture(const QString &letter)
{
    if (letter.size() != 1)
        return std::nullopt;
    // A character outside Latin-1 becomes 0 and matches no range, and neither does a lower-case
    // letter. The ranges are not contiguous: O is 514, R is 538 and U is 530.
    const char c = letter.at(0).toLatin1();
    if (c >= 'A' && c <= 'O')
        return 500 + (c - 'A');
    if (c == 'R' || c == 'S')
        return 538 + (c - 'R');
    if (c >= 'U' && c <= 'Z')
        return 530 + (c - 'U');
    return std::nullopt;
}

std::optional<int> StepDriveFramePicture(const QString &letter)
{
    if (letter.size() != 1)
        return std::nullopt;
    const char c = letter.at(0).toLatin1();
    // Letters that servo drives also have lead to the same picture in both functions: L is 511
    // here and 500 + 11 there, and U is 530 in both. P, Q and T have numbers only here.
    if (c >= 'L' && c <= 'O')
        return 511 + (c - 'L');
    if (c == 'P' || c == 'Q')
        return 525 + (c - 'P');
    if (c == 'R' || c == 'S')
        return 538 + (c - 'R');
    if (c >= 'T' && c <= 'W')
        return 529 + (c - 'T');
    return std::nullopt;
}

QString DriveFrameDescription(dao::Recordset &ampTypes, const QString &letter)
{
    const QString missing = QStringLiteral("Missing");
    QString description = missing;
    // MoveFirst fails on an empty DAO recordset, and an empty letter would count as contained in
    // every type text.
    if (ampTypes.RecordCount() == 0 || letter.isEmpty())
        return description;
    for (ampTypes.MoveFirst(); !ampTypes.Eof(); ampTypes.MoveNext()) {
        const QString types = dao::ValueOr(ampTypes.Get(QStringLiteral("AmpType")), QString()).toString();
        // One row can serve several letters: a type text "AB" matches both A and B, but not "a".
        if (!types.contains(letter, Qt::CaseSensitive))
            continue;
        const QString text = dao::ValueOr(ampTypes.Get(QStringLiteral("AmpTypeDesc")), QString()).toString();
        // The loop does not stop at a match, so the last matching row decides, and an empty
        // description there gives "Missing" again. The caller's recordset ends up past its last
        // row.
        description = text.isEmpty() ? missing : text;
    }
    return description;
}

} // namespace catalog_admin
