#pragma once
// The kinds of mechanism: the stored MechType word, the window that edits it and the main window's
// command that makes a new one.
#include <QString>

#include <vector>

namespace shell {
// One kind of mechanism as the main window offers it.
struct MechanismCommand {
    int englishText;    // number of the stored MechType word; 0 for the electric cylinder ("ACTUATOR")
    QString windowName; // registered window name
    QString buttonName; // main-window button
    QString menuName;   // Mechanism > New item
    int captionText;    // the command's caption in the string table

    QString MechType() const; // the English word stored in LeadScrews.MechType
};
} // namespace shell

const std::vector<shell::MechanismCommand> &MechanismKinds();

// The window of a stored MechType (compared exactly with the English words); empty when no kind
// matches (the spindle, an unknown word).
QString MechanismWindowOf(const QString &mechType);
