#pragma once
// Reports the user sends to the printer or the preview go through the printer and preview back end
// (Report): each section is one run of it on the chosen device.
namespace reports {

// Installs the back end as the builders' device documents (reports::CreateDeviceDocument).
void DeviceDocumentsInstall();

} // namespace reports
