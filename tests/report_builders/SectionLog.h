#pragma once
// A document that only keeps the sections it was given.
#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportSection.h"

#include <vector>

namespace reportbuilderstest {

class SectionLog final : public reports::ReportDocument {
public:
    void Print(const reports::ReportSection &section) override { sections.push_back(section); }
    bool Finish() override
    {
        ++finished;
        return true;
    }
    std::vector<reports::ReportSection> sections;
    int finished = 0;
};

} // namespace reportbuilderstest
