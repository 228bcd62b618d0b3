#pragma once
// The contact lines a report prints as "Prepared by" (the user's own, kept in the settings) and "Prepared for"
// (the project's columns): one limit for each line wherever it is typed (the user information window, the report
// set-up) and wherever it is kept, so that what one window takes another neither cuts nor prints cut.

namespace texts {

// The most characters (text::CharacterCount) a Prepared-by or Prepared-for line holds: the width of the project's
// Prepared-for columns.
inline constexpr int PreparedLineLength = 40;

} // namespace texts
