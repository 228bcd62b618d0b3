#pragma once
// The real PDF writer on a disk that is full when the document is written at its end: everything before
// (pictures, the databases, the settings) writes as usual, and the file write meets a full disk.
#include "reports/ForwardingWriter.h"
#include "fixtures/DiskLimit.h"

namespace reporttest {

class FullDiskAtEndWriter final : public ForwardingWriter {
public:
    void EndDoc() override
    {
        fixtures::DiskLimit full(1000);
        real_.EndDoc();
    }
};

} // namespace reporttest
