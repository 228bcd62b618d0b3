/*
 * Each probe first lets a program flag or command-line word refuse the character, then writes it
 * into a control and judges what the control and its font make of it. The probe text stays in the
 * control afterwards.
 */
#include "common/windows/units/DisplayProbes.h"

#include "foundation/state/AppState.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>

namespace units {
namespace {

// Either source is enough to refuse; the word also counts inside a longer one.
bool OnCommandLine(const char *word, bool flag)
{
    return flag || Program().CommandLine.contains(QLatin1String(word), Qt::CaseSensitive);
}

// The written text must not be empty, since its first character is looked up in the font.
bool Shows(const QWidget *control, const QString &written, const QString &readBack)
{
    return readBack == written && QFontMetrics(control->font()).inFont(written.at(0));
}

bool LabelProbe(QLabel *label, QChar c)
{
    if (!label)
        return false;
    const QString written(c);
    label->setText(written);
    return Shows(label, written, label->text());
}

} // namespace

bool DegreesAvailable(QLabel *label)
{
    if (OnCommandLine("NODEGREES", Flags().NoDegrees))
        return false;
    return LabelProbe(label, QChar(0x00B0));
}

bool MuAvailable(QLabel *label)
{
    if (OnCommandLine("NOMU", Flags().NoMu))
        return false;
    return LabelProbe(label, QChar(0x00B5));
}

bool SuperscriptsAvailable(QLabel *label, QComboBox *combo)
{
    if (OnCommandLine("NOSUPERS", Flags().NoSupers))
        return false;
    const QString written(QChar(0x00B2));
    // The result is dropped: a null label changes nothing, while a null combo box answers no.
    LabelProbe(label, written.at(0));
    if (!combo)
        return false;
    if (combo->isEditable()) {
        combo->setEditText(written);
    } else {
        // A non-editable list can show only its own entries, so the character is added first;
        // looking for it beforehand keeps a repeated probe from adding it twice.
        if (combo->findText(written) < 0)
            combo->addItem(written);
        combo->setCurrentText(written);
    }
    return Shows(combo, written, combo->currentText());
}

} // namespace units
