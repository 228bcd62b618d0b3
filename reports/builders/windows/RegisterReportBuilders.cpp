/*
 * Registering the builders comes down to installing the device documents.
 */
#include "reports/builders/windows/RegisterReportBuilders.h"

#include "reports/builders/windows/DeviceDocument.h"

namespace reports {

void RegisterReportBuilders()
{
    DeviceDocumentsInstall();
}

} // namespace reports
