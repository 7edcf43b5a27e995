// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "cli/platform.h"
#include "settings/platform.h"

std::string ToolFolder() {
  std::string folder = settings_fs::ProgramFolder();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool OutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

bool EnvironmentHas(const char* name) { return std::getenv(name) != nullptr; }

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

RunHost::Date LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
