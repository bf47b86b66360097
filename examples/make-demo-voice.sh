#!/usr/bin/env bash
# Regenerates the recordings of the demo data folder (examples/demo/Custom)
# with the speech program and sox. Only needed to change them: the files are
# committed, so neither building nor running needs these tools.
# Needs: flite, sox, python3.
set -euo pipefail
cd "$(dirname "$0")/demo/Custom"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

say() { # file-title text
  flite -voice awb -t "$2" -o "$tmp/raw.wav"
  # mono 16-bit 22,050 Hz, trimmed, peaking at -1 dBFS, short fades, no dither
  sox -D "$tmp/raw.wav" -c 1 -b 16 -e signed-integer "$tmp/out.wav" gain -6 rate -v 22050 norm -1 \
    silence 1 0.005 -45d reverse silence 1 0.005 -45d fade t 0.010 reverse fade t 0.005
  # The program's own layout: an 18-byte format chunk, then the data chunk.
  python3 - "$tmp/out.wav" "$1.wav" <<'PY'
import struct, sys, wave
with wave.open(sys.argv[1]) as w:
    assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 2, 22050)
    data = w.readframes(w.getnframes())
fmt = struct.pack('<4sIHHIIHHH', b'fmt ', 18, 1, 1, 22050, 44100, 2, 16, 0)
body = b'WAVE' + fmt + b'data' + struct.pack('<I', len(data)) + data
open(sys.argv[2], 'wb').write(b'RIFF' + struct.pack('<I', len(body)) + body)
PY
}

say "Go" "go!"
say "OneMinute" "one minute"
say "ThirtySeconds" "thirty seconds"
say "TenSeconds" "ten seconds"
