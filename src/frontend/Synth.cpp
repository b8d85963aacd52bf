#include "frontend/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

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

// A muffled thump: low-passed noise under a fast decay.
void thump(Buffer& b, double at, double gain, double decay, double smooth, uint32_t seed) {
    Noise n{seed};
    double lp = 0;
    const size_t start = static_cast<size_t>(at * kRate);
    const size_t len = static_cast<size_t>(0.12 * kRate);
    for (size_t i = 0; i < len && start + i < b.size(); ++i) {
        lp += (n.next() - lp) * smooth;
        b[start + i] += lp * gain * std::exp(-static_cast<double>(i) / (decay * kRate));
    }
}

void tone(Buffer& b, double at, double seconds, double freq, double gain, double attack = 0.01) {
    const size_t start = static_cast<size_t>(at * kRate);
    const size_t len = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < len && start + i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / attack) * std::exp(-3.0 * t / seconds);
        b[start + i] += gain * env * (std::sin(kTau * freq * t) + 0.3 * std::sin(kTau * 2 * freq * t));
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

Buffer steps(double period, double smooth, uint32_t seed) {
    Buffer b = silence(period * 2);
    thump(b, 0.0, 2.2, 0.025, smooth, seed);
    thump(b, period, 1.8, 0.025, smooth, seed + 7);
    return b;
}

Buffer door() {
    Buffer b = silence(1.1);
    // The creak: a slow rising tone with a rough vibrato, then the frame's knock.
    double phase = 0;
    for (size_t i = 0; i < static_cast<size_t>(0.8 * kRate); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = 180 + 140 * t + 25 * std::sin(kTau * 23 * t);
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
    double lp = 0, hp = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = n.next();
        lp += (x - lp) * 0.5;
        hp = x - lp;
        b[i] = 0.35 * hp * std::sin(std::numbers::pi * t / 0.35);
    }
    return b;
}

Buffer music() {
    // Eight seconds that loop: a slow minor arpeggio over a low drone.
    const double beat = 0.5;
    Buffer b = silence(16 * beat);
    const double notes[] = {220.0,  261.63, 329.63, 261.63, 196.0,  246.94, 293.66, 246.94,
                            174.61, 220.0,  261.63, 220.0,  164.81, 207.65, 246.94, 207.65};
    for (int i = 0; i < 16; ++i) tone(b, i * beat, beat * 1.6, notes[i], 0.16);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        b[i] += 0.05 * std::sin(kTau * 55 * t) * (0.8 + 0.2 * std::sin(kTau * 0.25 * t));
    }
    return b;
}

Buffer blip() {
    Buffer b = silence(0.15);
    tone(b, 0, 0.15, 660, 0.3, 0.005);
    return b;
}

bool has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

}  // namespace

std::vector<int16_t> clip(const std::string& rawName) {
    std::string name = rawName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    Buffer b;
    if (has(name, "music") || has(name, "musica") || has(name, "loop"))
        b = music();
    else if (has(name, "agua") || has(name, "water"))
        b = steps(0.45, 0.6, 77);
    else if (has(name, "rapido") || has(name, "run"))
        b = steps(0.25, 0.3, 31);
    else if (has(name, "paso") || has(name, "step"))
        b = steps(0.45, 0.25, 11);
    else if (has(name, "puerta") || has(name, "door"))
        b = door();
    else if (has(name, "pagina") || has(name, "page") || has(name, "papel"))
        b = page();
    else if (has(name, "click") || has(name, "boton") || has(name, "button"))
        b = click();
    else
        b = blip();
    std::vector<int16_t> out(b.size());
    for (size_t i = 0; i < b.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(b[i], -1.0, 1.0) * 32000.0);
    return out;
}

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
