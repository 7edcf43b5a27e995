#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs those of the named Debian packages that are missing, with apt-get
# (as root, else through sudo); prints what it installs, nothing otherwise.
#   scripts/install-packages.sh [--no-recommends] PACKAGE...
set -euo pipefail

extra=()
if [[ "${1:-}" == "--no-recommends" ]]; then
  extra=(--no-install-recommends)
  shift
fi
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[[ $(id -u) -ne 0 ]] && SUDO="sudo"
# Waits for another apt-get that holds the package database.
wait_lock=(-o DPkg::Lock::Timeout=600)
$SUDO apt-get "${wait_lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${wait_lock[@]}" install -y -qq "${extra[@]}" "${missing[@]}" >/dev/null
