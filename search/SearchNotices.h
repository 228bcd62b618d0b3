#pragma once
// What the engine has to tell the user, handed back to the window that shows it: the numbers of the language
// texts of a message and its title. The engine decides what happened; only a window opens a message box.
namespace search {

struct Notice {
    int text = 0;
    int title = 0;
    friend bool operator==(const Notice &, const Notice &) = default;
};

// "The mechanism selected was not found in the database." / "Database error"
inline constexpr Notice kMechanismMissing{2622, 2593};
// "No systems in catalog from selection - search cancelled." / "No data"
inline constexpr Notice kNoSystemsSelected{2591, 2592};

} // namespace search
