#pragma once
// The program's handle on one chart control: properties and methods by name or by dispatch
// identifier, and the control's MouseUp event. Every failure the control reports (9 subscript out
// of range, 6 overflow, 13 type mismatch, 438 no such member, 75/76 file errors) arrives as the
// program's AppError, for the caller's own error handling to report.
#include "charts/core/ChartInterface.h"

#include <QPointer>

#include <functional>
#include <initializer_list>
#include <memory>

namespace charts {

class ChartObject {
public:
    using MouseUpHandler = std::function<void(std::int16_t &button, std::int16_t &shift, float &x, float &y)>;

    ChartObject();
    ChartObject(IChartDispatch *control, const QString &className);
    ChartObject(ChartObject &&other) noexcept;
    ChartObject &operator=(ChartObject &&other) noexcept;
    ChartObject(const ChartObject &) = delete;
    ChartObject &operator=(const ChartObject &) = delete;
    ~ChartObject();

    // False before creation and once the control's window has deleted it.
    bool IsValid() const;
    // The control widget, a child of the window it was created in; nullptr when not valid.
    QWidget *Widget() const;
    const QString &ClassName() const { return className_; }

    void Let(const QString &name, const AutoValue &value);
    AutoValue Get(const QString &name);
    AutoValue Call(const QString &name, std::initializer_list<AutoValue> args = {});

    void LetById(std::int32_t dispid, const AutoValue &value);
    AutoValue GetById(std::int32_t dispid);
    AutoValue CallById(std::int32_t dispid, std::initializer_list<AutoValue> args = {});

    // The dispatch identifier of a member name (case-insensitive); raises 438 when there is none.
    std::int32_t IdOf(const QString &name);
    // The members in slot order.
    QList<MemberInfo> Members() const;

    // Called synchronously when a mouse button is released over the chart.
    void OnMouseUp(MouseUpHandler handler);

private:
    class EventRelay;
    IChartDispatch &Control() const;
    AutoValue Invoke(std::int32_t dispid, InvokeKind kind, const AutoValue *args, int count);
    void Detach();

    IChartDispatch *control_ = nullptr;
    QPointer<QWidget> widget_;
    QString className_;
    std::unique_ptr<EventRelay> relay_;
};

} // namespace charts
