// SPDX-License-Identifier: GPL-3.0-or-later
// The report tool's operating-system calls on Windows: wide-character calls,
// paths handed on as UTF-8 (the settings file's calls take them so). Not yet
// built here: no Windows compiler on the developers' machines.
#include <windows.h>
#include <io.h>

#include <cstdio>
#include <ctime>
#include <cwchar>

#include "core/program.h"
#include "platform/platform.h"

namespace platform {

namespace {

std::string Utf8(const wchar_t* text, int length) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring Wide(const char* text) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  if (n <= 0) return {};
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), n);
  out.resize(static_cast<std::size_t>(n - 1));
  return out;
}

}  // namespace

std::string ToolFolder() {
  std::wstring exe(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
  if (n == 0 || n >= exe.size()) return {};
  exe.resize(n);
  const auto slash = exe.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return {};
  return Utf8(exe.data(), static_cast<int>(slash + 1));
}

bool OutputIsTerminal() {
  DWORD mode = 0;
  return _isatty(_fileno(stdout)) != 0 && GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

std::optional<std::string> Environment(const char* name) {
  const wchar_t* value = _wgetenv(Wide(name).c_str());
  if (value == nullptr) return std::nullopt;
  return Utf8(value, static_cast<int>(std::wcslen(value)));
}

RunHost::Date LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_s(&local, &now);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::vector<std::string> SettingsFilePlaces() {
  std::vector<std::string> places;
  const std::string folder = ToolFolder();
  if (!folder.empty()) places.push_back(folder + program::kIniFileName);
  // Qt's configuration folder on Windows: the user's local application data.
  if (const auto local = Environment("LOCALAPPDATA"); local && !local->empty())
    places.push_back(*local + "\\RADEFF\\" + program::kIniFileName);
  return places;
}

}  // namespace platform
