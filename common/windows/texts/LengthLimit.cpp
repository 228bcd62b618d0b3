#include "common/windows/texts/LengthLimit.h"

#include "foundation/text/WholeCharacters.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>

namespace windows {
namespace {

constexpr int kCharactersOfLimit = 3571; // "%1 of %2 characters"
constexpr int kPasteCut = 3581;          // "The pasted text was cut: ... at most %1 characters."
constexpr int kTooManyCharacters = 2574; // the title

void TellPasteCut(int characters)
{
    ui::MsgBox(texts::LoadLanguageString(kPasteCut).arg(characters), ui::Buttons::OK,
               texts::LoadLanguageString(kTooManyCharacters), ui::Icon::Exclamation);
}

// What is kept of `put`, typed or pasted between `before` and `after`, so that the whole keeps to `characters`:
// its beginning, cut between whole characters.
QString PutWithin(const QString &before, const QString &put, const QString &after, int characters)
{
    return text::CutToWidth(
        put, std::max<qsizetype>(0, characters - text::CharacterCount(before) - text::CharacterCount(after)));
}

// Cuts what an edit put in, so that the text keeps to the limit: the edit's text ends at the cursor, what stands
// after the cursor was there before, and so was the beginning the text shares with the one shown before the edit.
// A paste of more than one character that loses its end says so once the edit is done; a text set from elsewhere
// is cut without a word (the box says "edited" only for what the user did, and before it says "changed").
class WholeCharactersLimit final : public QValidator {
public:
    WholeCharactersLimit(QLineEdit *box, int characters) : QValidator(box), characters_(characters), shown_(box->text())
    {
        connect(box, &QLineEdit::textEdited, this, [this] {
            if (pasteCut_)
                QMetaObject::invokeMethod(
                    this, [this] { TellPasteCut(characters_); }, Qt::QueuedConnection);
        });
        connect(box, &QLineEdit::textChanged, this, [this](const QString &shown) {
            shown_ = shown;
            pasteCut_ = false;
        });
    }

    int Characters() const { return characters_; }

    State validate(QString &input, int &pos) const override
    {
        if (text::CharacterCount(input) <= characters_)
            return Acceptable;
        const qsizetype after = input.size() - pos;
        const qsizetype keptBefore = std::min<qsizetype>(pos, shown_.size() - after);
        qsizetype start = 0;
        while (start < keptBefore && input.at(start) == shown_.at(start))
            ++start;
        const QString typed = input.mid(start, pos - start);
        const QString put = PutWithin(input.left(start), typed, input.mid(pos), characters_);
        pasteCut_ = text::CharacterCount(typed) > 1;
        input = input.left(start) + put + input.mid(pos);
        pos = int(start + put.size());
        return Acceptable;
    }

private:
    int characters_;
    QString shown_;
    mutable bool pasteCut_ = false; // by the edit being validated
};

void TellLimit(QLineEdit *box, int characters)
{
    box->setToolTip(
        texts::LoadLanguageString(kCharactersOfLimit).arg(text::CharacterCount(box->text())).arg(characters));
}

} // namespace

void LengthLimitSet(QLineEdit *box, int characters)
{
    box->setMaxLength(32767); // QLineEdit's own limit counts UTF-16 units and would cut first, anywhere
    box->setText(text::CutToWidth(box->text(), characters)); // a text set before is cut too
    box->setValidator(new WholeCharactersLimit(box, characters));
    QObject::connect(box, &QLineEdit::textChanged, box, [box, characters] { TellLimit(box, characters); });
    TellLimit(box, characters);
}

void LengthLimitSet(QPlainTextEdit *box, int characters)
{
    box->setPlainText(text::CutToWidth(box->toPlainText(), characters)); // a text set before is cut too
    QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                     [box, characters](int position, int, int added) {
                         const QString shown = box->toPlainText();
                         if (text::CharacterCount(shown) <= characters)
                             return;
                         const qsizetype end = std::min<qsizetype>(position + added, shown.size());
                         const QString typed = shown.mid(position, end - position);
                         const QString put = PutWithin(shown.left(position), typed, shown.mid(end), characters);
                         QTextCursor cut(box->document());
                         cut.setPosition(int(position + put.size()));
                         cut.setPosition(int(end), QTextCursor::KeepAnchor);
                         cut.removeSelectedText();
                         // The box keeps no undo step while a text is set from elsewhere (setPlainText): that cut is silent.
                         if (box->document()->isUndoRedoEnabled() && text::CharacterCount(typed) > 1)
                             QMetaObject::invokeMethod(
                                 box, [characters] { TellPasteCut(characters); }, Qt::QueuedConnection);
                     });
}

int LengthLimit(const QLineEdit *box)
{
    const auto *limit = dynamic_cast<const WholeCharactersLimit *>(box->validator());
    return limit ? limit->Characters() : box->maxLength();
}

} // namespace windows
