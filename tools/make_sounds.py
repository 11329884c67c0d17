#!/usr/bin/env python3
"""Synthesises the reminder sounds shipped in share/Sounds.

Each sound is a sum of sine partials with exponential decay: struck or tuned-percussion tones that are
short and gentle enough to announce a reminder without startling anyone. The output is 16-bit PCM mono
at 22050 Hz and depends only on this script, so running it again rewrites the same files.

    tools/make_sounds.py [OUTPUT_FOLDER]      (default: share/Sounds beside this script's parent)
"""

import math
import pathlib
import sys
import wave

RATE = 22050
PEAK = 0.70  # of full scale: loud enough to notice, with room to spare
ATTACK = 0.004  # seconds of linear rise, so that a note does not click
RELEASE = 0.150  # seconds of fade at the end, so that the last of the ring does not stop short


class Partial:
    """One sine component: frequency as a multiple of the note's, relative level, decay time in s."""

    def __init__(self, ratio, level, decay):
        self.ratio = ratio
        self.level = level
        self.decay = decay


class Note:
    def __init__(self, start, frequency, partials, level=1.0):
        self.start = start
        self.frequency = frequency
        self.partials = partials
        self.level = level


def render(notes, duration):
    count = int(round(duration * RATE))
    samples = [0.0] * count
    for note in notes:
        first = int(round(note.start * RATE))
        for i in range(first, count):
            t = (i - first) / RATE
            envelope = min(1.0, t / ATTACK) * note.level
            value = 0.0
            for p in note.partials:
                phase = 2.0 * math.pi * note.frequency * p.ratio * t
                value += p.level * math.exp(-t / p.decay) * math.sin(phase)
            samples[i] += envelope * value
    release = int(RELEASE * RATE)
    for k in range(release):
        samples[count - 1 - k] *= 0.5 - 0.5 * math.cos(math.pi * k / release)
    peak = max(abs(s) for s in samples) or 1.0
    scale = PEAK * 32767 / peak
    return [int(round(s * scale)) for s in samples]


def write(path, samples):
    frames = b"".join(s.to_bytes(2, "little", signed=True) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


# A glockenspiel-like bar: the fundamental with a faint octave and a quick, bright overtone.
BAR = [Partial(1.0, 1.0, 0.25), Partial(2.0, 0.18, 0.15), Partial(2.76, 0.10, 0.06)]

# A small hand bell: the partials of a tuned bell (hum, prime, minor third, fifth, nominal and above),
# the higher ones dying away faster.
BELL = [
    Partial(0.50, 0.35, 0.45),
    Partial(1.00, 1.00, 0.38),
    Partial(1.20, 0.45, 0.30),
    Partial(1.50, 0.30, 0.24),
    Partial(2.00, 0.40, 0.20),
    Partial(2.52, 0.15, 0.12),
    Partial(3.01, 0.10, 0.08),
]

# A door chime: a soft tube tone, almost pure, with a long ring.
TUBE = [Partial(1.0, 1.0, 0.32), Partial(2.0, 0.12, 0.18), Partial(3.0, 0.04, 0.10)]

# A bright, short pip for the insistent sound.
PIP = [Partial(1.0, 1.0, 0.09), Partial(2.0, 0.25, 0.05), Partial(3.0, 0.08, 0.03)]


def chime():
    # C6, E6, G6 rising, then a high C7 to close the arpeggio.
    notes = [Note(0.00, 1046.50, BAR), Note(0.13, 1318.51, BAR, 0.9), Note(0.26, 1567.98, BAR, 0.85),
             Note(0.39, 2093.00, BAR, 0.7)]
    return render(notes, 1.30)


def bell():
    return render([Note(0.0, 784.0, BELL)], 1.50)


def ding_dong():
    # E5 then C5: the major third of a front-door chime.
    return render([Note(0.0, 659.26, TUBE), Note(0.45, 523.25, TUBE)], 1.45)


def alarm():
    # Two groups of three quick pips, A5 and D6 alternating.
    notes = []
    for group in (0.0, 0.45):
        for k, frequency in enumerate((880.0, 1174.66, 880.0)):
            notes.append(Note(group + 0.11 * k, frequency, PIP))
    return render(notes, 0.95)


SOUNDS = {
    "Chime.wav": chime,
    "Bell.wav": bell,
    "Ding Dong.wav": ding_dong,
    "Alarm.wav": alarm,
}


def main(argv):
    default = pathlib.Path(__file__).resolve().parent.parent / "share" / "Sounds"
    folder = pathlib.Path(argv[1]) if len(argv) > 1 else default
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        write(folder / name, make())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
