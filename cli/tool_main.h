// SPDX-License-Identifier: GPL-3.0-or-later
// radeff-report: the report of one calculation run in a terminal or a
// script; a plan of many days; the year's shower peaks. The work is the
// report tool's library (tool/run_report.h); this is its native front end:
// the locale, the hand-over of a picture request to the drawing build, and
// standard output and error with every write checked. The drawing build is
// radeff-report-graph on Linux, the window program itself on Windows.
#pragma once

#include <string>
#include <vector>

// The tool on `arguments` (the command line without the program's name);
// `argv` is the process's own, for a hand-over that replaces the process.
// Returns the exit status.
int ToolMain(std::vector<std::string> arguments, char** argv);
