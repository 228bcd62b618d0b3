#include "shell/exchange/ExportRefusal.h"

#include "platform/dao/Types.h"
#include "common/format/NumberReading.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "database/MechanismTables.h"
#include "mechanisms/parts/PartKinds.h"

namespace shell {
namespace {

// The captions of the part editor's boxes by the field each is bound to, with the label that shows it: a kind
// may rename a label (a disc's length is its thickness).
struct PartBox {
    const char *field;
    const char *label;
    int caption;
};
const PartBox PartBoxes[] = {{"sngTqFrict", "lblTqFrict", 1762},
                             {"sngJ", "lblJ", 1770},
                             {"sngW", "lblW", 1771},
                             {"sngP", "lblP", 1769},
                             {"sngID", "lblID", 1766},
                             {"sngOD", "lblOD", 1767},
                             {"sngL", "lblL", 1768},
                             {"sngPCore", "lblPCore", 1763},
                             {"sngIDCore", "lblIDCore", 1764},
                             {"sngEff", "lblEff", 1761},
                             {"intCount", "lblCount", 1765}};

// The part kind of a part table's row: the part editor's title and captions.
const mechanisms::PartKind *KindOfTable(const QString &table)
{
    for (const database::PartLink &link : database::PartLinks())
        if (link.table == table)
            return mechanisms::FindByMechanismField(link.idColumn);
    return nullptr;
}

bool IsReducer(const QString &table)
{
    return table == QLatin1String("Reducer1") || table == QLatin1String("Reducer2");
}

// The window that shows the figure.
QString WindowName(const RefusedExportFigure &figure)
{
    if (figure.table == QLatin1String("Projects"))
        return texts::LoadLanguageString(3975);
    if (figure.table == QLatin1String("LeadScrews"))
        return texts::LoadLanguageString(3976);
    if (figure.table == QLatin1String("Profiles") || figure.table == QLatin1String("ProfilePoints"))
        return texts::LoadLanguageString(3977);
    if (IsReducer(figure.table))
        return texts::LoadCaptionAsName(figure.table == QLatin1String("Reducer1") ? 1186 : 1188);
    if (const mechanisms::PartKind *kind = KindOfTable(figure.table))
        return texts::LoadCaptionAsName(kind->titleTextId);
    return figure.table;
}

// The figure's caption in its window where the part editor shows it; else its column's name.
QString FigureName(const RefusedExportFigure &figure)
{
    const mechanisms::PartKind *kind = KindOfTable(figure.table);
    if (!kind)
        return figure.field;
    for (const PartBox &box : PartBoxes) {
        if (figure.field.compare(QLatin1String(box.field), Qt::CaseInsensitive) != 0)
            continue;
        int caption = box.caption;
        for (const mechanisms::LabelCaption &renamed : kind->labels)
            if (renamed.control && QLatin1String(renamed.control) == QLatin1String(box.label))
                caption = renamed.textId;
        return texts::LoadCaptionAsName(caption);
    }
    return figure.field;
}

// Why the import refuses it, in the words a box uses for a typed figure.
QString Reason(const RefusedExportFigure &figure, const QString &name)
{
    if (figure.customProfile)
        return texts::LoadLanguageString(3980);
    using format::reading::Verdict;
    const Verdict verdict = figure.unreadable
                                ? (figure.written.contains(QLatin1String("nan"), Qt::CaseInsensitive)
                                       ? Verdict::NotANumber
                                       : Verdict::TooLarge)
                                : FigureVerdict(figure.rule, dao::Value(figure.written.toDouble()), figure.markedValid);
    if (verdict == Verdict::Number)
        return texts::LoadLanguageString(3979); // its window takes it, but not for a part marked valid
    format::reading::Reading reading;
    reading.verdict = verdict;
    reading.value = figure.written.toDouble();
    reading.range = figure.rule ? figure.rule->range : std::nullopt;
    const QString refusal = format::reading::RefusalText(reading, figure.written, name);
    return figure.markedValid ? refusal + QLatin1Char(' ') + texts::LoadLanguageString(3979) : refusal;
}

} // namespace

QString ExportRefusalText(const RefusedExportFigure &figure)
{
    const QString name = FigureName(figure);
    QStringList lines{texts::LoadLanguageString(3971).arg(texts::Isolated(figure.project))};
    if (!figure.mechanism.isEmpty())
        lines << texts::LoadLanguageString(3972).arg(texts::Isolated(figure.mechanism));
    lines << texts::LoadLanguageString(3973).arg(WindowName(figure))
          << texts::LoadLanguageString(3974).arg(name, figure.written) << Reason(figure, name);
    return texts::LoadLanguageString(3970).arg(lines.join(QStringLiteral("\n")));
}

ExportRefused::ExportRefused(const RefusedExportFigure &figure)
    : errors::AppError(ErrorNumbers::InvalidProcedureCall, ExportRefusalText(figure), QStringLiteral("ExchangeExport")),
      figure_(figure)
{}

} // namespace shell
