#pragma once
// A record window's figures computed without the window, answered by control name as the window would
// answer them (reports::RecordWindow): the texts of its captions, boxes and units labels, which controls
// it hides, its pictures and properties. A window's figures fill them as the window fills its controls when
// it loads outside developer mode.
#include "platform/dao/Value.h"
#include "reports/builders/ReportWindows.h"
#include "catalog_admin/records/RecordRow.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace catalog_admin {

// The name of a control, or of the element `index` of a control array ("txtValue(10)"); -1: no element.
QString ControlName(const char *name, int index);

// The value of `key` in a row's tag text (empty for a null tag).
QString RowTag(const char *tag, const char *key);

// The unit a units label of `unitType` shows when its window loads: the user's default unit of the type
// trimmed, else, for a box whose numbers are stored in `storedUnits`, that unit's display form.
QString LoadedUnits(const QString &unitType, const QString &storedUnits);

// A total the window computes, stored in `storedUnits`, shown in `shownUnits` by the box's Digits.
QString TotalText(float total, const QString &storedUnits, const QString &shownUnits, const QString &digits);

class WindowFigures : public reports::RecordWindow {
public:
    QVariant Property(const char *name) const override;
    // AppError 91 for a control the figures do not hold.
    QString Text(const QString &control) const override;
    bool Shown(const QString &control) const override;
    QImage Picture(const QString &control) const override;

protected:
    explicit WindowFigures(QString window) : window_(std::move(window)) {}
    // A row's caption, its box's field in the unit of its units label (by the box's Digits or Format) and
    // that label, from the row's field values.
    void ShowRow(const RecordRow &row, const std::function<dao::Value(const QString &field)> &field);
    void SetText(const QString &control, const QString &text) { texts_.insert(control, text); }
    void Hide(const QString &control) { hidden_.insert(control); }
    void SetPicture(const QString &control, const QImage &picture) { pictures_.insert(control, picture); }
    void SetProperty(const QByteArray &name, const QVariant &value) { properties_.insert(name, value); }

private:
    QString window_;
    QHash<QString, QString> texts_;
    QSet<QString> hidden_;
    QHash<QString, QImage> pictures_;
    QHash<QByteArray, QVariant> properties_;
};

} // namespace catalog_admin
