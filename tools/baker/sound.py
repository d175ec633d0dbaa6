"""Synthesised sounds: `from baker.sound import *`. A sound is a mono numpy array, so `a * .5` is half as loud.

Interface sounds stay in C major. A pitch is hertz or a note name such as "C5" or "F#4".
"""
import io
import wave

import numpy

from .pipeline.scripts import Run

__all__ = ["applause", "bell", "brass", "chord", "clink", "echo", "knock", "layer", "mallet", "melody", "noise",
           "partials", "pluck", "sound", "swell", "sweep", "whoosh"]

RATE = 44100
_PEAK = .8  # leaves room for the encoder's overshoot
_LOUDNESS = .16  # RMS of the loudest stretch
_STRETCH = RATE // 20
_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def _hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    steps = _SEMITONES[pitch[0]] + pitch.count("#") - pitch.count("b") + 12 * (int(pitch[-1]) - 4)
    return 440 * 2 ** (steps / 12)


def _clock(seconds):
    return numpy.arange(int(seconds * RATE)) / RATE


def swell(samples, attack=.005, release=.02):
    """Fades in and out over these many seconds."""
    time = numpy.arange(len(samples)) / RATE
    return samples * numpy.clip(time / attack, 0, 1) * numpy.clip(time[::-1] / release, 0, 1)


def partials(seconds, *modes, attack=.0004):
    """A struck body. Each mode is (pitch, level, seconds to fall to a third)."""
    time = _clock(seconds)
    return swell(sum(level * numpy.sin(2 * numpy.pi * _hertz(pitch) * time) * numpy.exp(-time / decay)
                     for pitch, level, decay in modes if _hertz(pitch) < RATE / 2), attack, seconds / 5)


def _voice(pitch, seconds, overtones, attack):
    modes = [(_hertz(pitch) * ratio, level, seconds * decay) for ratio, level, decay in overtones]
    return partials(seconds, *modes, attack=attack)


def mallet(pitch, seconds=.3):
    """A soft wooden note: the voice of the interface."""
    return _voice(pitch, seconds, [(1, 1, .22), (2, .12, .12), (4, .18, .05)], .002)


def bell(pitch, seconds=.8):
    return _voice(pitch, seconds, [(1, 1, .28), (2, .4, .2), (3.01, .18, .12), (4.2, .12, .06)], .001)


def pluck(pitch, seconds=.5):
    return _voice(pitch, seconds, [(n, 1 / n, .3 / n ** .7) for n in range(1, 9)], .002)


def brass(pitch, seconds=.4):
    return _voice(pitch, seconds, [(n * detune, .5 / n ** 1.2, 2 / n ** .5) for n in range(1, 9)
                                   for detune in (1, 1.004)], .025)


def clink(pitch=3400):
    """A coin."""
    return _voice(pitch, .25, [(1, 1, .25), (1.51, .6, .18), (2.32, .4, .1)], .0004)


def noise(seconds, low=200, high=6000, decay=None, seed=1):
    """Hiss between two frequencies, steady or dying away."""
    time = _clock(seconds)
    frequency = numpy.fft.rfftfreq(len(time), 1 / RATE) + 1
    band = 1 / (1 + (low / frequency) ** 4) / (1 + (frequency / high) ** 4)
    hiss = numpy.fft.irfft(numpy.fft.rfft(numpy.random.RandomState(seed).randn(len(time))) * band, len(time))
    return swell(hiss / hiss.std() / 3 * (numpy.exp(-time / decay) if decay else 1), .0004, seconds / 8)


def knock(pitch=180, seconds=.15):
    """A blow on wood; low pitches thud."""
    body = _voice(pitch, seconds, [(1, 1, .2), (1.7, .5, .13), (2.9, .3, .07)], .0006)
    return body + noise(seconds, _hertz(pitch), _hertz(pitch) * 9, seconds * .05) * .8


def sweep(start, end, seconds):
    """A whistle that glides between two pitches."""
    pitch = numpy.geomspace(_hertz(start), _hertz(end), len(_clock(seconds)))
    return swell(numpy.sin(2 * numpy.pi * numpy.cumsum(pitch) / RATE), .005, seconds * .6)


def whoosh(seconds=.3, low=500, high=3000):
    return swell(noise(seconds, low, high), seconds * .45, seconds * .55)


def layer(*parts):
    """Mixes sounds; a part is a sound or (start in seconds, sound)."""
    placed = [(int(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    mixed = numpy.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        mixed[start:start + len(samples)] += samples
    return mixed


def melody(notes, step=.1, voice=mallet, seconds=.4):
    """Notes such as "C5 E5 - G5", one every `step` seconds; "-" rests."""
    return layer(*((index * step, voice(note, seconds)) for index, note in enumerate(notes.split()) if note != "-"))


def chord(notes, voice=bell, seconds=1):
    return melody(notes, 0, voice, seconds) / len(notes.split()) ** .5


def echo(samples, delay=.09, level=.28):
    """A little room around a sound."""
    return layer(*((delay * repeat, samples * level ** repeat) for repeat in range(4)))


def applause(seconds=2.5):
    dice = numpy.random.RandomState(1)
    claps = [noise(.05, 600 + 130 * seed, 2200 + 300 * seed, .008, seed) for seed in range(12)]
    crowd = layer(*((dice.rand() * seconds, claps[index % 12] * dice.rand()) for index in range(int(seconds * 130))))
    return swell(crowd, .25, seconds * .55)


def _levelled(samples, gain):
    energy = numpy.cumsum(numpy.concatenate([[0], samples ** 2, numpy.zeros(_STRETCH)]))
    loudest = numpy.sqrt((energy[_STRETCH:] - energy[:-_STRETCH]).max() / _STRETCH)
    return samples * min(gain * _LOUDNESS / loudest, _PEAK / numpy.abs(samples).max())


def sound(name, *parts, gain=1):
    """Sound.bundle/NAME (.mp3 or .wav) from the parts, as in layer. It gets the common loudness and never clips."""
    stream = io.BytesIO()
    with wave.open(stream, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes((_levelled(layer(*parts), gain) * 32767).astype("<i2").tobytes())
    if name.endswith(".wav"):
        Run.current.add_bytes("Sound.bundle/" + name, stream.getvalue())
    else:
        Run.current.add_recipe("Sound.bundle/" + name, None, "mp3", stream.getvalue())
