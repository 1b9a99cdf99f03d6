#!/usr/bin/env python3
"""Writes the spoken words the action scripts feed the microphone with (`microphone FILE`):

  app/scripts/voice/name.wav     a two-syllable name, about 0.9 s (the name a script records and calls)
  app/scripts/voice/other.wav    another word: four short syllables, higher

Each syllable is a voiced sound: a few harmonics of its pitch under a smooth rise and fall, with
silence between the syllables. Mono, 16-bit, 44100 Hz. Rerun after changing the words:
  python3 tools/content/make_voice_samples.py
"""
import math
import pathlib
import struct
import wave

RATE = 44100
OUT = pathlib.Path(__file__).resolve().parents[2] / "app" / "scripts" / "voice"


def syllable(pitch, seconds, loudness):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        envelope = math.sin(math.pi * i / n) ** 2
        tone = sum(math.sin(2 * math.pi * pitch * k * t) / k for k in (1, 2, 3))
        out.append(loudness * envelope * tone / 1.8)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def main():
    write("name.wav", silence(0.05) + syllable(220, 0.35, 0.8) + silence(0.15) + syllable(180, 0.3, 0.6) + silence(0.05))
    other = silence(0.05)
    for pitch in (520, 600, 480, 560):
        other += syllable(pitch, 0.12, 0.7) + silence(0.1)
    write("other.wav", other)


if __name__ == "__main__":
    main()
