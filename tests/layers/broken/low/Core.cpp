/*
 * Shows the refusal "No." with an OK button through ui::MsgBox().
 */
#include "high/High.h"
#include "low/Windows.h"

#include <QString>
#include <QtWidgets/QWidget>

void Refuse() { ui::MsgBox(QStringLiteral("No."), ui::Buttons::OK); }
