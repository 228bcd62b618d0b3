#pragma once
// What a catalog update changed of the user's rows, as the user is told it ("Catalog updated"). The update keeps
// it in the new catalog it makes (CatalogUpdateMark.h), so that it is told once whenever the update finishes: at
// once, or at the next start after a stop.
#include "database/maintenance/DroppedSystems.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace database {

// One of the user's systems, with the mechanisms that select it once the new catalog is in place, each named with
// its project (MechanismOfProject, CatalogUpdateTold.h).
struct SystemTold {
    QString name;
    QStringList mechanisms;
    // The record numbers before and after, told in developer mode only (a system whose numbers stayed: equal).
    std::int32_t id = 0;
    std::int32_t to = 0;
    std::optional<std::int32_t> motor, toMotor, amp, toAmp;

    bool Moved() const { return to != id || toMotor != motor || toAmp != amp; }
};

struct UpdateReport {
    std::vector<SystemTold> kept;          // the user's systems carried into the new catalog
    std::vector<SystemTold> cameBack;      // the user's systems of the new file that the catalog in use no longer held
    std::vector<SystemTold> unknown;       // rows of the custom types the new file cannot tell from a vendor's products
    std::vector<DroppedSelection> dropped; // selections of a system the new catalog no longer holds
    std::vector<DroppedSelection> returned; // selections of a vendor's product the new catalog holds again

    bool Empty() const
    {
        return kept.empty() && cameBack.empty() && unknown.empty() && dropped.empty() && returned.empty();
    }
};

// The report as the catalog keeps it, and back; an unreadable text gives an empty report.
QByteArray ReportText(const UpdateReport &report);
UpdateReport ReportRead(const QByteArray &text);

} // namespace database
