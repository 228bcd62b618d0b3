// The profile window's layout by profile type, its mark limits and the custom segment's load row.
#include "foundation/errors/ErrorReport.h"
#include "common/format/NumberFormat.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "profile/ProfileMechanism.h"
#include "profile/ProfileStorage.h"
#include "profile/ProfileUnits.h"
#include "profile/windows/ProfileChart.h"
#include "profile/windows/frmTriangleProfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace profile {

// Returns the position of the checked button, or -1 when none is. MarkCountValid casts the result
// to ProfileType, so the buttons must stand in the order of that enum's values, with 3 as the
// custom type.
int frmTriangleProfile::ChosenType() const
{
    for (int i = 0; i < 4; ++i) {
        if (optProfileType_[i]->isChecked())
            return i;
    }
    return -1;
}

// Counts the five boxes as they stand, so a box just ticked is already included. Hidden and
// disabled boxes count too, which is why TypeLayout unticks the boxes it hides.
bool frmTriangleProfile::MarkCountValid() const
{
    int marks = 0;
    for (const QCheckBox *box : {chkMaximumSpeed_, chkDisplacement_, chkMoveTime_, chkAccelerationRate_, chkAccelTime_})
        marks += box->isChecked() ? 1 : 0;
    return marks <= profile::MarkLimit(static_cast<profile::ProfileType>(ChosenType()));
}

// The box just ticked gives way, and the earlier marks stay. With a limit of 2, a third tick makes
// 3 <= 2 false and is taken back. Unticking is never refused, so clearing the box here cannot
// start another round.
void frmTriangleProfile::MarkClicked(QCheckBox *box, bool checked)
{
    if (checked && !MarkCountValid())
        box->setChecked(false);
}

void frmTriangleProfile::MarksRecheck()
{
    // The earliest boxes of this order lose their marks first.
    for (QCheckBox *box : {chkAccelTime_, chkAccelerationRate_, chkMoveTime_, chkDisplacement_, chkMaximumSpeed_}) {
        if (!box->isChecked())
            continue;
        // Setting a box to the state it already has emits no toggled signal, so it goes off and on
        // again to make its handlers run under the new type's limit.
        box->setChecked(false);
        box->setChecked(true);
    }
}

void frmTriangleProfile::ShowRow(std::initializer_list<QWidget *> controls, bool visible)
{
    for (QWidget *w : controls)
        w->setVisible(visible);
}

// The new-segment label and the delete button exclude each other, and both stay hidden outside the
// custom type. The type is read from the radio buttons, so the choice must be made before this
// call.
void frmTriangleProfile::SetNewSegment(bool value)
{
    editor_->newSegment = value;
    lblNewSegment_->setVisible(value && ChosenType() == 3);
    cmdDeleteSegment_->setVisible(!value && ChosenType() == 3);
}

// Lays the window out for the type, then decides what the chart shows: only its caption for a new
// profile or a simple type other than the stored one, otherwise a plot, unless the profile is
// still loading.
void frmTriangleProfile::ProfileTypeChosen(int index)
{
    errors::Guard(errors::ProcIn(QStringLiteral("optProfileType_Click"), this), [&] {
        TypeLayout(index);
        if (index == 3)
            CustomTypeStart();

        if (editor_->NewProfile()) {
            ChartCaptionOnly();
            return;
        }
        MarksRecheck();
        profile::SeekProfile(editor_->MechId());
        const QString stored = Databases().tblProfiles->Get(QStringLiteral("ProfileType")).toString();
        // The custom type passes whatever type is stored. If type 1 is stored and type 0 is
        // picked, the typed inputs stay and no plot is made.
        if (index != 3 && profile::TypeFromStored(stored) != static_cast<profile::ProfileType>(index)) {
            ChartCaptionOnly();
            return;
        }
        // Clearing the flag here makes a later return to the stored simple type read its inputs
        // again in the block below.
        if (index == 3 && !editor_->loadingProfile)
            editor_->inputsFromProfile = false;
        if (index != 3 && !editor_->loadingProfile && !editor_->inputsFromProfile) {
            // Old marks go first, since together with the stored ones they could exceed the type's
            // limit.
            for (QCheckBox *box :
                 {chkMoveTime_, chkAccelTime_, chkDisplacement_, chkAccelerationRate_, chkMaximumSpeed_})
                box->setChecked(false);
            // The marks are set below from this local copy, which handlers started by the controls
            // cannot alter.
            profile::ProfileForm storedForm = editor_->form;
            profile::ReadStoredProfile(storedForm);
            editor_->form = storedForm;
            ControlsFromForm();
            chkMaximumSpeed_->setChecked(storedForm.speed.marked);
            chkDisplacement_->setChecked(storedForm.displacement.marked);
            chkMoveTime_->setChecked(storedForm.moveTime.marked);
            chkAccelerationRate_->setChecked(storedForm.acceleration.marked);
            chkAccelTime_->setChecked(storedForm.accelTime.marked);
        }
        if (!editor_->loadingProfile)
            ProfilePlot();
        // Segment 1 is shown only after the plot, and the controls are filled last so that they
        // take what SegmentShow left in the form.
        if (index == 3 && !editor_->loadingProfile) {
            editor_->currentSegment = 1;
            editor_->SegmentShow();
            ControlsFromForm();
        }
    });
}

void frmTriangleProfile::TypeLayout(int index)
{
    const bool custom = index == 3;
    if (!custom)
        SetNewSegment(false);
    for (int k = 0; k < 4; ++k) {
        // Each type has a pressed picture (212, 214, 216, 218) and the raised one after it.
        picProfileType_[k]->setChecked(k == index);
        // With index 1, button 1 gets 212 + 2 + 0 = 214, while button 0 gets 213 and button 2 gets
        // 217.
        texts::PictureLoad(212 + 2 * k + (k == index ? 0 : 1), picProfileType_[k]);
        directionFrames_[k]->setVisible(k == index);
    }
    chkMaximumSpeed_->setText(texts::LoadLanguageString(custom ? 2509 : 2504));

    const bool accelRow = index != 1;
    ShowRow({chkAccelerationRate_, txtAlTri_, cmbAlTriUnits_}, accelRow);
    if (!accelRow)
        chkAccelerationRate_->setChecked(false);
    const bool accelTimeRow = index == 2;
    ShowRow({chkAccelTime_, txtAccelTime_, cmbAccelTimeUnits_}, accelTimeRow);
    if (!accelTimeRow)
        chkAccelTime_->setChecked(false);
    ShowRow({lblDwellTime_, txtTDwell_, cmbTDwellUnits_, chkDwellTorqueRequired_}, !custom);
    chkSegmentTorqueRequired_->setVisible(custom);
    ShowRow({lblThrustLoad_, txtThrustLoad_, cmbThrustLoadUnits_}, custom && chkSegmentTorqueRequired_->isChecked());
    ShowRow(
        {lblAccDispLCaption_, lblAccDispL_, lblAccDispLUnits_, lblTravDispLCaption_, lblTravDispL_, lblTravDispLUnits_},
        index == 2);
    ShowRow({lblSegmentNumber_, lblStartSpeedCaption_, lblSegmentCaption_, lblStartSpeed_, lblStartSpeedUnits_,
             cmdPrevSegment_, cmdNextSegment_, cmdSaveSegment_},
            custom);
    lblNewSegment_->setVisible(custom && editor_->newSegment);
    cmdDeleteSegment_->setVisible(custom && !editor_->newSegment);

    // Type 2 always works from speed and displacement, so both are ticked and locked. Other types
    // unlock them but leave their marks.
    if (index == 2) {
        chkMaximumSpeed_->setChecked(true);
        chkDisplacement_->setChecked(true);
        chkMaximumSpeed_->setEnabled(false);
        chkDisplacement_->setEnabled(false);
    } else {
        chkMaximumSpeed_->setEnabled(true);
        chkDisplacement_->setEnabled(true);
    }
    // Surplus marks carried over from the previous type are dropped one at a time, the second only
    // if the first was not enough. Type 1 has already lost both acceleration marks above.
    if (index == 0) {
        if (!MarkCountValid())
            chkAccelerationRate_->setChecked(false);
        if (!MarkCountValid())
            chkMoveTime_->setChecked(false);
    } else if (index == 1) {
        if (!MarkCountValid())
            chkMoveTime_->setChecked(false);
    } else if (index == 2 && !editor_->NewProfile()) {
        // The remaining mark comes from the stored row, where acceleration time wins if both flags
        // are set.
        profile::SeekProfile(editor_->MechId());
        if (profile::StoredProfileFlag("AccelTime"))
            chkAccelTime_->setChecked(true);
        else if (profile::StoredProfileFlag("AccelerationRate"))
            chkAccelerationRate_->setChecked(true);
    }

    setCancelFlagCurve(false);
    // A custom profile keeps its point warning and flag. Its three segment buttons are shown by
    // CustomTypeStart, which runs after this layout.
    if (!custom) {
        editor_->pointWarning.clear();
        setCancelFlagPoint(false);
        ShowRow({cmdMiniTriangle_, cmdMiniTrapezoid_, cmdMiniVariable_}, false);
    }
}

// The controls are read into the form first, because ControlsFromForm writes them back at the end
// and would otherwise overwrite typed figures.
void frmTriangleProfile::CustomTypeStart()
{
    FormFromControls();
    editor_->form.type = profile::ProfileType::Custom;
    editor_->CustomTypeStart();
    ControlsFromForm();
    ShowRow({cmdMiniTriangle_, cmdMiniTrapezoid_, cmdMiniVariable_}, true);
}

void frmTriangleProfile::ChartCaptionOnly() { profile::ProfileChartCaptionOnly(mgProfile_); }

// The load can be entered only for a marked segment of a linear mechanism. For other kinds the row
// stays hidden, and a marked segment's text is left alone.
void frmTriangleProfile::SegmentLoadRow(bool marked)
{
    const QString mechType = MechType();
    const bool entered = marked && profile::IsLinearKind(mechType);
    ShowRow({lblThrustLoad_, txtThrustLoad_, cmbThrustLoadUnits_}, entered);
    txtThrustLoad_->setEnabled(entered);
    cmbThrustLoadUnits_->setEnabled(entered);
    if (!marked) {
        txtThrustLoad_->setText(QStringLiteral("0"));
        return;
    }
    // The mechanism's own force is offered as the default, but not while the editor is showing a
    // segment, whose own figure it would replace. This reads the current row of tblLeadScrews,
    // which must be this mechanism's. Null gives 0 and N.
    if (entered && !editor_->segmentShowing) {
        dao::Recordset &mechanism = *Databases().tblLeadScrews;
        const dao::Value ft = mechanism.Get(QStringLiteral("sngFt"));
        const dao::Value ftUnits = mechanism.Get(QStringLiteral("strFtUnits"));
        txtThrustLoad_->setText(format::SigDigsFormat(dao::IsNull(ft) ? 0.0f : dao::ToSingle(ft), 4));
        const int index = cmbThrustLoadUnits_->findText(
            units::DisplayUnits(dao::IsNull(ftUnits) ? QStringLiteral("N") : ftUnits.toString()));
        // findText gives -1 for a unit the list does not hold, and the present choice then stays.
        if (index >= 0)
            cmbThrustLoadUnits_->setCurrentIndex(index);
    }
}

} // namespace profile
