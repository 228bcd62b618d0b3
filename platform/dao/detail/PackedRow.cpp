/*
 * Stores a row's cells as 8-byte payloads followed by one kind byte each, with texts, dates and
 * binaries in a side list. Set and Get go through Values, while SetFromColumn lets ReadColumn hand
 * numbers straight to a PackedCell, which writes the same layout. The kind byte decides how a
 * payload is read, so the two must be written together.
 */
#include "platform/dao/detail/PackedRow.h"

#include "platform/dao/detail/Convert.h"

#include <cstring>

namespace dao::detail {

namespace {

// Copied bytewise, since the payload is plain bytes and not an object of type T; Take reads it the
// same way.
template <typename T>
void Put(unsigned char *payload, T value)
{
    static_assert(sizeof(T) <= 8);
    std::memcpy(payload, &value, sizeof(T));
}

template <typename T>
T Take(const unsigned char *payload)
{
    T value;
    std::memcpy(&value, payload, sizeof(T));
    return value;
}

} // namespace

// Nine bytes a cell: for 3 cells the payloads fill bytes 0 to 23 and the kinds 24 to 26. The
// trailing () zeroes them, and zero is the kind Null.
PackedRow::PackedRow(int size) : size_(size), data_(new unsigned char[static_cast<size_t>(size) * 9]()) {}

Value PackedRow::Get(int index) const
{
    const unsigned char *payload = PayloadAt(index);
    switch (KindAt(index)) {
    case Null: return Value();
    case Bool: return Take<bool>(payload);
    // Built with fromValue because a short passed to QVariant directly would become an Int and no
    // longer be the Value that was put.
    case Short: return QVariant::fromValue<short>(Take<short>(payload));
    case Int: return Take<int>(payload);
    case LongLong: return Take<qlonglong>(payload);
    case Float: return Take<float>(payload);
    case Double: return Take<double>(payload);
    case Other: return others_.at(Take<int>(payload));
    }
    return Value();
}

void PackedRow::Set(int index, const Value &value)
{
    unsigned char *payload = PayloadAt(index);
    // A reference to the stored byte: it still holds the cell's former kind until a case below
    // changes it, which the test for Other relies on.
    unsigned char &kind = KindAt(index);
    if (!value.isValid()) {
        kind = Null;
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        kind = Bool;
        Put(payload, *static_cast<const bool *>(value.constData()));
        return;
    case QMetaType::Short:
        kind = Short;
        Put(payload, *static_cast<const short *>(value.constData()));
        return;
    case QMetaType::Int:
        kind = Int;
        Put(payload, *static_cast<const int *>(value.constData()));
        return;
    case QMetaType::LongLong:
        kind = LongLong;
        Put(payload, *static_cast<const qlonglong *>(value.constData()));
        return;
    case QMetaType::Float:
        kind = Float;
        Put(payload, *static_cast<const float *>(value.constData()));
        return;
    case QMetaType::Double:
        kind = Double;
        Put(payload, *static_cast<const double *>(value.constData()));
        return;
    default: break;
    }
    if (kind == Other) { // reuses its place in the list
        others_[Take<int>(payload)] = value;
        return;
    }
    kind = Other;
    // The position is taken before the append, so it is the index the new value gets.
    Put(payload, static_cast<int>(others_.size()));
    others_.append(value);
}

// One cell of a row, filled by ReadColumn.
class PackedCell : public ColumnSink {
public:
    PackedCell(PackedRow &row, int index) : row_(row), index_(index) {}
    void Null() override { row_.KindAt(index_) = PackedRow::Null; }
    void Bool(bool v) override { Put(PackedRow::Bool, v); }
    void Short(short v) override { Put(PackedRow::Short, v); }
    void Int(int v) override { Put(PackedRow::Int, v); }
    void LongLong(qlonglong v) override { Put(PackedRow::LongLong, v); }
    void Float(float v) override { Put(PackedRow::Float, v); }
    void Double(double v) override { Put(PackedRow::Double, v); }
    // Goes through Set, so a cell that already holds a text keeps its place in the list.
    void Other(Value v) override { row_.Set(index_, v); }

private:
    template <typename T>
    void Put(PackedRow::Kind kind, T value)
    {
        row_.KindAt(index_) = kind;
        // The qualified name is needed: the member Put hides the free function of that name.
        detail::Put(row_.PayloadAt(index_), value);
    }
    PackedRow &row_;
    int index_;
};

void PackedRow::SetFromColumn(int index, sqlite3_stmt *stmt, int col, const FieldDef *field)
{
    PackedCell cell(*this, index);
    ReadColumn(stmt, col, field, cell);
}

QVariantList PackedRow::ToList() const
{
    QVariantList values;
    values.reserve(size_);
    for (int i = 0; i < size_; ++i)
        values.append(Get(i));
    return values;
}

} // namespace dao::detail
