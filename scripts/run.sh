#!/usr/bin/env bash
# Sets up, builds and starts RADEFF.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec build/app/radeff "$@"
