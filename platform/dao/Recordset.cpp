/*
 * Passes calls on a recordset and its fields to the one RecordsetImpl the recordset owns, which
 * holds the columns, the position and the edit state. A Field carries just a recordset pointer and
 * a column index, so it reads whatever row is current when asked, and must not outlive its
 * recordset. Access by name first resolves the name to an index, then takes the same path as
 * access by index. Questions about position or count refresh the implementation before reading its
 * answer.
 */
#include "platform/dao/Recordset.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/detail/RecordsetImpl.h"

namespace dao {

// --- Field ------------------------------------------------------------------------------------------

QString Field::Name() const { return rs_->impl_->columns.at(index_).def.Name; }
// Asked of the implementation, not read from the column definition as Size and Attributes are,
// because an expression column reports its type by its value.
int Field::Type() const { return rs_->impl_->FieldType(index_); }
int Field::Size() const { return rs_->impl_->columns.at(index_).def.Size; }
int Field::Attributes() const { return rs_->impl_->columns.at(index_).def.Attributes; }
int Field::OrdinalPosition() const { return index_; }
dao::Value Field::Value() const { return rs_->impl_->Get(index_); }
void Field::SetValue(const dao::Value &v) { rs_->impl_->Set(index_, v); }

// --- Recordset ----------------------------------------------------------------------------------------

Recordset::Recordset(std::unique_ptr<detail::RecordsetImpl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete RecordsetImpl to delete it, and the header
// only declares that class.
Recordset::~Recordset() = default;

RecordsetType Recordset::Type() const { return impl_->type; }

dao::Database &Recordset::Database() const
{
    // The pointer starts as null, so a recordset never tied to a database raises the same 3420 as
    // a closed one.
    if (!database_ || !IsOpen())
        Raise(Err::ObjectClosed, QStringLiteral("The recordset is closed."));
    return *database_;
}
QString Recordset::Name() const { return impl_->name; }
bool Recordset::IsOpen() const { return impl_->IsOpen(); }
bool Recordset::Updatable() const { return impl_->updatable; }
void Recordset::Close() { impl_->Close(); }

void Recordset::SetIndex(const QString &name) { impl_->SetIndex(name); }
QString Recordset::Index() const { return impl_->IndexName(); }
void Recordset::Seek(const QString &comparison, const QVariantList &keys) { impl_->Seek(comparison, keys); }
bool Recordset::NoMatch() const { return impl_->noMatch; }

void Recordset::MoveFirst() { impl_->MoveFirst(); }
void Recordset::MoveLast() { impl_->MoveLast(); }
void Recordset::MoveNext() { impl_->MoveNext(); }
void Recordset::MovePrevious() { impl_->MovePrevious(); }
void Recordset::Move(int rows) { impl_->Move(rows); }
bool Recordset::Bof() const
{
    // Refreshed first, so the answer fits the rows as they are now and not as the last move left
    // them.
    impl_->Refresh();
    return impl_->Bof();
}
bool Recordset::Eof() const
{
    impl_->Refresh();
    return impl_->Eof();
}

int Recordset::RecordCount() const
{
    // The order counts: sync with other connections, then refresh, then read the count, so the
    // number comes from the refreshed state.
    impl_->Conn().SyncWithOtherConnections();
    impl_->Refresh(true);
    return impl_->RecordCount();
}

int Recordset::AbsolutePosition() const
{
    impl_->Refresh(true);
    return impl_->AbsolutePosition();
}

bool Recordset::StandsOnRow() const
{
    // Refreshes without the true that AbsolutePosition passes, which keeps this the cheaper test
    // for a current row.
    impl_->Refresh();
    return impl_->StandsOnRow();
}

qint64 Recordset::Bookmark() const { return impl_->CurrentBookmark(); }
void Recordset::SetBookmark(qint64 bookmark) { impl_->SetBookmark(bookmark); }
qint64 Recordset::LastModified() const { return impl_->lastModified; }

void Recordset::AddNew() { impl_->AddNew(); }
void Recordset::Edit() { impl_->Edit(); }
void Recordset::Update() { impl_->Update(); }
void Recordset::CancelUpdate() { impl_->CancelUpdate(); }
void Recordset::Delete() { impl_->Delete(); }
int Recordset::EditMode() const { return impl_->editMode; }

int Recordset::FieldCount() const { return static_cast<int>(impl_->columns.size()); }

QStringList Recordset::FieldNames() const
{
    // Names come in column order, so the name at position n belongs to Get(n).
    QStringList names;
    for (const auto &c : impl_->columns)
        names << c.def.Name;
    return names;
}

// Keys of columnIndex have to be lower case for this lookup to match: "sngJm" is looked up as
// "sngjm".
int Recordset::FieldIndex(const QString &name) const { return impl_->columnIndex.value(name.toLower(), -1); }
Field Recordset::Fields(const QString &name) { return Field(this, impl_->FieldIndexOrThrow(name)); }

Field Recordset::Fields(int index)
{
    // Checked before the Field is made, since its methods use the index without a test of their
    // own. With three columns, 0 to 2 pass; -1 and 3 raise 3265.
    if (index < 0 || index >= FieldCount())
        Raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection: field %1.").arg(index));
    return Field(this, index);
}

dao::Value Recordset::Get(const QString &name) const { return impl_->Get(impl_->FieldIndexOrThrow(name)); }
dao::Value Recordset::Get(int index) const { return impl_->Get(index); }
void Recordset::Set(const QString &name, const dao::Value &v) { impl_->Set(impl_->FieldIndexOrThrow(name), v); }
void Recordset::Set(int index, const dao::Value &v) { impl_->Set(index, v); }
Rows Recordset::GetRows(int count) { return impl_->GetRows(count); }

void Recordset::FindFirst(const QString &criteria, const QVariantList &params)
{
    // The first flag is the direction (true is forward), the second starts at the end of the rows
    // instead of the current one: First is true/true, Last false/true, Next true/false, Previous
    // false/false.
    impl_->Find(criteria, params, true, true);
}
void Recordset::FindLast(const QString &criteria, const QVariantList &params)
{
    impl_->Find(criteria, params, false, true);
}
void Recordset::FindNext(const QString &criteria, const QVariantList &params)
{
    impl_->Find(criteria, params, true, false);
}
void Recordset::FindPrevious(const QString &criteria, const QVariantList &params)
{
    impl_->Find(criteria, params, false, false);
}

void Recordset::Requery() { impl_->Requery(); }

} // namespace dao
