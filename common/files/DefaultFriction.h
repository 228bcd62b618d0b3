#pragma once
// The default coefficient of friction that new mechanism parts start from, kept in the settings
// store as "Defaults" / "DefaultMu" (text in the user's number format) and held at run time in
// Program().DefaultFriction.
namespace common_files {

// Saves Program().DefaultFriction. No after a reported failure of the store.
bool DefaultFrictionSet();

// Loads Program().DefaultFriction from the store: 0.005 when nothing, blanks or no number is stored.
// A number too large for a single-precision value is reported and the value in use is kept (no).
bool DefaultFrictionGet();

} // namespace common_files
