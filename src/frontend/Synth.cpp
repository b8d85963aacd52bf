#include "frontend/Synth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <numbers>
#include <sstream>

namespace umbral::synth {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

struct Noise {
    uint32_t state = 0x9e3779b9u;
    double next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }
};

using Buffer = std::vector<double>;

Buffer silence(double seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.0); }

int16_t sample(double v) { return static_cast<int16_t>(std::clamp(v, -1.0, 1.0) * 32000.0); }

size_t at(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate); }

// Adds into a looping buffer: what runs past the end comes in again at the start, so a piece's
// last notes ring on into its first bar and the loop has no seam.
void addLooped(Buffer& b, size_t i, double v) {
    if (!b.empty()) b[i % b.size()] += v;
}

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A note name ("A3", "C#4", "Bb2") as a MIDI number, or -1.
int noteNumber(const std::string& s) {
    static constexpr int kBase[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return -1;
    int n = kBase[s[0] - 'A'];
    size_t i = 1;
    if (s[i] == '#')
        n += 1, ++i;
    else if (s[i] == 'b')
        n -= 1, ++i;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
    return n + 12 * (s[i] - '0' + 1);
}

std::vector<std::string> tokens(const char* text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// --- Voices ---------------------------------------------------------------------------------

// One note of a voice, rendered sample by sample from where it got to: a piece is made in one
// go, or a stretch at a time over several frames (Making), with the same sums in the same order.
struct Note {
    enum class Voice { Pad, Pluck, Bass, Kick, Hat } voice;
    double start, seconds, freq, gain;
    bool bright = false;  // a pluck: a bell, else a muffled piano
    uint32_t seed = 0;    // a hat's noise
};

struct NoteState {
    size_t i = 0;  // the next sample of the note
    double phase = 0, lp = 0;
    Noise nz;
};

size_t length(const Note& n) {
    switch (n.voice) {
        case Note::Voice::Pad:
            return at(n.seconds + 1.2);
        case Note::Voice::Pluck:
            return at(n.seconds + 0.6);
        case Note::Voice::Bass:
            return at(n.seconds + 0.1);
        case Note::Voice::Kick:
            return at(0.25);
        case Note::Voice::Hat:
            return at(0.06);
    }
    return 0;
}

NoteState begin(const Note& n) {
    NoteState st;
    st.nz = Noise{n.seed};
    return st;
}

// The note's samples from st.i up to `to` (at most its length) added into the loop.
void render(Buffer& b, const Note& n, NoteState& st, size_t to) {
    to = std::min(to, length(n));
    const size_t s = at(n.start);
    const double freq = n.freq, gain = n.gain, seconds = n.seconds;
    switch (n.voice) {
        case Note::Voice::Pad: {
            // A soft pad: three slightly detuned sines with a slow swell, low-passed by their mix.
            const double attack = std::min(0.8, seconds / 3);
            for (size_t i = st.i; i < to; ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double env = t < attack ? t / attack : t < seconds ? 1.0 : std::exp(-(t - seconds) / 0.35);
                const double v = std::sin(kTau * freq * t) + 0.6 * std::sin(kTau * freq * 1.003 * t + 1.0) +
                                 0.4 * std::sin(kTau * freq * 0.997 * t + 2.0) + 0.15 * std::sin(kTau * freq * 2 * t);
                addLooped(b, s + i, gain * env * v / 2.15);
            }
            break;
        }
        case Note::Voice::Pluck: {
            // A plucked or struck note: a bell when `bright`, a muffled piano otherwise.
            const bool bright = n.bright;
            const double decay = bright ? 0.9 : 0.45;
            for (size_t i = st.i; i < to; ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double env = std::min(1.0, t / 0.004) * std::exp(-t / decay) *
                                   (t < seconds ? 1.0 : std::exp(-(t - seconds) / 0.08));
                double v = std::sin(kTau * freq * t) + 0.35 * std::sin(kTau * 2 * freq * t) * std::exp(-t / 0.2);
                if (bright) v += 0.25 * std::sin(kTau * 2.76 * freq * t) * std::exp(-t / 0.3);
                addLooped(b, s + i, gain * env * v);
            }
            break;
        }
        case Note::Voice::Bass:
            // A bass note: a sine with a little of its octave, short and round.
            for (size_t i = st.i; i < to; ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double env = std::min(1.0, t / 0.01) * (t < seconds ? std::exp(-t / (seconds * 1.5)) : 0.0);
                addLooped(b, s + i, gain * env * (std::sin(kTau * freq * t) + 0.3 * std::sin(kTau * 2 * freq * t)));
            }
            break;
        case Note::Voice::Kick:
            for (size_t i = st.i; i < to; ++i) {
                const double t = static_cast<double>(i) / kRate;
                st.phase += kTau * (45 + 90 * std::exp(-t / 0.03)) / kRate;
                addLooped(b, s + i, gain * std::exp(-t / 0.09) * std::sin(st.phase));
            }
            break;
        case Note::Voice::Hat:
            for (size_t i = st.i; i < to; ++i) {
                const double x = st.nz.next();
                st.lp += (x - st.lp) * 0.3;
                addLooped(b, s + i, gain * (x - st.lp) * std::exp(-static_cast<double>(i) / (0.015 * kRate)));
            }
            break;
    }
    st.i = std::max(st.i, to);
}

// --- Composed music -------------------------------------------------------------------------

// A piece as data: one chord a bar (note names, the lowest doubled as the bass), a melody of
// eighth notes ("." rests, "-" holds the note before), and how it is played.
struct Piece {
    const char* names;  // words in the clip name that choose it, space separated
    double bpm;
    const char* chords;  // bars separated by '|'
    const char* melody;
    bool bell;         // the melody on a bell, else a soft piano
    int drums;         // 0 none, 1 a heartbeat, 2 a driving beat
    bool walkingBass;  // the bass on every beat, else once a bar
};

constexpr Piece kPieces[] = {
    // The menu: a music box over a slow pad in A minor.
    {"menu musica music", 66, "A2 C4 E4 | F2 A3 C4 | C3 E3 G3 | E2 G#3 B3 | A2 C4 E4 | D3 F3 A3 | F2 A3 C4 | E2 G#3 B3",
     "E5 - C5 - A4 - B4 C5  D5 - C5 - B4 - G4 -  E5 - G5 - F5 - E5 D5  B4 - - - G#4 - - -  "
     "A4 - C5 - E5 - A5 -  F5 - E5 - D5 - C5 -  C5 - D5 - E5 - A4 -  B4 - - - - - . .",
     true, 0, false},
    // Act 1, home and school: a quiet piano in D minor, walking.
    {"acto1 act1", 84, "D3 F3 A3 | Bb2 D3 F3 | F2 A3 C4 | C3 E3 G3 | D3 F3 A3 | G2 Bb3 D4 | A2 C#4 E4 | A2 C#4 E4",
     "A4 . D5 . F5 - E5 D5  D5 - . . F5 . Bb4 .  C5 . F5 - A5 - G5 F5  E5 - - - C5 - . .  "
     "A4 . D5 . F5 - E5 D5  D5 - G5 - Bb5 - A5 G5  E5 - C#5 - A4 - E5 -  A4 - - - - - . .",
     false, 0, true},
    // Act 2, the streets at night: E minor, sparse, with a tritone that will not settle.
    {"acto2 act2", 70, "E2 G3 B3 | C3 E3 G3 | A2 C4 E4 | Bb2 D4 F4 | E2 G3 B3 | C3 E3 G3 | F#2 A3 C4 | B2 D#4 F#4",
     "B4 - - - . . G4 .  E5 - - - . . C5 .  A4 - B4 - C5 - E5 -  F5 - - - Bb4 - - -  "
     "B4 - - - . . E5 .  G5 - - - F#5 E5 - .  A4 - - - C5 - B4 -  D#5 - - - - - . .",
     false, 1, false},
    // Act 3, the hospital and the dark: C minor, a low bell and a drone.
    {"acto3 act3", 58, "C2 G3 Eb4 | Ab2 C4 Eb4 | F2 Ab3 C4 | G2 B3 D4 | C2 G3 Eb4 | Db3 F3 Ab3 | Ab2 C4 Eb4 | G2 B3 D4",
     "G4 - - - Eb5 - - -  C5 - - - . . . .  F4 - Ab4 - C5 - Db5 -  B4 - - - - - . .  "
     "G4 - - - Eb5 - D5 -  F5 - - - . . Ab4 .  C5 - - - Eb5 - - -  D5 - - - B4 - . .",
     true, 1, false},
    // Act 4, the end of the road: F sharp minor that finds its major at last.
    {"acto4 act4", 76,
     "F#2 A3 C#4 | D3 F#3 A3 | A2 C#4 E4 | E2 G#3 B3 | F#2 A3 C#4 | B2 D4 F#4 | D3 F#3 A3 | C#3 F3 G#3",
     "C#5 - F#5 - E5 - C#5 -  D5 - - - A4 - . .  C#5 - E5 - A5 - G#5 F#5  E5 - - - B4 - . .  "
     "C#5 - F#5 - A5 - G#5 F#5  F#5 - D5 - B4 - D5 -  A4 - C#5 - F#5 - A5 -  G#5 - - - - - . .",
     false, 0, true},
    // The chases: a driving ostinato in D minor.
    {"persecucion chase", 144,
     "D2 A3 D4 | D2 A3 D4 | Bb1 F3 Bb3 | C2 G3 C4 | D2 A3 D4 | D2 A3 D4 | Bb1 F3 Bb3 | A1 E3 A3",
     "D5 D5 . D5 F5 . E5 D5  A4 . A4 . C5 . D5 .  F5 F5 . F5 G5 . F5 E5  E5 . G5 . E5 . C5 .  "
     "D5 D5 . D5 F5 . E5 D5  A5 . A5 . G5 . F5 .  F5 . E5 . D5 . Bb4 .  C#5 - - - E5 - - -",
     false, 2, true},
    // The bicycle ride: late for school in the rain, and ten years old: G major, quick, with drums.
    {"bicicleta ride", 132, "G2 B3 D4 | D2 F#3 A3 | E2 G3 B3 | C3 E3 G3 | G2 B3 D4 | D2 F#3 A3 | C3 E3 G3 | D2 F#3 A3",
     "D5 . B4 D5 G5 - F#5 E5  D5 - A4 - F#5 . E5 D5  E5 . G5 . B5 - A5 G5  E5 - - - C5 . D5 E5  "
     "D5 . B4 D5 G5 - A5 B5  A5 - F#5 - D5 . E5 F#5  G5 - E5 - C5 - E5 G5  F#5 - - - A5 - . .",
     false, 2, true},
    // The boss: heavy and low, in B flat minor.
    {"boss jefe", 112,
     "Bb1 F3 Db4 | Bb1 F3 Db4 | Gb1 Db3 Gb3 | F1 C3 A3 | Bb1 F3 Db4 | Bb1 F3 Db4 | E1 B2 E3 | F1 C3 A3",
     "Bb4 - . Bb4 Db5 - C5 -  Bb4 - F4 - . . . .  Gb4 - Bb4 - Db5 - Gb5 -  F5 - - - E5 - . .  "
     "Bb4 - . Bb4 Db5 - F5 -  E5 - Db5 - C5 - Bb4 -  B4 - - - E5 - - -  A4 - - - - - . .",
     true, 2, true},
    // The extras gallery: gentle, in C major.
    {"extras galeria", 80, "C3 E3 G3 | A2 C4 E4 | F2 A3 C4 | G2 B3 D4 | C3 E3 G3 | E2 G#3 B3 | F2 A3 C4 | G2 B3 D4",
     "E5 - G5 - C5 - E5 -  A4 - C5 - E5 - - -  F5 - E5 - D5 - C5 -  D5 - - - G4 - . .  "
     "E5 - G5 - C6 - B5 -  B5 - G#5 - E5 - - -  A5 - G5 - F5 - E5 -  D5 - - - - - . .",
     true, 0, true},
    // The closing credits: the menu's theme in C major, slower.
    {"creditos credits", 60, "C3 E3 G3 | F2 A3 C4 | A2 C4 E4 | G2 B3 D4 | C3 E3 G3 | D3 F3 A3 | F2 A3 C4 | G2 B3 D4",
     "E5 - C5 - G4 - A4 C5  D5 - C5 - A4 - F4 -  E5 - G5 - A5 - G5 E5  D5 - - - B4 - - -  "
     "C5 - E5 - G5 - C6 -  A5 - G5 - F5 - D5 -  C5 - D5 - E5 - G4 -  G4 - - - - - . .",
     true, 0, false},
};

// The piece's notes, in the order they are added into its loop, and its length in seconds.
std::vector<Note> score(const Piece& p, double& seconds) {
    using V = Note::Voice;
    const double beat = 60.0 / p.bpm;
    std::vector<std::vector<int>> bars;
    {
        std::vector<int> bar;
        for (const std::string& t : tokens(p.chords)) {
            if (t == "|") {
                bars.push_back(bar);
                bar.clear();
            } else if (const int n = noteNumber(t); n >= 0) {
                bar.push_back(n);
            }
        }
        bars.push_back(bar);
    }
    const double barSeconds = 4 * beat;
    seconds = barSeconds * static_cast<double>(bars.size());
    std::vector<Note> out;
    for (size_t i = 0; i < bars.size(); ++i) {
        const double t0 = barSeconds * static_cast<double>(i);
        const std::vector<int>& chord = bars[i];
        if (chord.empty()) continue;
        for (size_t k = 1; k < chord.size(); ++k) out.push_back({V::Pad, t0, barSeconds, midiHz(chord[k]), 0.055});
        const double root = midiHz(chord[0]);
        if (p.walkingBass) {
            for (int q = 0; q < 4; ++q)
                out.push_back({V::Bass, t0 + q * beat, beat * 0.8, q == 2 ? root * 1.5 : root, 0.16});
        } else {
            out.push_back({V::Bass, t0, barSeconds * 0.9, root, 0.14});
        }
        for (int q = 0; q < 4 && p.drums > 0; ++q) {
            const double t = t0 + q * beat;
            if (p.drums == 1) {
                // A heartbeat: two soft thuds on the first beat of each half bar.
                if (q % 2 == 0) {
                    out.push_back({V::Kick, t, 0, 0, 0.22});
                    out.push_back({V::Kick, t + beat * 0.28, 0, 0, 0.14});
                }
            } else {
                out.push_back({V::Kick, t, 0, 0, 0.3});
                out.push_back({V::Hat, t + beat / 2, 0, 0, 0.12, false, static_cast<uint32_t>(i * 4 + q)});
                if (q % 2 == 1) out.push_back({V::Hat, t, 0, 0, 0.08, false, static_cast<uint32_t>(i * 4 + q + 100)});
            }
        }
    }
    const std::vector<std::string> mel = tokens(p.melody);
    const double eighth = beat / 2;
    for (size_t i = 0; i < mel.size(); ++i) {
        const int n = noteNumber(mel[i]);
        if (n < 0) continue;
        size_t len = 1;
        while (i + len < mel.size() && mel[i + len] == "-") ++len;
        out.push_back({V::Pluck, eighth * static_cast<double>(i), eighth * static_cast<double>(len), midiHz(n),
                       p.bell ? 0.13 : 0.16, p.bell});
    }
    return out;
}

Buffer play(const Piece& p) {
    double seconds = 0;
    const std::vector<Note> notes = score(p, seconds);
    Buffer b = silence(seconds);
    for (const Note& n : notes) {
        NoteState st = begin(n);
        render(b, n, st, length(n));
    }
    return b;
}

// --- Ambience loops (seamless: noise is filtered around the loop) ----------------------------

Buffer rain() {
    Buffer b = silence(6.0);
    Noise n{4242};
    Buffer noise(b.size());
    for (double& x : noise) x = n.next();
    double lp = 0;
    for (int turn = 0; turn < 2; ++turn)  // twice round the loop, as the wind: no seam
        for (size_t i = 0; i < b.size(); ++i) {
            lp += (noise[i] - lp) * 0.25;
            if (turn == 1) b[i] = 0.18 * lp;
        }
    // Drops on the window: short bright ticks at random places.
    for (int d = 0; d < 160; ++d) {
        const size_t s = static_cast<size_t>((n.next() * 0.5 + 0.5) * static_cast<double>(b.size()));
        const double f = 1800 + 1400 * (n.next() * 0.5 + 0.5);
        for (size_t i = 0; i < at(0.02); ++i) {
            const double t = static_cast<double>(i) / kRate;
            addLooped(b, s + i, 0.08 * std::sin(kTau * f * t) * std::exp(-t / 0.004));
        }
    }
    return b;
}

Buffer wind(double depth, uint32_t seed) {
    Buffer b = silence(8.0);
    Noise n{seed};
    Buffer noise(b.size());
    for (double& x : noise) x = n.next();
    // The filters run round the loop twice and keep the second turn: their state at the end
    // of the loop is the state its start was made with, so the loop has no seam.
    double lp = 0, lp2 = 0;
    for (int turn = 0; turn < 2; ++turn)
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The gusts: the filter opens and closes twice a loop (whole cycles: no seam).
            const double gust = 0.5 + 0.5 * std::sin(kTau * t / 4.0) * std::sin(kTau * t / 8.0 + 1.0);
            const double cut = 0.01 + 0.05 * gust;
            lp += (noise[i] - lp) * cut;
            lp2 += (lp - lp2) * cut;
            if (turn == 1) b[i] = (1.2 + depth) * lp2 * (0.4 + 0.6 * gust);
        }
    if (depth > 0)
        for (size_t i = 0; i < b.size(); ++i)
            b[i] += depth * 0.05 * std::sin(kTau * 55.0 * static_cast<double>(i) / kRate);
    return b;
}

Buffer hum() {
    // A fluorescent tube: the mains hum with its harmonics, and a flutter.
    Buffer b = silence(4.0);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double flutter = 1.0 + 0.15 * std::sin(kTau * 0.5 * t);
        b[i] = 0.1 * flutter *
               (std::sin(kTau * 50 * t) + 0.5 * std::sin(kTau * 100 * t) + 0.25 * std::sin(kTau * 150 * t) +
                0.12 * std::sin(kTau * 250 * t));
    }
    return b;
}

// --- Effects --------------------------------------------------------------------------------

// A muffled thump: low-passed noise under a fast decay.
void thump(Buffer& b, double start, double gain, double decay, double smooth, uint32_t seed) {
    Noise n{seed};
    double lp = 0;
    const size_t s = at(start);
    const size_t len = at(std::max(0.12, decay * 6));
    for (size_t i = 0; i < len && s + i < b.size(); ++i) {
        lp += (n.next() - lp) * smooth;
        b[s + i] += lp * gain * std::exp(-static_cast<double>(i) / (decay * kRate));
    }
}

void tone(Buffer& b, double start, double seconds, double freq, double gain, double attack = 0.01) {
    const size_t s = at(start);
    const size_t len = at(seconds);
    for (size_t i = 0; i < len && s + i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / attack) * std::exp(-3.0 * t / seconds);
        b[s + i] += gain * env * (std::sin(kTau * freq * t) + 0.3 * std::sin(kTau * 2 * freq * t));
    }
}

Buffer click() {
    Buffer b = silence(0.05);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        b[i] = 0.6 * std::sin(kTau * 1400 * t) * std::exp(-t / 0.008);
    }
    return b;
}

Buffer twoTones(double a, double c, double gain) {
    Buffer b = silence(0.22);
    tone(b, 0, 0.1, a, gain, 0.003);
    tone(b, 0.08, 0.14, c, gain, 0.003);
    return b;
}

enum class Surface { Floor, Stone, Grass, Water, Metal };

Buffer steps(Surface s, double period) {
    Buffer b = silence(period * 2);
    for (int k = 0; k < 2; ++k) {
        const double t = period * k;
        const uint32_t seed = 11u + static_cast<uint32_t>(k) * 7u;
        switch (s) {
            case Surface::Floor:  // wooden boards: a round knock
                thump(b, t, 2.2 - 0.4 * k, 0.025, 0.25, seed);
                break;
            case Surface::Stone:  // the street: a hard heel and a scrape
                thump(b, t, 1.6, 0.012, 0.55, seed);
                thump(b, t + 0.03, 0.5, 0.03, 0.8, seed + 1);
                break;
            case Surface::Grass:  // soft ground: a rustle
                thump(b, t, 1.0, 0.05, 0.7, seed);
                break;
            case Surface::Water:  // a splash and a bubble
                thump(b, t, 1.4, 0.06, 0.6, seed + 66);
                tone(b, t + 0.02, 0.08, 420 + 60 * k, 0.12, 0.002);
                break;
            case Surface::Metal:  // a grating that rings
                thump(b, t, 1.4, 0.015, 0.5, seed);
                tone(b, t, 0.25, 880 + 40 * k, 0.08, 0.001);
                tone(b, t, 0.2, 1430, 0.05, 0.001);
                break;
        }
    }
    return b;
}

Buffer door(bool metal) {
    Buffer b = silence(1.1);
    // The creak: a slow rising tone with a rough vibrato, then the frame's knock.
    double phase = 0;
    const double base = metal ? 420 : 180;
    for (size_t i = 0; i < at(0.8); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = base + 140 * t + 25 * std::sin(kTau * 23 * t);
        phase += kTau * f / kRate;
        const double env = std::sin(std::numbers::pi * t / 0.8);
        b[i] += 0.25 * env * (std::sin(phase) > 0 ? 1.0 : -1.0) * 0.5 + 0.15 * env * std::sin(phase);
    }
    thump(b, 0.85, 3.0, 0.05, 0.08, 99);
    return b;
}

Buffer page() {
    Buffer b = silence(0.35);
    Noise n{1234};
    double lp = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = n.next();
        lp += (x - lp) * 0.5;
        b[i] = 0.35 * (x - lp) * std::sin(std::numbers::pi * t / 0.35);
    }
    return b;
}

Buffer thunder() {
    Buffer b = silence(2.5);
    Noise n{777};
    double lp = 0, lp2 = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        lp += (n.next() - lp) * 0.04;
        lp2 += (lp - lp2) * 0.08;
        const double env = std::min(1.0, t / 0.05) * std::exp(-t / 0.8) * (1.0 + 0.6 * std::sin(kTau * 3 * t));
        b[i] = 5.0 * lp2 * env;
    }
    return b;
}

Buffer bell() {
    Buffer b = silence(2.0);
    for (const auto& [ratio, g] :
         std::array<std::pair<double, double>, 4>{{{1.0, 0.3}, {2.0, 0.15}, {2.76, 0.12}, {5.4, 0.05}}})
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            b[i] += g * std::sin(kTau * 520 * ratio * t) * std::exp(-t / (0.9 / ratio));
        }
    return b;
}

Buffer pickup() {
    // Three rising notes: something found.
    Buffer b = silence(0.4);
    tone(b, 0.0, 0.15, 784, 0.2, 0.003);
    tone(b, 0.07, 0.15, 988, 0.2, 0.003);
    tone(b, 0.14, 0.25, 1319, 0.2, 0.003);
    return b;
}

Buffer voice(uint32_t seed) {
    // A murmur of a syllable: a buzzy tone with a vowel-like formant sweep.
    Buffer b = silence(0.09);
    Noise n{seed};
    const double f0 = 190 + 40 * n.next();
    double phase = 0, lp = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += kTau * f0 / kRate;
        const double buzz = std::fmod(phase, kTau) / kTau * 2.0 - 1.0;
        lp += (buzz - lp) * (0.15 + 0.1 * std::sin(kTau * 8 * t));
        b[i] = 0.45 * lp * std::sin(std::numbers::pi * t / 0.09);
    }
    return b;
}

Buffer fall() {
    Buffer b = silence(0.9);
    Noise n{55};
    double lp = 0;
    for (size_t i = 0; i < at(0.6); ++i) {
        const double t = static_cast<double>(i) / kRate;
        lp += (n.next() - lp) * (0.02 + 0.2 * t);
        b[i] = 0.6 * lp * (t / 0.6);
    }
    thump(b, 0.6, 3.5, 0.06, 0.08, 56);
    return b;
}

Buffer crack() {
    Buffer b = silence(0.3);
    thump(b, 0, 2.0, 0.008, 0.9, 3);
    tone(b, 0, 0.12, 1100, 0.2, 0.001);
    return b;
}

// A bicycle's chain on its sprockets: four soft ticks a turn of the pedals, looped.
Buffer pedal() {
    Buffer b = silence(0.6);
    for (int k = 0; k < 4; ++k) tone(b, k * 0.15, 0.03, 2200 + 150 * (k % 2), 0.06, 0.001);
    return b;
}

Buffer blip() {
    Buffer b = silence(0.15);
    tone(b, 0, 0.15, 660, 0.3, 0.005);
    return b;
}

bool has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

// A whole word of the name ("rain" in "rain_loop", not in "train").
bool word(const std::string& name, const char* w) {
    const std::string needle = w;
    for (size_t at = name.find(needle); at != std::string::npos; at = name.find(needle, at + 1)) {
        const bool startOk = at == 0 || !std::isalpha(static_cast<unsigned char>(name[at - 1]));
        const size_t end = at + needle.size();
        const bool endOk = end == name.size() || !std::isalpha(static_cast<unsigned char>(name[end]));
        if (startOk && endOk) return true;
    }
    return false;
}

std::string lowered(const std::string& s) {
    std::string name = s;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

const Piece* pieceFor(const std::string& name) {
    for (const Piece& p : kPieces)
        for (const std::string& w : tokens(p.names))
            if (w != "musica" && w != "music" && (w.size() > 5 ? has(name, w.c_str()) : word(name, w.c_str())))
                return &p;
    if (has(name, "musica") || word(name, "music") || word(name, "loop")) return &kPieces[0];
    return nullptr;
}

bool isAmbience(const std::string& n) {
    return has(n, "lluvia") || word(n, "rain") || has(n, "viento") || word(n, "wind") || has(n, "niebla") ||
           word(n, "fog") || has(n, "zumbido") || word(n, "hum");
}

bool isSpeech(const std::string& n) {
    return has(n, "dialogo") || has(n, "voz") || word(n, "voice") || has(n, "habla") || has(n, "letra");
}

bool isFootsteps(const std::string& n) {
    return has(n, "paso") || word(n, "step") || word(n, "steps") || has(n, "agua") || word(n, "water");
}

}  // namespace

Kind kind(const std::string& raw) {
    const std::string name = lowered(raw);
    if (isAmbience(name)) return Kind::Ambience;
    if (isSpeech(name)) return Kind::Speech;
    if (!isFootsteps(name) && (pieceFor(name) || has(name, "tema") || word(name, "theme"))) return Kind::Music;
    return Kind::Effect;
}

std::vector<int16_t> clip(const std::string& raw) {
    const std::string name = lowered(raw);
    Buffer b;
    const Piece* piece = pieceFor(name);
    if (isAmbience(name)) {
        if (has(name, "lluvia") || word(name, "rain"))
            b = rain();
        else if (has(name, "zumbido") || word(name, "hum"))
            b = hum();
        else if (has(name, "niebla") || word(name, "fog"))
            b = wind(1.0, 91);
        else
            b = wind(0.0, 17);
    } else if (isFootsteps(name)) {
        const double period = has(name, "rapido") || word(name, "run") ? 0.25 : 0.45;
        const Surface s = has(name, "agua") || word(name, "water")                            ? Surface::Water
                          : has(name, "piedra") || has(name, "calle") || word(name, "stone")  ? Surface::Stone
                          : has(name, "hierba") || has(name, "tierra") || word(name, "grass") ? Surface::Grass
                          : word(name, "metal") || has(name, "reja")                          ? Surface::Metal
                                                                                              : Surface::Floor;
        b = steps(s, period);
    } else if (isSpeech(name)) {
        b = voice(static_cast<uint32_t>(std::hash<std::string>{}(name)));
    } else if (piece) {
        b = play(*piece);
    } else if (has(name, "puerta") || word(name, "door")) {
        b = door(has(name, "reja") || word(name, "metal"));
    } else if (has(name, "pagina") || word(name, "page") || has(name, "papel") || has(name, "bolso") ||
               has(name, "scroll")) {
        b = page();
    } else if (has(name, "recoger") || word(name, "pickup")) {
        b = pickup();
    } else if (has(name, "trueno") || word(name, "thunder")) {
        b = thunder();
    } else if (has(name, "campana") || word(name, "bell")) {
        b = bell();
    } else if (has(name, "caida") || word(name, "fall")) {
        b = fall();
    } else if (has(name, "bate") || word(name, "crack")) {
        b = crack();
    } else if (has(name, "golpe") || has(name, "impacto") || has(name, "pum") || word(name, "hit")) {
        b = silence(0.6);
        thump(b, 0, 4.0, 0.08, 0.06, 8);
    } else if (has(name, "aceptar") || has(name, "confirmar") || word(name, "accept")) {
        b = twoTones(660, 990, 0.22);
    } else if (has(name, "atras") || has(name, "cancelar") || word(name, "back") || has(name, "salir")) {
        b = twoTones(700, 470, 0.2);
    } else if (has(name, "pedal") || has(name, "cadena")) {
        b = pedal();
    } else if (has(name, "click") || has(name, "boton") || word(name, "button") || has(name, "candado") ||
               has(name, "mover") || has(name, "foco")) {
        b = click();
    } else {
        b = blip();
    }
    std::vector<int16_t> out(b.size());
    for (size_t i = 0; i < b.size(); ++i) out[i] = sample(b[i]);
    return out;
}

struct Making::State {
    std::string name;
    bool piece = false;  // a composed piece, made note by note; anything else in one step
    std::vector<Note> notes;
    Buffer buffer;
    size_t next = 0;  // the note under way
    NoteState note;
    std::vector<int16_t> samples;
    bool done = false;
};

Making::Making(const std::string& name) : s_(std::make_unique<State>()) {
    s_->name = name;
    const Piece* piece = pieceFor(lowered(name));
    if (!piece || kind(name) != Kind::Music) return;
    double seconds = 0;
    s_->notes = score(*piece, seconds);
    s_->buffer = silence(seconds);
    s_->piece = true;
    if (!s_->notes.empty()) s_->note = begin(s_->notes.front());
}

Making::~Making() = default;
Making::Making(Making&&) noexcept = default;
Making& Making::operator=(Making&&) noexcept = default;

bool Making::done() const { return s_->done; }

bool Making::step(double ms) {
    State& s = *s_;
    if (s.done) return true;
    if (!s.piece) {
        s.samples = clip(s.name);
        s.done = true;
        return true;
    }
    // A stretch of a note at a time, the clock read between them: a stretch takes a small
    // part of a millisecond.
    constexpr size_t kStretch = 2048;
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double, std::milli>(ms);
    do {
        if (s.next < s.notes.size()) {
            const Note& n = s.notes[s.next];
            render(s.buffer, n, s.note, s.note.i + kStretch);
            if (s.note.i >= length(n) && ++s.next < s.notes.size()) s.note = begin(s.notes[s.next]);
        } else {
            const size_t from = s.samples.size(), to = std::min(s.buffer.size(), from + 16 * kStretch);
            s.samples.resize(to);
            for (size_t i = from; i < to; ++i) s.samples[i] = sample(s.buffer[i]);
            if (to == s.buffer.size()) {
                s.done = true;
                s.buffer = Buffer{};
                return true;
            }
        }
    } while (Clock::now() < until);
    return false;
}

std::vector<int16_t> Making::take() { return std::move(s_->samples); }

std::vector<uint8_t> wav(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out;
    out.reserve(44 + samples.size() * 2);
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    u32(36 + bytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(bytes);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return out;
}

}  // namespace umbral::synth
