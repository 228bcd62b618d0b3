#pragma once
// The part editor of every rotating drive-train part modelled as a cylinder: couplings, rolls, the
// disc or table and the pinion. One instance edits one part row of the table of its kind
// (CylinderType); its inertia is typed in, or calculated from weight and dimensions or from material
// density and dimensions. Exit and Next report the part's state to the owning mechanism window.
#include "mechanisms/parts/PartInertiaInputs.h"
#include "mechanisms/windows/parts/PartEditorWindow.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;


namespace mechanisms {
struct PartKind;


class frmCoreRoll : public PartEditorWindow, public CoreRollForm {
    Q_OBJECT

public:
    // Loads the editor: captions, unit lists, and for a new mechanism the defaults with the user's
    // default units. Database errors reach the caller.
    explicit frmCoreRoll(QWidget *parent = nullptr);
    ~frmCoreRoll() override;

    void FormSave() override;
    std::int32_t CylinderID() const override { return rowId_; }
    void setCylinderID(std::int32_t id) override { rowId_ = id; }
    QString CylinderType() const override { return cylinderType_; }
    void setCylinderType(const QString &type) override;

    // The inertia of all the parts from the boxes as they stand (Inertia view and Save).
    float PartInertiaCalculate() const;

    // The buttons' handlers, public so that tests and callers can run them as a click does.
    void cmdJLcView_Click();
    void cmdExit_Click() override;
    void cmdNext_Click() override;

protected:
    std::unique_ptr<dao::Recordset> database::SharedDatabases::*TableMember() const override;
    QString TypeName() const override { return cylinderType_; }
    // The count box is put right; every other box is re-printed by its tag.
    void BoxLeft(QLineEdit *box) override;
    void showEvent(QShowEvent *event) override;

private:
    struct ValueRow {
        QLabel *label = nullptr;
        QLineEdit *box = nullptr;
        QComboBox *units = nullptr;
        QPushButton *pick = nullptr; // the "p" button of the density rows
        QLabel *suffix = nullptr;    // the "%" of the efficiency row
    };
    enum RowId {
        Friction,
        Inertia,
        Weight,
        Density,
        InsideDiameter,
        OutsideDiameter,
        Length,
        CoreDensity,
        CoreInsideDiameter,
        Efficiency,
        RowCount
    };

    void BuildControls();
    void ConnectEvents();
    void Load();
    void DefinedByClick(int index);
    void GeometryFit();
    void LayoutApply();
    void PlaceRow(RowId row, int slot, bool visible);
    void TitleRefresh();
    void JViewShow();
    // A calculated part whose bore is not inside it is refused with a message (the part would have a
    // negative inertia); true when refused.
    bool BoreRefused() const;
    mechanisms::part_inertia::Inputs InputsFromControls() const;
    std::optional<mechanisms::Mode> ChosenMode() const;

    QString cylinderType_;
    const mechanisms::PartKind *kind_ = nullptr;

    // Where the columns and rows stand, from the captions' sizes in the language shown.
    struct Geometry {
        int rowH = 22, rowStep = 24;
        int labelX = 0, labelW = 0, boxX = 0, pickX = 0, pickW = 20, unitsX = 0, unitsW = 96;
    };
    Geometry geometry_;
    std::array<ValueRow, RowCount> rows_{};
    std::array<QRadioButton *, 3> optDefinedBy_{};
    QLabel *lblCount_ = nullptr;
    QLineEdit *txtCount_ = nullptr;
    QLabel *picCouplingDiagram_ = nullptr;
    QPushButton *cmdJLcView_ = nullptr;
    QLabel *lblJView_ = nullptr;
    QLabel *lblJViewUnits_ = nullptr;
};

} // namespace mechanisms
