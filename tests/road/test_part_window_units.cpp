// A part window's figure whose unit a row holds spoiled (missing, empty, a unit the program does not know, one of
// another figure, or a unit it writes without its padding), made with SQL on a mechanism of every kind made through
// the windows. The window that opens tells it in one box that names the figure by its caption and its window; the
// part never shows the valid tick, not after Next nor after Exit; a Save stores the mechanism as it stands, every
// figure and unit as they were, the part not valid and the results not calculated, and says so in one box. A unit
// without its padding is read as it is: nothing told, the part valid. The same with every unit of the kind spoiled
// at once, the part editors as made and in the modes that work a figure from others (a part by weight or material
// and dimensions, pulleys and belt): the Save's one box names every figure the opening named.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/windows/tags/TagValue.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/model/PartStates.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/frame/MechanismWindowSpec.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "fixtures/Rows.h"
#include "support/RealBoxes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

// How the unit column is spoiled.
enum class Way { Null, Blank, Unknown, OtherFigure, Unpadded };
// What the user does with the part window, or with the mechanism: its Next, its Exit, the mechanism's Save, or the
// figure's unit chosen in its list, the part left by its Exit and the mechanism saved.
enum class Action { Next, Exit, Save, UnitChosen };

// The figure of each kind whose unit is spoiled: the part button, the part window, the figure's box and unit column,
// and the caption and title the user reads. The direct entry's figures are on its page, which has no Next or Exit.
struct Figure {
    const char *kind;
    const char *button; // empty: the page
    const char *member;
    const char *unitColumn;
    const char *caption;
    const char *title;
};
// clang-format off
constexpr Figure kFigures[] = {
    {"frmLeadScrewMain",   "cmdPart",       "frmLeadScrewPart",        "strWpUnits",     "Part/tooling weight", "Part information"},
    {"frmRackAndPinion",   "cmdScrew",      "frmPinion",               "strODUnits",     "Pinion Pitch Dia.(b)", "Pinion Information"},
    {"frmConveyor",        "cmdRollers",    "frmRollers",              "strODUnits",     "Outside dia.(b)", "Rollers Information"},
    {"frmNipRolls",        "cmdDriveRolls", "frmDriveRolls",           "strPUnits",      "Material density", "Drive Roll(s) Information"},
    {"frmRotary",          "cmdForce",      "frmForcesSpeeds",         "strFtUnits",     "Thrust force",  "Forces"},
    {"frmDirectDataEntry", "",              "frmDirectEntryInputs",    "strFtUnits",     "Torque", "Direct data entry"},
    {"frmLinear",          "cmdSlide",      "frmLinearSlide",          "strWsUnits",     "Load and slide weight", "Linear motor slide information"},
    {"frmActuator",        "cmdForce",      "frmActuatorForcesSpeeds", "strStrokeUnits", "Stroke length", "Forces/Elevation/Stroke"},
};
// clang-format on

std::string FigureName(const ::testing::TestParamInfo<Figure> &info) { return info.param.kind + 3; }

class PartUnits : public road::FirstStart, public ::testing::WithParamInterface<Figure> {
protected:
    PartUnits()
    {
        dialogs.SetFailureHandler([](const QString &) {});
    } // every box counted, none refused

    static void Press(QWidget &window, const char *button)
    {
        for (QAbstractButton *b : window.findChildren<QAbstractButton *>(QLatin1String(button)))
            if (b->isVisible() && b->isEnabled())
                return b->click();
    }

    // The kind made through its windows: the figures a user types, every shown part left by its Exit, saved.
    std::int32_t Made(std::int32_t &projectId, bool profiled = false)
    {
        NewProject(QStringLiteral("Units"));
        projectId = Current().CurrentProjectID;
        mechanisms::MechanismWindow *mechanism = NewMechanism(GetParam().kind);
        if (!mechanism)
            return 0;
        for (const mechanisms::PartButtonSpec &spec : mechanism->Kind().buttons) {
            auto *button = mechanism->findChild<QAbstractButton *>(spec.button);
            if (spec.partWindow == mechanism->Kind().chooser || !button || !button->isVisible())
                continue;
            mechanism->PartButtonClick(spec.button);
            QWidget *part = mechanism->PartWindow(spec.partWindow);
            for (const road::PartInput &input : road::PartInputs())
                if (mechanism->objectName() == QLatin1String(input.kind) &&
                    spec.partWindow == QLatin1String(input.member))
                    Type(*part, input.box, input.index, QLatin1String(input.text));
            Press(*part, "cmdExit");
        }
        dialogs.QueueInput(QStringLiteral("Axis"));
        Press(*mechanism, "cmdSave");
        if (profiled) { // the first sizing's 1/3 trapezoid, where the kind's profile takes it
            Press(*mechanism, "cmdduviriprofile");
            if (auto *profile = Shown<profile::frmTriangleProfile>()) {
                SaveThirdTrapezoid(*profile, "100", "0.6", "0.4");
                Press(*profile, "cmdExit");
                QApplication::processEvents();
            }
        }
        const std::int32_t mechId = fixtures::NewestMechanism();
        Press(*mechanism, "cmdExit");
        QApplication::processEvents();
        return mechId;
    }

    // The texts of the boxes shown since `from`.
    QStringList ToldSince(std::size_t from) const
    {
        QStringList told;
        for (std::size_t i = from; i < dialogs.Shown().size(); ++i)
            told << dialogs.Shown()[i].text;
        return told;
    }
};

// The table and key of the row the part window shows: its part row, or the mechanism's.
struct RowOf {
    QString table, key;
    QVariant id;
};

QVariantMap RowRead(const RowOf &row)
{
    auto rs = Databases().dbMech->OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(row.table, row.key),
                                                dao::RecordsetType::Snapshot, {row.id});
    QVariantMap values;
    if (!rs->Eof())
        for (const QString &name : rs->FieldNames())
            values.insert(name, rs->Get(name));
    return values;
}

// The columns whose values differ (Null and a value differ, '' and Null differ).
std::set<QString> ColumnsChanged(const QVariantMap &before, const QVariantMap &after)
{
    std::set<QString> changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        const QVariant now = after.value(it.key());
        if (it->isNull() != now.isNull() || it->toString() != now.toString())
            changed.insert(it.key());
    }
    return changed;
}

TEST_P(PartUnits, AFigureWithoutAUsableUnitIsNamedWithItsWindowAndItsPartIsNeverValid)
{
    const Figure &figure = GetParam();
    std::int32_t projectId = 0;
    const std::int32_t mechId = Made(projectId);
    ASSERT_NE(mechId, 0);
    dao::Database &mech = *Databases().dbMech;

    // Where the figure is stored: a part editor's row (its id in the mechanism row), else the mechanism row.
    const RowOf mechanismRow{QStringLiteral("LeadScrews"), QStringLiteral("MechID"), mechId};
    RowOf partRow = mechanismRow;
    {
        Main().TreeSelect(projectId, mechId);
        Main().MechanismOpen();
        auto *mechanism = Shown<mechanisms::MechanismWindow>();
        ASSERT_NE(mechanism, nullptr);
        for (const mechanisms::PartWindowSpec &part : mechanism->Kind().partWindows)
            if (part.member == QLatin1String(figure.member) && !part.idField.isEmpty())
                for (const database::PartLink &link : database::PartLinks())
                    if (link.idColumn == part.idField)
                        partRow = {link.table, link.keyColumn, RowRead(mechanismRow).value(link.idColumn)};
        Press(*mechanism, "cmdExit");
        QApplication::processEvents();
    }
    ASSERT_FALSE(partRow.id.isNull());
    const QVariantMap sound = RowRead(partRow);
    const QString unitColumn = QLatin1String(figure.unitColumn);
    const QString soundUnit = sound.value(unitColumn).toString();
    ASSERT_FALSE(soundUnit.trimmed().isEmpty()) << unitColumn.toStdString();
    // The figure's column, named for its unit column ("strODUnits" is the unit of "sngOD").
    const QString figureColumn = QStringLiteral("sng") + unitColumn.mid(3).chopped(5);
    ASSERT_FALSE(sound.value(figureColumn).isNull()) << figureColumn.toStdString();
    ASSERT_EQ(RowRead(mechanismRow).value(QStringLiteral("logResultsCalculated")).toBool(), true);

    const QString named = *figure.title ? QStringLiteral("%1 (window \"%2\")").arg(figure.caption, figure.title)
                                        : QLatin1String(figure.caption);
    const QRegularExpression fieldName(QStringLiteral("\\b(sng|str|int|lng|log)[A-Z]"));

    for (const Way way : {Way::Null, Way::Blank, Way::Unknown, Way::OtherFigure, Way::Unpadded}) {
        for (const Action action : {Action::Next, Action::Exit, Action::Save, Action::UnitChosen}) {
            const bool page = !*figure.button;
            if ((page && (action == Action::Next || action == Action::Exit)) ||
                (way == Way::Unpadded && action == Action::UnitChosen))
                continue;
            SCOPED_TRACE(QStringLiteral("way %1, action %2").arg(int(way)).arg(int(action)).toStdString());
            dao::Transaction undone(mech);
            QVariant spoiled;
            QString line; // what the box says of the figure
            switch (way) {
            case Way::Null: line = named + QStringLiteral(": no unit"); break;
            case Way::Blank:
                spoiled = QString();
                line = named + QStringLiteral(": no unit");
                break;
            case Way::Unknown:
                spoiled = QStringLiteral("furlong");
                line = named + QStringLiteral(": the unit \"furlong\", which Quarveltonix does not know");
                break;
            case Way::OtherFigure: {
                const QString other = units::StandardizedUnits(soundUnit) == fixtures::UnitCode("kg(m)")
                                          ? QStringLiteral("mm")
                                          : QStringLiteral("kg(m)");
                spoiled = fixtures::UnitCode(other);
                line = named + QStringLiteral(": the unit \"%1\", which is not a unit of this figure").arg(other);
                break;
            }
            case Way::Unpadded: spoiled = soundUnit.trimmed(); break;
            }
            mech.Execute(
                QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(partRow.table, unitColumn, partRow.key),
                {spoiled, partRow.id});
            const bool faulty = way != Way::Unpadded;
            const QVariantMap partBefore = RowRead(partRow);
            const QVariantMap mechanismBefore = RowRead(mechanismRow);
            ASSERT_EQ(partBefore.value(unitColumn).isNull(), spoiled.isNull());

            std::size_t from = dialogs.Shown().size();
            Main().TreeSelect(projectId, mechId);
            Main().MechanismOpen();
            auto *mechanism = Shown<mechanisms::MechanismWindow>();
            ASSERT_NE(mechanism, nullptr);
            const QStringList opening = ToldSince(from);
            if (faulty) {
                ASSERT_EQ(opening.size(), 1) << opening.join(QStringLiteral("\n---\n")).toStdString();
                EXPECT_TRUE(opening[0].contains(QStringLiteral("\n") + line + QStringLiteral("\n")))
                    << "wanted: " << line.toStdString() << "\n"
                    << opening[0].toStdString();
                EXPECT_FALSE(opening[0].contains(fieldName)) << opening[0].toStdString();
            } else {
                EXPECT_EQ(opening, QStringList());
            }
            std::optional<mechanisms::PartButtonSpec> spec; // a copy: the window goes with its Exit
            for (const mechanisms::PartButtonSpec &s : mechanism->Kind().buttons)
                if (s.button == QLatin1String(figure.button))
                    spec = s;
            ASSERT_TRUE(page || spec);
            const auto valid = [&] { return mechanism->State(spec->stateProperty) == mechanisms::Valid; };
            if (spec) {
                EXPECT_EQ(valid(), !faulty) << "as it opens";
            }

            from = dialogs.Shown().size();
            switch (action) {
            case Action::Next:
            case Action::Exit: {
                mechanism->PartButtonClick(spec->button);
                QWidget *part = mechanism->PartWindow(spec->partWindow);
                ASSERT_TRUE(part && part->isVisible());
                Press(*part, action == Action::Next ? "cmdNext" : "cmdExit");
                QApplication::processEvents();
                EXPECT_FALSE(part->isVisible());
                EXPECT_EQ(valid(), !faulty) << "after the part window's " << (action == Action::Next ? "Next" : "Exit");
                EXPECT_EQ(ToldSince(from), QStringList());
                break;
            }
            case Action::Save: {
                Press(*mechanism, "cmdSave");
                QApplication::processEvents();
                const QStringList told = ToldSince(from);
                if (faulty) {
                    ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("\n---\n")).toStdString();
                    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The mechanism is saved, but its results are not "
                                                                  "calculated")))
                        << told[0].toStdString();
                    EXPECT_TRUE(told[0].contains(QStringLiteral("\n") + line + QStringLiteral("\n")))
                        << "wanted: " << line.toStdString() << "\n"
                        << told[0].toStdString();
                    if (spec) {
                        EXPECT_FALSE(valid()) << "after the save";
                    }
                } else {
                    EXPECT_EQ(told, QStringList());
                }
                break;
            }
            case Action::UnitChosen: {
                QWidget *part = mechanism->PartWindow(QLatin1String(figure.member));
                if (!page)
                    mechanism->PartButtonClick(spec->button);
                ASSERT_TRUE(part && part->isVisible());
                QComboBox *list = nullptr;
                for (QComboBox *each : part->findChildren<QComboBox *>())
                    if (tags::TagValue(each, QStringLiteral("Field")) == unitColumn)
                        list = each;
                ASSERT_NE(list, nullptr);
                EXPECT_EQ(list->currentIndex(), -1) << "no unit shown";
                list->setCurrentIndex(list->findText(units::DisplayUnits(soundUnit)));
                ASSERT_GE(list->currentIndex(), 0);
                if (!page) {
                    Press(*part, "cmdExit");
                    EXPECT_TRUE(valid()) << "with its unit chosen";
                }
                Press(*mechanism, "cmdSave");
                QApplication::processEvents();
                EXPECT_EQ(ToldSince(from), QStringList());
                break;
            }
            }
            from = dialogs.Shown().size();
            Press(*mechanism, "cmdExit");
            QApplication::processEvents();
            EXPECT_EQ(Shown<mechanisms::MechanismWindow>(), nullptr);
            EXPECT_EQ(ToldSince(from), QStringList()) << "nothing asked on the way out";

            // The rows as SQL reads them: the figure and its spoiled unit as they were; a Save of a faulty unit
            // stores the part not valid and the results not calculated, and nothing else; a unit chosen is stored,
            // and the results are calculated again.
            const QVariantMap partAfter = RowRead(partRow);
            const QVariantMap mechanismAfter = RowRead(mechanismRow);
            const QVariant unitNow = action == Action::UnitChosen ? QVariant(soundUnit) : spoiled;
            EXPECT_EQ(partAfter.value(unitColumn).isNull(), unitNow.isNull());
            EXPECT_EQ(partAfter.value(unitColumn).toString(), unitNow.toString());
            EXPECT_EQ(partAfter.value(figureColumn), partBefore.value(figureColumn));
            EXPECT_EQ(mechanismAfter.value(QStringLiteral("logResultsCalculated")).toBool(),
                      action != Action::Save || !faulty);
            std::set<QString> expected;
            if (action == Action::UnitChosen)
                expected.insert(partRow.table == mechanismRow.table ? unitColumn
                                                                    : partRow.table + QLatin1Char('.') + unitColumn);
            if (action == Action::Save && faulty) {
                expected.insert(QStringLiteral("logResultsCalculated"));
                if (spec && mechanismBefore.value(spec->stateField).toString() != QLatin1String("I"))
                    expected.insert(spec->stateField);
            }
            std::set<QString> changed = ColumnsChanged(mechanismBefore, mechanismAfter);
            if (partRow.table != mechanismRow.table) {
                const std::set<QString> part = ColumnsChanged(partBefore, partAfter);
                for (const QString &column : part)
                    changed.insert(partRow.table + QLatin1Char('.') + column);
            }
            EXPECT_EQ(QStringList(changed.begin(), changed.end()).join(u' ').toStdString(),
                      QStringList(expected.begin(), expected.end()).join(u' ').toStdString());
            undone.Rollback();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PartUnits, ::testing::ValuesIn(kFigures), FigureName);

} // namespace

namespace {

// How the part editors of a mechanism define their parts when its units are spoiled: as made (inertia entered,
// gearboxes), or in the modes that work a figure from others as the save stores them (weight and dimensions, or
// material and dimensions; pulleys and belt with pulleys by dimensions).
enum class Parts { AsMade, ByWeight, ByMaterial };

// Which stored units are spoiled: every unit list of every window of the kind; the lead the profile reads (a result
// of every kind but the lead screw's, whose window shows it) beside the figure of the kind's table; or only the
// units of the profile row, which no window of the mechanism shows.
enum class Spoiling { EveryWindowUnit, LeadBesideAFigure, ProfileRowOnly };

// Every spoiling of a profiled mechanism of the kind, with the part editors in each mode for every window unit: the
// Save stores the window as it stands (a figure typed is stored), every unit as it was, and answers with one real
// box that says the mechanism is saved and names each figure a window names as it opens (the mechanism's, the
// profile's) and the lead, never "Nothing stored was changed", a conversion left unnamed, nor a second box.
TEST_P(PartUnits, ASaveWithEveryUnitSpoiledStoresTheWindowAndNamesEachFigure)
{
    const Figure &figure = GetParam();
    std::int32_t projectId = 0;
    const std::int32_t mechId = Made(projectId, true);
    ASSERT_NE(mechId, 0);
    dao::Database &mech = *Databases().dbMech;
    const RowOf mechanismRow{QStringLiteral("LeadScrews"), QStringLiteral("MechID"), mechId};
    const RowOf profileRow{QStringLiteral("Profiles"), QStringLiteral("MechID"), mechId};

    // The unit lists of every part window and the row each one's unit is stored in.
    struct Spoil {
        RowOf row;
        QString unitColumn;
        bool mass; // a list of masses: another family's unit is a length
    };
    std::vector<Spoil> spoils;
    std::vector<RowOf> editorRows; // the part editors' rows
    {
        Main().TreeSelect(projectId, mechId);
        Main().MechanismOpen();
        auto *mechanism = Shown<mechanisms::MechanismWindow>();
        ASSERT_NE(mechanism, nullptr);
        const QVariantMap mechanismValues = RowRead(mechanismRow);
        for (const mechanisms::PartWindowSpec &part : mechanism->Kind().partWindows) {
            QWidget *window = mechanism->PartWindow(part.member);
            RowOf row = mechanismRow;
            for (const database::PartLink &link : database::PartLinks())
                if (!part.idField.isEmpty() && link.idColumn == part.idField)
                    row = {link.table, link.keyColumn, mechanismValues.value(link.idColumn)};
            if (!window || row.id.isNull() || row.id.toInt() <= 0)
                continue;
            if (row.table != mechanismRow.table)
                editorRows.push_back(row);
            const QVariantMap values = RowRead(row);
            for (QComboBox *list : window->findChildren<QComboBox *>()) {
                const QString column = tags::TagValue(list, QStringLiteral("Field"));
                if (column.isEmpty() || tags::TagValue(list, QStringLiteral("UnitType")).isEmpty() ||
                    values.value(column).toString().trimmed().isEmpty())
                    continue;
                const bool held = std::any_of(spoils.begin(), spoils.end(), [&](const Spoil &s) {
                    return s.row.table == row.table && s.row.id == row.id && s.unitColumn == column;
                });
                if (!held)
                    spoils.push_back({row, column, list->findText(units::DisplayUnits(QStringLiteral("kg(m)"))) >= 0});
            }
        }
        Press(*mechanism, "cmdExit");
        QApplication::processEvents();
    }
    ASSERT_FALSE(spoils.empty());
    const QString figureColumn = QStringLiteral("sng") + QLatin1String(figure.unitColumn).mid(3).chopped(5);
    const Spoil figureSpoil = [&] {
        for (const Spoil &spoil : spoils)
            if (spoil.unitColumn == QLatin1String(figure.unitColumn))
                return spoil;
        return Spoil{mechanismRow, QLatin1String(figure.unitColumn), false};
    }();
    const QVariantMap made = RowRead(mechanismRow);
    const bool leadHeld = made.value(QStringLiteral("sngLead")).toDouble() != 0.0 &&
                          !made.value(QStringLiteral("strLeadUnits")).toString().trimmed().isEmpty();
    std::vector<Spoil> profileSpoils;
    const QVariantMap profileMade = RowRead(profileRow);
    for (auto it = profileMade.begin(); it != profileMade.end(); ++it)
        if (it.key().endsWith(QLatin1String("Units")) && !it->toString().trimmed().isEmpty() &&
            !profileMade.value(it.key().chopped(5)).isNull())
            profileSpoils.push_back({profileRow, it.key(), false});

    const QStringList untrue{texts::LoadLanguageString(3885).section(QStringLiteral("%1"), 0, 0),
                             texts::LoadLanguageString(3883).section(QStringLiteral("%1"), 0, 0),
                             texts::LoadLanguageString(3884).section(QStringLiteral("%1"), 0, 0),
                             texts::LoadLanguageString(3470).section(QStringLiteral("%1"), 0, 0),
                             texts::LoadLanguageString(2578),
                             texts::LoadLanguageString(3995).section(u'\n', -1)};
    const QString saved = texts::LoadLanguageString(3992).section(QStringLiteral("%1"), 0, 0);
    const QString savedCalculated = texts::LoadLanguageString(3993).section(QStringLiteral("%1"), 0, 0);

    struct Case {
        Spoiling spoiling;
        Parts parts;
    };
    std::vector<Case> cases;
    for (const Parts parts : {Parts::AsMade, Parts::ByWeight, Parts::ByMaterial})
        cases.push_back({Spoiling::EveryWindowUnit, parts});
    if (leadHeld)
        cases.push_back({Spoiling::LeadBesideAFigure, Parts::AsMade});
    if (!profileSpoils.empty())
        cases.push_back({Spoiling::ProfileRowOnly, Parts::AsMade});

    for (const Case &c : cases) {
        for (const Way way : {Way::Null, Way::Blank, Way::Unknown, Way::OtherFigure}) {
            SCOPED_TRACE(QStringLiteral("spoiling %1, parts %2, way %3")
                             .arg(int(c.spoiling))
                             .arg(int(c.parts))
                             .arg(int(way))
                             .toStdString());
            dao::Transaction undone(mech);
            for (const RowOf &row : editorRows) {
                if (c.parts == Parts::AsMade)
                    break;
                const bool reducer = row.key == QLatin1String("lngReducerID");
                const QString sql = reducer ? QStringLiteral("UPDATE %1 SET ReducerDefine = ?, InputPulleyBy = ?, "
                                                             "OutputPulleyBy = ? WHERE %2 = ?")
                                            : QStringLiteral("UPDATE %1 SET strDefinedBy = ? WHERE %2 = ?");
                const QString by = texts::LoadEnglishString(c.parts == Parts::ByWeight ? 1758 : 1757);
                mech.Execute(sql.arg(row.table, row.key),
                             reducer ? QVariantList{texts::LoadEnglishString(1975), texts::LoadEnglishString(1992),
                                                    texts::LoadEnglishString(1992), row.id}
                                     : QVariantList{by, row.id});
            }
            std::vector<Spoil> spoiled;
            switch (c.spoiling) {
            case Spoiling::EveryWindowUnit: spoiled = spoils; break;
            case Spoiling::LeadBesideAFigure:
                spoiled = {figureSpoil};
                if (figureSpoil.unitColumn != QLatin1String("strLeadUnits"))
                    spoiled.push_back({mechanismRow, QStringLiteral("strLeadUnits"), false});
                break;
            case Spoiling::ProfileRowOnly: spoiled = profileSpoils; break;
            }
            const auto spoiledUnit = [way](const Spoil &spoil) -> QVariant {
                switch (way) {
                case Way::Null: return {};
                case Way::Blank: return QString();
                case Way::Unknown: return QStringLiteral("furlong");
                case Way::OtherFigure:
                    return fixtures::UnitCode(spoil.mass ? QStringLiteral("mm") : QStringLiteral("kg(m)"));
                case Way::Unpadded: break;
                }
                return {};
            };
            for (const Spoil &spoil : spoiled)
                mech.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                 .arg(spoil.row.table, spoil.unitColumn, spoil.row.key),
                             {spoiledUnit(spoil), spoil.row.id});
            std::vector<QVariantMap> before;
            for (const RowOf &row : editorRows)
                before.push_back(RowRead(row));
            const QVariantMap profileBefore = RowRead(profileRow);

            // The figures the windows name as they open: the mechanism's, and the profile's.
            const auto namedOpening = [&](const std::function<void()> &open) {
                const std::size_t from = dialogs.Shown().size();
                open();
                const QStringList told = ToldSince(from);
                EXPECT_LE(told.size(), 1) << told.join(QStringLiteral("\n---\n")).toStdString();
                return told.isEmpty() ? QStringList() : told[0].split(QStringLiteral("\n\n")).value(1).split(u'\n');
            };
            QStringList named;
            if (c.spoiling == Spoiling::ProfileRowOnly) {
                named = namedOpening([&] {
                    Main().TreeSelect(projectId, mechId);
                    Trigger("mnuDuviriProfile");
                });
                auto *profile = Shown<profile::frmTriangleProfile>();
                ASSERT_NE(profile, nullptr);
                Press(*profile, "cmdExit");
                QApplication::processEvents();
            }
            auto *mechanism = Shown<mechanisms::MechanismWindow>();
            const QStringList opening = namedOpening([&] {
                if (!mechanism) {
                    Main().TreeSelect(projectId, mechId);
                    Main().MechanismOpen();
                }
            });
            mechanism = Shown<mechanisms::MechanismWindow>();
            ASSERT_NE(mechanism, nullptr);
            named << opening;
            if (c.spoiling == Spoiling::LeadBesideAFigure &&
                std::none_of(named.begin(), named.end(), [](const QString &line) { return line.startsWith("Lead"); }))
                named << QStringLiteral("Lead: ") + (way == Way::Unknown ? QStringLiteral("the unit \"furlong\", which "
                                                                                          "Quarveltonix does not know")
                                                     : way == Way::OtherFigure
                                                         ? QStringLiteral("the unit \"kg(m)\", which is not a unit of "
                                                                          "this figure")
                                                         : QStringLiteral("no unit"));
            named.removeAll(QString());
            ASSERT_FALSE(named.isEmpty());

            // A figure typed into the part's window before the save.
            QWidget *part = mechanism->PartWindow(QLatin1String(figure.member));
            ASSERT_NE(part, nullptr);
            QLineEdit *box = nullptr;
            for (QLineEdit *each : part->findChildren<QLineEdit *>())
                if (tags::TagValue(each, QStringLiteral("Field")) == figureColumn)
                    box = each;
            ASSERT_NE(box, nullptr) << figureColumn.toStdString();
            box->setText(QStringLiteral("7"));

            QStringList told;
            {
                const testsupport::RealBoxes boxes;
                Press(*mechanism, "cmdSave");
                QApplication::processEvents();
                for (const testsupport::RealBox &shown : boxes.Shown())
                    told << shown.text;
            }
            ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("\n---\n")).toStdString();
            EXPECT_TRUE(told[0].startsWith(c.spoiling == Spoiling::ProfileRowOnly ? savedCalculated : saved))
                << told[0].toStdString();
            for (const QString &line : named)
                EXPECT_TRUE(told[0].contains(u'\n' + line + u'\n')) << "not named: " << line.toStdString() << "\n"
                                                                    << told[0].toStdString();
            for (const QString &words : untrue)
                EXPECT_FALSE(told[0].contains(words)) << told[0].toStdString();
            Press(*mechanism, "cmdExit");
            QApplication::processEvents();

            // The window stored as it stood, every unit as it was, the part editors' worked figures and the
            // profile's figures as they were.
            EXPECT_EQ(RowRead(figureSpoil.row).value(figureColumn).toDouble(), 7.0);
            EXPECT_EQ(RowRead(mechanismRow).value(QStringLiteral("logResultsCalculated")).toBool(),
                      c.spoiling == Spoiling::ProfileRowOnly);
            for (const Spoil &spoil : spoiled) {
                const QVariant now = RowRead(spoil.row).value(spoil.unitColumn);
                const QVariant unit = spoiledUnit(spoil);
                EXPECT_TRUE(now.isNull() == unit.isNull() && now.toString() == unit.toString())
                    << spoil.row.table.toStdString() << "." << spoil.unitColumn.toStdString() << " holds "
                    << now.toString().toStdString();
            }
            for (std::size_t i = 0; i < editorRows.size(); ++i)
                for (const char *worked : {"sngJ", "sngGr"}) {
                    const QVariantMap after = RowRead(editorRows[i]);
                    if (after.contains(QLatin1String(worked))) {
                        EXPECT_EQ(after.value(QLatin1String(worked)), before[i].value(QLatin1String(worked)))
                            << editorRows[i].table.toStdString() << "." << worked;
                    }
                }
            const QVariantMap profileAfter = RowRead(profileRow);
            for (const Spoil &spoil : profileSpoils) {
                const QString value = spoil.unitColumn.chopped(5);
                EXPECT_EQ(profileAfter.value(value), profileBefore.value(value)) << value.toStdString();
            }
            undone.Rollback();
        }
    }
}

} // namespace
