#include "CatalogTestSupport.h"

#include "common/errors/AppError.h"

#include <map>

namespace {

struct Unit {
    QString family;
    double toBase;
};

const std::map<QString, Unit> &UnitTable()
{
    static const std::map<QString, Unit> table = {
        {QStringLiteral("m/s"), {QStringLiteral("speed"), 1.0}},
        {QStringLiteral("mm/s"), {QStringLiteral("speed"), 0.001}},
        {QStringLiteral("in/s"), {QStringLiteral("speed"), 0.0254}},
        {QStringLiteral("RPM"), {QStringLiteral("rotary"), 1.0}},
        {QStringLiteral("N"), {QStringLiteral("force"), 1.0}},
        {QStringLiteral("lbf"), {QStringLiteral("force"), 4.4482216152605}},
        {QStringLiteral("N-m"), {QStringLiteral("torque"), 1.0}},
        {QStringLiteral("lb-in"), {QStringLiteral("torque"), 0.112984829027617}},
        {QStringLiteral("mH"), {QStringLiteral("inductance"), 1.0}},
        {QStringLiteral("H"), {QStringLiteral("inductance"), 1000.0}},
    };
    return table;
}

float Convert(float value, const QString &fromUnits, const QString &toUnits)
{
    const QString from = CatalogServices::UnitCode(fromUnits);
    const QString to = CatalogServices::UnitCode(toUnits);
    if (from == to)
        return value;
    const auto f = UnitTable().find(from.trimmed());
    if (f == UnitTable().end())
        throw AppError(-2147221402, QStringLiteral("Unit to convert from: ") + from + QStringLiteral(" was not found."),
                       QStringLiteral("Unit conversion"));
    const auto t = UnitTable().find(to.trimmed());
    if (t == UnitTable().end() || t->second.family != f->second.family)
        throw AppError(-2147221403, QStringLiteral("Unit to convert to: ") + to + QStringLiteral(" was never found."),
                       QStringLiteral("Unit Conversion"));
    return static_cast<float>(value * f->second.toBase / t->second.toBase);
}

} // namespace

ReportRecorder::ReportRecorder()
{
    previous_ = CatalogServices::SetErrorSink([this](std::int32_t number, const QString &description,
                                                     const QString &procedure) {
        reports_.push_back({number, description, procedure});
    });
}

ReportRecorder::~ReportRecorder()
{
    CatalogServices::SetErrorSink(previous_);
}

QStringList ReportRecorder::Procedures() const
{
    QStringList names;
    for (const ReportedError &report : reports_)
        names << report.procedure;
    return names;
}

TestUnits::TestUnits()
{
    previous_ = CatalogServices::SetUnitConverter(Convert);
}

TestUnits::~TestUnits()
{
    CatalogServices::SetUnitConverter(previous_);
}
