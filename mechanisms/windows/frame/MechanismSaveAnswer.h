#pragma once
// The one answer of a mechanism's Save. Once the inputs are stored, the later steps (the results, the stored profile
// solved again) may meet figures they cannot read: a unit a window shows as none, the lead the profile reads, the
// profile's own figures. Each of those is told in the one box that says what the save stored, never in a box of its
// own that would say nothing stored was changed.
#include "foundation/errors/ErrorPresenter.h"
#include "common/texts/Notice.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace mechanisms {

// While it lives, the conversions a stored unit made impossible (a unit missing, unknown, or of another figure) are
// kept instead of shown, by the first paragraph of their text; every other error goes the road it went.
class UnitFailuresKept final : public errors::PresenterInFront {
public:
    void Plainly(const errors::Reported &error) override;
    const QStringList &Kept() const { return kept_; }

private:
    QStringList kept_;
};

// The figures of the stored rows the later steps read besides the windows' (the lead, the profile's figures), each held
// in a unit it cannot be read in, as a line that names it as its window does. `shown(unitColumn)` is true for a unit
// column a window of the mechanism shows: that window names its figure.
QStringList StoredFiguresWithoutUnit(std::int32_t mechId, const std::function<bool(const QString &)> &shown);

// The save's answer when it has one: the figures without a usable unit (else the conversions kept), whether the
// results are calculated, and what the profile had to tell. Empty when there is nothing to tell but the profile's.
QString SaveAnswer(bool calculated, const QStringList &figures, const QStringList &conversions,
                   const std::vector<texts::Notice> &profileTold);

// The answer of a save whose results are not calculated because a part is not valid: that cause, then what the
// profile had to tell.
QString PartsNotValidAnswer(const std::vector<texts::Notice> &profileTold);

} // namespace mechanisms
