#pragma once
// Whether a catalog system is still in the catalog, asked by its identifier: a system can be deleted in the
// catalog browser while a mechanism keeps it selected, or while a curve editor is open on it. The windows
// that find it gone say so once, in the words of the notices below, and go on without it.
#include "common/texts/Notice.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace catalog_lookups {

// The system's row is in StepSystems (`stepper`) or Systems; read without using or moving the shared
// recordsets. Errors pass to the caller.
bool SystemInCatalog(std::int32_t systemId, bool stepper);
// Of `systemIds`, those whose row is no longer there, in the order given; read in one statement.
std::vector<std::int32_t> SystemsNotInCatalog(const std::vector<std::int32_t> &systemIds, bool stepper);

// The name the open catalog keeps of a system it no longer holds, because a catalog update dropped it
// (database/maintenance/DroppedSystems.h); none for a system deleted in the browser. Every place that tells a
// system gone names it through this.
std::optional<QString> GoneSystemName(std::int32_t systemId, bool stepper);
// "The system selected for this mechanism is no longer in the catalog." (with `reportGoesOn`: "... The report
// is printed without the system's pages."), naming the system where the catalog keeps its name: "The system
// selected for this mechanism, VX-04 / VD-G1, is no longer in the catalog."
texts::Notice SelectedSystemGone(std::int32_t systemId, bool stepper, bool reportGoesOn = false);
// How a system no longer in the catalog is named where the mechanism's selection is shown: "VX-04 / VD-G1 (no
// longer in the catalog)" when the catalog keeps its name, else empty. Reads the open catalog.
QString GoneSystemLabel(std::int32_t systemId, bool stepper);
// The same for a mechanism named among others (a project's axes): "The system selected for mechanism "X axis",
// VX-04 / VD-G1, is no longer in the catalog."
texts::Notice MechanismSystemGone(const QString &mechanismName, std::int32_t systemId, bool stepper);
// The same for every mechanism of a project whose system is no longer in the catalog, in one box: the one
// mechanism's as above, or "The systems selected for these mechanisms are no longer in the catalog, ..." and a line
// for each: "X axis": VX-04 / VD-G1 where the catalog keeps its system's name, else "X axis".
struct MechanismSelecting {
    QString mechanismName;
    std::int32_t systemId = 0;
};
texts::Notice MechanismsSystemsGone(const std::vector<MechanismSelecting> &mechanisms, bool stepper);
// What a curve editor says when the system it edits was deleted: nothing is stored.
texts::Notice EditedSystemGone();
// "This system is no longer in the catalog.": a row of search results whose system was deleted since.
texts::Notice ListedSystemGone();
// What the search results report says of the listed systems it leaves out, deleted since the search: their
// names (the first ten and how many more).
texts::Notice ListedSystemsLeftOut(const QStringList &names);

} // namespace catalog_lookups
