// The figures a user types for a mechanism and its parts that cannot be negative in physics, listed here by table
// and field (written out by hand, not read from the rule table the boxes and the import both judge by, so that a
// wrong rule in that table shows): -5 is refused by every box of the part windows bound to one, and by the import
// of a project exchange file that holds it.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/QStringPrint.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/TagValue.h"
#include "database/Databases.h"
#include "mechanisms/parts/PartKinds.h"
#include "mechanisms/parts/ReducerRules.h"
#include "mechanisms/windows/kinds/MechanismKinds.h"
#include "mechanisms/windows/motorkinds/RegisterMotorMechanismWindows.h"
#include "mechanisms/windows/parts/PartForms.h"
#include "mechanisms/windows/shaftkinds/RegisterShaftMechanismWindows.h"
#include "mechanisms/windows/summaries/RegisterSummaryWindows.h"
#include "shell/exchange/ExchangeReader.h"
#include "shell/exchange/ExchangeSections.h"
#include "shell/exchange/ExchangeWriter.h"
#include "MechanismFixture.h"
#include "fixtures/Rows.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <map>
#include <memory>
#include <set>

namespace {

const char *const kPartTableNames = "Cylinders Coupling1 Coupling2 Pinions ConveyorRolls DriveRolls DrivenRolls "
                                    "Type1Rolls Type2Rolls Discs";
const char *const kReducerTableNames = "Reducer1 Reducer2";

// Weights, inertias, diameters, radii, lengths, leads, densities, frictions and the forces and torques that resist
// a move, counts, speeds, powers, efficiencies, ratios and shares. Signed by nature and so not listed: an
// elevation, a thrust force, an added force or torque (their sign is their direction).
const struct {
    const char *tables;
    const char *fields;
} kNeverNegative[] = {
    {"LeadScrews",
     // screw, slide, part, rack, conveyor
     "sngDs sngLs sngLead sngPload sngEffS sngWs sngWca sngWp sngCof sngFGib sngPcb sngNft sngNMaxL sngWRack "
     "intConveyorRollCount "
     // web and nip rolls
     "sngWidthWeb sngTensionWeb sngWWeb intDriveRollCount intDrivenRollCount intType1RollCount intType2RollCount "
     // rotary table (its parts' radii kept in the roll inertia columns), direct entry
     "sngRadFor sngTqFrictEntered sngJDrivenRoll sngJType1Roll sngJTrRot "
     // linear motor, electric cylinder, power and speeds
     "sngTravel intCoilsCount sngStroke sngPc sng50Pc sngNMinPc sngNMaxPc sngNRange sngPAtNMax"},
    {kPartTableNames, "sngJ sngW sngOD sngID sngL sngP sngPCore sngIDCore sngEff sngTqFrict intCount"},
    {kReducerTableNames, "sngGr sngEffGr sngJ sngDip sngTip sngPip sngJIP sngDop sngTop sngPop sngJOP sngWb"},
};

// Figures no box is bound to: the save copies them from a part window's box (the number of rolls of a group).
const char *const kCopiedBySave = "intConveyorRollCount intDrivenRollCount intType1RollCount intType2RollCount";

using Figure = std::pair<QString, QString>; // table, field (as listed)

std::set<Figure> NeverNegative()
{
    std::set<Figure> figures;
    for (const auto &list : kNeverNegative)
        for (const QString &table : QString::fromLatin1(list.tables).split(u' '))
            for (const QString &field : QString::fromLatin1(list.fields).split(u' ', Qt::SkipEmptyParts))
                figures.insert({table, field});
    return figures;
}

// The listed figure a box is bound to, compared without regard to case as the binding compares field names.
const Figure *Listed(const std::set<Figure> &figures, const QString &table, const QString &field)
{
    for (const Figure &figure : figures)
        if (figure.first.compare(table, Qt::CaseInsensitive) == 0 &&
            figure.second.compare(field, Qt::CaseInsensitive) == 0)
            return &figure;
    return nullptr;
}

class FiguresNeverNegative : public MechanismFixture {
protected:
    FiguresNeverNegative()
    {
        RegisterSummaryWindows();
        RegisterLinearMechanismWindows();
        RegisterShaftMechanismWindows();
        RegisterMotorMechanismWindows();
    }

    // The table a part window stores into: a part editor's by its part kind, a reducer editor's by its reducer,
    // every other part window the mechanism row's.
    static QString TableOf(QWidget *part)
    {
        if (auto *cylinder = dynamic_cast<mechanisms::CoreRollForm *>(part)) {
            const mechanisms::PartKind *kind = mechanisms::Find(cylinder->CylinderType());
            return kind ? (Databases().*(kind->table))->Name() : QString();
        }
        if (auto *reducer = dynamic_cast<mechanisms::ReducerForm *>(part)) {
            const mechanisms::ReducerType *type = mechanisms::FindType(reducer->ReducerType());
            return type ? (Databases().*(type->table))->Name() : QString();
        }
        return QStringLiteral("LeadScrews");
    }

    // Every box of the window bound to a listed figure judges -5; the figures met are added to `met`.
    static void JudgeBoxes(QWidget *part, const std::set<Figure> &figures, std::set<Figure> &met)
    {
        const QString table = TableOf(part);
        if (table.isEmpty())
            return;
        for (QLineEdit *box : part->findChildren<QLineEdit *>()) {
            const QString field = tags::TagValue(box, QStringLiteral("Field"));
            const Figure *figure = Listed(figures, table, field);
            if (!figure)
                continue;
            met.insert(*figure);
            EXPECT_FALSE(keyfilters::ReadNumberBox(box, QStringLiteral("-5")).IsNumber())
                << part->objectName().toStdString() << "." << box->objectName().toStdString() << " bound to "
                << table.toStdString() << "." << field.toStdString() << " takes -5";
        }
    }
};

TEST_F(FiguresNeverNegative, EveryBoxOfThePartWindowsRefusesMinusFive)
{
    const std::set<Figure> figures = NeverNegative();
    std::set<Figure> met;
    AddMechanismRow({}); // the row the windows that show a mechanism's figures read
    MechanismRow(fixtures::NewestMechanism());
    for (const QString &name : ui::Windows().Names()) {
        std::unique_ptr<QWidget> made = MakeWindow(name);
        if (auto *mechanism = qobject_cast<mechanisms::MechanismWindow *>(made.get())) {
            for (const mechanisms::PartWindowSpec &spec : mechanism->Kind().partWindows)
                JudgeBoxes(mechanism->PartWindow(spec.member), figures, met);
        } else if (dynamic_cast<mechanisms::PartForm *>(made.get())) {
            JudgeBoxes(made.get(), figures, met); // a part window no mechanism opens (yet)
        }
    }
    const QStringList copied = QString::fromLatin1(kCopiedBySave).split(u' ');
    for (const Figure &figure : figures)
        if (!met.count(figure) && !(figure.first == QLatin1String("LeadScrews") && copied.contains(figure.second))) {
            ADD_FAILURE() << "no box of a part window is bound to " << figure.first.toStdString() << "."
                          << figure.second.toStdString();
        }
}

TEST_F(FiguresNeverNegative, TheImportRefusesMinusFiveWithItsLine)
{
    // A mechanism with a row in every part and reducer table (an electric cylinder: its import computes no load).
    dao::Database &db = *Databases().dbMech;
    QVariantMap ids;
    for (const QString &table : QString::fromLatin1(kPartTableNames).split(u' '))
        ids[(table == QLatin1String("Cylinders") ? QStringLiteral("LoadCoupling")
             : table == QLatin1String("Pinions") ? QStringLiteral("Pinion")
             : table == QLatin1String("Discs")   ? QStringLiteral("Disc")
                                                 : table) +
            QStringLiteral("ID")] = fixtures::AddRow(db, table, {{QStringLiteral("sngJ"), 1.0}});
    for (const QString &table : QString::fromLatin1(kReducerTableNames).split(u' '))
        ids[table + QStringLiteral("ID")] = fixtures::AddRow(db, table, {{QStringLiteral("sngJ"), 1.0}});
    fixtures::AddMechanism(projectId, QStringLiteral("Axis"), QStringLiteral("ACTUATOR"), ids);
    const QString file = QString::fromUtf8(shell::ExchangeText({projectId}));
    ASSERT_EQ(shell::ExchangeImport(file.toUtf8(), projectId).mechanisms, 1) << "the file as written imports";

    for (const Figure &figure : NeverNegative()) {
        SCOPED_TRACE(figure.first.toStdString() + "." + figure.second.toStdString());
        const qsizetype section = file.indexOf(shell::SectionLine(figure.first) + QStringLiteral("\r\n"));
        ASSERT_GE(section, 0) << "no section in the file";
        const QRegularExpression line(QStringLiteral("\r\n%1=[^\r]*").arg(figure.second),
                                      QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch found = line.match(file, section);
        const qsizetype sectionEnd = file.indexOf(QStringLiteral("\r\n[~"), section + 2);
        ASSERT_TRUE(found.hasMatch() && (sectionEnd < 0 || found.capturedStart() < sectionEnd))
            << "no line in the section";
        QString refused = file;
        refused.replace(found.capturedStart(), found.capturedLength(),
                        found.captured().section(u'=', 0, 0) + QStringLiteral("=-5"));
        const int lineNumber = int(refused.left(found.capturedStart()).count(u'\n')) + 2;
        try {
            shell::ExchangeImport(refused.toUtf8(), projectId);
            ADD_FAILURE() << "-5 imported";
        } catch (const shell::ExchangeError &e) {
            EXPECT_EQ(e.Line(), lineNumber);
            EXPECT_TRUE(e.Description().contains(QStringLiteral("cannot be negative")))
                << e.Description().toStdString();
        }
    }
}

} // namespace
