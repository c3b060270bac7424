#!/usr/bin/env python3
"""Synthesises the music loops and the short effects as 16-bit mono WAV files.

Deterministic: plain sine and square tones with fixed envelopes, no randomness. Run:
    python3 data/tools/gen_sounds.py
Writes data/BGM/BGM_00.wav .. BGM_03.wav (loops the sound manager plays by number) and
data/Sound/*.wav (button tick, coin, level-up chime, hit, toast, advert jingle). Quiet by default.
"""
import math
import os
import struct
import wave

from common import DATA

RATE = 22050
ROOT = DATA


def note(n):
    """Frequency of a note number (69 = A4)."""
    return 440.0 * 2 ** ((n - 69) / 12.0)


def tone(freq, seconds, volume=0.3, shape="sine", attack=0.01, release=0.08):
    out = []
    count = int(seconds * RATE)
    for i in range(count):
        t = i / RATE
        phase = (freq * t) % 1.0
        if shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif shape == "triangle":
            v = 4.0 * abs(phase - 0.5) - 1.0
        else:
            v = math.sin(2 * math.pi * phase)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= min(1.0, (seconds - t) / release) if release > 0 else 1.0
        out.append(v * env * volume)
    return out


def mix(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0.0) + (b[i] if i < len(b) else 0.0) for i in range(n)]


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def tune(melody, bass, beat, shape):
    """A loop: one melody note and one bass note per beat."""
    lead, low = [], []
    for n in melody:
        lead += tone(note(n), beat, 0.16, shape) if n else [0.0] * int(beat * RATE)
    for n in bass:
        low += tone(note(n), beat * 2, 0.12, "triangle")
    return mix(lead, low)


TUNES = {
    # battle screen: bright, steady
    0: ([72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 76, 0], [48, 53, 48, 55, 48, 53, 55, 48], 0.25,
        "square"),
    # boss fight: minor, faster
    1: ([69, 72, 76, 72, 68, 71, 76, 71, 69, 72, 77, 76, 74, 71, 68, 0], [45, 44, 45, 40, 45, 44, 41, 40], 0.19,
        "square"),
    # title and lobby: calm
    2: ([67, 0, 72, 71, 69, 0, 67, 64, 65, 0, 69, 67, 64, 0, 62, 0], [48, 45, 41, 43, 48, 45, 41, 43], 0.3, "sine"),
    # side battles: driving
    3: ([64, 67, 71, 67, 64, 69, 72, 69, 62, 66, 69, 66, 64, 71, 67, 0], [40, 45, 38, 40, 40, 45, 38, 40], 0.17,
        "square"),
}


def effects():
    write(os.path.join(ROOT, "Sound", "button.wav"), tone(1200, 0.05, 0.25, "square", 0.002, 0.03))
    write(os.path.join(ROOT, "Sound", "coin.wav"),
          tone(note(88), 0.06, 0.25, "square", 0.002, 0.02) + tone(note(93), 0.18, 0.25, "square", 0.002, 0.15))
    chime = []
    for n in (72, 76, 79, 84):
        chime += tone(note(n), 0.09, 0.25, "sine", 0.005, 0.05)
    write(os.path.join(ROOT, "Sound", "levelup.wav"), chime + tone(note(88), 0.3, 0.25, "sine", 0.005, 0.25))
    write(os.path.join(ROOT, "Sound", "hit.wav"), [s * (1 - i / 2200) for i, s in enumerate(
        tone(110, 0.1, 0.35, "square", 0.001, 0.05))])
    # a toast: two soft rising notes
    write(os.path.join(ROOT, "Sound", "notify.wav"),
          tone(note(81), 0.08, 0.18, "sine", 0.005, 0.04) + tone(note(86), 0.22, 0.18, "sine", 0.005, 0.18))
    write(os.path.join(ROOT, "Sound", "advert.wav"),
          mix(tone(note(76), 0.4, 0.2), tone(note(80), 0.4, 0.15)) + tone(note(83), 0.5, 0.2))


if __name__ == "__main__":
    for number, (melody, bass, beat, shape) in TUNES.items():
        write(os.path.join(ROOT, "BGM", "BGM_%02d.wav" % number), tune(melody, bass, beat, shape))
    effects()
