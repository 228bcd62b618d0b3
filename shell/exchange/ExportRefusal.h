#pragma once
// An export never writes a file its own import would refuse. When a stored figure stands in the way (an older
// row's negative inertia, a screw marked valid without its lead), the export writes nothing and raises
// ExportRefused, whose description tells the user, in their language, which project, mechanism, window and
// figure it is, why it is refused, and that it can be mended in that window and exported again.
#include "foundation/errors/AppError.h"
#include "shell/exchange/ExchangeJudging.h"

#include <QString>

#include <optional>

namespace shell {

// A figure the export would write and its import would refuse.
struct RefusedExportFigure {
    QString project;   // the project's name
    QString mechanism; // the mechanism's name; empty for a figure of the project itself
    QString table;     // the table of its row
    QString field;     // its column
    QString written;   // the value as the file would hold it
    std::optional<FigureRule> rule;
    bool markedValid = false;   // refused because its row (or its mechanism) marks the part valid
    bool customProfile = false; // the points of a custom profile marked valid
    bool unreadable = false;    // a number the file cannot hold (an infinity, a count beyond its column)
};

// The message for the user (English or German, as the program shows).
QString ExportRefusalText(const RefusedExportFigure &figure);

class ExportRefused : public errors::AppError {
public:
    explicit ExportRefused(const RefusedExportFigure &figure);
    const RefusedExportFigure &Figure() const { return figure_; }

private:
    RefusedExportFigure figure_;
};

} // namespace shell
