#pragma once
// What the binding tests share: a fixture base with fresh shared state, a folder for the error log
// and the English (United States) locale; and adding a named, tagged control to a window.
#include "foundation/state/AppState.h"
#include "common/windows/tags/Tag.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

class BindingTest : public ::testing::Test {
protected:
    // Runs before the derived fixture's members, so a program folder among them keeps its path.
    BindingTest()
    {
        ResetAppState();
        Program().AppFolder = folder_.path() + u'/';
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~BindingTest() override { QLocale::setDefault(QLocale::c()); }

private:
    QTemporaryDir folder_;
};

template <typename Control>
Control *AddControl(QWidget *window, const char *name, const char *tag)
{
    auto *control = new Control(window);
    control->setObjectName(QString::fromLatin1(name));
    SetTag(control, QString::fromLatin1(tag));
    return control;
}
