#pragma once
// The reducer editor: one modal window per reducer of a mechanism (ReducerType "Reducer 1" or
// "Reducer 2"), editing one row of Reducer1 or Reducer2. A reducer is a gearbox (ratio, efficiency,
// inertia) or a pair of pulleys with a belt, each pulley's inertia typed in or given by its thickness
// and material density. A save stores the reducer's effective ratio in sngGr.
#include "mechanisms/windows/parts/PartEditorWindow.h"

#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;


namespace mechanisms {
struct ReducerType;


class frmReducer : public PartEditorWindow, public ReducerForm {
    Q_OBJECT

public:
    // Loads the editor: captions, centred, unit lists, and for a new mechanism the user's default units
    // and the defaults. Database errors reach the caller.
    explicit frmReducer(QWidget *parent = nullptr);
    ~frmReducer() override;

    void FormSave() override;
    // frmNextForm: the window Next shows modal (the owner's coupling 2 editor, for reducer 1).
    std::int32_t ReducerID() const override { return rowId_; }
    void setReducerID(std::int32_t id) override { rowId_ = id; }
    QString ReducerType() const override { return reducerType_; }
    void setReducerType(const QString &type) override;

    // Whether the last Exit refused to close the editor.
    bool ExitRefused() const { return exitRefused_; }

    // The buttons' handlers, public so that tests and callers can run them as a click does.
    void cmdExit_Click() override;
    void cmdNext_Click() override;
    void cmdCalcInertiaInput_Click();
    void cmdCalcInertiaOutput_Click();

public slots:

protected:
    std::unique_ptr<dao::Recordset> database::SharedDatabases::*TableMember() const override;
    QString TypeName() const override { return reducerType_; }
    // Judged by the box's leave rule, while the window is shown.
    void BoxLeft(QLineEdit *box) override;
    // The chosen definition option takes the focus.
    void Activated() override;

private:
    enum Side { Input = 0, Output = 1 };
    struct PulleyControls {
        QGroupBox *frame = nullptr;
        std::array<QRadioButton *, 2> by{}; // index 0 "Enter inertia directly", 1 "Inertia by dimensions"
        QLabel *inertiaLabel = nullptr, *densityLabel = nullptr, *thicknessLabel = nullptr;
        QLineEdit *inertia = nullptr, *density = nullptr, *thickness = nullptr, *diameter = nullptr;
        QComboBox *inertiaUnits = nullptr, *densityUnits = nullptr, *thicknessUnits = nullptr, *diameterUnits = nullptr;
        QPushButton *densityPick = nullptr, *calc = nullptr;
        QLabel *result = nullptr, *resultUnits = nullptr;
    };

    struct RowPlace {
        QWidget *label, *box, *pick, *units;
        int row; // rows of a frame, from the top
    };

    void BuildControls();
    void RowAdd(QWidget *label, QWidget *box, QWidget *pick, QWidget *units, int row);
    void GeometryFit();
    void BuildPulley(Side side);
    void ConnectEvents();
    void Load();
    void DefinitionClick(int index);
    void PulleyByClick(Side side, int index);
    void InertiaShow(Side side);
    void FocusBack(QLineEdit *box);

    QString reducerType_;
    const mechanisms::ReducerType *type_ = nullptr;
    bool exitRefused_ = false;

    std::array<QRadioButton *, 2> optReducer1Input_{};
    QGroupBox *frmGearbox_ = nullptr;
    QLineEdit *txtJgr1_ = nullptr;
    QComboBox *cmbJgr1Units_ = nullptr;
    QLineEdit *txtsngGr1_ = nullptr;
    std::array<PulleyControls, 2> pulleys_{};
    QLineEdit *txtWB1_ = nullptr;
    QComboBox *cmbWB1Units_ = nullptr;
    QLineEdit *txtEffGr1_ = nullptr;
    QLabel *label3_ = nullptr;
    QLabel *label4_ = nullptr;
    std::vector<RowPlace> rowPlaces_;
};

} // namespace mechanisms
