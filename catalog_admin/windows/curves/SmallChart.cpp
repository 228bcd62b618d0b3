/*
 * Adapts the Glintplot chart control to the chart dispatch interface, so that plotting code can
 * address its members by name or by numeric identifier. A name is first resolved to an identifier,
 * then invoke() converts between AutoValue and QVariant around the control's own property and
 * method calls. Failures raised as AppError come back as a false return with the error details
 * filled in. Mouse events travel the other way, from the control to the one registered event sink.
 */
#include "catalog_admin/windows/curves/SmallChart.h"

#include "foundation/errors/AppError.h"
#include "platform/windows/glintplot/GlintplotControl.h"

#include <QObject>

namespace curve_windows {
namespace {

using charts::AutoValue;
using charts::ValueType;

// The tag picks the field to read: both integer types and Bool travel in the integer field, and R4
// is narrowed so that the control receives a float, not a double. Empty and Missing both end as an
// invalid QVariant.
QVariant VariantOf(const AutoValue &value)
{
    switch (value.type) {
    case ValueType::I2:
    case ValueType::I4:
    case ValueType::Bool: return value.i;
    case ValueType::R4: return float(value.r);
    case ValueType::R8: return value.r;
    case ValueType::Str: return value.s;
    case ValueType::Empty:
    case ValueType::Missing: break;
    }
    return QVariant();
}

// A member type without a case here, or a member with no value type, becomes Empty, and AutoOf()
// then returns an empty value for it.
ValueType TypeOf(QMetaType::Type type)
{
    switch (type) {
    case QMetaType::Short: return ValueType::I2;
    case QMetaType::Int: return ValueType::I4;
    case QMetaType::Float: return ValueType::R4;
    case QMetaType::QString: return ValueType::Str;
    default: return ValueType::Empty;
    }
}

// The requested type decides the conversion, not what the variant holds: an integer 3 read as R4
// comes back as 3.0f.
AutoValue AutoOf(const QVariant &value, ValueType type)
{
    switch (type) {
    case ValueType::I2: return AutoValue(std::int16_t(value.toInt()));
    case ValueType::I4: return AutoValue(std::int32_t(value.toInt()));
    case ValueType::R4: return AutoValue(value.toFloat());
    case ValueType::Str: return AutoValue(value.toString());
    default: return AutoValue();
    }
}

// The chart's dispatch interface; a child of the control, so it lives exactly as long as the control.
class SmallChartDispatch final : public QObject, public charts::IChartDispatch {
public:
    explicit SmallChartDispatch(glintplot::GlintplotControl *control) : QObject(control), control_(control)
    {
        setObjectName(QStringLiteral("SmallChartDispatch"));
        connect(control, &glintplot::GlintplotControl::MouseEvent, this,
                [this](int button, int shift, float x, float y) {
                    // Until setEventSink() has been called, and again after it is given null,
                    // mouse events are dropped here.
                    if (!sink_)
                        return;
                    std::int16_t b = std::int16_t(button), s = std::int16_t(shift);
                    sink_->mouseUp(b, s, x, y);
                });
    }

    QWidget *widget() override { return control_; }

    std::int32_t idOfName(QStringView name) const override
    {
        return glintplot::GlintplotControl::IdOfName(name.toString());
    }

    bool invoke(std::int32_t dispid, charts::InvokeKind kind, const AutoValue *args, int argCount, AutoValue *result,
                charts::ErrorInfo *error) override
    {
        // AppError alone is turned into an error record; an exception of another type passes
        // through to the caller.
        try {
            switch (kind) {
            case charts::InvokeKind::Get:
                // Without a place for the result the property is not read at all, and the call
                // still counts as successful.
                if (result)
                    *result = AutoOf(control_->PropertyById(dispid), MemberType(dispid));
                break;
            case charts::InvokeKind::Let:
                if (argCount < 1)
                    throw errors::AppError(449, QStringLiteral("Argument not optional"));
                control_->SetPropertyById(dispid, VariantOf(args[0]));
                break;
            case charts::InvokeKind::Method:
                // CallById() takes just the identifier, so args and argCount have no effect on a
                // method call.
                control_->CallById(dispid);
                if (result)
                    *result = AutoValue();
                break;
            }
            return true;
        } catch (const errors::AppError &e) {
            if (error) {
                error->number = e.Number();
                error->description = e.Description();
                error->source = e.Source();
            }
            return false;
        }
    }

    int memberCount() const override { return int(glintplot::GlintplotControl::Members().size()); }

    charts::MemberInfo memberAt(int slot) const override
    {
        const glintplot::Member &m = glintplot::GlintplotControl::Members().at(slot);
        charts::MemberInfo info;
        info.name = m.name;
        info.dispid = m.dispid;
        info.kind = m.kind == glintplot::MemberKind::Method ? charts::MemberKind::Method : charts::MemberKind::Property;
        info.type = TypeOf(m.type);
        // A property is reported as both readable and writable, a method as neither.
        info.canGet = info.canLet = m.kind == glintplot::MemberKind::Property;
        return info;
    }

    void setEventSink(charts::IChartEvents *sink) override { sink_ = sink; }

private:
    // Searches the member table for the type that steers the conversion of a read value; an
    // unknown identifier gives Empty.
    static ValueType MemberType(std::int32_t dispid)
    {
        for (const glintplot::Member &m : glintplot::GlintplotControl::Members())
            if (m.dispid == dispid)
                return TypeOf(m.type);
        return ValueType::Empty;
    }

    glintplot::GlintplotControl *control_;
    charts::IChartEvents *sink_ = nullptr;
};

} // namespace

charts::ChartObject SmallChartObject(glintplot::GlintplotControl *control)
{
    // The one dispatch object of the control, made at the first request (found by its unique name).
    QObject *child = control->findChild<QObject *>(QStringLiteral("SmallChartDispatch"), Qt::FindDirectChildrenOnly);
    // The cast relies on no other direct child of the control bearing this name. A new dispatch
    // object makes the control its parent, which therefore deletes it; the returned chart object
    // must not outlive the control.
    auto *dispatch = child ? static_cast<SmallChartDispatch *>(child) : new SmallChartDispatch(control);
    return charts::ChartObject(dispatch, QString::fromLatin1(kSmallChartClass));
}

} // namespace curve_windows
