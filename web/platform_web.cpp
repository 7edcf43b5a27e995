// SPDX-License-Identifier: GPL-3.0-or-later
// The report tool's operating-system calls in a browser: no terminal, no
// environment, no settings file; the tool's folder is the module's own
// file system, where the shipped shower file lies.
#include <ctime>

#include "cli/platform.h"

std::string ToolFolder() { return "/radeff/"; }

bool OutputIsTerminal() { return false; }

bool EnvironmentHas(const char*) { return false; }

std::string EnvironmentValue(const char*) { return ""; }

RunHost::Date LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
