#!/usr/bin/env bash
# Regenerates the stock sounds: gap.wav and the 93 clock-voice words.
#   sounds/make-voice.sh [output folder]   (default: the folder of this script)
# Needs flite and sox (Debian packages); the same tools give the same bytes.
#
# Every file is PCM, mono, 22,050 Hz, 16-bit with an 18-byte format chunk and
# no fact chunk: the program's appending readers refuse the 16-byte chunk that
# sox writes, so sox gives raw samples and the header is written here.
set -euo pipefail
out=${1:-$(dirname "$0")}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# awb was understood best of the Debian voices by a speech recogniser.
VOICE=awb

# Little-endian bytes of a 16- or 32-bit value.
le16() { printf "$(printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

# write_wav RAW TARGET: the 46-byte header, then the samples of RAW.
write_wav() {
    local size
    size=$(stat -c %s "$1")
    {
        printf 'RIFF'; le32 $((size + 38)); printf 'WAVEfmt '
        le32 18; le16 1; le16 1; le32 22050; le32 44100; le16 2; le16 16; le16 0
        printf 'data'; le32 "$size"
        cat "$1"
    } >"$2"
}

# speak NAME TEXT: the words trimmed of silence, peaking at -1 dBFS, with
# short fades so that joined words do not click. -D: no random dither.
speak() {
    flite -voice "$VOICE" -t "$2" -o "$work/raw.wav"
    sox -D "$work/raw.wav" -L -c 1 -b 16 -e signed-integer -t raw "$work/out.raw" \
        gain -6 rate -v 22050 norm -1 \
        silence 1 0.005 -45d reverse silence 1 0.005 -45d fade t 0.010 reverse fade t 0.005
    write_wav "$work/out.raw" "$out/$1.wav"
}

ones=(zero one two three four five six seven eight nine ten eleven twelve thirteen
      fourteen fifteen sixteen seventeen eighteen nineteen)
tens=(_ _ twenty thirty forty fifty)

# The words of 0 to 59 as read in a clock time after the hour.
number_words() {
    local n=$1
    if ((n < 20)); then echo "${ones[n]}"
    elif ((n % 10 == 0)); then echo "${tens[n / 10]}"
    else echo "${tens[n / 10]}-${ones[n % 10]}"
    fi
}

# Half a second of silence: the lead-in of the output starts with it.
head -c 22050 /dev/zero >"$work/gap.raw"
write_wav "$work/gap.raw" "$out/gap.wav"

for h in $(seq 0 23); do
    case $h in
        0) words=midnight ;;
        12) words=noon ;;
        *) words="$(number_words $(((h + 11) % 12 + 1))) o'clock" ;;
    esac
    speak "$(printf 'kshour%02d' "$h")" "$words"
done

speak ksnum00 zero
for n in $(seq 1 9); do
    speak "$(printf 'ksnum%02d' "$n")" "oh $(number_words "$n")"
    speak "$(printf 'ksnum%01d' "$n")" "$(number_words "$n")"
done
for n in $(seq 10 59); do
    speak "$(printf 'ksnum%02d' "$n")" "$(number_words "$n")"
done
