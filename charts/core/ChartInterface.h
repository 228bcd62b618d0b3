#pragma once
// The boundary between the program and the two chart libraries. Header-only: the host and both
// libraries compile it, and nothing else of either side crosses it. No exceptions and no RTTI pass
// this boundary (each library hides its own type information); every call returns a status and
// fills an ErrorInfo instead.
#include <QString>
#include <QStringView>

#include <cstdint>

class QWidget;

namespace charts {

// Bumped whenever the layout of anything in this header changes.
constexpr int kInterfaceVersion = 1;

// Names of the two C entry points each chart library exports.
constexpr const char *kCreateControlSymbol = "qxCreateControl";
constexpr const char *kInterfaceVersionSymbol = "qxInterfaceVersion";

// The automation value types a member takes or returns.
enum class ValueType : std::uint8_t { Empty, Missing, I2, I4, R4, R8, Bool, Str };

// One automation value. Booleans follow the automation convention: true is -1, false 0, and any
// non-zero number read as a boolean is true.
struct AutoValue {
    ValueType type = ValueType::Empty;
    std::int32_t i = 0; // I2, I4, Bool (-1 / 0)
    double r = 0;       // R4, R8
    QString s;          // Str

    AutoValue() = default;
    AutoValue(std::int16_t v) : type(ValueType::I2), i(v) {}
    AutoValue(std::int32_t v) : type(ValueType::I4), i(v) {}
    AutoValue(float v) : type(ValueType::R4), r(v) {}
    AutoValue(double v) : type(ValueType::R8), r(v) {}
    AutoValue(bool v) : type(ValueType::Bool), i(v ? -1 : 0) {}
    AutoValue(const QString &v) : type(ValueType::Str), s(v) {}
    AutoValue(const char *v) : type(ValueType::Str), s(QString::fromUtf8(v)) {}

    static AutoValue Missing()
    {
        AutoValue v;
        v.type = ValueType::Missing;
        return v;
    }
    bool IsEmpty() const { return type == ValueType::Empty; }
    bool operator==(const AutoValue &o) const = default;
};

// What a failed call reports: an error number in the automation style (9 subscript out of range,
// 6 overflow, 13 type mismatch, 438 no such member, 75/76 file errors) and its description.
struct ErrorInfo {
    std::int32_t number = 0;
    QString description;
    QString source;
};

enum class MemberKind : std::uint8_t { Property, Method };
enum class InvokeKind : std::uint8_t { Get, Let, Method };

// One member of a control's dispatch interface, in slot order.
struct MemberInfo {
    const char *name = nullptr;
    std::int32_t dispid = 0;
    MemberKind kind = MemberKind::Property;
    ValueType type = ValueType::Empty; // property type, or a method's result type
    bool canGet = false;
    bool canLet = false;
    std::uint8_t argCount = 0;     // methods: declared arguments
    std::uint8_t optionalArgs = 0; // methods: how many of the trailing ones are optional
};

// The control's one event.
class IChartEvents {
public:
    virtual void mouseUp(std::int16_t &button, std::int16_t &shift, float &x, float &y) = 0;

protected:
    ~IChartEvents() = default;
};

// The dispatch interface of one chart control. The control widget is a child of the parent given
// at creation and dies with it; the interface lives exactly as long as that widget, so the host
// never deletes it.
class IChartDispatch {
public:
    virtual QWidget *widget() = 0;
    // The dispatch identifier of a member name (case-insensitive), or 0 when there is none.
    virtual std::int32_t idOfName(QStringView name) const = 0;
    virtual bool invoke(std::int32_t dispid, InvokeKind kind, const AutoValue *args, int argCount, AutoValue *result,
                        ErrorInfo *error) = 0;
    virtual int memberCount() const = 0;
    virtual MemberInfo memberAt(int slot) const = 0;
    virtual void setEventSink(IChartEvents *sink) = 0;

protected:
    ~IChartDispatch() = default;
};

using CreateControlFn = IChartDispatch *(*)(const char *registeredClassName, QWidget *parent);
using InterfaceVersionFn = int (*)();

} // namespace charts
