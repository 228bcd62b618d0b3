#pragma once
// Giving a servo system the peak and continuous curves of another system of its type.
#include <QString>

#include <cstdint>
#include <vector>

namespace catalog_admin {

struct Candidate {
    QString name;
    std::int32_t systemId = 0;
};

// The catalog systems of a system type, by name (the type text compared as stored, any characters).
std::vector<Candidate> Candidates(const QString &systemType);

// The system's type text as stored; empty when the system is not found.
QString SystemTypeOf(std::int32_t systemId);

// Appends every continuous point and then every peak point the source has to the receiver's curves,
// values and units as stored, after the receiver's own points; alternate-temperature curves are not
// copied. The source's points are read before any is added, so a system copied onto itself gets each of
// its points once more. All or nothing, in one transaction. Returns the number of rows added.
int CopyCurves(std::int32_t sourceId, std::int32_t receiverId);

} // namespace catalog_admin
