#!/usr/bin/env python3
"""Synthesises the game's music loops (the menu's and the track's three) and sound effects into
content/audio, under the names content_builders.CLIPS gives them.

22050 Hz mono, 16-bit. The music loops are whole bars long and every note or echo that runs past the end
is folded back onto the start, so each loop repeats without a seam. They are packed as Ogg Vorbis by
Debian's oggenc (vorbis-tools) at quality 4, which keeps every sample of their length; each one is decoded
back with oggdec and refused unless its length and loudness are the synthesised loop's. The effects stay
PCM WAV. The same seed always makes the same files.

    tools/make-audio.py [--out DIR]
"""
import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

from content_builders import CLIPS

RATE = 22050
TAU = 2.0 * math.pi

NOTE_INDEX = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
              "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def freq(name, octave):
    semitones = NOTE_INDEX[name] + 12 * (octave + 1) - 69
    return 440.0 * 2.0 ** (semitones / 12.0)


class Track:
    """A mono buffer; with loop=True, writes past the end wrap to the start."""

    def __init__(self, seconds, loop):
        self.n = int(round(seconds * RATE))
        self.data = [0.0] * self.n
        self.loop = loop

    def add(self, start_seconds, samples, gain=1.0):
        start = int(round(start_seconds * RATE))
        data, n = self.data, self.n
        for i, s in enumerate(samples):
            j = start + i
            if j >= n:
                if not self.loop:
                    break
                j %= n
            data[j] += s * gain

    def echo(self, delay_seconds, feedback, repeats):
        delay = int(round(delay_seconds * RATE))
        dry = list(self.data)
        for r in range(1, repeats + 1):
            g = feedback ** r
            self.add(delay * r / RATE, dry, g)


def envelope(i, length, attack, release):
    a = int(attack * RATE)
    r = int(release * RATE)
    if a > 0 and i < a:
        return i / a
    if r > 0 and i > length - r:
        return max(0.0, (length - i) / r)
    return 1.0


def lowpass(samples, cutoff):
    k = 1.0 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = []
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def tone(f, seconds, shape="sine", attack=0.005, release=0.05, decay=0.0, duty=0.5, harmonics=6, glide=0.0,
         vibrato=0.0):
    """One note. decay is an exponential fall in 1/s; glide bends the pitch by that many octaves."""
    length = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(length):
        t = i / RATE
        fi = f * (2.0 ** (glide * t / seconds)) if glide else f
        if vibrato:
            fi *= 1.0 + 0.006 * math.sin(TAU * vibrato * t)
        phase += fi / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(TAU * p)
        elif shape == "triangle":
            v = 4.0 * abs(p - 0.5) - 1.0
        elif shape == "square":
            # Odd harmonics up to a limit keep the square soft and free of aliasing.
            v = 0.0
            for h in range(1, 2 * harmonics, 2):
                if fi * h >= RATE * 0.45:
                    break
                v += math.sin(TAU * p * h) / h
            v *= 0.9
        elif shape == "saw":
            v = 0.0
            for h in range(1, harmonics + 1):
                if fi * h >= RATE * 0.45:
                    break
                v += math.sin(TAU * p * h) / h
            v *= 0.6
        elif shape == "pulse":
            v = 1.0 if p < duty else -1.0
        else:
            raise ValueError(shape)
        amp = envelope(i, length, attack, release)
        if decay:
            amp *= math.exp(-decay * t)
        out.append(v * amp)
    return out


def kick(seconds=0.22, punch=1.0):
    length = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(length):
        t = i / RATE
        f = 45.0 + 110.0 * math.exp(-t * 30.0)
        phase += f / RATE
        out.append(math.sin(TAU * phase) * math.exp(-t * 14.0) * punch)
    return out


def snare(rng, seconds=0.18, bright=1.0):
    length = int(seconds * RATE)
    noise = [rng.uniform(-1.0, 1.0) for _ in range(length)]
    low = lowpass(noise, 5000.0 * bright)
    out = []
    for i in range(length):
        t = i / RATE
        body = math.sin(TAU * 185.0 * t) * math.exp(-t * 40.0) * 0.5
        out.append((low[i] * 0.8 + body) * math.exp(-t * 22.0))
    return out


def hat(rng, seconds=0.05, open_hat=False):
    length = int((0.16 if open_hat else seconds) * RATE)
    noise = [rng.uniform(-1.0, 1.0) for _ in range(length)]
    low = lowpass(noise, 3500.0)
    decay = 18.0 if open_hat else 70.0
    return [(noise[i] - low[i]) * math.exp(-decay * i / RATE) for i in range(length)]


def chord_notes(root, quality, octave):
    steps = {"maj": (0, 4, 7), "min": (0, 3, 7)}[quality]
    base = NOTE_INDEX[root]
    notes = []
    for s in steps:
        idx = base + s
        notes.append(440.0 * 2.0 ** ((idx + 12 * (octave + 1) - 69) / 12.0))
    return notes


def song(style):
    rng = random.Random({"menu": 44, "easy": 11, "medium": 22, "hard": 33}[style])
    if style == "menu":
        # the main menu's: slower and softer than the track's, over the same kit
        bpm, bars = 84, 8
        progression = [("A", "min"), ("F", "maj"), ("C", "maj"), ("G", "maj")]
        lead_shape, lead_octave, arp_div = "triangle", 5, 2
    elif style == "easy":
        bpm, bars = 96, 8
        progression = [("C", "maj"), ("G", "maj"), ("A", "min"), ("F", "maj")]
        lead_shape, lead_octave, arp_div = "triangle", 5, 2
    elif style == "medium":
        bpm, bars = 120, 8
        progression = [("D", "maj"), ("A", "maj"), ("B", "min"), ("G", "maj")]
        lead_shape, lead_octave, arp_div = "square", 5, 4
    else:
        bpm, bars = 150, 12
        progression = [("A", "min"), ("F", "maj"), ("G", "maj"), ("E", "maj"),
                       ("A", "min"), ("F", "maj"), ("D", "min"), ("E", "maj"),
                       ("A", "min"), ("C", "maj"), ("G", "maj"), ("E", "maj")]
        lead_shape, lead_octave, arp_div = "saw", 5, 4
    beat = 60.0 / bpm
    bar = 4 * beat
    track = Track(bars * bar, loop=True)
    leads = Track(bars * bar, loop=True)

    for b in range(bars):
        root, quality = progression[b % len(progression)]
        t0 = b * bar
        bass_root = chord_notes(root, quality, 2)[0]
        pad = chord_notes(root, quality, 4)

        # Bass: easy walks on the beats, the faster songs drive in eighths.
        if style == "menu":
            pattern = [(0, 2.0, 1.0), (2, 2.0, 1.0)]
        elif style == "easy":
            pattern = [(0, 1.5, 1.0), (1.5, 0.5, 1.0), (2, 1.5, 1.0), (3.5, 0.5, 2.0)]
        elif style == "medium":
            pattern = [(i * 0.5, 0.45, 2.0 if i in (3, 7) else 1.0) for i in range(8)]
        else:
            pattern = [(i * 0.5, 0.4, 2.0 if i % 4 == 3 else 1.0) for i in range(8)]
        shape = "sine" if style in ("easy", "menu") else ("triangle" if style == "medium" else "saw")
        for start, length, mult in pattern:
            note = tone(bass_root * mult, length * beat, shape, attack=0.004, release=0.04, decay=2.0,
                        harmonics=8)
            if shape == "saw":
                note = lowpass(note, 900.0)
            track.add(t0 + start * beat, note, 0.42 if style not in ("easy", "menu") else 0.5)

        # Pad: a soft chord under each bar.
        for f in pad:
            track.add(t0, tone(f, bar, "sine", attack=0.15, release=0.3),
                      {"hard": 0.07, "menu": 0.14}.get(style, 0.09))

        # Lead arpeggio up and down the chord, an octave or two above.
        arp = chord_notes(root, quality, lead_octave)
        arp = arp + [arp[0] * 2.0] + [arp[1]]
        steps = 4 * arp_div
        step_len = beat / arp_div
        order = [0, 1, 2, 3, 2, 1, 0, 4] if style != "hard" else [0, 2, 1, 3, 0, 2, 4, 3]
        for s in range(steps):
            f = arp[order[s % len(order)]]
            if style == "hard" and b % 4 == 3 and s >= steps - 4:
                f *= 2.0  # a lift into the next phrase
            note = tone(f, step_len * 0.9, lead_shape, attack=0.003, release=0.03,
                        decay=6.0 if style in ("easy", "menu") else 9.0, harmonics=5)
            if lead_shape != "triangle":
                note = lowpass(note, 2600.0 if style == "medium" else 3200.0)
            gain = {"menu": 0.16, "easy": 0.22, "medium": 0.13, "hard": 0.12}[style]
            leads.add(t0 + s * step_len, note, gain * (1.15 if s % arp_div == 0 else 1.0))

        # Drums; the menu has none but a soft kick on the bar.
        if style == "menu":
            track.add(t0, kick(punch=0.5), 0.35)
            continue
        for q in range(4):
            beat_t = t0 + q * beat
            if style == "hard" or q in (0, 2):
                track.add(beat_t, kick(punch=1.0), 0.8)
            if style != "easy" and q == 3 and b % 2 == 1:
                track.add(beat_t + beat * 0.5, kick(), 0.6)
            if q in (1, 3):
                track.add(beat_t, snare(rng, bright=0.7 if style == "easy" else 1.0),
                          0.28 if style == "easy" else 0.38)
            hats = 2 if style == "easy" else 4
            for h in range(hats):
                open_hat = style != "easy" and h == hats - 2 and q == 3
                track.add(beat_t + h * beat / hats, hat(rng, open_hat=open_hat),
                          (0.09 if style == "easy" else 0.11) * (1.3 if h % 2 == 0 else 0.8))

    leads.echo(beat * 0.75, 0.35, 3)
    mix = [a + b for a, b in zip(track.data, leads.data)]
    if style == "hard":
        mix = [math.tanh(1.6 * s) / math.tanh(1.6) for s in mix]
    return mix


def lose():
    t = Track(2.2, loop=False)
    notes = [(freq("G", 4), 0.0, 0.32), (freq("Eb", 4), 0.3, 0.32), (freq("C", 4), 0.6, 1.5)]
    for f, start, length in notes:
        long_note = length > 1.0
        t.add(start, tone(f, length, "triangle", attack=0.01, release=0.4 if long_note else 0.08,
                          decay=1.2, vibrato=5.5 if long_note else 0.0), 0.5)
        t.add(start, tone(f / 2, length, "sine", attack=0.01, release=0.3, decay=1.5), 0.3)
    return t.data


def blip(f0, f1, seconds, shape="sine", gain=0.6, decay=12.0):
    glide = math.log2(f1 / f0)
    return [s * gain for s in tone(f0, seconds, shape, attack=0.002, release=0.02, decay=decay, glide=glide)]


def ui_click():
    return blip(1800.0, 1200.0, 0.05, "sine", 0.7, 60.0)


def ui_open():
    t = Track(0.22, loop=False)
    t.add(0.0, blip(freq("E", 5), freq("E", 5), 0.09, "triangle", 0.55, 20.0))
    t.add(0.07, blip(freq("A", 5), freq("A", 5), 0.15, "triangle", 0.55, 16.0))
    return t.data


def ui_close():
    t = Track(0.22, loop=False)
    t.add(0.0, blip(freq("A", 5), freq("A", 5), 0.09, "triangle", 0.55, 20.0))
    t.add(0.07, blip(freq("E", 5), freq("E", 5), 0.15, "triangle", 0.55, 16.0))
    return t.data


def ui_reward():
    t = Track(0.9, loop=False)
    for i, (name, octave) in enumerate([("C", 6), ("E", 6), ("G", 6), ("C", 7)]):
        f = freq(name, octave)
        t.add(i * 0.07, tone(f, 0.5, "sine", attack=0.003, release=0.2, decay=5.0), 0.35)
        t.add(i * 0.07, tone(f * 2.01, 0.3, "sine", attack=0.003, release=0.1, decay=9.0), 0.12)
    return t.data


def soul():
    t = Track(0.7, loop=False)
    for detune in (1.0, 1.006, 0.994):
        t.add(0.0, tone(freq("A", 5) * detune, 0.6, "sine", attack=0.01, release=0.25, decay=3.0, glide=1.0), 0.22)
    t.add(0.05, tone(freq("E", 6), 0.5, "sine", attack=0.01, release=0.2, decay=5.0, glide=1.0), 0.12)
    return t.data


def jump():
    return [s * 0.5 for s in lowpass(tone(220.0, 0.18, "square", attack=0.003, release=0.05, decay=8.0, glide=1.5,
                                          harmonics=6), 3000.0)]


VORBIS_QUALITY = 4
# how far a packed loop's loudness may stray from the synthesised one's
LOUDNESS_TOLERANCE = 0.03


def pcm(samples, peak):
    """16-bit samples scaled so that the loudest is at `peak` of full scale."""
    top = max(1e-9, max(abs(s) for s in samples))
    scale = peak / top * 32767.0
    return [int(max(-32767, min(32767, round(s * scale)))) for s in samples]


def write_wav(path, values):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(values), *values))


def read_wav(path):
    with wave.open(path, "rb") as w:
        return list(struct.unpack("<%dh" % (w.getnframes() * w.getnchannels()), w.readframes(w.getnframes())))


def loudness(values):
    return math.sqrt(sum(v * v for v in values) / len(values))


def write_ogg(path, values):
    """Packs the samples with oggenc; a fixed stream serial number (from the file's name) makes the same file
    every time."""
    for program in ("oggenc", "oggdec"):
        if not shutil.which(program):
            sys.exit(f"make-audio.py: {program} is missing (Debian's vorbis-tools; tools/install-deps installs it)")
    serial = zlib.crc32(os.path.basename(path).encode()) & 0x7FFFFFFF
    with tempfile.TemporaryDirectory() as scratch:
        source, decoded = os.path.join(scratch, "source.wav"), os.path.join(scratch, "decoded.wav")
        write_wav(source, values)
        subprocess.run(["oggenc", "--quiet", "--quality", str(VORBIS_QUALITY), "--serial", str(serial),
                        "--output", path, source], check=True)
        subprocess.run(["oggdec", "--quiet", "--output", decoded, path], check=True)
        back = read_wav(decoded)
    if len(back) != len(values):
        sys.exit(f"{path}: decodes to {len(back)} samples, not the loop's {len(values)}")
    level, packed = loudness(values), loudness(back)
    if abs(packed - level) > LOUDNESS_TOLERANCE * level:
        sys.exit(f"{path}: decodes at a loudness of {packed:.0f}, not the loop's {level:.0f}")


def write(path, samples, peak=0.89):
    values = pcm(samples, peak)
    if path.endswith(".ogg"):
        write_ogg(path, values)
    else:
        write_wav(path, values)
    print(f"{path}: {len(samples) / RATE:.2f} s, {os.path.getsize(path)} bytes")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "audio"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    sounds = {
        "music_menu": (lambda: song("menu"), 0.8),
        "music_easy": (lambda: song("easy"), 0.8),
        "music_medium": (lambda: song("medium"), 0.8),
        "music_hard": (lambda: song("hard"), 0.8),
        "lose": (lose, 0.85),
        "ui_click": (ui_click, 0.7),
        "ui_open": (ui_open, 0.7),
        "ui_close": (ui_close, 0.7),
        "ui_reward": (ui_reward, 0.75),
        "soul": (soul, 0.75),
        "jump": (jump, 0.7),
    }
    for sound, (make, peak) in sounds.items():
        write(os.path.join(args.out, CLIPS[sound]), make(), peak)


if __name__ == "__main__":
    main()
