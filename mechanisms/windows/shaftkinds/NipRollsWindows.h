#pragma once
// The nip rolls' own windows: the web part window ("frmWeb") and the input summary ("frmNipRollsSummary").
#include "mechanisms/windows/summaries/InputSummaryWindow.h"

namespace mechanisms {

QWidget *NewWebWindow(QWidget *parent);

const mechanisms::SummaryDesign &NipRollsSummary();

} // namespace mechanisms
