/*
 * Carries a host's late-bound calls to the chart's data, settings and drawing code. A call is
 * looked up by dispatch id in the member table and then reads a property, writes one or runs a
 * method. Per-set and per-point properties act on the set and point selected by ThisSet and
 * ThisPoint, so a host assigns those first. Chart errors raised on the way come back as a false
 * return with the details filled in. Drawing goes into an image sized to the widget, which the
 * child picture box then shows.
 */
#include "charts/core/ChartControl.h"

#include "charts/core/ChartDrawing.h"
#include "charts/core/ChartError.h"
#include "charts/core/ChartLayout.h"
#include "charts/core/Coercion.h"
#include "charts/core/NumberFormat.h"
#include "charts/core/PictureBox.h"

#include <new>

namespace charts {

namespace {

// The design size of a control, 9015 x 5055 units of 1/1440 inch, at 96 dpi.
constexpr QSize kDesignSize(601, 337);

// Reads the setting through the pointer to member held in ref; a ref that holds no field gives a
// default AutoValue.
AutoValue SettingValue(const ChartSettings &s, const SettingRef &ref)
{
    return std::visit(
        [&](auto field) -> AutoValue {
            if constexpr (std::is_same_v<decltype(field), std::monostate>)
                return AutoValue();
            else
                return AutoValue(s.*field);
        },
        ref);
}

void StoreSetting(ChartSettings &s, const SettingRef &ref, const AutoValue &v)
{
    // The field's type picks the coercion applied before the value is stored. Types are matched
    // exactly, so a setting of a new type needs its own branch here; without one an assignment to
    // it does nothing.
    std::visit(
        [&](auto field) {
            using Field = decltype(field);
            if constexpr (std::is_same_v<Field, std::int16_t ChartSettings::*>)
                s.*field = ToShort(v);
            else if constexpr (std::is_same_v<Field, std::int32_t ChartSettings::*>)
                s.*field = ToLong(v);
            else if constexpr (std::is_same_v<Field, float ChartSettings::*>)
                s.*field = ToSingle(v);
            else if constexpr (std::is_same_v<Field, bool ChartSettings::*>)
                s.*field = ToBool(v);
            else if constexpr (std::is_same_v<Field, QString ChartSettings::*>)
                s.*field = ToText(v);
        },
        ref);
}

// Gives the argument at index, or a shared Missing value when the host passed fewer. The static
// lets the returned reference outlive the call, and the lower bound covers index -1, which a
// property assignment without arguments asks for.
const AutoValue &Argument(const AutoValue *args, int argCount, int index)
{
    static const AutoValue missing = AutoValue::Missing();
    return index >= 0 && index < argCount ? args[index] : missing;
}

} // namespace

// The surface has to be built before the canvas and the picture box, which both refer to it; the
// member order in the class ensures that. The picture box is a child widget, so Qt deletes it with
// the control.
ChartControl::ChartControl(ChartKind kind, MemberTable members, const QString &className, QWidget *parent)
    : QWidget(parent), members_(members), className_(className), model_(kind), surface_(kDesignSize), canvas_(surface_),
      picGraph_(new PictureBox(surface_.Image(), this))
{
    resize(kDesignSize);
    picGraph_->setGeometry(0, 0, kDesignSize.width(), kDesignSize.height());
    picGraph_->SetMouseUpHandler(
        [this](std::int16_t b, std::int16_t s, float x, float y) { RaiseMouseUp(b, s, x, y); });
}

std::int32_t ChartControl::idOfName(QStringView name) const
{
    const MemberDef *def = FindMember(members_, name);
    // An unknown name gives id 0.
    return def ? def->info.dispid : 0;
}

MemberInfo ChartControl::memberAt(int slot) const
{
    // An out-of-range slot gives an empty record instead of an error.
    if (slot < 0 || slot >= int(members_.size()))
        return MemberInfo{};
    return members_[std::size_t(slot)].info;
}

// Both result and error may be null. The value from Get or Call is copied to result only after
// success, so a failed call leaves the caller's result untouched.
bool ChartControl::invoke(std::int32_t dispid, InvokeKind kind, const AutoValue *args, int argCount, AutoValue *result,
                          ErrorInfo *error)
{
    AutoValue value;
    try {
        const MemberDef *def = FindMember(members_, dispid);
        if (!def)
            Raise(ErrorNumber::NoSuchMember);
        const bool method = def->info.kind == MemberKind::Method;
        if (kind == InvokeKind::Let) {
            if (method || !def->info.canLet)
                Raise(ErrorNumber::NoSuchMember);
            // The new value is the last argument; any before it are ignored.
            Let(*def, Argument(args, argCount, argCount - 1));
        } else if (method) {
            value = Call(*def, args, argCount);
        } else {
            // A property read with a method call, as automation allows.
            if (!def->info.canGet)
                Raise(ErrorNumber::NoSuchMember);
            value = Get(*def);
        }
    } catch (const ChartError &e) {
        if (error)
            *error = ErrorInfo{e.number, e.description, className_};
        return false;
    } catch (const std::bad_alloc &) {
        if (error)
            *error = ErrorInfo{ErrorNumber::OutOfMemory, ErrorText(ErrorNumber::OutOfMemory), className_};
        return false;
    }
    if (result)
        *result = value;
    return true;
}

AutoValue ChartControl::Get(const MemberDef &def)
{
    const std::int16_t set = model_.settings.ThisSet;
    switch (def.operation) {
    case Operation::ColorData: return AutoValue(model_.data.Color(set));
    case Operation::SymbolData: return AutoValue(model_.data.Symbol(set));
    case Operation::LegendText: return AutoValue(model_.data.Legend(set));
    default: return SettingValue(model_.settings, def.setting);
    }
}

void ChartControl::Let(const MemberDef &def, const AutoValue &value)
{
    ChartSettings &s = model_.settings;
    switch (def.operation) {
    case Operation::ColorData: model_.data.SetColor(s.ThisSet, ToLong(value)); return;
    case Operation::SymbolData: model_.data.SetSymbol(s.ThisSet, ToLong(value)); return;
    case Operation::LegendText: model_.data.SetLegend(s.ThisSet, ToText(value)); return;
    case Operation::XPosData: model_.data.SetPoint(PointTable::X, s.ThisSet, s.ThisPoint, ToSingle(value)); return;
    case Operation::GraphData: model_.data.SetPoint(PointTable::Y, s.ThisSet, s.ThisPoint, ToSingle(value)); return;
    case Operation::AltGraphData: model_.data.SetTorque(s.ThisPoint, ToSingle(value)); return;
    default: StoreSetting(s, def.setting, value); return;
    }
}

AutoValue ChartControl::Call(const MemberDef &def, const AutoValue *args, int argCount)
{
    // With 3 declared arguments of which 1 is optional, the first 2 must be present: 4 arguments
    // raise 450, while 1 argument, or a second one passed as Missing, raises ArgumentNotOptional.
    const int required = def.info.argCount - def.info.optionalArgs;
    if (argCount > def.info.argCount)
        Raise(450, QStringLiteral("Wrong number of arguments or invalid property assignment"));
    for (int i = 0; i < required; ++i)
        if (Argument(args, argCount, i).type == ValueType::Missing)
            Raise(ErrorNumber::ArgumentNotOptional);

    switch (def.operation) {
    case Operation::GraphSave:
        SyncSurface();
        surface_.SaveBitmap(model_.settings.ImageFile);
        return AutoValue();
    case Operation::GraphClear:
        SyncSurface();
        canvas_.Clear();
        Repaint();
        return AutoValue();
    case Operation::GraphDraw: {
        const AutoValue &skip = Argument(args, argCount, 0);
        // An omitted argument means the axes are drawn; testing for Missing first keeps it from
        // reaching ToBool.
        const bool skipAxes = skip.type != ValueType::Missing && ToBool(skip);
        SyncSurface();
        try {
            GraphDraw(model_, canvas_, skipAxes);
        } catch (...) {
            // A failure partway can leave some of the chart on the surface, so the box is
            // refreshed before the error travels on to invoke.
            Repaint();
            throw;
        }
        Repaint();
        return AutoValue();
    }
    case Operation::DataReset: model_.data.ResetPoints(); return AutoValue();
    case Operation::GraphPositionsSet: SyncSurface(); return AutoValue(GraphPositionsSet(model_, canvas_));
    case Operation::FormatSigDigits:
        return AutoValue(FormatSigDigits(ToSingle(Argument(args, argCount, 0)), ToShort(Argument(args, argCount, 1))));
    case Operation::LeftHashWidth: return AutoValue(LeftHashWidth(model_, canvas_));
    case Operation::RightHashWidth: return AutoValue(RightHashWidth(model_, canvas_));
    case Operation::LeftTitleWidth: return AutoValue(LeftTitleWidth(model_, canvas_));
    case Operation::RightTitleWidth: return AutoValue(RightTitleWidth(model_, canvas_));
    case Operation::TorqueSymbolDraw: {
        SyncSurface();
        const bool drawn = TorqueSymbolDraw(model_, canvas_, ToSingle(Argument(args, argCount, 0)),
                                            ToSingle(Argument(args, argCount, 1)));
        Repaint();
        return AutoValue(drawn);
    }
    case Operation::AltDataMin: return AutoValue(model_.data.AltDataMin());
    case Operation::AltDataMax: return AutoValue(model_.data.AltDataMax());
    default: Raise(ErrorNumber::NoSuchMember);
    }
}

void ChartControl::SyncSurface()
{
    // The box is moved only when its geometry differs from the widget's, while the surface is told
    // the size on each call.
    const QSize current = size();
    if (picGraph_->geometry() != QRect(QPoint(0, 0), current))
        picGraph_->setGeometry(0, 0, current.width(), current.height());
    surface_.Resize(current);
}

void ChartControl::Repaint() { picGraph_->update(); }

void ChartControl::resizeEvent(QResizeEvent *) { SyncSurface(); }

void ChartControl::RaiseMouseUp(std::int16_t button, std::int16_t shift, float x, float y)
{
    // Without a sink the click is dropped.
    if (sink_)
        sink_->mouseUp(button, shift, x, y);
}

} // namespace charts
