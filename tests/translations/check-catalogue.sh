#!/usr/bin/env bash
# Fails when a window's English text is missing from a catalogue, when a
# catalogue has an unfinished entry, or when a window sets a literal text
# that tr() does not wrap.
#   check-catalogue.sh SOURCE_DIR LUPDATE LRELEASE
set -euo pipefail
source_dir=$1 lupdate=$2 lrelease=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

sources=("$source_dir"/app/*.cpp "$source_dir"/app/*.h "$source_dir"/ui/*.cpp "$source_dir"/ui/*.h)
for ts in "$source_dir"/res/translations/kestrune_*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$scratch/$name"
  report=$("$lupdate" -no-obsolete -locations none "${sources[@]}" -ts "$scratch/$name" 2>&1)
  if ! grep -q "(0 new and" <<<"$report"; then
    echo "$name lacks texts the windows show; run: cmake --build build --target update_translations" >&2
    grep "new and" <<<"$report" >&2
    failed=1
  fi
  released=$("$lrelease" "$ts" -qm "$scratch/${name%.ts}.qm" 2>&1)
  if grep -q "Ignored\|[1-9][0-9]* unfinished" <<<"$released"; then
    echo "$name: $(grep "unfinished\|Ignored" <<<"$released")" >&2
    failed=1
  fi
done

# Literal words handed straight to a window, a box or a message: each must
# go through tr() (a name for the code, such as setObjectName, may not).
literal='(setText|setWindowTitle|setToolTip|setStatusTip|setPlaceholderText|addRow|addItem|addAction|addMenu|ShowMessage|QPushButton|QLabel|QCheckBox|QRadioButton|QGroupBox|QAction)\((QStringLiteral\()?"[^"]*[A-Za-z]'
if grep -nE "$literal" "$source_dir"/app/*.cpp "$source_dir"/ui/*.cpp | grep -v '^[^:]*:[0-9]*: *//' >"$scratch/literals"; then
  echo "Texts shown without tr():" >&2
  cat "$scratch/literals" >&2
  failed=1
fi
exit $failed
