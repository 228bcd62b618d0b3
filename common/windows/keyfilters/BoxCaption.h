#pragma once
// The caption a user reads for a number box, which its messages name: its buddy label, else the label or mark
// box (check box, option button) before it on its row or the mark box that switches a row without a text
// label, else the caption before a joining word ("Export dimensions: [ ] by [ ]"), a label placed beside it,
// or the title of the frame it stands in. The edit of a combo box is known by the combo box's caption.
#include <QString>

class QLineEdit;
class QWidget;

namespace keyfilters {

// The label, mark box or frame that names the box; null when nothing does.
const QWidget *CaptionWidget(const QLineEdit *box);

// A caption's text as the user reads it, without its access key and what follows its colon.
QString CaptionText(const QWidget *caption);

} // namespace keyfilters
