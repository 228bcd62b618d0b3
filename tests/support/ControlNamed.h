#pragma once
// A window's control as a test finds it: by its name and, for an element of a control array, its element number.
#include "common/windows/binding/Controls.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

// The first control of type T named `name` in the window; with `index` 0 or more, the element of that number
// (a control without an element number counts as element 0); nullptr when there is none.
template <typename T>
T *ControlNamed(const QWidget &window, const char *name, int index = -1)
{
    for (T *control : window.findChildren<T *>(QLatin1String(name)))
        if (index < 0 || control->property(binding::ControlIndexProperty).toInt() == index)
            return control;
    return nullptr;
}

template <typename T>
T *ControlNamed(const QWidget *window, const char *name, int index = -1)
{
    return ControlNamed<T>(*window, name, index);
}

// The same for a control the test needs: a failure of the test when there is none.
template <typename T>
T *ControlNeeded(const QWidget &window, const char *name, int index = -1)
{
    T *control = ControlNamed<T>(window, name, index);
    if (!control) {
        ADD_FAILURE() << "no control " << name << " in " << window.objectName().toStdString();
    }
    return control;
}

template <typename T>
T *ControlNeeded(const QWidget *window, const char *name, int index = -1)
{
    return ControlNeeded<T>(*window, name, index);
}

} // namespace testsupport
