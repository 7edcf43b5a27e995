// SPDX-License-Identifier: GPL-3.0-or-later
// What radeff-report needs of the operating system, in one place: the POSIX
// calls live in platform_posix.cpp.
#pragma once

#include <string>

#include "core/run.h"

// The folder of the running program file, with its trailing '/'; empty when
// it cannot be found.
std::string ToolFolder();

// True when standard output is a terminal.
bool OutputIsTerminal();

// True when the environment variable is set, to anything, even empty.
bool EnvironmentHas(const char* name);

// The environment variable's value, or empty.
std::string EnvironmentValue(const char* name);

// Today in the local time zone.
RunHost::Date LocalToday();
