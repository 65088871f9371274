#!/usr/bin/env python3
"""Synthesises the win jingle: a brassy fanfare arpeggio that lands on a held major chord, with a
cymbal swell and a sparkle of bells on top. Standard library only; writes 44100 Hz 16-bit mono.

    python3 tools/synth_win.py [OUT.wav]    (default: assets/sounds/sound_ganhou.wav)
"""
import math
import os
import struct
import sys
import wave

RATE = 44100


def freq(note):
    """Frequency of a note name such as 'C5', 'G#4'."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    n = names[note[0]]
    rest = note[1:]
    if rest.startswith("#"):
        n += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        n -= 1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + n
    return 440.0 * 2 ** ((midi - 69) / 12)


class Mix:
    def __init__(self, seconds):
        self.buf = [0.0] * int(seconds * RATE)

    def add(self, start, samples, gain=1.0):
        i0 = int(start * RATE)
        buf = self.buf
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= len(buf):
                break
            buf[i] += v * gain


def brass(f, dur, vel=1.0, vibrato=True):
    """A bright horn-like tone: harmonics that open up during the attack, gentle vibrato."""
    n = int(dur * RATE)
    out = [0.0] * n
    attack, release = 0.025, min(0.12, dur * 0.4)
    harmonics = [(h, 1.0 / h ** 1.1) for h in range(1, 9) if f * h < 9000]
    phase = 0.0
    for i in range(n):
        t = i / RATE
        vib = 1.0 + (0.006 * math.sin(2 * math.pi * 5.5 * t) * min(1.0, max(0.0, (t - 0.12) / 0.2)) if vibrato else 0)
        phase += 2 * math.pi * f * vib / RATE
        # brightness grows in the attack and settles a little
        bright = min(1.0, t / 0.04) * (0.75 + 0.25 * math.exp(-t * 6))
        v = 0.0
        for h, a in harmonics:
            v += a * (bright ** (h * 0.5)) * math.sin(h * phase)
        if t < attack:
            env = t / attack
        elif t > dur - release:
            env = max(0.0, (dur - t) / release)
        else:
            env = 1.0 - 0.15 * min(1.0, (t - attack) / 0.3)
        out[i] = v * env * vel
    return out


def bell(f, dur, vel=1.0):
    """A small bell: inharmonic partials with quick decay."""
    n = int(dur * RATE)
    partials = [(1.0, 1.0, 3.0), (2.76, 0.45, 5.0), (5.4, 0.25, 8.0), (8.9, 0.12, 11.0)]
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        v = 0.0
        for ratio, a, decay in partials:
            v += a * math.exp(-t * decay) * math.sin(2 * math.pi * f * ratio * t)
        out[i] = v * vel * min(1.0, t / 0.002)
    return out


def cymbal(dur, vel=1.0, swell=0.0):
    """Bright noise (a fixed pseudo-random sequence) with a high-pass tilt and a long decay."""
    n = int(dur * RATE)
    out = [0.0] * n
    seed = 12345
    prev = 0.0
    for i in range(n):
        seed = (1103515245 * seed + 12345) & 0x7FFFFFFF
        x = seed / 0x3FFFFFFF - 1.0
        hp = x - prev  # first difference: brighter
        prev = x
        t = i / RATE
        env = (min(1.0, t / swell) if swell else 1.0) * math.exp(-t * 2.2)
        out[i] = hp * env * vel
    return out


def timpani(f, dur, vel=1.0):
    n = int(dur * RATE)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        pitch = f * (1 + 0.15 * math.exp(-t * 30))
        out[i] = vel * math.exp(-t * 3.5) * (math.sin(2 * math.pi * pitch * t) + 0.3 * math.sin(2 * math.pi * pitch * 1.5 * t))
    return out


def build():
    beat = 0.11
    mix = Mix(3.4)
    # pickup: a rising arpeggio, two voices in thirds
    run = ["G4", "C5", "E5", "G5", "C6"]
    t = 0.0
    for k, note in enumerate(run):
        d = beat * (1.0 if k < 4 else 1.6)
        mix.add(t, brass(freq(note), d + 0.05, 0.8))
        mix.add(t, brass(freq(note) / 2, d + 0.05, 0.35, vibrato=False))
        t += beat
    t += beat * 0.6
    # a short call and answer: A-G-A, then the landing
    for note, d in (("A5", 0.09), ("G5", 0.09), ("A5", 0.09), ("B5", 0.16)):
        mix.add(t, brass(freq(note), d + 0.04, 0.75))
        mix.add(t, brass(freq(note) * 2 / 3, d + 0.04, 0.3, vibrato=False))
        t += d + 0.02
    land = t + 0.02
    # the final chord: C major, spread over the octaves, held with vibrato
    for note, g in (("C3", 0.35), ("G3", 0.28), ("C4", 0.32), ("E4", 0.3), ("G4", 0.3), ("C5", 0.34), ("E5", 0.22),
                    ("C6", 0.2)):
        mix.add(land, brass(freq(note), 3.4 - land - 0.05, g))
    mix.add(land, timpani(freq("C2"), 1.6, 0.9))
    mix.add(land, cymbal(2.4, 0.22))
    # drum roll into the landing
    for k in range(8):
        mix.add(land - 0.36 + k * 0.045, timpani(freq("G2"), 0.12, 0.25 + k * 0.04))
    # sparkle of bells over the chord
    for k, note in enumerate(["C7", "G6", "E6", "C7", "E7", "G7"]):
        mix.add(land + 0.12 + k * 0.09, bell(freq(note), 0.9, 0.14))
    # overall fade at the very end
    buf = mix.buf
    n = len(buf)
    fade = int(0.45 * RATE)
    for i in range(n - fade, n):
        buf[i] *= (n - i) / fade
    peak = max(abs(v) for v in buf) or 1.0
    return [v / peak * 0.89 for v in buf]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "sounds", "sound_ganhou.wav")
    samples = build()
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))
    print(f"{out}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
