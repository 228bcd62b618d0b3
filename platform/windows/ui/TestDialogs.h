#pragma once
// ScriptedDialogs for GoogleTest: a box nobody queued an answer for fails the running test, and
// answers left unused when the test ends fail it too. Include only from tests.
#include "platform/windows/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace ui {

class TestDialogs : public ScriptedDialogs {
public:
    TestDialogs()
    {
        SetFailureHandler([](const QString &message) { ADD_FAILURE() << message.toStdString(); });
    }
    ~TestDialogs() override
    {
        if (PendingAnswers() > 0) {
            ADD_FAILURE() << PendingAnswers() << " queued dialog answer(s) were never used";
        }
    }
};

} // namespace ui
