# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start the program: program_version prints the
# version the program is built with, from the one place that holds it.
program_version() {
  local version
  version=$(sed -n 's/^inline constexpr const char\* kVersion = "\(.*\)";.*/\1/p' core/program.h)
  [[ -n "$version" ]] || { echo "no version found in core/program.h" >&2; return 1; }
  echo "$version"
}

# quiet_settings_file PATH [EXTRA-INI-TEXT] writes a settings file of this
# version that turns the update check off (CR LF line ends, as the program
# writes them), then EXTRA-INI-TEXT as it stands.
quiet_settings_file() {
  local version
  version=$(program_version) || return 1
  printf '[Version]\r\nVersion=%s\r\n\r\n[AutoUpdateCheck]\r\nUpdateCheck=off\r\n%s' "$version" "${2-}" >"$1"
}
