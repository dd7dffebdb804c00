// cuegen <outdir>: synthesises the console's 27 cue sounds as WAV files.
//
// Every cue is built here from oscillators, filtered noise and envelopes, so
// the program ships no recording. Each cue seeds its own noise source and the
// noise is mapped to numbers by our own code, so every build writes the same
// bytes and changing one cue leaves the others untouched.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <numbers>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "console/cues.h"

namespace {

// Sample rate of every cue. samples(), timeOf(), the filters and the WAV header all read it, so
// changing it changes every file's length and header together.
constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Partials above this would fold back as audible aliases.
constexpr double kTopHz = 0.45 * kRate;

using Signal = std::vector<double>;

// Rounds to the nearest sample: 0.25 s gives lround(11025.0) = 11025. Zero or negative durations
// give 0 rather than a negative count converted to size_t.
std::size_t samples(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kRate));
}

double timeOf(std::size_t i) { return static_cast<double>(i) / kRate; }

// MIDI note number to equal-tempered frequency with note 69 at 440 Hz: note 81 gives 880 Hz, note
// 60 about 261.6 Hz. Fractional notes work too.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Lorentzian bump used for formants and horn resonances.
double resonance(double hz, double centre, double width) {
    // At hz = centre ± width, x is ±1 and the bump is 0.5; at the centre it is 1.
    const double x = (hz - centre) / width;
    return 1.0 / (1.0 + x * x);
}

// xorshift64*, mapped to [-1, 1) by hand: library distributions may differ
// between standard libraries, which would make the files differ too.
class Noise {
public:
    // The plus one makes seed 0 start from a nonzero state, which xorshift needs: a zero state
    // would stay zero for ever.
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    double next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t r = state_ * 0x2545F4914F6CDD1DULL;
        // r >> 11 keeps 53 bits, which a double holds exactly; times 2^-52 it lies in [0, 2), and
        // minus 1 in [-1, 1). The same bits give the same value on every platform.
        return static_cast<double>(r >> 11) * 0x1.0p-52 - 1.0;
    }
    // Maps next()'s [-1, 1) linearly onto [lo, hi): next() = 0 gives the midpoint.
    double uniform(double lo, double hi) { return lo + (hi - lo) * (next() + 1.0) * 0.5; }

private:
    std::uint64_t state_;
};

// RBJ biquad.
class Biquad {
public:
    static Biquad lowpass(double hz, double q) {
        const auto [c, alpha] = prewarp(hz, q);
        return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
    }
    static Biquad highpass(double hz, double q) {
        const auto [c, alpha] = prewarp(hz, q);
        return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
    }
    // b0 = alpha and b2 = -alpha give a gain of exactly 1 at hz whatever q is, so q only sets the
    // width.
    static Biquad bandpass(double hz, double q) {
        const auto [c, alpha] = prewarp(hz, q);
        return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
    }
    // Direct form I: each call advances one sample and remembers the last two inputs and outputs,
    // so a Biquad filters a single stream; two signals need two instances.
    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    // Dividing the five kept coefficients by a0 lets operator() skip the a0 term; a0 itself is not
    // stored.
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    static std::pair<double, double> prewarp(double hz, double q) {
        // Centres above kTopHz are clamped to 19845 Hz. At 44100 Hz a 3100 Hz centre gives w ≈
        // 0.4417 rad.
        const double w = kTwoPi * std::min(hz, kTopHz) / kRate;
        return {std::cos(w), std::sin(w) / (2 * q)};
    }
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

struct Envelope {
    double attack = 0.01;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.05;

    // Level at time t of a note that lasts dur, release included.
    double at(double t, double dur) const {
        // With brass's attack 0.025, decay 0.08 and sustain 0.8, t = 0.065 is 0.04 s into the
        // decay and gives 1 - 0.2 × 0.04 / 0.08 = 0.9. A zero decay is never divided by, since t <
        // attack + 0 is already false.
        double level = 1.0;
        if (t < attack)
            level = t / attack;
        else if (t < attack + decay)
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        else
            level = sustain;
        // The release multiplies whatever stage is current: with release 0.05 and dur 1.0, t =
        // 0.98 gives a factor of 0.4. The max keeps times past dur at zero rather than negative.
        if (t > dur - release) level *= std::max(0.0, (dur - t) / release);
        return level;
    }
};

// Cut-off decays would click where they stop.
void fadeOut(Signal& s, double seconds) {
    // The last sample gets weight 0 and the one n samples from the end (n - 1) / n; a fade longer
    // than the signal is cut to its length.
    const std::size_t n = std::min(s.size(), samples(seconds));
    for (std::size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(n);
}

// Grows out with zeros as needed, so sounds may be placed past its end or into an empty signal;
// overlaps add. A 0.07 s clap placed at 0.5 s into an empty signal makes it 22050 + 3087 samples
// long.
void mixInto(Signal& out, const Signal& in, double at, double gain = 1.0) {
    const std::size_t start = samples(at);
    if (out.size() < start + in.size()) out.resize(start + in.size(), 0.0);
    for (std::size_t i = 0; i < in.size(); ++i) out[start + i] += gain * in[i];
}

// ---------------------------------------------------------------- instruments

struct Timbre {
    std::vector<double> partials;  // amplitude of harmonic 1, 2, 3, ...
    Envelope env;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the frequency
    double bloom = 0.0;         // seconds the upper partials take to come in
};

// Additive synthesis on one shared phase: harmonic n is sin(2π·n·phase), so vibrato bends every
// partial together and they stay exact multiples.
Signal tone(double hz, double dur, const Timbre& tb) {
    Signal s(samples(dur));
    const double maxHz = hz * (1.0 + tb.vibratoDepth);
    // Partials are counted against the highest pitch vibrato can reach. For brass note 89 (about
    // 1396.9 Hz, depth 0.004), maxHz ≈ 1402.5; harmonic 14 is 19635 Hz but 15 would be about 21038
    // Hz, so 14 of the 30 play, for the whole note.
    std::size_t count = 0;
    while (count < tb.partials.size() && static_cast<double>(count + 1) * maxHz < kTopHz) ++count;
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        const double bloom = tb.bloom > 0.0 ? std::min(1.0, t / tb.bloom) : 1.0;
        double v = 0.0;
        for (std::size_t n = 0; n < count; ++n) {
            // The fundamental always plays at full level; harmonics 2 and up are scaled by bloom,
            // which rises linearly from 0 to 1 over tb.bloom seconds.
            const double a = n == 0 ? tb.partials[0] : tb.partials[n] * bloom;
            v += a * std::sin(kTwoPi * static_cast<double>(n + 1) * phase);
        }
        s[i] = v * tb.env.at(t, dur);
        // The phase steps by the current frequency, vibrato included, and is wrapped into [0, 1)
        // so the sine arguments stay small in long notes.
        phase += hz * (1.0 + tb.vibratoDepth * std::sin(kTwoPi * tb.vibratoHz * t)) / kRate;
        phase -= std::floor(phase);
    }
    return s;
}

// Arena organ: a few drawbars and a slow rotary wobble.
Signal organ(double note, double dur) {
    // In Timbre order: ten harmonic levels with 5, 7 and 9 silent; envelope attack 0.006, no
    // decay, sustain 1, release 0.04; vibrato 6.3 Hz at 0.25 %; no bloom. Being static, it is
    // built once.
    static const Timbre tb{
        {1.0, 0.75, 0.5, 0.45, 0.0, 0.3, 0.0, 0.22, 0.0, 0.12}, {0.006, 0.0, 1.0, 0.04}, 6.3, 0.0025, 0.0};
    return tone(midiHz(note), dur, tb);
}

std::vector<double> brassPartials() {
    std::vector<double> p;
    // Level n^0.6 · e^(-0.35(n-1)) runs 1.0, 1.07, 0.96, 0.80 for harmonics 1 to 4, so harmonic 2
    // is the loudest and the rest fall away.
    for (int n = 1; n <= 30; ++n) p.push_back(std::pow(n, 0.6) * std::exp(-0.35 * (n - 1)));
    return p;
}

// Brass: energy around the 2nd-4th harmonic and a bright onset that blooms in.
Signal brass(double note, double dur) {
    // Attack 0.025 s, decay 0.08 s to sustain 0.8, release 0.06 s; vibrato 5.2 Hz at 0.4 %; the
    // upper partials bloom in over 0.05 s.
    static const Timbre tb{brassPartials(), {0.025, 0.08, 0.8, 0.06}, 5.2, 0.004, 0.05};
    return tone(midiHz(note), dur, tb);
}

struct Partial {
    double ratio;
    double amp;
    double decay;  // seconds to fall by 1/e
};

// Struck bar or bell: inharmonic partials, each dying at its own rate; split
// > 0 doubles every partial a few tenths of a hertz apart for the shimmer.
Signal struck(double hz, double dur, std::span<const Partial> partials, double split = 0.0) {
    Signal s(samples(dur));
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        // A partial is dropped whole when its top reaches kTopHz: glock(101) at about 2794 Hz
        // loses only its 8.93 partial, which would be near 24.9 kHz.
        if (f + split > kTopHz) continue;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = timeOf(i);
            // Each partial falls as e^(-t/decay), to amp/e at t = decay, after a 1.5 ms linear
            // onset.
            const double a = p.amp * std::exp(-t / p.decay) * std::min(1.0, t / 0.0015);
            double v = std::sin(kTwoPi * f * t);
            // The pair of sines split Hz apart beats at split Hz: for chime()'s 0.6 Hz the level
            // swells about every 1.7 s.
            if (split > 0.0) v = 0.5 * (v + std::sin(kTwoPi * (f + split) * t));
            s[i] += a * v;
        }
    }
    // Partials still ringing at dur would end on a step, so the last 0.1 s is faded.
    fadeOut(s, 0.1);
    return s;
}

Signal glock(double note, double dur = 0.7) {
    // Ratios 1, 2.76, 5.40 and 8.93 with decays from 0.35 s down to 0.03 s: the higher a partial,
    // the sooner it is gone.
    static constexpr std::array<Partial, 4> parts{
        {{1.0, 1.0, 0.35}, {2.76, 0.35, 0.12}, {5.40, 0.18, 0.05}, {8.93, 0.08, 0.03}}};
    return struck(midiHz(note), dur, parts);
}

Signal chime(double note, double dur) {
    static constexpr std::array<Partial, 4> parts{
        {{1.0, 1.0, 0.45}, {2.0, 0.18, 0.25}, {4.0, 0.3, 0.12}, {10.0, 0.06, 0.03}}};
    return struck(midiHz(note), dur, parts, 0.6);
}

// ------------------------------------------------------------------ percussion

Signal kick() {
    Signal s(samples(0.4));
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        // Pitch starts at 155 Hz and falls toward 45 Hz with a 35 ms time constant: at t = 0.035
        // it is about 85.5 Hz.
        const double f = 45.0 + 110.0 * std::exp(-t / 0.035);
        phase += f / kRate;
        // A 4 ms ramp from 0.3 down to 0 gives the beater's attack.
        const double click = t < 0.004 ? (1.0 - t / 0.004) * 0.3 : 0.0;
        // The body dies with a 0.16 s time constant after a 1 ms onset ramp.
        s[i] = (std::sin(kTwoPi * phase) + click) * std::exp(-t / 0.16) * std::min(1.0, t / 0.001);
    }
    fadeOut(s, 0.02);
    return s;
}

// Tuned drum (tom, timpani): a sine falling onto its pitch, with a stick hit.
Signal drum(Noise& rng, double hz, double decay) {
    // Five time constants long, by when the body is at e^-5, under 1 %: a 0.18 s decay gives 0.9
    // s. Every noise-driven sound draws from the caller's rng, so adding or moving a sound in a
    // cue changes the noise of every later sound in that cue, but never another cue's.
    Signal s(samples(decay * 5.0));
    // The stick's noise is band-passed six times above the drum's pitch.
    Biquad stick = Biquad::bandpass(hz * 6.0, 1.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        // The pitch starts 40 % high and settles onto hz with a 30 ms time constant.
        phase += hz * (1.0 + 0.4 * std::exp(-t / 0.03)) / kRate;
        // A second sine at 1.5 times the pitch gives the drum head's overtone.
        const double body = std::sin(kTwoPi * phase) + 0.3 * std::sin(kTwoPi * 1.5 * phase);
        s[i] = (body * std::exp(-t / decay) + 0.8 * stick(rng.next()) * std::exp(-t / 0.02)) * std::min(1.0, t / 0.001);
    }
    fadeOut(s, 0.02);
    return s;
}

Signal snare(Noise& rng) {
    Signal s(samples(0.25));
    Biquad wires = Biquad::bandpass(3200.0, 0.6);
    Biquad air = Biquad::highpass(6000.0, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        // One noise sample feeds both filters, so the wires and the air are two bands of the same
        // noise.
        const double n = rng.next();
        const double shell = std::sin(kTwoPi * 185.0 * t) * std::exp(-t / 0.04);
        s[i] = (0.6 * shell + 1.6 * wires(n) * std::exp(-t / 0.07) + 0.6 * air(n) * std::exp(-t / 0.05)) *
               std::min(1.0, t / 0.0008);
    }
    fadeOut(s, 0.02);
    return s;
}

Signal snareRoll(Noise& rng, double dur, double from, double to) {
    Signal s;
    const double step = 1.0 / 26.0;
    // A hit every 1/26 s from 0 while t < dur, its level ramping linearly from `from` to `to` and
    // varied by a factor in [0.7, 1.0): six beats of 0.17 s (1.02 s) gives 27 hits, the last at
    // 1.0 s.
    for (double t = 0.0; t < dur; t += step) {
        const double g = from + (to - from) * t / dur;
        mixInto(s, snare(rng), t, g * (0.85 + 0.15 * rng.next()));
    }
    return s;
}

Signal crash(Noise& rng, double dur = 1.6) {
    Signal s(samples(dur));
    Biquad hiss = Biquad::highpass(4500.0, 0.7);
    Biquad body = Biquad::bandpass(3000.0, 0.8);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        const double n = rng.next();
        // A high-passed hiss dies over 0.5 s and a 3 kHz band under it over 0.2 s; both filter the
        // same noise sample.
        s[i] = (hiss(n) * std::exp(-t / 0.5) + 0.5 * body(n) * std::exp(-t / 0.2)) * std::min(1.0, t / 0.001);
    }
    fadeOut(s, 0.1);
    return s;
}

// Many people clapping together, never quite in time and each hand its own.
Signal crowdClap(Noise& rng, int people = 24) {
    Signal s;
    for (int k = 0; k < people; ++k) {
        // Each person is a 70 ms burst of noise through a band-pass centred somewhere in 900 to
        // 2400 Hz, dying with a 9 ms time constant.
        Signal c(samples(0.07));
        Biquad palm = Biquad::bandpass(rng.uniform(900.0, 2400.0), 1.6);
        for (std::size_t i = 0; i < c.size(); ++i) {
            const double t = timeOf(i);
            c[i] = palm(rng.next()) * std::exp(-t / 0.009) * std::min(1.0, t / 0.0005);
        }
        // The start is 12 ms plus 12 ms times the mean of two next() values, a triangular spread
        // over 0 to 24 ms peaking at 12 ms; the gain is uniform in [0.6, 1.0).
        mixInto(s, c, 0.012 + 0.012 * (rng.next() + rng.next()) * 0.5, rng.uniform(0.6, 1.0));
    }
    return s;
}

// Crowd noise: bands of noise, each swelling and falling on its own.
Signal roar(Noise& rng, double dur) {
    Signal s(samples(dur));
    static constexpr std::array<double, 6> centres{350.0, 600.0, 1000.0, 1600.0, 2500.0, 3800.0};
    for (double c : centres) {
        Biquad band = Biquad::bandpass(c, 1.3);
        Biquad wobble = Biquad::lowpass(4.0, 0.7);
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Noise low-passed at 4 Hz, scaled and offset, makes a slowly wandering gain around 1;
            // the floor of 0.2 keeps a band from going silent.
            const double m = 1.0 + 40.0 * wobble(rng.next());
            // The divisor tilts the bands down: the 3800 Hz band is scaled by about 0.30 of the
            // 350 Hz one's level.
            s[i] += band(rng.next()) * std::max(0.2, m) / std::sqrt(c / 350.0);
        }
    }
    // A 0.25 s fade-in and a release of half the length, at most 0.8 s: roar(rng, 1.0) fades over
    // its last 0.5 s, roar(rng, 2.5) over 0.8 s.
    const Envelope env{0.25, 0.0, 1.0, std::min(0.8, dur * 0.5)};
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= env.at(timeOf(i), dur);
    return s;
}

// ---------------------------------------------------------------------- voices

struct Vowel {
    // Formant centres in Hz.
    double f1, f2, f3;
};
constexpr Vowel kEe{300.0, 2200.0, 3000.0};  // "de"
constexpr Vowel kEh{560.0, 1800.0, 2500.0};  // "fense"

// A crowd shouting one vowel: many voices, each a little off in pitch and timing.
Signal crowdVowel(Noise& rng, double hz, double dur, Vowel v, int voices = 14) {
    Signal out;
    for (int k = 0; k < voices; ++k) {
        // Every third voice (k = 0, 3, 6, ...) sits 1.8 times higher; each is detuned by up to ±7
        // % and cut to 85 to 100 % of dur.
        const double pitch = hz * (k % 3 == 0 ? 1.8 : 1.0) * rng.uniform(0.93, 1.07);
        const double len = dur * rng.uniform(0.85, 1.0);
        std::vector<double> amp;
        // Harmonics stop below 5 kHz: a voice at 150 Hz gets 33 of them, the last at 4950 Hz.
        for (int n = 1; n * pitch < 5000.0; ++n) {
            const double f = n * pitch;
            // Each harmonic's level is the sum of three formant bumps, narrowest at f1, plus a
            // 0.02 floor, falling as 1/sqrt(n).
            amp.push_back(
                (resonance(f, v.f1, 90.0) + 0.5 * resonance(f, v.f2, 130.0) + 0.3 * resonance(f, v.f3, 170.0) + 0.02) /
                std::sqrt(n));
        }
        const Envelope env{0.03, 0.0, 1.0, 0.08};
        const double wobbleHz = rng.uniform(4.5, 6.5);
        Signal s(samples(len));
        double phase = 0.0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = timeOf(i);
            double x = 0.0;
            for (std::size_t n = 0; n < amp.size(); ++n)
                x += amp[n] * std::sin(kTwoPi * static_cast<double>(n + 1) * phase);
            s[i] = x * env.at(t, len);
            // A shout falls in pitch as it runs out of breath.
            phase += pitch * (1.0 - 0.08 * t / len + 0.01 * std::sin(kTwoPi * wobbleHz * t)) / kRate;
            phase -= std::floor(phase);
        }
        // Voices start up to 40 ms apart at gains from 0.7 to 1.0.
        mixInto(out, s, rng.uniform(0.0, 0.04), rng.uniform(0.7, 1.0));
    }
    return out;
}

Signal hiss(Noise& rng, double dur, double centreHz) {
    Signal s(samples(dur));
    Biquad hp = Biquad::bandpass(centreHz, 1.0);
    // Fades in over 30 % of its length and out over the last half.
    const Envelope env{dur * 0.3, 0.0, 1.0, dur * 0.5};
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = hp(rng.next()) * env.at(timeOf(i), dur);
    return s;
}

// The crowd's "de-FENSE", its second syllable on the next beat.
Signal deFense(Noise& rng, double beat, double hz) {
    Signal s;
    // With beat 0.32 s: "de" at 12 % higher pitch runs 0 to 0.176 s, its consonant hiss starts at
    // 0.25 s, "FENSE" at hz runs 0.32 to 0.576 s, and its closing hiss starts 30 ms before that
    // vowel ends, at 0.546 s.
    mixInto(s, crowdVowel(rng, hz * 1.12, 0.55 * beat, kEe), 0.0, 1.0);
    mixInto(s, hiss(rng, 0.08, 2500.0), beat - 0.07, 0.5);
    mixInto(s, crowdVowel(rng, hz, 0.8 * beat, kEh), beat, 1.0);
    mixInto(s, hiss(rng, 0.16, 6500.0), beat + 0.8 * beat - 0.03, 0.8);
    return s;
}

// ---------------------------------------------------------------- arrangement

// Places sounds on a beat grid.
class Track {
public:
    // beat is one beat in seconds; every position and length passed to Track is counted in beats.
    explicit Track(double beat) : beat_(beat) {}
    double sec(double beats) const { return beats * beat_; }
    void put(const Signal& s, double atBeat, double gain = 1.0) { mixInto(out_, s, sec(atBeat), gain); }
    // Notes are cut to 95 % (organ) or 92 % (brass) of their slot so repeated notes on
    // neighbouring beats are heard apart: at a 0.17 s beat a one-beat brass note lasts 0.1564 s.
    void organ(double note, double at, double len, double gain = 0.3) { put(::organ(note, sec(len) * 0.95), at, gain); }
    void brass(double note, double at, double len, double gain = 0.3) { put(::brass(note, sec(len) * 0.92), at, gain); }
    void organChord(std::initializer_list<double> notes, double at, double len, double gain = 0.2) {
        for (double n : notes) organ(n, at, len, gain);
    }
    void brassChord(std::initializer_list<double> notes, double at, double len, double gain = 0.2) {
        for (double n : notes) brass(n, at, len, gain);
    }
    // Moves the mix out, so it is called once, after every sound is placed.
    Signal take() { return std::move(out_); }

private:
    double beat_;
    Signal out_;
};

// ----------------------------------------------------------------------- cues

// Referee's pea whistle: the rolling pea chops and bends the tone many times
// a second; breath noise rides on the same band.
Signal whistle() {
    // A fixed seed keeps the breath noise the same on every run.
    Noise rng(1);
    const double dur = 0.62;
    Signal s(samples(dur));
    Biquad breath = Biquad::bandpass(3100.0, 5.0);
    const Envelope env{0.025, 0.0, 1.0, 0.09};
    double phase = 0.0;
    double pea = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        // pea is a second phase whose rate wanders between 24 and 30 Hz at 1.7 Hz; roll is its
        // sine.
        pea += (27.0 + 3.0 * std::sin(kTwoPi * 1.7 * t)) / kRate;
        const double roll = std::sin(kTwoPi * pea);
        // The pitch starts 250 Hz low, settles on 3050 Hz within a few tens of milliseconds and
        // swings ±200 Hz with the pea.
        const double f = 3050.0 - 250.0 * std::exp(-t / 0.03) + 200.0 * roll;
        phase += f / kRate;
        phase -= std::floor(phase);
        // chop cuts the level to 0.45 when roll is 1 and leaves it at 1 when roll is -1.
        const double chop = 1.0 - 0.55 * std::pow(0.5 + 0.5 * roll, 2.0);
        const double body =
            std::sin(kTwoPi * phase) + 0.15 * std::sin(2 * kTwoPi * phase) + 0.04 * std::sin(3 * kTwoPi * phase);
        // The breath is a narrow (q 5) band at 3100 Hz, mixed at 2.5 times the tone and chopped
        // with it.
        s[i] = env.at(t, dur) * chop * (body + 2.5 * breath(rng.next()));
    }
    return s;
}

// Electric horn: a dense harmonic series shaped by a resonance, a weaker
// second driver a hair off so they beat without cancelling, pitch settling
// at the onset.
Signal horn(double hz, double dur, double resonanceHz, double evenLevel) {
    std::vector<double> amp;
    // Each harmonic's level is 1 for odd and evenLevel for even n, falling as n^-0.55, times 0.35
    // plus a resonance bump half as wide as its centre. For the period horn the 4th harmonic (940
    // Hz) gets 0.7 / 2.14 × (0.35 + 0.992) ≈ 0.44. The 1.01 margin keeps the sharper second
    // driver's top harmonic below kTopHz too.
    for (int n = 1; n * hz * 1.01 < kTopHz; ++n)
        amp.push_back((n % 2 == 0 ? evenLevel : 1.0) / std::pow(n, 0.55) *
                      (0.35 + resonance(n * hz, resonanceHz, resonanceHz * 0.5)));
    Signal s(samples(dur));
    const Envelope env{0.012, 0.0, 1.0, 0.1};
    // Two passes add into the same buffer, each with its own phase: the main driver, then one 0.45
    // % sharp at 0.35 of its level. At 235 Hz they beat about 1.06 times a second.
    for (const auto& [detune, level] : {std::pair{1.0, 1.0}, std::pair{1.0045, 0.35}}) {
        double phase = 0.0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = timeOf(i);
            double x = 0.0;
            for (std::size_t n = 0; n < amp.size(); ++n)
                x += amp[n] * std::sin(kTwoPi * static_cast<double>(n + 1) * phase);
            s[i] += level * x * env.at(t, dur);
            // Each driver starts 4 % flat and settles with a 30 ms time constant.
            phase += hz * detune * (1.0 - 0.04 * std::exp(-t / 0.03)) / kRate;
            phase -= std::floor(phase);
        }
    }
    return s;
}

// 235 Hz for 2 s, resonance at 900 Hz, even harmonics at 0.7.
Signal periodHorn() { return horn(235.0, 2.0, 900.0, 0.7); }

// Higher and hollower (mostly odd harmonics) so it never passes for the period horn.
Signal shotClockHorn() { return horn(560.0, 1.2, 2000.0, 0.12); }

Signal bell() {
    static constexpr std::array<Partial, 10> parts{{{0.5, 0.35, 1.4},
                                                    {1.0, 1.0, 1.1},
                                                    {1.19, 0.6, 0.9},
                                                    {1.5, 0.35, 0.7},
                                                    {2.0, 0.6, 0.6},
                                                    {2.52, 0.3, 0.45},
                                                    {2.66, 0.3, 0.4},
                                                    {3.0, 0.25, 0.3},
                                                    {4.08, 0.2, 0.2},
                                                    {5.4, 0.12, 0.12}}};
    Noise rng(4);
    Signal s;
    // One 780 Hz strike rung three times half a second apart, each with a 10 ms click of 3 kHz
    // noise; the strikes overlap, so the bell lasts 2.8 s. The 0.5 ratio adds a hum an octave
    // below.
    const Signal strike = struck(780.0, 1.8, parts, 0.7);
    for (int k = 0; k < 3; ++k) {
        mixInto(s, strike, 0.5 * k);
        mixInto(s, hiss(rng, 0.01, 3000.0), 0.5 * k, 0.3);
    }
    return s;
}

// Ding-dong.
Signal twoTone() {
    Signal s;
    // Note 88 (about 1318.5 Hz), then note 84 (about 1046.5 Hz) 0.22 s later, each ringing for 1
    // s.
    mixInto(s, chime(88.0, 1.0), 0.0);
    mixInto(s, chime(84.0, 1.0), 0.22);
    return s;
}

Signal onePoint(int variant) {
    // Seeds are 10 plus the variant here and 100, 200, 300, 400 and 500 plus a variant of 1 to 4
    // in the families below, so no two cues share a seed.
    Noise rng(10 + static_cast<std::uint64_t>(variant));
    if (variant == 1) {
        // Quick upward sparkle landing on a C major stab.
        Track t(0.065);
        const std::array<double, 4> run{84, 88, 91, 96};
        for (std::size_t k = 0; k < run.size(); ++k) t.put(glock(run[k]), static_cast<double>(k), 0.5);
        t.brassChord({72, 76, 79}, 4, 7, 0.3);
        t.put(glock(96, 0.9), 4, 0.6);
        return t.take();
    }
    // Short-short-long in F, with a snare flam on the landing.
    Track t(0.09);
    t.brass(77, 0, 1, 0.35);
    t.brass(81, 1, 1, 0.35);
    t.brassChord({77, 81, 84, 89}, 2.2, 6, 0.25);
    t.put(snare(rng), 2.0, 0.35);
    t.put(snare(rng), 2.2, 0.6);
    t.put(glock(101, 0.6), 2.2, 0.35);
    t.put(glock(96, 0.6), 3.4, 0.35);
    return t.take();
}

Signal offence(int variant) {
    Noise rng(100 + static_cast<std::uint64_t>(variant));
    // Variants 1 to 3 have their own case; anything else, including the 4 that allCues passes,
    // takes the default. The other families choose the same way.
    switch (variant) {
        case 1: {
            // Bugle-style call up the arpeggio, then the crowd claps twice.
            Track t(0.17);
            // Each row is {note, start beat, length in beats}; a kick lands under every note.
            const std::array<std::array<double, 3>, 6> call{
                {{67, 0, 1}, {72, 1, 1}, {76, 2, 1}, {79, 3, 2}, {76, 5, 1}, {79, 6, 4}}};
            for (const auto& n : call) {
                t.brass(n[0], n[1], n[2], 0.4);
                t.put(kick(), n[1], 0.5);
            }
            t.brassChord({72, 76}, 6, 4, 0.25);
            // The roll spans the call's six beats (1.02 s), growing from 0.05 to 0.25.
            t.put(snareRoll(rng, t.sec(6), 0.05, 0.25), 0);
            t.put(crash(rng), 6, 0.4);
            t.put(crowdClap(rng), 11, 0.8);
            t.put(crowdClap(rng), 12, 0.8);
            t.put(roar(rng, 1.0), 11, 0.15);
            return t.take();
        }
        case 2: {
            // Organ figure stepping up a semitone per bar.
            Track t(0.13);
            const std::array<double, 4> motif{0, 4, 7, 4};
            for (int bar = 0; bar < 4; ++bar) {
                for (std::size_t k = 0; k < motif.size(); ++k)
                    t.organ(60 + bar + motif[k], bar * 4.0 + static_cast<double>(k), 1, 0.4);
                t.put(kick(), bar * 4.0, 0.5);
                t.put(kick(), bar * 4.0 + 2, 0.4);
            }
            t.organChord({64, 68, 71, 76}, 16, 4, 0.22);
            t.put(crash(rng), 16, 0.35);
            t.put(crowdClap(rng), 20, 0.8);
            t.put(crowdClap(rng), 22, 0.8);
            return t.take();
        }
        case 3: {
            // Drum line: boom, boom, clap with a brass stab.
            Track t(0.25);
            for (int bar = 0; bar < 3; ++bar) {
                const double b = bar * 4.0;
                t.put(kick(), b, 0.7);
                t.put(kick(), b + 1, 0.7);
                t.put(crowdClap(rng), b + 2, 0.7);
                t.brassChord({60, 63, 67}, b + 2, 0.6, 0.25);
            }
            t.put(crowdClap(rng), 10.5, 0.6);
            t.put(kick(), 12, 0.7);
            t.put(crash(rng), 12, 0.4);
            t.brassChord({60, 63, 67, 72}, 12, 4, 0.22);
            return t.take();
        }
        default: {
            // Fast minor organ riff and a shout.
            Track t(0.11);
            const std::array<double, 16> riff{57, 60, 64, 69, 67, 64, 62, 64, 57, 60, 64, 69, 72, 71, 69, 71};
            for (std::size_t k = 0; k < riff.size(); ++k) t.organ(riff[k], static_cast<double>(k), 1, 0.4);
            // A kick on beats 0, 4, 8 and 12 and a snare on 2, 6, 10 and 14.
            for (int b = 0; b < 16; b += 2) t.put(b % 4 == 0 ? kick() : snare(rng), b, b % 4 == 0 ? 0.6 : 0.3);
            t.organChord({69, 72, 76}, 16, 6, 0.25);
            t.put(kick(), 16, 0.6);
            t.put(crash(rng), 16, 0.3);
            // Formants of 700, 1200 and 2600 Hz, sung by 18 voices.
            t.put(crowdVowel(rng, 170.0, 0.35, {700.0, 1200.0, 2600.0}, 18), 17, 0.5);  // "hey!"
            return t.take();
        }
    }
}

Signal defence(int variant) {
    Noise rng(200 + static_cast<std::uint64_t>(variant));
    switch (variant) {
        case 1: {
            // De-FENSE, boom, boom.
            Track t(0.32);
            for (int bar = 0; bar < 3; ++bar) {
                const double b = bar * 4.0;
                // deFense takes the beat in seconds because it places its own second syllable one
                // beat later.
                t.put(deFense(rng, t.sec(1), 150.0), b, 0.5);
                t.put(kick(), b + 2, 0.8);
                t.put(kick(), b + 3, 0.8);
            }
            return t.take();
        }
        case 2: {
            // The chant played on the organ, falling a third, with toms answering.
            Track t(0.3);
            for (int bar = 0; bar < 4; ++bar) {
                const double b = bar * 4.0;
                t.organ(64, b, 0.9, 0.4);
                t.organ(60, b + 1, 1.4, 0.4);
                // The lower octave joins from the third bar.
                if (bar >= 2) {
                    t.organ(52, b, 0.9, 0.3);
                    t.organ(48, b + 1, 1.4, 0.3);
                }
                t.put(drum(rng, 110.0, 0.18), b + 2, 0.6);
                t.put(drum(rng, 92.0, 0.2), b + 3, 0.7);
            }
            return t.take();
        }
        case 3: {
            // Stomp, stomp, clap; then the crowd joins in.
            Track t(0.3);
            for (int bar = 0; bar < 3; ++bar) {
                const double b = bar * 4.0;
                t.put(kick(), b, 0.8);
                t.put(kick(), b + 1, 0.8);
                t.put(crowdClap(rng), b + 2, 0.8);
            }
            // The chant enters at beat 12, after three bars of stomps.
            t.put(deFense(rng, t.sec(1), 140.0), 12, 0.55);
            t.put(kick(), 14, 0.8);
            t.put(kick(), 15, 0.8);
            return t.take();
        }
        default: {
            // Quicker and higher, growing louder, snare under each syllable.
            Track t(0.24);
            for (int bar = 0; bar < 4; ++bar) {
                const double b = bar * 4.0;
                // g grows 0.6, 0.73, 0.86, 0.99 over the four bars and scales every part.
                const double g = 0.6 + 0.13 * bar;
                t.put(deFense(rng, t.sec(1), 175.0), b, 0.45 * g);
                t.put(snare(rng), b, 0.3 * g);
                t.put(snare(rng), b + 1, 0.3 * g);
                t.put(kick(), b + 2, 0.7 * g);
                t.put(crowdClap(rng), b + 3, 0.7 * g);
            }
            return t.take();
        }
    }
}

Signal arena(int variant) {
    Noise rng(300 + static_cast<std::uint64_t>(variant));
    switch (variant) {
        case 1: {
            // Clap, clap, clap-clap-clap over the crowd, with organ on each clap.
            Track t(0.22);
            const std::array<double, 5> claps{0, 1, 3, 4, 5};
            const std::array<double, 5> notes{67, 67, 71, 72, 74};
            for (int bar = 0; bar < 2; ++bar)
                for (std::size_t k = 0; k < claps.size(); ++k) {
                    // Claps on beats 0, 1, 3, 4 and 5 of each eight-beat bar, each with the
                    // matching organ note.
                    t.put(crowdClap(rng, 32), bar * 8.0 + claps[k], 0.7);
                    t.organ(notes[k], bar * 8.0 + claps[k], 0.8, 0.3);
                }
            // A quiet roar under all 20 beats, 4.4 s.
            t.put(roar(rng, t.sec(20)), 0, 0.06);
            t.organChord({67, 71, 74, 79}, 16, 4, 0.2);
            t.put(kick(), 16, 0.6);
            t.put(roar(rng, 1.4), 16, 0.12);
            return t.take();
        }
        case 2: {
            // Organ runs up two octaves into a full chord; the arena roars.
            Track t(0.07);
            const std::array<double, 15> scale{60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84};
            for (std::size_t k = 0; k < scale.size(); ++k) t.organ(scale[k], static_cast<double>(k), 1, 0.4);
            // At 0.07 s a beat the closing chord lasts 22 beats, 1.54 s.
            t.organChord({60, 64, 67, 72, 76, 79, 84}, 16, 22, 0.13);
            t.put(kick(), 16, 0.7);
            t.put(crash(rng), 16, 0.45);
            t.put(roar(rng, 2.2), 16, 0.2);
            return t.take();
        }
        case 3: {
            // Clap-along that speeds up while the organ climbs.
            Signal s;
            double at = 0.0;
            double gap = 0.45;
            double note = 55.0;
            // Each gap is 12 % shorter than the last, down to 0.12 s, and each step a semitone
            // higher: claps fall at 0, 0.45, 0.846, 1.194 s and so on, 13 in all, leaving at ≈
            // 3.071 s and note at 68 for the closing chord.
            while (at < 3.0) {
                mixInto(s, crowdClap(rng), at, 0.7);
                mixInto(s, organ(note, std::min(gap, 0.3)), at, 0.3);
                at += gap;
                gap = std::max(0.12, gap * 0.88);
                note += 1.0;
            }
            Track t(0.25);
            // at / 0.25 turns seconds into beats of this 0.25 s track, so the chord lands where
            // the next clap would have fallen (12.28 beats).
            t.organChord({note, note + 4, note + 7, note + 12}, at / 0.25, 5, 0.18);
            t.put(crash(rng), at / 0.25, 0.4);
            t.put(roar(rng, 1.5), at / 0.25, 0.15);
            // The track's mix is added from time 0 of s, so its beat positions line up with the
            // claps.
            mixInto(s, t.take(), 0.0);
            return s;
        }
        default: {
            // Brass fanfare over timpani.
            Track t(0.16);
            const std::array<std::array<double, 3>, 11> fanfare{{{70, 0, 1},
                                                                 {70, 1, 1},
                                                                 {70, 2, 1},
                                                                 {77, 3, 3},
                                                                 {70, 6, 1},
                                                                 {70, 7, 1},
                                                                 {70, 8, 1},
                                                                 {79, 9, 3},
                                                                 {74, 12, 1},
                                                                 {77, 13, 1},
                                                                 {82, 14, 8}}};
            for (const auto& n : fanfare) t.brass(n[0], n[1], n[2], 0.35);
            t.brassChord({70, 74, 77}, 14, 8, 0.18);
            // Timpani on the long notes' beats 0, 3, 6 and 9, then eight hits a quarter beat apart
            // from 12 rising from 0.25 to 0.425, and a last hit on 14.
            for (double b : {0.0, 3.0, 6.0, 9.0}) t.put(drum(rng, 58.0, 0.35), b, 0.7);
            for (double b = 12.0; b < 14.0; b += 0.25) t.put(drum(rng, 58.0, 0.2), b, 0.25 + 0.1 * (b - 12.0));
            t.put(drum(rng, 58.0, 0.5), 14, 0.9);
            t.put(crash(rng), 14, 0.35);
            return t.take();
        }
    }
}

Signal urgent(int variant) {
    Noise rng(400 + static_cast<std::uint64_t>(variant));
    switch (variant) {
        case 1: {
            // Chromatic climb, each step sooner than the last.
            Signal s;
            double at = 0.0;
            double gap = 0.2;
            for (int k = 0; k < 20; ++k) {
                // Twenty semitones from 60 to 79; each organ note fills 90 % of its gap, and from
                // step 13 on the gap stays at 0.08 s.
                mixInto(s, organ(60.0 + k, gap * 0.9), at, 0.4);
                mixInto(s, kick(), at, 0.45);
                at += gap;
                gap = std::max(0.08, gap * 0.93);
            }
            for (double n : {80.0, 84.0, 87.0}) mixInto(s, brass(n, 0.6), at, 0.25);
            mixInto(s, crash(rng), at, 0.4);
            return s;
        }
        case 2: {
            // Snare roll swelling under brass stabs that creep upwards.
            Track t(0.275);
            // The roll runs under the first 8.5 beats, 2.3375 s.
            t.put(snareRoll(rng, t.sec(8.5), 0.05, 0.45), 0);
            for (int k = 0; k < 8; ++k) {
                // k / 2 divides integers before the conversion, so the stabs rise a semitone every
                // two beats: 74/77 on beats 0 and 1 up to 77/80 on beats 6 and 7.
                const double up = k / 2;
                t.brassChord({74 + up, 77 + up}, k, 0.45, 0.3);
            }
            t.brassChord({78, 81, 86}, 8.5, 3, 0.25);
            t.put(kick(), 8.5, 0.7);
            t.put(crash(rng), 8.5, 0.4);
            return t.take();
        }
        case 3: {
            // Minor ostinato in sixteenths, the bass pulse on every beat.
            Track t(0.083);
            const std::array<double, 4> cell{64, 67, 71, 67};
            for (int bar = 0; bar < 2; ++bar)
                for (int k = 0; k < 16; ++k) {
                    // shift is 0 for sixteenths 0 to 7 and 1 for 8 to 15 in bar 0, then 2 and 3 in
                    // bar 1, so the cell climbs a semitone every half bar.
                    const double shift = (k / 8) + 2 * bar;
                    t.organ(cell[static_cast<std::size_t>(k % 4)] + shift, bar * 16.0 + k, 1, 0.35);
                    // A kick on every fourth sixteenth, a snare on sixteenths 4 and 12.
                    if (k % 4 == 0) t.put(kick(), bar * 16.0 + k, 0.6);
                    if (k % 8 == 4) t.put(snare(rng), bar * 16.0 + k, 0.3);
                }
            t.organChord({67, 70, 74, 79}, 32, 5, 0.22);
            t.put(kick(), 32, 0.7);
            return t.take();
        }
        default: {
            // Alarm-like semitone trill rising a tone every half second.
            Signal s;
            const std::array<double, 4> steps{69, 71, 73, 75};
            for (std::size_t seg = 0; seg < steps.size(); ++seg) {
                const double base = 0.6 * static_cast<double>(seg);
                // Ten 58 ms notes 60 ms apart alternate between the step and a semitone above it:
                // 69/70 for the first 0.6 s, then 71/72, 73/74 and 75/76.
                for (int k = 0; k < 10; ++k) mixInto(s, organ(steps[seg] + (k % 2), 0.058), base + 0.06 * k, 0.4);
                mixInto(s, crowdClap(rng), base, 0.7);
                mixInto(s, crowdClap(rng), base + 0.3, 0.7);
            }
            mixInto(s, kick(), 2.4, 0.7);
            for (double n : {76.0, 80.0, 83.0}) mixInto(s, brass(n, 0.5), 2.4, 0.25);
            return s;
        }
    }
}

Signal highlight(int variant) {
    Noise rng(500 + static_cast<std::uint64_t>(variant));
    switch (variant) {
        case 1: {
            // Ta-ta-ta-TAAA, crash and cheer.
            Track t(0.14);
            t.brass(72, 0, 0.8, 0.4);
            t.brass(72, 1, 0.8, 0.4);
            t.brass(72, 2, 0.8, 0.4);
            t.brass(79, 3, 7, 0.4);
            t.brassChord({72, 76}, 3, 7, 0.25);
            t.put(kick(), 3, 0.7);
            t.put(crash(rng), 3, 0.4);
            t.put(roar(rng, 2.5), 3, 0.18);
            return t.take();
        }
        case 2: {
            // Organ glissando into a big F major, the crowd clapping along.
            Track t(0.018);
            // At 0.018 s a beat, 36 semitones upward from 48, one a beat and each 1.3 beats long
            // so they overlap; the chord follows on beat 37 for 90 beats (1.62 s), with claps on
            // beats 60, 82, 104, 126 and 148.
            for (int k = 0; k < 36; ++k) t.organ(48.0 + k, k, 1.3, 0.35);
            t.organChord({65, 69, 72, 77, 81}, 37, 90, 0.16);
            t.put(kick(), 37, 0.7);
            t.put(crash(rng), 37, 0.4);
            t.put(roar(rng, 2.6), 37, 0.15);
            for (double b = 60.0; b < 150.0; b += 22.0) t.put(crowdClap(rng), b, 0.6);
            return t.take();
        }
        case 3: {
            // Glockenspiel cascade down and up over a D major organ chord.
            Track t(0.08);
            const std::array<double, 14> cascade{98, 93, 90, 86, 81, 78, 74, 76, 79, 83, 86, 88, 91, 98};
            for (std::size_t k = 0; k < cascade.size(); ++k) t.put(glock(cascade[k]), static_cast<double>(k), 0.45);
            t.organChord({62, 66, 69, 74}, 0, 20, 0.12);
            t.put(glock(98, 1.0), 14, 0.5);
            t.put(crowdClap(rng), 16, 0.8);
            t.put(crowdClap(rng), 19, 0.8);
            t.put(crowdClap(rng), 22, 0.8);
            return t.take();
        }
        default: {
            // Syncopated brass riff on a back beat, landing on a chord.
            Track t(0.12);
            const std::array<std::array<double, 3>, 8> riff{{{67, 0, 1},
                                                             {70, 1.5, 0.5},
                                                             {72, 2, 1},
                                                             {67, 3.5, 0.5},
                                                             {70, 4, 1},
                                                             {72, 5.5, 0.5},
                                                             {75, 6, 1},
                                                             {74, 7, 1}}};
            for (int rep = 0; rep < 2; ++rep)
                for (const auto& n : riff) t.brass(n[0] + rep * 2, rep * 8.0 + n[1], n[2], 0.35);
            for (int b = 0; b < 16; b += 2) {
                t.put(kick(), b, 0.55);
                t.put(snare(rng), b + 1, 0.35);
            }
            t.brassChord({69, 72, 76, 79}, 16, 8, 0.2);
            t.put(kick(), 16, 0.7);
            t.put(crash(rng), 16, 0.4);
            return t.take();
        }
    }
}

// ------------------------------------------------------------------- output

// Removes DC, fades the ends against clicks and sets the peak to -1 dBFS.
void finish(Signal& s) {
    const double r = 1.0 - kTwoPi * 20.0 / kRate;
    double px = 0.0;
    double py = 0.0;
    for (double& x : s) {
        // One-pole DC blocker, y = x - x[-1] + r·y[-1]; r = 1 - 2π·20/44100 ≈ 0.99715 puts its
        // corner near 20 Hz.
        const double y = x - px + r * py;
        px = x;
        py = y;
        x = y;
    }
    // Raised-cosine fades of 176 samples in and 1323 out; the first and last samples come out
    // exactly 0. A signal shorter than a fade is faded over its whole length.
    const std::size_t in = std::min(s.size(), samples(0.004));
    const std::size_t out = std::min(s.size(), samples(0.03));
    for (std::size_t i = 0; i < in; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *=
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(out));
    double peak = 0.0;
    for (double x : s) peak = std::max(peak, std::abs(x));
    if (peak > 0.0) {
        // Scales the peak to 10^(-1/20) ≈ 0.891; a silent signal is left as it is.
        const double gain = std::pow(10.0, -1.0 / 20.0) / peak;
        for (double& x : s) x *= gain;
    }
}

bool writeWav(const std::filesystem::path& path, const Signal& s) {
    std::vector<unsigned char> bytes;
    // Writes width bytes of v, lowest first, as WAV's little-endian fields need.
    auto put = [&bytes](std::uint32_t v, int width) {
        for (int k = 0; k < width; ++k) bytes.push_back(static_cast<unsigned char>((v >> (8 * k)) & 0xFF));
    };
    auto tag = [&bytes](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    // Two bytes per mono 16-bit sample; the RIFF size adds the 36 header bytes that follow it.
    const auto dataSize = static_cast<std::uint32_t>(s.size() * 2);
    tag("RIFF");
    put(36 + dataSize, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    // Byte rate is the sample rate times 2 bytes; block align 2; 16 bits per sample.
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataSize, 4);
    for (double x : s) {
        // Rounds and clamps to ±32767, so -32768 is never written; after finish() the peak maps to
        // about 29204.
        const long q = std::clamp(std::lround(x * 32767.0), -32767L, 32767L);
        // int16 to uint16 keeps the two's-complement bit pattern, which put() then writes low byte
        // first.
        put(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(q))), 2);
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // True when the file opened and every byte was written.
    return static_cast<bool>(f);
}

struct Cue {
    std::string file;
    Signal (*make)(int);
    int variant;
};

// Every file console/cues.h names, with the sound it holds.
std::vector<Cue> allCues() {
    // Single cues ignore the variant; the lambdas capture nothing, so they convert to the plain
    // function pointer that make holds.
    std::vector<Cue> list{{cues::whistle, [](int) { return whistle(); }, 0},
                          {cues::periodHorn, [](int) { return periodHorn(); }, 0},
                          {cues::shotClockHorn, [](int) { return shotClockHorn(); }, 0},
                          {cues::bell, [](int) { return bell(); }, 0},
                          {cues::twoTone, [](int) { return twoTone(); }, 0},
                          {cues::onePoint[0], onePoint, 1},
                          {cues::onePoint[1], onePoint, 2}};
    // Each family pairs an array of names from cues.h with its generator; entry n - 1 is written
    // with variant n, so the list holds 7 + 5 × 4 = 27 files.
    const std::array<std::pair<const char* const*, Signal (*)(int)>, 5> sets{{{cues::offence, offence},
                                                                              {cues::defence, defence},
                                                                              {cues::arena, arena},
                                                                              {cues::urgent, urgent},
                                                                              {cues::highlight, highlight}}};
    for (const auto& [files, make] : sets)
        for (int n = 1; n <= 4; ++n) list.push_back({files[n - 1], make, n});
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with 2 on wrong usage and 1 on any file error.
    if (argc != 2) {
        std::cerr << "usage: cuegen <outdir>\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // Succeeds when the directory already exists; ec reports only real failures.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "cuegen: cannot create " << dir << ": " << ec.message() << '\n';
        return 1;
    }
    // Cues are generated, finished and written one at a time; the first failed write stops the
    // run, leaving the files already written in place.
    for (const Cue& cue : allCues()) {
        Signal s = cue.make(cue.variant);
        finish(s);
        if (!writeWav(dir / cue.file, s)) {
            std::cerr << "cuegen: cannot write " << (dir / cue.file) << '\n';
            return 1;
        }
    }
    return 0;
}
