/*
 * Hands out writers through one process-wide factory slot: while it is empty, CreatePdfWriter
 * makes the libharu writer.
 */
#include "platform/pdf/PdfWriter.h"

#include "platform/pdf/HaruPdfWriter.h"

namespace pdf {
namespace {

ScopedWriterFactory::Factory &InstalledFactory()
{
    static ScopedWriterFactory::Factory factory;
    return factory;
}

} // namespace

std::shared_ptr<PdfWriter> CreatePdfWriter()
{
    if (InstalledFactory())
        return InstalledFactory()();
    return std::make_shared<HaruPdfWriter>();
}

// Scopes must end in reverse order of creation, as each puts back the factory it found.
ScopedWriterFactory::ScopedWriterFactory(Factory factory) : previous_(std::move(InstalledFactory()))
{
    InstalledFactory() = std::move(factory);
}

ScopedWriterFactory::~ScopedWriterFactory() { InstalledFactory() = std::move(previous_); }

} // namespace pdf
