#pragma once
// The catalog browser: product kinds, filters, the system types of a kind and the systems of a type;
// from a listed system the record windows, curve windows, curve editors and catalog sheets, and (in
// developer mode, or for custom types) adding, editing and deleting systems through the definition
// windows. Modeless, one at a time: opening it while it is open brings the open one back.
//
// The filter choices are members of the browser, not of one window: they last for the whole run, so a
// reopened browser starts from the choices of the last opening (and shows them in its boxes).
#include "catalog_lookups/windows/RecordWindows.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
namespace windows {
class ToolTipWatch;
}
namespace dao {
class Recordset;
}

namespace catalog_admin {

class frmSystemList : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool IncludeQTV READ IncludeQTV WRITE SetIncludeQTV)
    Q_PROPERTY(bool ShowingSteppers READ ShowingSteppers WRITE SetShowingSteppers)
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE SetCustomMode)
    Q_PROPERTY(qint32 SystemID READ OwnSystemId)
public:
    explicit frmSystemList(QWidget *parent = nullptr);
    ~frmSystemList() override;

    // The browser that is open, or nullptr.
    static frmSystemList *OpenBrowser();
    // Forgets the choices kept from earlier openings: the next browser starts as the first of a run.
    static void ForgetChoices();

    bool IncludeADProduct() const;
    void SetIncludeADProduct(bool include);
    bool IncludeQTV() const;
    void SetIncludeQTV(bool include);
    bool IncludeObsolete() const;
    void SetIncludeObsolete(bool include);
    bool PreferredProductOnly() const;
    void SetPreferredProductOnly(bool preferredOnly);
    std::int32_t TypeToDisplay() const;
    void SetTypeToDisplay(std::int32_t kind);
    bool VoskaneDuviri() const;
    void SetVoskaneDuviri(bool chosen);
    bool Tornix() const;
    void SetTornix(bool chosen);
    bool Brackenhof() const;
    void SetBrackenhof(bool chosen);
    bool ShowingSteppers() const;
    void SetShowingSteppers(bool steppers);
    std::int32_t SystemTypeID() const;
    void SetSystemTypeID(std::int32_t id);
    bool CustomMode() const;
    void SetCustomMode(bool custom);
    QString VoltagesToShow() const;
    void SetVoltagesToShow(const QString &voltages);
    QString SystemsTableName();

    // The recordsets of the family in use (looked up at each use: reopening the catalog replaces them).
    dao::Recordset &SystemTypesTable() const;
    dao::Recordset &SystemsTable() const;
    dao::Recordset &MotorsTable() const;
    dao::Recordset &AmpsTable() const;

    bool VoltageFilterFill();
    bool StepSystemTypesFill();
    bool BrandFilterGet();
    bool BrandFilterSave();
    bool SystemsList();

    // Choosing the selected system type: the handler of the type list, run again after every command
    // that changes the systems of the type.
    void SystemTypeChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override; // Escape is Exit
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct PictureButton {
        QPushButton *button;
        int normal, pressed, focused;
    };

    void BuildControls();
    void BuildLayout();
    QPushButton *MakePictureButton(const char *name, int normal, int pressed, int focused, const QString &tooltip);
    QPushButton *MakeButton(const char *name, std::int32_t captionText);
    void LoadWindow();
    void ShowMembersInBoxes();
    void Activate();
    void Unload();

    void Refill();
    bool SystemTypesFill();
    bool TypesFill(bool stepFamily, const QString &procedure);
    void PlaceDescription(bool withPicture);
    void LanguageSwitched();
    void HidePictureButtons();

    // Handlers.
    void OptionClick();
    void VoltageClick();
    void SystemSelected();
    void SystemDoubleClick();
    void DeleteKey();
    void MotorSpecsClick();
    void AmpSpecsClick();
    void ActuatorSpecsClick();
    void SlideSpecsClick();
    void RodlessSpecsClick();
    void CurveClick();
    void PrintClick();
    void AddClick();
    void EditClick();
    void DeleteClick();
    void LinearMotorsClick();
    void ExitClick();

    // Opens the definition window of the kind for a new system or on the system `systemId` (positioned);
    // nothing under a kind without one.
    void DefinitionShow(bool adding, std::int32_t systemId);
    // A curve entry window's opening on the browser's own system, in the browser's custom mode.
    catalog_lookups::CurveEntryOpening OwnCurveEntryOpening() const;
    // A large curve window of the selected system, modal (curves::CurveWindowOpen); in the browser's custom mode
    // when the window takes it.
    void CurveWindowShow(const QString &name, bool takesCustomMode);
    bool HasSelection() const;
    // The system of the selected entry; 0 with none selected.
    std::int32_t SelectedSystemId() const;
    // The shared system, motor and drive rows put on the browser's own system (the last selected, 0 for
    // none): a results window beside the browser moves them when its rows are clicked. False when the
    // browser has none.
    bool OwnSystemSeek();
    // The browser's own system, which its print command prints; 0 for none.
    std::int32_t OwnSystemId() const { return ownSystemId_; }
    // Runs a handler's body; an error is reported under "<name> in frmSystemList".
    void Handle(const char *name, const std::function<void()> &body);

    QRadioButton *optSystemType_[7] = {};
    QButtonGroup *kindGroup_ = nullptr;
    QCheckBox *chkQTV_ = nullptr;
    QCheckBox *chkObsolete_ = nullptr;
    QCheckBox *chkPreferredOnly_ = nullptr;
    QCheckBox *chkVoskane_ = nullptr;
    QCheckBox *chkTornix_ = nullptr;
    QCheckBox *chkBrackenhof_ = nullptr;
    QCheckBox *chkGallowbyElectric_ = nullptr;
    QLabel *lblVoltage_ = nullptr;
    QComboBox *cmbSystemVoltage_ = nullptr;
    QComboBox *cmbSystemTypes_ = nullptr;
    QListWidget *lstSystems_ = nullptr;
    QFrame *picBorder_ = nullptr;
    QLabel *picSystem_ = nullptr;
    QPlainTextEdit *lblProduct_ = nullptr;
    QPushButton *cmdMotorSpecs_ = nullptr;
    QPushButton *cmdAmpSpecs_ = nullptr;
    QPushButton *cmdNTCurve_ = nullptr;
    QPushButton *cmdActuatorSpecs_ = nullptr;
    QPushButton *cmdSlideSpecs_ = nullptr;
    QPushButton *cmdRodlessActuatorSpecs_ = nullptr;
    QPushButton *cmdPrintAmpReport_ = nullptr;
    QPushButton *cmdAdd_ = nullptr;
    QPushButton *cmdEdit_ = nullptr;
    QPushButton *cmdDelete_ = nullptr;
    QPushButton *cmdLinearMotors_ = nullptr;
    QPushButton *cmdSpindleMotors_ = nullptr;
    QPushButton *cmdExit_ = nullptr;
    windows::ToolTipWatch *tmrToolTips_ = nullptr;
    std::vector<PictureButton> pictureButtons_;
    bool pictureButtonPressed_ = false;
    std::int32_t ownSystemId_ = 0; // the system last selected here; 0 after Delete, Exit and before any
    QString ownSystemName_;
    bool descriptionWithPicture_ = false;
};

} // namespace catalog_admin
