#pragma once
// What a window's input controls show, noted when the window has loaded what it edits (and again after each
// save) and compared when the user leaves it: the window holds a change exactly when something it shows differs
// from what it loaded, whatever control made the difference. A value changed and changed back is no change; a
// number box showing the same number in another form ("2", "2.000") differs in nothing.
//
// Counted: text boxes that take typing, drop-down and editable lists, check boxes, option buttons and spin boxes.
// Passed over: labels (but those marked CountAsEdit), buttons, read-only boxes, the editors a list or spin box makes for itself, and any control
// marked NotAnEdit (a list that only chooses which record is shown).
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace binding {

class ShownState {
public:
    // What the input controls of the windows show now.
    static ShownState Of(const QList<const QWidget *> &windows);

    // The controls that show other than in `loaded`, by object name; a control made or removed since counts.
    QStringList Differences(const ShownState &loaded) const;

private:
    QHash<const QWidget *, QString> shown_;
    QHash<const QWidget *, QPointer<const QWidget>> alive_;
};

// Marks a control whose value chooses what is shown rather than being an edit of it (a box that shows a sum the
// window makes).
void NotAnEdit(QWidget *control);
// Marks a label that holds a value the user set through another control (the part of a sum typed as the sum).
void CountAsEdit(QWidget *label);

// The state a window showed when it loaded what it edits, and whether it now shows something else.
class LoadedState {
public:
    explicit LoadedState(const QWidget *window) : windows_{window} {}
    // Another window whose controls belong to the same edit (a mechanism's part window).
    void Include(const QWidget *window);
    // Notes what is shown now as what was loaded: after a load, a save, or an answer that drops the edits.
    void Note();
    // Before its first note the window is still loading: it holds no change.
    bool Changed() const { return !Differences().isEmpty(); }
    QStringList Differences() const;

private:
    QList<const QWidget *> Windows() const;
    QList<QPointer<const QWidget>> windows_;
    std::optional<ShownState> loaded_;
};

} // namespace binding
