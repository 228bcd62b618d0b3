#pragma once
// Finds the texts a window does not show whole: a label, button, check box, option button or frame title
// whose text needs more room than the control has, and such a control whose box reaches outside its parent.
#include <QList>
#include <QString>

class QWidget;

namespace window_texts {

struct ClippedText {
    QString control; // object name, or the class when it has none
    QString text;
    QString problem; // what does not fit, in pixels
};

// The controls of `window` that are visible, on every page of its tab widgets (each page is shown in turn
// and the first page shown again afterwards).
QList<ClippedText> ClippedTexts(QWidget *window);

// The visible texts of `window` printed over one another: a label, button, check box, option button or frame title
// whose box overlaps a sibling's (two rows a layout gives one place, both shown).
QList<ClippedText> OverlappingTexts(QWidget *window);

// One line per clipped text, for a test's failure message.
QString Describe(const QList<ClippedText> &clipped);

} // namespace window_texts
