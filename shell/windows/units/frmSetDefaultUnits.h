#pragma once
// "Set default units": one drop-down list per unit type (its tag names the type), English and Metric
// select a whole set, Save keeps the choices in "Default Units 440"; Cancel, Escape and the close box ask about
// choices that differ from those shown at first. The window may be loaded without being shown (start-up and
// first-time set-up save it directly).
#include "common/windows/ChangesQuestion.h"

#include <QStringList>

namespace shell {

class frmSetDefaultUnits : public windows::ChangeAskingDialog {
    Q_OBJECT
public:
    explicit frmSetDefaultUnits(QWidget *parent = nullptr);

    // The 22 unit types of the window, in the order of their lists.
    static const QStringList &UnitTypes();

    // Fills the lists from the catalog and selects the user's defaults (the opening command does this).
    void Load();

public slots:
    void cmdEnglish_Click();
    void cmdMetric_Click();
    // Saves the unit code of every list under its unit type, then closes the window. Errors reach
    // the caller.
    void cmdSave_Click();
    void cmdCancel_Click();
};

} // namespace shell
