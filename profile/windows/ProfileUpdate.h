#pragma once
// Re-solving a mechanism's stored profile after the mechanism changed: called by every mechanism
// window's save right after it wrote the mechanism row and set CurrentMechID.
namespace mdlCode {

// Without a stored profile only NewProfile is set. With one, the profile window is loaded without being
// shown (its loading stores the profile again), the profile is saved once more and the window unloaded.
// Errors are reported under "ProfileUpdate" and give false.
bool ProfileUpdate();

} // namespace mdlCode
