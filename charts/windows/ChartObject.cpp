/*
 * Wraps a control made by a chart library and turns its error results into AppError exceptions.
 * Access by name first resolves an identifier through IdOf and then takes the same path as access
 * by identifier, ending in Invoke. Control is the gate for these calls: it throws error 91 unless
 * both the control pointer and its widget are present. Mouse events come back through a relay
 * object that the wrapper owns and the control merely points to, so the relay has to be detached
 * before it is destroyed.
 */
#include "charts/windows/ChartObject.h"

#include "foundation/errors/AppError.h"

#include <QWidget>
#include <QtGlobal>

#include <vector>

namespace charts {

namespace {
constexpr std::int32_t kObjectNotSet = 91;
constexpr std::int32_t kNoSuchMember = 438;
} // namespace

class ChartObject::EventRelay final : public IChartEvents {
public:
    // Runs inside the control's event handling: nothing may escape back through the library.
    void mouseUp(std::int16_t &button, std::int16_t &shift, float &x, float &y) override
    {
        // A relay may hold an empty handler, since OnMouseUp accepts one; calling it would throw.
        if (!handler)
            return;
        try {
            handler(button, shift, x, y);
        } catch (const errors::AppError &e) {
            qWarning("MouseUp handler of a chart failed: %d %s", e.Number(), qPrintable(e.Description()));
        } catch (const std::exception &e) {
            qWarning("MouseUp handler of a chart failed: %s", e.what());
        }
    }
    MouseUpHandler handler;
};

ChartObject::ChartObject() = default;

ChartObject::ChartObject(IChartDispatch *control, const QString &className)
    : control_(control), widget_(control ? control->widget() : nullptr), className_(className)
{}

// The relay moves by pointer and keeps its address, so the sink registered with the control stays
// valid and needs no new registration.
ChartObject::ChartObject(ChartObject &&other) noexcept
    : control_(std::exchange(other.control_, nullptr)), widget_(std::move(other.widget_)),
      className_(std::move(other.className_)), relay_(std::move(other.relay_))
{
    // Cleared explicitly so that the moved-from object holds no widget, whatever the move left
    // behind.
    other.widget_.clear();
}

ChartObject &ChartObject::operator=(ChartObject &&other) noexcept
{
    // Without this test, self-assignment would detach and destroy the object's own relay.
    if (this != &other) {
        // Must run while control_ is still the old one, whose sink points at the relay about to be
        // replaced.
        Detach();
        control_ = std::exchange(other.control_, nullptr);
        widget_ = std::move(other.widget_);
        other.widget_.clear();
        className_ = std::move(other.className_);
        relay_ = std::move(other.relay_);
    }
    return *this;
}

ChartObject::~ChartObject() { Detach(); }

// Clears the control's sink before freeing the relay, or the next mouse release would call a
// destroyed object. When the widget is gone the control is not touched. The control itself is not
// deleted here.
void ChartObject::Detach()
{
    if (relay_ && IsValid())
        control_->setEventSink(nullptr);
    relay_.reset();
}

bool ChartObject::IsValid() const { return control_ && !widget_.isNull(); }

QWidget *ChartObject::Widget() const { return IsValid() ? widget_.data() : nullptr; }

IChartDispatch &ChartObject::Control() const
{
    if (!IsValid())
        throw errors::AppError(kObjectNotSet, QStringLiteral("Object variable or With block variable not set"),
                               className_);
    return *control_;
}

AutoValue ChartObject::Invoke(std::int32_t dispid, InvokeKind kind, const AutoValue *args, int count)
{
    AutoValue result;
    ErrorInfo error;
    // The control reports failure by returning false and filling error; an error without a source
    // is put down to this object's class name.
    if (!Control().invoke(dispid, kind, args, count, &result, &error))
        throw errors::AppError(error.number, error.description, error.source.isEmpty() ? className_ : error.source);
    return result;
}

std::int32_t ChartObject::IdOf(const QString &name)
{
    const std::int32_t id = Control().idOfName(name);
    // Identifier 0 is the control's answer for an unknown name, so no member can use it.
    if (id == 0)
        throw errors::AppError(
            kNoSuchMember, QStringLiteral("Object doesn't support this property or method: %1").arg(name), className_);
    return id;
}

void ChartObject::Let(const QString &name, const AutoValue &value) { LetById(IdOf(name), value); }
AutoValue ChartObject::Get(const QString &name) { return GetById(IdOf(name)); }
AutoValue ChartObject::Call(const QString &name, std::initializer_list<AutoValue> args)
{
    return CallById(IdOf(name), args);
}

// The single value is passed as an argument array of length one.
void ChartObject::LetById(std::int32_t dispid, const AutoValue &value) { Invoke(dispid, InvokeKind::Let, &value, 1); }
AutoValue ChartObject::GetById(std::int32_t dispid) { return Invoke(dispid, InvokeKind::Get, nullptr, 0); }
AutoValue ChartObject::CallById(std::int32_t dispid, std::initializer_list<AutoValue> args)
{
    // The list owns the arguments until Invoke returns; an empty one passes count 0, and its data
    // pointer may then be null.
    const std::vector<AutoValue> list(args);
    return Invoke(dispid, InvokeKind::Method, list.data(), int(list.size()));
}

QList<MemberInfo> ChartObject::Members() const
{
    QList<MemberInfo> members;
    IChartDispatch &control = Control();
    for (int slot = 0; slot < control.memberCount(); ++slot)
        members.append(control.memberAt(slot));
    return members;
}

void ChartObject::OnMouseUp(MouseUpHandler handler)
{
    // Fetched first, so an invalid object throws before a relay is made or changed.
    IChartDispatch &control = Control();
    if (!relay_)
        relay_ = std::make_unique<EventRelay>();
    // A second call replaces the handler inside the same relay. It is set before the sink is
    // registered, so the control never sees a new relay without its handler.
    relay_->handler = std::move(handler);
    control.setEventSink(relay_.get());
}

} // namespace charts
