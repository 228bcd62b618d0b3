#pragma once
// The one way to make a named control: a widget of type W on its parent, with its objectName and, as
// the window needs them, its element number in a control array (an element reads "lblName(0)" in error
// reports and tests), its tag (the "Tag" property, where RC=n; keys name a caption from the string
// table) and a text. Helpers that do more (a geometry, a caption loaded now, a signal) wrap this one.
// A menu item (QAction) or a menu is made the same way; the caller adds it to its menu.
#include "common/windows/binding/Controls.h"
#include "common/windows/tags/Tag.h"

#include <QString>
#include <QWidget>

#include <type_traits>

namespace windows {

struct ControlNaming {
    int index = -1; // element number of a control array; -1: no array element
    QString tag;    // the "Tag" property; empty: none is set
    QString text;   // the text (a group box: its title); empty: none is set
};

template <typename W>
W *NamedControl(QWidget *parent, const QString &name, const ControlNaming &naming = {})
{
    auto *control = new W(parent);
    control->setObjectName(name);
    if constexpr (std::is_base_of_v<QWidget, W>) {
        if (naming.index >= 0)
            binding::SetControlIndex(control, naming.index);
    } else {
        Q_ASSERT_X(naming.index < 0, "NamedControl", "only a widget is an element of a control array");
    }
    if (!naming.tag.isEmpty())
        SetTag(control, naming.tag);
    if (!naming.text.isEmpty()) {
        if constexpr (requires { control->setText(naming.text); })
            control->setText(naming.text);
        else if constexpr (requires { control->setTitle(naming.text); })
            control->setTitle(naming.text);
        else
            Q_ASSERT_X(false, "NamedControl", "this kind of control shows no text");
    }
    return control;
}

// The tag that names a caption from the string table: "RC=n;".
inline QString RcTag(int rc) { return QStringLiteral("RC=%1;").arg(rc); }

} // namespace windows
