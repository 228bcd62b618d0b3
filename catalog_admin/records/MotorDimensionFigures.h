#pragma once
// The motor dimension window's figures for the current row of tblMotors, as the window shows them when it
// loads outside developer mode, computed without the window: the outline of the motor's frame, the row
// captions and which of them the frame shows, the diameter and shaft length as stored and the length,
// shaft diameter and weight totals of the options chosen, each in the user's default unit of its type (the
// stored unit when there is none). The motor sheet reads them in place of loading the window hidden.
#include "reports/builders/ReportWindows.h"
#include "catalog_admin/records/DimensionTotals.h"

#include <QHash>
#include <QSet>

namespace catalog_admin {

// The dimension rows' caption controls and their string-table texts, top to bottom.
inline constexpr const char *MotorDimensionCaptionNames[] = {"lblMotorDia", "Label1", "lblShaftDia", "lblShaftLength",
                                                             "lblMotorWeight"};
inline constexpr std::int32_t MotorDimensionCaptionTexts[] = {1404, 1403, 1402, 1401, 1396};

class MotorDimensionFigures final : public reports::RecordWindow {
public:
    explicit MotorDimensionFigures(const MotorDimensionChoices &choices);

    // The window's option properties (BrakeSelected, SinEncSelected, ShaftSealSelected).
    QVariant Property(const char *name) const override;
    // Captions "lblMotorDia", "Label1(1)", "lblShaftDia", "lblShaftLength", "lblMotorWeight", values
    // "txtMotorSizes(0)" to "(4)", units "cmbUnits(0)" to "(4)"; AppError 91 for any other name.
    QString Text(const QString &control) const override;
    bool Shown(const QString &control) const override;
    // "imgMotorType": the outline of the motor's frame, a null image for a frame without one.
    QImage Picture(const QString &control) const override;

private:
    MotorDimensionChoices choices_;
    QHash<QString, QString> texts_;
    QSet<QString> hidden_;
    QImage outline_;
};

} // namespace catalog_admin
