#include "common/windows/texts/LengthLimit.h"

#include "foundation/text/WholeCharacters.h"
#include "common/texts/LanguageStrings.h"

#include <QLineEdit>
#include <QString>
#include <QValidator>

#include <algorithm>

namespace windows {
namespace {

constexpr int kCharactersOfLimit = 3571; // "%1 of %2 characters"

// Cuts what an edit put in, so that the text keeps to the limit: the edit's text ends at the cursor, what stands
// after the cursor was there before, and so was the beginning the text shares with the one shown before the edit.
class WholeCharactersLimit final : public QValidator {
public:
    WholeCharactersLimit(QLineEdit *box, int units) : QValidator(box), units_(units), shown_(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString &shown) { shown_ = shown; });
    }

    int Units() const { return units_; }

    State validate(QString &input, int &pos) const override
    {
        if (input.size() <= units_)
            return Acceptable;
        const qsizetype after = input.size() - pos;
        const qsizetype keptBefore = std::min<qsizetype>(pos, shown_.size() - after);
        qsizetype start = 0;
        while (start < keptBefore && input.at(start) == shown_.at(start))
            ++start;
        const qsizetype room = units_ - (input.size() - (pos - start));
        if (room < 0) { // the text was too long before (set from elsewhere): its end goes
            input = text::CutToWidth(input, units_);
            pos = std::min(pos, int(input.size()));
            return Acceptable;
        }
        const QString put = text::CutToWidth(input.mid(start, pos - start), room);
        input = input.left(start) + put + input.mid(pos);
        pos = int(start + put.size());
        return Acceptable;
    }

private:
    int units_;
    QString shown_;
};

void TellLimit(QLineEdit *box, int units)
{
    box->setToolTip(texts::LoadLanguageString(kCharactersOfLimit).arg(box->text().size()).arg(units));
}

} // namespace

void LengthLimitSet(QLineEdit *box, int units)
{
    box->setMaxLength(32767); // QLineEdit's own limit would cut first, anywhere
    box->setValidator(new WholeCharactersLimit(box, units));
    box->setText(box->text()); // a text set before is cut too
    QObject::connect(box, &QLineEdit::textChanged, box, [box, units] { TellLimit(box, units); });
    TellLimit(box, units);
}

int LengthLimit(const QLineEdit *box)
{
    const auto *limit = dynamic_cast<const WholeCharactersLimit *>(box->validator());
    return limit ? limit->Units() : box->maxLength();
}

} // namespace windows
