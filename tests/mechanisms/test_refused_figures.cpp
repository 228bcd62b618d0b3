// A part whose stored row holds a figure the rule of its field refuses (a row of an older version, a file another
// program wrote) is never valid, whatever state letter its mechanism stored: its button shows Invalid when the
// mechanism opens and after its window is left by Exit, and the mechanism is saved but not calculated with it.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/QStringPrint.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "database/StoredFigures.h"
#include "mechanisms/windows/frame/RegisterMechanismWindow.h"
#include "mechanisms/windows/kinds/MechanismKinds.h"
#include "mechanisms/windows/motorkinds/RegisterMotorMechanismWindows.h"
#include "mechanisms/windows/shaftkinds/RegisterShaftMechanismWindows.h"
#include "mechanisms/windows/summaries/RegisterSummaryWindows.h"
#include "MechanismFixture.h"
#include "fixtures/Rows.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <memory>

namespace {

// What a user types into the parts a kind computes only with (a screw's lead, a pinion's diameter and efficiency,
// the rolls' diameters, a cylinder's stroke); every other part keeps what a new mechanism shows.
struct Typed {
    const char *kind, *member, *box;
    int index;
    const char *text;
};
const Typed kTyped[] = {
    {"frmLeadScrewMain", "frmLeadScrewScrew", "txtValue", 2, "10"},
    {"frmRackAndPinion", "frmPinion", "txtOD", -1, "50"},
    {"frmRackAndPinion", "frmPinion", "txtEff", -1, "95"},
    {"frmConveyor", "frmRollers", "txtOD", -1, "50"},
    {"frmNipRolls", "frmDriveRolls", "txtOD", -1, "100"},
    {"frmActuator", "frmActuatorForcesSpeeds", "txtValue", 3, "200"},
};

class RefusedFigures : public MechanismFixture {
protected:
    RefusedFigures()
    {
        RegisterSummaryWindows();
        RegisterLinearMechanismWindows();
        RegisterShaftMechanismWindows();
        RegisterMotorMechanismWindows();
    }

    static void Press(QWidget &window, const char *name)
    {
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>(QLatin1String(name)))
            if (button->isVisible() && button->isEnabled())
                return button->click();
        ADD_FAILURE() << "no button " << name << " to press in " << window.objectName().toStdString();
    }

    static std::unique_ptr<mechanisms::MechanismWindow> Open(const QString &kind, std::int32_t mechId = 0)
    {
        std::unique_ptr<mechanisms::MechanismWindow> window(
            mechanisms::MechanismWindowCreate(kind, {.mechId = mechId, .projectId = Current().CurrentProjectID}));
        if (window)
            window->show();
        return window;
    }

    // The part window of the button shown by the button and left by its Exit (a chooser its kind shows modal, as a
    // modal window).
    void LeaveByExit(mechanisms::MechanismWindow &window, const mechanisms::PartButtonSpec &spec)
    {
        const bool modal = spec.partWindow == window.Kind().chooser && window.Kind().chooserModal;
        if (modal)
            dialogs.QueueModal(spec.partWindow, [](QWidget *chooser) { Press(*chooser, "cmdExit"); });
        window.PartButtonClick(spec.button);
        if (!modal)
            Press(*window.PartWindow(spec.partWindow), "cmdExit");
    }

    // A mechanism of the kind made through its window: what the kind computes only with typed in, reducers added
    // where the kind has them, every part window left by Exit (so that every part is valid), saved and calculated.
    std::int32_t CalculableMechanism(const QString &kind)
    {
        auto window = Open(kind);
        if (!window) {
            ADD_FAILURE() << "no mechanism window " << kind.toStdString();
            return 0;
        }
        if (window->Kind().pictureWithReducers != 0)
            window->cmdAddReducers_Click();
        for (const Typed &typed : kTyped)
            if (kind == QLatin1String(typed.kind))
                PartBox(*window, typed.member, typed.box, typed.index)->setText(QLatin1String(typed.text));
        for (const mechanisms::PartButtonSpec &spec : window->Kind().buttons)
            LeaveByExit(*window, spec);
        SaveNew(*window);
        const std::int32_t mechId = fixtures::NewestMechanism();
        EXPECT_TRUE(MechanismRow(mechId).Get(QStringLiteral("logResultsCalculated")).toBool())
            << kind.toStdString() << " is not calculated with every part valid";
        for (const mechanisms::PartButtonSpec &spec : window->Kind().buttons)
            EXPECT_EQ(MechanismRow(mechId).Get(spec.stateField).toString(), "V") << spec.stateField.toStdString();
        // The roads without a window judge the stored rows by the same rules: they refuse nothing the window took.
        if (const std::optional<database::RefusedFigure> refused = database::MechanismRefusedFigure(mechId)) {
            ADD_FAILURE() << kind.toStdString() << " stored " << refused->table.toStdString() << "."
                          << refused->field.toStdString() << " = " << refused->value.toString().toStdString()
                          << ", which its rule refuses";
        }
        return mechId;
    }

    // The figure stored in the mechanism's row of the table.
    static void Store(std::int32_t mechId, const QString &table, const QString &field, double value)
    {
        EXPECT_EQ(fixtures::SetMechanismFigure(mechId, table, field, value), 1)
            << table.toStdString() << "." << field.toStdString();
    }
};

TEST_F(RefusedFigures, APartHoldingAFigureItsRuleRefusesIsInvalidAndTheMechanismIsNotCalculated)
{
    const struct {
        const char *kind;
        const char *button; // nullptr: the load typed in on the page inside the mechanism window
        const char *table;
        const char *field;
        double value;
    } cases[] = {
        {"frmLeadScrewMain", "cmdScrew", "LeadScrews", "sngDs", -5},
        {"frmLeadScrewMain", "cmdSlide", "LeadScrews", "sngFGib", -5},
        {"frmLeadScrewMain", "cmdPart", "LeadScrews", "sngWp", -5},
        {"frmLeadScrewMain", "cmdScrewCoupling", "Cylinders", "sngJ", -5},
        {"frmLeadScrewMain", "cmdReducersCouplings", "Reducer1", "sngGr", -5},
        {"frmLeadScrewMain", "cmdReducersCouplings", "Reducer2", "sngJ", -5},
        {"frmLeadScrewMain", "cmdReducersCouplings", "Coupling1", "sngJ", -5},
        {"frmRackAndPinion", "cmdScrew", "Pinions", "sngJ", -5},
        {"frmRackAndPinion", "cmdSlide", "LeadScrews", "sngWRack", -5},
        {"frmRackAndPinion", "cmdReducersCouplings", "Reducer1", "sngEffGr", 0}, // 0 %: no efficiency given
        {"frmConveyor", "cmdRollers", "ConveyorRolls", "sngW", -5},
        {"frmConveyor", "cmdPart", "LeadScrews", "sngFGib", -5},
        {"frmNipRolls", "cmdDriveRolls", "DriveRolls", "sngID", -5},
        {"frmNipRolls", "cmdDrivenRolls", "DrivenRolls", "sngTqFrict", -5},
        {"frmNipRolls", "cmdType1Rolls", "Type1Rolls", "intCount", -5},
        {"frmNipRolls", "cmdType2Rolls", "Type2Rolls", "sngL", -5},
        {"frmNipRolls", "cmdWeb", "LeadScrews", "sngTensionWeb", -5},
        {"frmRotary", "cmdDiscTable", "Discs", "sngW", -5},
        {"frmRotary", "cmdParts", "LeadScrews", "sngJDrivenRoll", -5},
        {"frmRotary", "cmdForce", "LeadScrews", "sngRadFor", -5},
        {"frmRotary", "cmdReducersCouplings", "Coupling2", "sngOD", -5},
        {"frmLinear", "cmdSlide", "LeadScrews", "intCoilsCount", 0},
        {"frmLinear", "cmdPart", "LeadScrews", "sngWp", -5},
        {"frmActuator", "cmdForce", "LeadScrews", "sngStroke", -5},
        {"frmDirectDataEntry", "cmdReducers", "Reducer2", "sngGr", -5},
        {"frmDirectDataEntry", nullptr, "LeadScrews", "sngJTrRot", -5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.table + "." + c.field);
        const std::int32_t mechId = CalculableMechanism(QLatin1String(c.kind));
        ASSERT_NE(mechId, 0);
        Store(mechId, QLatin1String(c.table), QLatin1String(c.field), c.value);
        EXPECT_TRUE(database::MechanismRefusedFigure(mechId)) << "the rows judged without a window take it";

        auto window = Open(QLatin1String(c.kind), mechId);
        ASSERT_NE(window, nullptr);
        if (c.button) {
            EXPECT_EQ(ButtonState(*window, c.button), "Invalid") << "as the mechanism opens";
            for (const mechanisms::PartButtonSpec &spec : window->Kind().buttons)
                if (spec.button == QLatin1String(c.button))
                    LeaveByExit(*window, spec);
            EXPECT_EQ(ButtonState(*window, c.button), "Invalid") << "after its window's Exit";
        }
        dialogs.QueueAnswer(ui::Answer::OK);
        window->cmdSave_Click();
        ASSERT_FALSE(dialogs.Shown().empty());
        EXPECT_EQ(dialogs.Shown().back().text, texts::LoadLanguageString(2578)) << "results won't be calculated";
        EXPECT_FALSE(MechanismRow(mechId).Get(QStringLiteral("logResultsCalculated")).toBool());
        window->hide();
    }
}

} // namespace
