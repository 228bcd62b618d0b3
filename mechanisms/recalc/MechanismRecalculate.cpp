/*
 * Recalculates one stored mechanism without its window. The id is sought in the shared mechanism
 * recordset, the figures are judged if that has not been done yet, and the row's MechType then
 * picks the load model that results::Store runs. A model works on the row the recordset stands on,
 * so the seek has to come first. Failures end here as a return of false, with the error either
 * reported or handed back as text.
 */
#include "mechanisms/recalc/MechanismRecalculate.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "database/RecordHelpers.h"
#include "database/StoredFigures.h"
#include "mechanisms/loads/ConveyorLoad.h"
#include "mechanisms/loads/LeadScrewLoad.h"
#include "mechanisms/loads/RackPinionLoad.h"
#include "mechanisms/model/MechanismResults.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/shaftloads/DirectEntryLoad.h"
#include "mechanisms/shaftloads/NipRollsLoad.h"
#include "mechanisms/shaftloads/RotaryLoad.h"

#include <exception>
#include <functional>

namespace mechanisms {

namespace {

using Model = std::function<void(mechanisms::results::Writer &)>;

// The load model of each kind by the English word its rows store. The linear motor computes nothing:
// its results only become "calculated".
struct KindModel {
    int mechTypeText;
    Model model;
};

// Numbers are text ids, and a row's MechType is compared with the English text, so the match does
// not depend on the language of the run.
const KindModel kModels[] = {
    {3046, &mechanisms::lead_screw_load::Results},   {3050, &mechanisms::rotary_load::Results},
    {3051, &mechanisms::direct_entry_load::Results}, {3049, &mechanisms::rack_pinion_load::Results},
    {3045, &mechanisms::nip_rolls_load::Results},    {3047, &mechanisms::conveyor_load::Results},
    {3048, [](mechanisms::results::Writer &) {}},
};

const Model *ModelOf(const QString &mechType)
{
    for (const KindModel &kind : kModels) {
        if (mechType == texts::LoadEnglishString(kind.mechTypeText))
            return &kind.model;
    }
    return nullptr;
}

QString CurrentExceptionText()
{
    // Throwing again is how the type of the current exception is found, so this may only be called
    // while one is being handled; with none, the bare throw ends the program.
    try {
        throw;
    } catch (const errors::AppError &e) {
        return e.Description();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace

bool MechanismRecalculate(std::int32_t mechId, const texts::Tell &tell)
{
    return MechanismRecalculate(mechId, tell, nullptr, StoredFigures::Unjudged);
}

bool MechanismRecalculate(std::int32_t mechId, const texts::Tell &tell, QString *failure, StoredFigures figures)
{
    if (mechId == -1)
        return false;
    try {
        if (!mechanisms::MechanismSeek(mechId))
            return false;
        // A figure its rule refuses is no input to calculate with, as in the window: told as there.
        if (figures == StoredFigures::Unjudged && !database::StoredFiguresPass(mechanisms::Mechanisms())) {
            tell(texts::TableNotice(2578, 2579));
            return false;
        }
        const Model *model = ModelOf(mechanisms::Mechanisms().Get(QStringLiteral("MechType")).toString());
        // A kind without an entry in kModels has nothing to compute and counts as success; its row
        // is left without new results.
        if (!model)
            return true;
        database::LeadScrewsReopen(mechId);
        mechanisms::results::Store(*model, tell);
        // Refused has its own handler ahead of the general one, because the user has already been
        // told and a refusal must not be reported as an error too.
        return true;
    } catch (const mechanisms::results::Refused &) {
        return false;
    } catch (...) {
        if (!failure)
            errors::ReportCurrentException(QStringLiteral("MechanismRecalculate"));
        else
            *failure = CurrentExceptionText();
    }
    return false;
}

} // namespace mechanisms
