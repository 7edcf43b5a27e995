#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence line every source file opens with:
#   // SPDX-License-Identifier: GPL-3.0-or-later     C++, TypeScript, JavaScript
#   /* SPDX-License-Identifier: ... */              CSS
#   # SPDX-License-Identifier: GPL-3.0-or-later      CMake, shell, desktop entry
#   .\" SPDX-License-Identifier: GPL-3.0-or-later    manual page
#   <!-- SPDX-License-Identifier: ... -->            XML and HTML, after the declaration
# It stands on the first line, or on the second after a #! line or an XML
# declaration. The software-centre metadata is under FSFAP, as AppStream
# asks of metadata; everything else under GPL-3.0-or-later.
#   scripts/spdx.sh [FILE...]   adds the line where it is missing (default:
#                               every tracked source file)
#   scripts/spdx.sh --check     lists the source files without it; fails if any
set -euo pipefail
cd "$(dirname "$0")/.."

# The source files: tracked ones in a git clone, else all below here.
source_files() {
  local all
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    all=$(git ls-files)
  else
    all=$(find . -type f -not -path './build*' -not -path './.git/*' | sed 's|^\./||')
  fi
  while IFS= read -r f; do
    [[ -f "$f" ]] || continue
    case "$f" in
      *.cpp | *.h | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.sh | *.1 | *.desktop | *.xml | *.xml.in | *.supp | \
        *.ts | *.mjs | *.html | *.css)
        echo "$f" ;;
      *.*) ;;
      *) [[ $(head -c 2 "$f") == '#!' ]] && echo "$f" ;;
    esac
  done <<<"$all"
}

# The comment form for file $1.
line_for() {
  local id="GPL-3.0-or-later"
  case "$1" in
    *.metainfo.xml | *.metainfo.xml.in) echo "<!-- SPDX-License-Identifier: FSFAP -->" ;;
    *.xml | *.xml.in) echo "<!-- SPDX-License-Identifier: $id -->" ;;
    *.cpp | *.h | *.ts | *.mjs) echo "// SPDX-License-Identifier: $id" ;;
    *.html) echo "<!-- SPDX-License-Identifier: $id -->" ;;
    *.css) echo "/* SPDX-License-Identifier: $id */" ;;
    *.1) echo ".\\\" SPDX-License-Identifier: $id" ;;
    *) echo "# SPDX-License-Identifier: $id" ;;
  esac
}

# Whether the first line may come before the licence line.
keeps_first_line() {
  local first
  first=$(head -n 1 "$1")
  [[ "$first" == '#!'* || "$first" == '<?xml'* || "$first" == '<!DOCTYPE'* ]]
}

has_line() {
  local lines=1
  keeps_first_line "$1" && lines=2
  head -n "$lines" "$1" | tail -n 1 | grep -q 'SPDX-License-Identifier: [A-Za-z0-9.+-]'
}

add_line() {
  local file="$1" line tmp
  line=$(line_for "$file")
  tmp=$(mktemp)
  if keeps_first_line "$file"; then
    { head -n 1 "$file"; echo "$line"; tail -n +2 "$file"; } >"$tmp"
  else
    { echo "$line"; cat "$file"; } >"$tmp"
  fi
  # Keeps the file's mode (an executable script stays one).
  cat "$tmp" >"$file"
  rm -f "$tmp"
}

if [[ "${1:-}" == "--check" ]]; then
  missing=0
  while IFS= read -r f; do
    has_line "$f" || { echo "no licence line: $f"; missing=$((missing + 1)); }
  done < <(source_files)
  ((missing == 0)) || { echo "$missing source files lack the licence line; scripts/spdx.sh adds it" >&2; exit 1; }
  exit 0
fi

if (($#)); then files=("$@"); else mapfile -t files < <(source_files); fi
for f in "${files[@]}"; do
  has_line "$f" || { add_line "$f"; echo "added: $f"; }
done
