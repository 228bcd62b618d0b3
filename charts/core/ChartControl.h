#pragma once
// A chart control: a widget covered by its drawing surface, holding its own data and picture, and
// reached by the host only through its dispatch interface.
#include "charts/core/Canvas.h"
#include "charts/core/ChartInterface.h"
#include "charts/core/ChartModel.h"
#include "charts/core/ImageSurface.h"
#include "charts/core/MemberTable.h"

#include <QWidget>

namespace charts {

class PictureBox;

class ChartControl final : public QWidget, public IChartDispatch {
public:
    ChartControl(ChartKind kind, MemberTable members, const QString &className, QWidget *parent);

    // IChartDispatch
    QWidget *widget() override { return this; }
    std::int32_t idOfName(QStringView name) const override;
    bool invoke(std::int32_t dispid, InvokeKind kind, const AutoValue *args, int argCount, AutoValue *result,
                ErrorInfo *error) override;
    int memberCount() const override { return int(members_.size()); }
    MemberInfo memberAt(int slot) const override;
    void setEventSink(IChartEvents *sink) override { sink_ = sink; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    AutoValue Get(const MemberDef &def);
    void Let(const MemberDef &def, const AutoValue &value);
    AutoValue Call(const MemberDef &def, const AutoValue *args, int argCount);
    // The surface takes the control's size before every clear, draw and save: a window that was
    // never shown gets no resize events, yet its pictures are saved.
    void SyncSurface();
    void Repaint();
    void RaiseMouseUp(std::int16_t button, std::int16_t shift, float x, float y);

    MemberTable members_;
    QString className_;
    ChartModel model_;
    ImageSurface surface_;
    Canvas canvas_;
    PictureBox *picGraph_;
    IChartEvents *sink_ = nullptr;
};

} // namespace charts
