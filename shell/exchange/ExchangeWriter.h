#pragma once
// Writing projects to a project exchange file (the format is described in docs/EXCHANGE_FORMAT.md).
#include <QByteArray>

#include <cstdint>
#include <vector>

class QString;

namespace shell {

struct ExportCount {
    int projects = 0;
    int mechanisms = 0;
};

// The file's bytes for these projects (in this order), read from the open projects database. Each row is judged
// as the import judges it: a figure the import would refuse raises ExportRefused (shell/exchange/ExportRefusal.h).
QByteArray ExchangeText(const std::vector<std::int32_t> &projectIds, ExportCount *count = nullptr);

// Every project's id in id order.
std::vector<std::int32_t> AllProjectIds();

// Writes the file whole or not at all (files::WriteWholeFile): a failure leaves any earlier file as it
// was. Raises AppError (61 when the disk is full, else 75) with the reason when it cannot be written, and
// ExportRefused, writing nothing, when a stored figure would make the file one its import refuses.
ExportCount ExchangeExport(const QString &path, const std::vector<std::int32_t> &projectIds);

} // namespace shell
