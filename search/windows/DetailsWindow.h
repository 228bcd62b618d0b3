#pragma once
// The frame of the details windows of the gearmotor, step, linear-motor and actuator searches: the header
// strip, "Details for:" and the system's name, the grid of what the mechanism requires against what the
// system offers with the % margin of each, the kind's own figures below it, the profile table with its unit
// labels, and Exit. A kind describes its grid and figures in a `Design` and computes one system in `Compute()`;
// the frame shows the figures by label name. Every road opens it through search::DetailsOpen, which sets
// MechID, UsesProfile (where the kind uses it), then SelectedSystem (which recomputes and fills), and shows it when
// it was filled (Evaluated); the header names the window's mechanism and its project from their rows. Showing
// the details of a system writes nothing to the mechanism, whether it is the selected system or not.
#include "engineering/ProfilePoints.h"
#include "search/sizing/KindDetails.h"
#include "search/sizing/ServoDetails.h"

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QTreeWidget;
namespace binding {
class UnitMenu;
}

namespace search {

class DetailsWindow : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int MechID READ MechID WRITE setMechID)
    Q_PROPERTY(bool UsesProfile READ UsesProfile WRITE setUsesProfile)
    Q_PROPERTY(int SelectedSystem READ SelectedSystem WRITE setSelectedSystem)
    Q_PROPERTY(bool Evaluated READ Evaluated)

public:
    // The mechanism the system is weighed against, as the opener named it.
    // Setting it shows the profile columns in the mechanism's kind of units.
    int MechID() const { return mechId_; }
    void setMechID(int mechId);
    bool UsesProfile() const { return usesProfile_; }
    void setUsesProfile(bool value) { usesProfile_ = value; }
    int SelectedSystem() const { return selectedSystem_; }
    virtual void setSelectedSystem(int systemId);

    // Recomputes the system and fills every figure; a failure is reported and leaves the window usable. A
    // system whose own figures cannot be evaluated is told in one message, and the window is not filled.
    void SearchAgain();
    // The last SearchAgain filled the window: an opener shows it only then (the user was told why not).
    bool Evaluated() const { return evaluated_; }
    // The profile table in the units its column labels show.
    void DuviriDetailsFill();

protected:
    // One row of the grid: caption, available value and unit, required value and unit, margin.
    struct GridRow {
        QString caption;
        const char *captionName;
        const char *avail, *availUnits, *required, *requiredUnits, *margin;
    };
    // One line of the kind's own figures below the grid: caption, value, unit text; lines of one `group`
    // come and go together.
    struct FigureRow {
        QString caption;
        const char *value;
        QString unit;
        const char *group = "";
        int digits = 4; // 0: a text, not a number
    };
    struct Design {
        QString name, title;
        QString detailsFor;                  // "Details for:"
        QString available, required, margin; // the grid's column heads
        std::vector<GridRow> grid;
        bool inertia = false; // the load and motor inertias with their ratio
        std::vector<FigureRow> figures;
        QString loadHeading; // the profile table's last column: torque or force
        const char *loadUnitType = "Torque";
        bool rotaryByMechanism = true; // rotary columns for rotary and direct-entry mechanisms
        bool unitMenu = true;          // the unit labels open the unit menu
        // The load unit of profile points without their own load.
        search::LoadUnitRule loadRule = search::LoadUnitRule::ByMechanismKind;
        // The kind is always evaluated against the profile (a linear motor, an electric cylinder), whatever
        // UsesProfile says.
        bool alwaysProfile = false;
    };
    DetailsWindow(const Design &design, QWidget *parent);
    // The captions of the torque windows (servo, gearmotor, step) and of the force windows (linear motor,
    // actuator: forces, profile forces in N, linear columns whatever the mechanism).
    static Design TorqueDesign(const QString &name);
    static Design ForceDesign(const QString &name, const QString &title);

    // The figures of one system, computed afresh (errors reach SearchAgain, which reports them).
    virtual search::KindDetails Compute() = 0;
    // What the kind shows beyond the labels named in the figures (visibility of its rows).
    virtual void Shown(const search::KindDetails &) {}
    // Runs at every activation, after the header fill.
    virtual void Activated() {}

    void SetText(const char *name, const QString &text);
    void SetGroupVisible(const char *group, bool visible);
    QLabel *Label(const char *name) const;
    void ProfileFieldsShow(bool visible);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls(const Design &design);
    // The profile columns' unit families by the mechanism's kind, their default units, and the units its points
    // are stored in where the family has no default.
    void ProfileUnitsShow();
    void UnitTypesSet();

    search::LoadUnitRule loadRule_;
    bool alwaysProfile_;
    bool rotaryByMechanism_;
    std::optional<search::PointLoads> pointLoads_; // the shown system's loads at the profile points
    bool usesProfile_ = false;
    int mechId_ = -1;
    int selectedSystem_ = -1;
    bool evaluated_ = false;
    bool loading_ = false;
    QLabel *menuLabel_ = nullptr;
    binding::UnitMenu *unitMenu_ = nullptr;
    std::array<QLabel *, 5> lblDisplayUnits_{};
    QTreeWidget *lvDuviriDetails_ = nullptr;
};

} // namespace search
