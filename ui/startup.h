// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up: the program's fixed values and defaults, the settings, the
// graph and input windows prepared, the shower catalogue loaded, the input
// window shown and the results window hidden. It runs when the results
// window loads, and again on "&New Calculation" and when the results window
// is closed.
#pragma once

#include <QString>

void StartUp();

// "RADEFF V1.61    MS Efficiency Calculator by XY0ABC", from AppVersion.
QString ProgramCaption();
