#pragma once
// Test helpers of the catalog tests: a recorder of reported errors and a small unit table.
#include "catalog/CatalogServices.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct ReportedError {
    std::int32_t number;
    QString description;
    QString procedure;
};

// Records every error reported while it lives.
class ReportRecorder {
public:
    ReportRecorder();
    ~ReportRecorder();
    const std::vector<ReportedError> &Reports() const { return reports_; }
    QStringList Procedures() const;

private:
    std::vector<ReportedError> reports_;
    CatalogServices::ErrorSink previous_;
};

// While it lives, unit conversion knows speeds ("m/s", "mm/s", "in/s", "RPM" as its own family),
// forces ("N", "lbf"), torques ("N-m", "lb-in") and inductances ("mH", "H"); other codes raise the
// conversion error.
class TestUnits {
public:
    TestUnits();
    ~TestUnits();

private:
    CatalogServices::UnitConverter previous_;
};
