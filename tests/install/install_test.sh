#!/usr/bin/env bash
# usage: install_test.sh BUILD_DIR SOURCE_DIR gui|nogui
set -euo pipefail
build=$1 source=$2 gui=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

expect=(
  bin/kestrune-cli
  share/kestrune/sounds/gap.wav
  share/kestrune/sounds/kshour00.wav share/kestrune/sounds/kshour23.wav
  share/kestrune/sounds/ksnum00.wav share/kestrune/sounds/ksnum59.wav share/kestrune/sounds/ksnum9.wav
  share/kestrune/speech/clock-phrases.txt
)
if [ "$gui" = gui ]; then
  expect+=(bin/kestrune share/applications/kestrune.desktop share/metainfo/org.orvane.Kestrune.metainfo.xml
           share/icons/hicolor/scalable/apps/kestrune.svg
           share/icons/hicolor/48x48/apps/kestrune.png share/doc/kestrune/lesser.txt share/doc/kestrune/kestrune.html)
  for language in de fr sv nb fi es it cs; do
    expect+=(share/doc/kestrune/kestrune_$language.html)
  done
fi
if command -v help2man >/dev/null; then
  expect+=(share/man/man1/kestrune-cli.1)
fi
for f in "${expect[@]}"; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ "$(ls "$prefix"/share/kestrune/sounds/*.wav | wc -l)" -eq 94 ] || fail "not 94 stock sounds"
encoder=$(find "$prefix" -name liblame_enc.so | head -1)
[ -n "$encoder" ] || fail "the encoder library is not installed"
if [ "$gui" = gui ] && command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/kestrune.desktop" || fail "desktop entry is not valid"
fi
if [ "$gui" = gui ] && command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.orvane.Kestrune.metainfo.xml" ||
    fail "AppStream metainfo is not valid"
fi

# The installed command line makes the demo's MP3 from the installed
# sounds and encoder only: run it from elsewhere, on a copy of the demo.
cp -r "$source/examples/demo" "$work/data"
cd "$work"
"$prefix/bin/kestrune-cli" --data-dir "$work/data" create --output "$work/demo.mp3" \
  || fail "installed kestrune-cli could not make the demo"
[ -s "$work/demo.mp3" ] || fail "no MP3 was written"
[ ! -e "$work/demo.wav" ] || fail "the intermediate WAV was left behind"
if command -v ffprobe >/dev/null; then
  info=$(ffprobe -v error -show_entries stream=codec_name,sample_rate,channels -of csv=p=0 "$work/demo.mp3")
  [ "$info" = "mp3,22050,1" ] || fail "unexpected MP3 stream: $info"
fi

# The installed command line finds its installed clock-voice phrases.
"$prefix/bin/kestrune-cli" --data-dir "$work/speech" clock-voice --language de >/dev/null \
  || fail "installed kestrune-cli could not make a German clock voice"
# German says the hour before the minutes with 24 words of its own.
[ "$(ls "$work"/speech/Custom/*.wav | wc -l)" -eq 117 ] || fail "not the 93 clock-voice words and 24 hour words"
echo "install layout and demo: ok"
