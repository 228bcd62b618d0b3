#pragma once
// The nip rolls' own windows: the web part window ("frmWeb") and the input summary ("frmNipRollsSummary").
#include "mechanisms/windows/summaries/InputSummaryWindow.h"

namespace ShaftKinds {

QWidget *NewWebWindow(QWidget *parent);

const Summaries::SummaryDesign &NipRollsSummary();

} // namespace ShaftKinds
