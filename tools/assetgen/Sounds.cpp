// The sound effects, synthesised: the button click, gun bursts, artillery, jets, a kiss, a gavel,
// silenced shots and a police siren. Short, with soft attacks and no clipping.
#include <cmath>
#include <functional>
#include <string>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/WavWriter.h"

namespace marrowby::assetgen {

namespace {

using Samples = std::vector<double>;

// Length is truncated to whole samples, so a duration shorter than one sample gives an empty
// buffer.
Samples Silence(double seconds) {
    return Samples(size_t(seconds * SoundRate), 0.0);
}

double Time(size_t index) {
    return double(index) / SoundRate;
}

// Adds `part` into `mix` starting at `at` seconds.
void MixIn(Samples& mix, const Samples& part, double at, double gain = 1) {
    // Grows `mix` with zeros when `part` runs past its end, so layers may start late or be longer
    // than the mix. For example, a 0.5 s part at 0.8 s into a 1 s mix leaves it 1.3 s long.
    size_t start = size_t(at * SoundRate);
    if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0.0);
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

// White noise through a one-pole low-pass filter (cutoff in hertz).
Samples FilteredNoise(double seconds, double cutoff, uint64_t seed) {
    Chance dice(seed);
    Samples out(size_t(seconds * SoundRate));
    // The one-pole smoothing factor. A higher cutoff pushes alpha towards 1, so the state follows
    // the noise more closely and the result sounds brighter. A low cutoff leaves a dull rumble
    // that stays well inside ±1.
    double alpha = 1 - std::exp(-2 * M_PI * cutoff / SoundRate), state = 0;
    for (double& sample : out) {
        state += alpha * (dice.Between(-1, 1) - state);
        sample = state;
    }
    return out;
}

// Applies a linear rise over `attack` seconds multiplied by an exponential fall with time constant
// `decay`. At t = decay the level is e^-1, about 0.37. An attack of zero or less starts at full
// level.
void Envelope(Samples& samples, double attack, double decay) {
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = Time(i);
        double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        samples[i] *= rise * std::exp(-t / decay);
    }
}

// Accumulates phase sample by sample rather than computing sin(2πft), so a frequency that changes
// over time sweeps without jumps. Every tone gets a 2 ms rise to avoid a click at its start.
Samples Tone(double seconds, const std::function<double(double)>& frequencyAt, double decay) {
    Samples out(size_t(seconds * SoundRate));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        phase += 2 * M_PI * frequencyAt(Time(i)) / SoundRate;
        out[i] = std::sin(phase);
    }
    Envelope(out, 0.002, decay);
    return out;
}

// Scales the loudest sample to `peak` and fades both ends, so nothing clicks or clips.
Samples Finish(Samples samples, double peak) {
    // Starts just above zero so an all-silent buffer divides by a tiny number instead of zero.
    double loudest = 1e-9;
    for (double s : samples) loudest = std::max(loudest, std::abs(s));
    // Fades over 6 ms, or over a quarter of the length for very short sounds.
    size_t fade = std::min(samples.size() / 4, size_t(SoundRate * 0.006));
    for (size_t i = 0; i < samples.size(); ++i) {
        // For example, with a peak of 0.6 and a loudest sample of 2.4, every sample is scaled by
        // 0.25.
        double gain = peak / loudest;
        if (i < fade) gain *= double(i) / fade;
        if (samples.size() - i <= fade) gain *= double(samples.size() - i) / fade;
        samples[i] *= gain;
    }
    return samples;
}

// `weight` scales the whole shot. At weight 1, the crack is noise below 3000 Hz decaying over 25
// ms, and the thump starts at 110 Hz and falls 40 Hz per second. At weight 2, these become 1500
// Hz, 50 ms and 55 Hz.
Samples Shot(double weight, uint64_t seed) {
    Samples crack = FilteredNoise(0.25, 3000 / weight, seed);
    Envelope(crack, 0.001, 0.025 * weight);
    Samples thump = Tone(
        0.25, [weight](double t) { return 110 / weight - 40 * t; }, 0.05 * weight);
    MixIn(crack, thump, 0, 0.6);
    return crack;
}

Samples Burst(int shots, double interval, double weight, uint64_t seed) {
    // The extra 0.3 s holds the tail of the last 0.25 s shot.
    Samples mix = Silence(shots * interval + 0.3);
    // Each shot gets its own seed so no two sound identical. Each is also 4% quieter than the one
    // before, so in a 12-shot burst the last plays at 0.56.
    for (int i = 0; i < shots; ++i) MixIn(mix, Shot(weight, seed + i), i * interval, 1 - 0.04 * i);
    return mix;
}

Samples Boom(double size, uint64_t seed, bool echo) {
    // A larger `size` makes the boom longer and deeper. For example, size 1 gives 1.6 s of noise
    // below 400 Hz.
    Samples rumble = FilteredNoise(1.6 * size, 400 / size, seed);
    Envelope(rumble, 0.004, 0.22 * size);
    // The drop starts at 70/size Hz and sinks exponentially. At size 1, it falls from 70 Hz to
    // about 26 Hz after half a second.
    Samples drop = Tone(
        1.2 * size, [size](double t) { return 70 / size * std::exp(-t * 2); }, 0.3 * size);
    MixIn(rumble, drop, 0, 0.8);
    if (echo) MixIn(rumble, FilteredNoise(0.6, 250, seed + 1), 0.45 * size, 0.0);
    // A second, quieter roll of noise arrives at 0.4·size seconds as an echo.
    if (echo) {
        Samples late = FilteredNoise(0.8, 300, seed + 2);
        Envelope(late, 0.01, 0.18);
        MixIn(rumble, late, 0.4 * size, 0.35);
    }
    return rumble;
}

Samples Jet(double seconds, double low, double high, uint64_t seed) {
    Samples roar = FilteredNoise(seconds, 900, seed);
    // The whine slides from `high` down to `low` over the whole length. Its 100 s decay keeps it
    // at nearly full level throughout.
    Samples whine = Tone(
        seconds, [=](double t) { return high + (low - high) * t / seconds; }, 100);
    for (size_t i = 0; i < roar.size(); ++i) {
        double t = Time(i) / seconds;
        // The swell peaks at about 43% of the length and reaches zero at about 87%, where the sine
        // hits π. The final stretch is therefore silent. Squaring the swell sharpens the peak.
        double swell = std::sin(M_PI * std::min(1.0, t * 1.15));  // approach and pass
        roar[i] = (roar[i] * 1.2 + whine[i] * 0.12) * swell * swell;
    }
    return roar;
}

Samples Click() {
    // Fixed seeds here and in the other one-off sounds make every run produce the same file.
    Samples tick = Tone(
        0.04, [](double) { return 1900; }, 0.006);
    Samples noise = FilteredNoise(0.04, 6000, 11);
    Envelope(noise, 0.0005, 0.004);
    MixIn(tick, noise, 0, 0.4);
    return tick;
}

Samples Kiss() {
    // The pitch rises from 520 Hz to about 872 Hz over 0.22 s. A noise smack is added at 0.1 s,
    // then the whole sound is shaped once more.
    Samples kiss = Tone(
        0.22, [](double t) { return 520 + 1600 * t; }, 0.05);
    Samples smack = FilteredNoise(0.08, 5000, 21);
    Envelope(smack, 0.001, 0.01);
    MixIn(kiss, smack, 0.1, 1.2);
    Envelope(kiss, 0.02, 0.2);
    return kiss;
}

Samples Gavel() {
    Samples mix = Silence(0.7);
    // Two knocks, 0.28 s apart, each made of a 240 Hz tone and a short burst of woody noise.
    for (int i = 0; i < 2; ++i) {
        Samples knock = Tone(
            0.25, [](double) { return 240; }, 0.04);
        Samples wood = FilteredNoise(0.25, 2500, 31 + i);
        Envelope(wood, 0.0005, 0.015);
        MixIn(knock, wood, 0, 0.9);
        MixIn(mix, knock, i * 0.28);
    }
    return mix;
}

Samples Silenced() {
    Samples mix = Silence(0.9);
    // Three low-passed puffs, 0.26 s apart, with no tonal thump.
    for (int i = 0; i < 3; ++i) {
        Samples puff = FilteredNoise(0.12, 1800, 41 + i);
        Envelope(puff, 0.002, 0.02);
        MixIn(mix, puff, i * 0.26);
    }
    return mix;
}

Samples Street() {
    // Two pistol shots and a ricochet.
    Samples mix = Burst(2, 0.22, 0.8, 51);
    // The ricochet is a 2600 Hz tone falling to 1690 Hz by 0.35 s. It starts after the second shot
    // at a quarter of full level.
    MixIn(mix,
          Tone(
              0.35, [](double t) { return 2600 - 2600 * t; }, 0.12),
          0.5, 0.25);
    return mix;
}

Samples Siren() {
    // The π/2 offset starts the wail at its lowest point, 250 Hz. It peaks at 1150 Hz after about
    // 0.36 s and completes two full rises and falls in 1.4 s.
    Samples wail = Tone(
        1.4, [](double t) { return 700 + 450 * std::sin(2 * M_PI * t * 1.4 - M_PI / 2); }, 100);
    Samples engine = FilteredNoise(1.4, 200, 61);
    MixIn(wail, engine, 0, 1.5);
    Envelope(wail, 0.05, 2.0);
    return wail;
}

// One effect: the file name, the recipe that synthesises it, and the loudness that `Finish` scales
// it to.
struct SoundMaker {
    std::string_view Name;
    std::function<Samples()> Make;
    double Peak;
};

const std::vector<SoundMaker>& SoundMakers() {
    // A function-local static is built once and lives to program exit. `AddSounds` relies on this,
    // because its deferred makers hold references into this vector.
    static const std::vector<SoundMaker> makers = {
        {"1CLICK.wav", Click, 0.35},
        {"1_rafal.WAV", [] { return Burst(5, 0.09, 1.0, 100); }, 0.6},
        {"1_Mgun1.WAV", [] { return Burst(8, 0.07, 1.1, 200); }, 0.6},
        {"1_Mgun2.WAV", [] { return Burst(10, 0.06, 1.3, 300); }, 0.6},
        {"1_Mgun3.WAV", [] { return Burst(4, 0.11, 0.9, 400); }, 0.55},
        {"1_MGun4.WAV",
         [] {
             Samples mix = Burst(12, 0.045, 1.2, 500);
             MixIn(mix, Jet(0.9, 120, 160, 501), 0, 0.4);
             return mix;
         },
         0.6},
        {"1_art20.WAV", [] { return Boom(0.7, 600, false); }, 0.65},
        {"1_art26.WAV", [] { return Boom(1.2, 700, true); }, 0.7},
        {"1_art25.WAV",
         [] {
             Samples mix = Boom(0.9, 800, false);
             MixIn(mix, Burst(3, 0.12, 1.2, 801), 0.5, 0.5);
             return mix;
         },
         0.65},
        {"1_art30.WAV",
         [] {
             Samples mix = Shot(1.6, 900);
             MixIn(mix, Boom(1.0, 901, true), 0.01);
             return mix;
         },
         0.7},
        {"1_jet.WAV", [] { return Jet(1.4, 600, 900, 1000); }, 0.5},
        {"1_jetF.WAV", [] { return Jet(1.2, 500, 1400, 1100); }, 0.55},
        {"1_jetB.WAV", [] { return Jet(2.0, 180, 320, 1200); }, 0.55},
        {"1_kiss.WAV", Kiss, 0.45},
        {"1_LAW.WAV", Gavel, 0.5},
        {"1_crimi.WAV", Street, 0.55},
        {"1_agent.WAV", Silenced, 0.45},
        {"1_art05.WAV", Siren, 0.4},
    };
    return makers;
}

}  // namespace

void AddSounds(std::vector<Asset>& assets) {
    for (const SoundMaker& maker : SoundMakers()) {
        Asset asset{"\\EFF\\" + std::string(maker.Name), AssetKind::Wav, 0, 0, false, {}};
        // Synthesis is deferred until the asset is made. At that point the samples are normalised
        // to the maker's peak, with faded ends, before encoding.
        asset.Make = [&maker] { return EncodeWav(Finish(maker.Make(), maker.Peak)); };
        assets.push_back(std::move(asset));
    }
}

}  // namespace marrowby::assetgen
