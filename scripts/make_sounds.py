#!/usr/bin/env python3
"""Synthesises the game's sound files: eight short effects and two looping tunes.

Writes 16-bit mono WAV files with the standard library and turns them into small MP3 files
with lame (Debian package `lame`). The results are committed under assets/sounds/; run this
again only to change a sound:

    python3 scripts/make_sounds.py [OUTDIR]      (default: assets/sounds)
"""
import array
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 22050
rng = random.Random(7)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(track, sound, at_seconds, gain=1.0):
    start = int(at_seconds * RATE)
    if start + len(sound) > len(track):
        track.extend([0.0] * (start + len(sound) - len(track)))
    for i, v in enumerate(sound):
        track[start + i] += v * gain


def envelope(n, attack, decay):
    """Quick attack, then an exponential fall with time constant `decay` seconds."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        t = i / RATE
        rise = min(1.0, i / a)
        out.append(rise * math.exp(-t / decay))
    return out


def freq(note):
    """Note names like 'C5', 'F#4', 'Bb3' to hertz."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semis = names[note[0]]
    rest = note[1:]
    if rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave + 1) - 69) / 12)


def tone(f, seconds, partials=((1, 1.0),), attack=0.005, decay=0.3, sweep_to=None):
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / n
        fi = f if sweep_to is None else f * (sweep_to / f) ** t
        v = 0.0
        for k, (mult, amp) in enumerate(partials):
            phase[k] += 2 * math.pi * fi * mult / RATE
            v += amp * math.sin(phase[k])
        out.append(v * env[i])
    # A short fade at the end so that nothing clicks.
    fade = min(n, int(0.01 * RATE))
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return out


def noise(seconds, decay, smooth=0.0):
    """White noise through a one-pole low-pass (smooth near 1 = darker)."""
    n = int(seconds * RATE)
    env = envelope(n, 0.002, decay)
    out, y = [], 0.0
    for i in range(n):
        y = smooth * y + (1 - smooth) * rng.uniform(-1, 1)
        out.append(y * env[i])
    return out


def normalise(track, peak=0.85):
    top = max(1e-9, max(abs(v) for v in track))
    return [v * peak / top for v in track]


def write(path_mp3, track, bitrate):
    track = normalise(track)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "sound.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(array.array("h", (int(max(-1, min(1, v)) * 32000) for v in track)).tobytes())
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", str(bitrate), "--resample", "22.05", wav, path_mp3],
                       check=True)


# ---- Effects ---------------------------------------------------------------------------

BELL = ((1, 1.0), (2.0, 0.5), (3.0, 0.25), (4.2, 0.12))
PLUCK = ((1, 1.0), (2, 0.35), (3, 0.12))
MARIMBA = ((1, 1.0), (4, 0.25), (10, 0.05))


def cring():
    """A bright two-note chime."""
    t = silence(1.3)
    mix_into(t, tone(freq("E6"), 1.0, BELL, decay=0.35), 0.0)
    mix_into(t, tone(freq("B6"), 1.1, BELL, decay=0.45), 0.12)
    mix_into(t, tone(freq("E7"), 0.8, BELL, decay=0.3), 0.24, 0.5)
    return t


def build():
    """Hammer knocks and a small rising tune: something is being built."""
    t = silence(1.2)
    for k, at in enumerate((0.0, 0.22, 0.44)):
        mix_into(t, tone(140, 0.25, ((1, 1.0), (2.7, 0.3)), decay=0.05, sweep_to=70), at)
        mix_into(t, noise(0.08, 0.02, 0.3), at, 0.4)
    for k, note in enumerate(("C5", "E5", "G5", "C6")):
        mix_into(t, tone(freq(note), 0.35, PLUCK, decay=0.12), 0.7 + 0.08 * k, 0.5)
    return t


def bubbles(seconds, count, low, high):
    t = silence(seconds)
    for _ in range(count):
        f = rng.uniform(low, high)
        mix_into(t, tone(f, 0.08, ((1, 1.0),), attack=0.002, decay=0.025, sweep_to=f * 1.8), rng.uniform(0, seconds - 0.1),
                 rng.uniform(0.2, 0.5))
    return t


def waterisi():
    """Water pouring into a pond: a steady rush with bubbles."""
    t = noise(1.6, 2.0, 0.9)
    n = len(t)
    for i in range(n):  # swell in and out
        x = i / n
        t[i] *= min(1.0, x * 6) * min(1.0, (1 - x) * 4) * 0.6
    mix_into(t, bubbles(1.6, 28, 400, 900), 0)
    return t


def water():
    """A splash."""
    t = noise(0.7, 0.18, 0.75)
    mix_into(t, bubbles(0.7, 8, 500, 1100), 0.05, 0.8)
    return t


def money():
    """Coins: a quick 'ka-ching'."""
    t = silence(0.8)
    mix_into(t, noise(0.05, 0.015, 0.1), 0.0, 0.5)
    mix_into(t, tone(freq("B6"), 0.5, BELL, decay=0.18), 0.05)
    mix_into(t, tone(freq("E7"), 0.7, BELL, decay=0.25), 0.13)
    for k in range(5):
        mix_into(t, tone(rng.uniform(3000, 4200), 0.05, ((1, 1.0),), decay=0.012), 0.2 + 0.045 * k, 0.25)
    return t


def touch():
    """A soft pop when something is picked up."""
    return tone(freq("A5"), 0.12, ((1, 1.0), (2, 0.2)), attack=0.002, decay=0.035, sweep_to=freq("E5"))


def drop():
    """Something set down: a falling 'plop'."""
    t = tone(620, 0.3, ((1, 1.0), (2, 0.15)), attack=0.002, decay=0.08, sweep_to=180)
    mix_into(t, noise(0.05, 0.01, 0.5), 0.0, 0.2)
    return t


def fishdrop():
    """Fish let into the water: a plop and a splash."""
    t = tone(500, 0.25, ((1, 1.0),), attack=0.002, decay=0.06, sweep_to=160)
    mix_into(t, water(), 0.08, 0.7)
    return t


# ---- Tunes -----------------------------------------------------------------------------

def tune(bpm, melody, bass, chords, lead, lead_decay, swing=0.0):
    """A looping tune: melody, bass on beats 1 and 3, an arpeggio on eighths, soft drums.
    Lists are per bar; notes are (name or None, beats)."""
    beat = 60.0 / bpm
    bars = len(chords)
    length = bars * 4 * beat
    t = [0.0] * int(length * RATE)

    def put(sound, at, gain):
        mix_into(t, sound, at % length, gain)

    at = 0.0
    for note, beats in melody:
        if note:
            put(tone(freq(note), min(beats * beat * 1.6, 1.2), lead, decay=lead_decay), at, 0.5)
        at += beats * beat
    for bar in range(bars):
        start = bar * 4 * beat
        root = bass[bar]
        for b in (0, 2):
            put(tone(freq(root), beat * 1.8, ((1, 1.0), (2, 0.25), (3, 0.08)), attack=0.01, decay=0.4), start + b * beat, 0.45)
        notes = chords[bar]
        for e in range(8):
            offset = swing * beat * 0.5 if e % 2 else 0.0
            put(tone(freq(notes[e % len(notes)]), beat * 0.6, PLUCK, decay=0.12), start + e * beat / 2 + offset, 0.16)
        for b in range(4):
            if b % 2 == 0:
                put(tone(110, 0.2, ((1, 1.0),), attack=0.002, decay=0.06, sweep_to=45), start + b * beat, 0.5)
            put(noise(0.05, 0.012, 0.0), start + b * beat + beat / 2, 0.07)
    return t


def mainmenu():
    melody = [("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1),
              ("A5", 1.5), ("G5", 0.5), ("E5", 1), ("C5", 1),
              ("F5", 1), ("A5", 1), ("C6", 1), ("A5", 0.5), ("G5", 0.5),
              ("G5", 2), ("D5", 1), ("B4", 1),
              ("E5", 0.5), ("F5", 0.5), ("G5", 1), ("E5", 1), ("C5", 1),
              ("A4", 1), ("C5", 1), ("E5", 1), ("A5", 1),
              ("F5", 1), ("E5", 0.5), ("D5", 0.5), ("C5", 1), ("A4", 1),
              ("B4", 1), ("D5", 1), ("G5", 1), (None, 1)]
    bass = ["C3", "A2", "F2", "G2", "C3", "A2", "F2", "G2"]
    chords = [["C4", "E4", "G4", "E4"], ["A3", "C4", "E4", "C4"], ["F3", "A3", "C4", "A3"], ["G3", "B3", "D4", "B3"]] * 2
    return tune(120, melody, bass, chords, PLUCK, 0.35)


def lvl2():
    melody = [("B4", 1), ("D5", 1), ("G5", 1.5), ("F#5", 0.5),
              ("E5", 1), ("G5", 1), ("B4", 2),
              ("C5", 0.5), ("E5", 0.5), ("G5", 1), ("E5", 1), ("C5", 1),
              ("D5", 1), ("F#5", 1), ("A5", 2),
              ("G5", 1), ("F#5", 0.5), ("E5", 0.5), ("D5", 1), ("B4", 1),
              ("E5", 1.5), ("D5", 0.5), ("B4", 1), ("G4", 1),
              ("A4", 1), ("C5", 1), ("E5", 1), ("D5", 1),
              ("D5", 1), ("A4", 1), ("D5", 1), (None, 1)]
    bass = ["G2", "E2", "C3", "D3", "G2", "E2", "C3", "D3"]
    chords = [["G3", "B3", "D4", "B3"], ["E3", "G3", "B3", "G3"], ["C4", "E4", "G4", "E4"], ["D4", "F#4", "A4", "F#4"]] * 2
    return tune(100, melody, bass, chords, MARIMBA, 0.25, swing=0.25)


SOUNDS = {
    "cring.mp3": (cring, 48), "build.mp3": (build, 48), "waterisi.mp3": (waterisi, 48), "water.mp3": (water, 48),
    "money.mp3": (money, 48), "touch.mp3": (touch, 48), "drop.mp3": (drop, 48), "fishdrop.mp3": (fishdrop, 48),
    "mainmenu.mp3": (mainmenu, 40), "lvl2.mp3": (lvl2, 40),
}


def main():
    if not shutil.which("lame"):
        sys.exit("make_sounds: needs lame (apt-get install lame)")
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "sounds")
    os.makedirs(out, exist_ok=True)
    for name, (make, bitrate) in SOUNDS.items():
        path = os.path.join(out, name)
        write(path, make(), bitrate)
        print(f"{path}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
