/*
 * Extends the search fixture so that sizing tests start with a clean session and a current
 * project. The constructor sets up that state and the destructor clears the session again. Tests
 * then add rows through the helpers, which fill in defaults and write them with the shared row
 * functions; two of the helpers let the caller replace or add columns.
 */
#pragma once
// The search fixture's program folder (units, one project) with the catalog's system types and a few
// evaluated Systems rows, for the sizing rules on real rows and the sizing windows.
#include "search/SearchCatalogFixture.h"
#include "search/sizing/SizingSession.h"
#include "fixtures/Rows.h"

namespace sizing_fixture {

class SizingCatalog : public search_fixture::SearchCatalog {
protected:
    SizingCatalog()
    {
        // The base class has already built the folder and projectId_ by now. The session is
        // program-wide, so what an earlier test left in it is dropped before this project becomes
        // current.
        search::ResetSession();
        Current().CurrentProjectID = projectId_;
        // Puts the shared project table on the current project's row, so code reading from that
        // table finds the same project as CurrentProjectID.
        Databases().tblProjects->Seek(QStringLiteral("="), {projectId_});
    }
    // Runs before the base class destructor, so the session is cleared while the base fixture
    // still stands.
    ~SizingCatalog() override { search::ResetSession(); }

    // The display order follows the id with gaps of ten: id 3 gets 30.
    void AddSystemType(std::int32_t id, const QString &name, const QVariantMap &more = {})
    {
        QVariantMap row{{QStringLiteral("SystemTypeID"), id},
                        {QStringLiteral("SystemType"), name},
                        {QStringLiteral("MotorType"), QStringLiteral("Brushless")},
                        {QStringLiteral("DisplayOrder"), id * 10},
                        {QStringLiteral("logActive"), true}};
        // Inserting under an existing key replaces its value, so `more` wins over the defaults
        // above, for example to make a type inactive.
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            row.insert(it.key(), it.value());
        fixtures::AddRow(Catalog(), QStringLiteral("SystemTypes"), row);
    }

    // Takes no extra columns: a step type is active in every case, and its row has no MotorType.
    void AddStepSystemType(std::int32_t id, const QString &name)
    {
        fixtures::AddRow(Catalog(), QStringLiteral("StepSystemTypes"),
                         {{QStringLiteral("SystemTypeID"), id},
                          {QStringLiteral("SystemType"), name},
                          {QStringLiteral("DisplayOrder"), id * 10},
                          {QStringLiteral("logActive"), true}});
    }

    // A Systems row of type 1 as a search left it: ratios and pass flags.
    void AddEvaluatedSystem(std::int32_t id, const QString &name, std::int32_t motorId, float ratio, bool pass,
                            const QVariantMap &more = {})
    {
        // One ratio fills four columns and one pass value all five flags, while the J ratio stays
        // 1.5 whatever is passed. A row that passes some checks and fails others needs `more`.
        QVariantMap row{{QStringLiteral("MotorID"), motorId},
                        {QStringLiteral("AmpID"), 1},
                        {QStringLiteral("sngRatioTc"), ratio},
                        {QStringLiteral("sngRatioTp"), ratio},
                        {QStringLiteral("sngRatioN"), ratio},
                        {QStringLiteral("sngRatioPower"), ratio},
                        {QStringLiteral("sngRatioJ"), 1.5f},
                        {QStringLiteral("logMarratSvTc"), pass},
                        {QStringLiteral("logMarratSvTp"), pass},
                        {QStringLiteral("logMarratSvN"), pass},
                        {QStringLiteral("logMarratSvJ"), pass},
                        {QStringLiteral("logValidAmpFoldback"), pass},
                        {QStringLiteral("sngPeakTorqueRequired"), 3.0f},
                        {QStringLiteral("sngContinuousTorqueRequired"), 1.0f},
                        {QStringLiteral("sngPeakSpeedRequired"), 1910.0f},
                        {QStringLiteral("sngContinuousSpeedRequired"), 900.0f}};
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            row.insert(it.key(), it.value());
        fixtures::AddSystem(id, name, 1, row);
    }
};

} // namespace sizing_fixture
