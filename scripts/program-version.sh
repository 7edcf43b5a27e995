# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start the program: program_version prints the
# version the program is built with, from the one place that holds it.
program_version() {
  local version
  version=$(sed -n 's/^inline constexpr const char\* kVersion = "\(.*\)";.*/\1/p' core/program.h)
  [[ -n "$version" ]] || { echo "no version found in core/program.h" >&2; return 1; }
  echo "$version"
}
