#pragma once
// The number of linear motors in parallel, as the slide page keeps it when its box is left or saved.
#include <QString>

namespace mechanisms {

struct MotorCountLeave {
    QString text;         // what the box shows afterwards
    bool tooMany = false; // more than 10 were typed: the user is told the count became 10
};

// Blank, no number or fewer than 1 give "1" (the search divides the moving mass by the count);
// more than 10 give "10"; 1 to 10 stay as typed.
MotorCountLeave MotorCount(const QString &typed);

// Whether a number of motors in parallel is one the page keeps: a whole number from 1 to 10.
bool MotorCountInRange(double count);

} // namespace mechanisms
