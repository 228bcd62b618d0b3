#pragma once
// The report builders that windows start by name (a factory that prints and returns no window) and the
// printer and preview back end of the builders.
namespace reports {

void RegisterReportBuilders();

} // namespace reports
