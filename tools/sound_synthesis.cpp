#include "sound_synthesis.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr int kFadeSamples = kRate * 2 / 1000;
const double kPeak = std::pow(10.0, -3.0 / 20.0) * 32767.0;

// Uniform noise in [-1, 1] from the engine's raw output, which the standard fixes
// bit for bit (distributions may differ between libraries).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : engine_(seed) {}
    double operator()() { return static_cast<double>(engine_()) / 2147483647.5 - 1.0; }

private:
    std::mt19937 engine_;
};

using Signal = std::function<double(double t, Noise& noise)>;

std::vector<double> render(double seconds, std::uint32_t seed, const Signal& signal)
{
    Noise noise(seed);
    std::vector<double> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = signal(static_cast<double>(i) / kRate, noise);
    return samples;
}

QByteArray wavFile(std::vector<double> samples)
{
    const size_t n = samples.size();
    for (size_t i = 0; i < n && i < kFadeSamples; ++i) {
        const double gain = static_cast<double>(i) / kFadeSamples;
        samples[i] *= gain;
        samples[n - 1 - i] *= gain;
    }
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    const double scale = peak > 0 ? kPeak / peak : 0;

    QByteArray data;
    data.reserve(static_cast<qsizetype>(n * 2));
    for (double s : samples) {
        const auto v = static_cast<std::int16_t>(std::lround(s * scale));
        char bytes[2];
        qToLittleEndian(v, bytes);
        data.append(bytes, 2);
    }
    auto u32 = [](std::uint32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    };
    auto u16 = [](std::uint16_t v) {
        char b[2];
        qToLittleEndian(v, b);
        return QByteArray(b, 2);
    };
    QByteArray wav;
    wav += "RIFF" + u32(static_cast<std::uint32_t>(36 + data.size())) + "WAVE";
    wav += "fmt " + u32(16) + u16(1) + u16(1) + u32(kRate) + u32(kRate * 2) + u16(2) + u16(16);
    wav += "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
    return wav;
}

double tone(double hz, double t) { return std::sin(2 * kPi * hz * t); }
double decay(double rate, double t) { return std::exp(-rate * t); }

}  // namespace

std::vector<NamedSound> soundFiles()
{
    std::vector<NamedSound> sounds;
    auto add = [&](const char* name, double seconds, std::uint32_t seed, const Signal& signal) {
        sounds.push_back({QString::fromLatin1(name) + ".wav", wavFile(render(seconds, seed, signal))});
    };
    // A key going down: a short knock of noise over a damped body tone.
    add("Click", 0.030, 11, [](double t, Noise& n) {
        return decay(260, t) * (0.6 * n() + 0.8 * tone(1900, t)) + decay(90, t) * 0.3 * tone(420, t);
    });
    // The key coming back up: lighter and higher.
    add("ClickUp", 0.025, 12,
        [](double t, Noise& n) { return decay(330, t) * (0.4 * n() + 0.9 * tone(2700, t)); });
    // A struck glass: inharmonic partials ringing out.
    add("Glass", 0.700, 13, [](double t, Noise&) {
        return decay(5, t) * tone(2093, t) + 0.6 * decay(7, t) * tone(3322, t) +
               0.35 * decay(11, t) * tone(5117, t);
    });
    // A falling chirp for the end of a run.
    add("RunStop", 0.260, 14, [](double t, Noise&) {
        const double phase = 2 * kPi * (1200 * t - 1500 * t * t);
        return decay(9, t) * std::sin(phase);
    });
    // A stapler: a thud and the clack of metal.
    add("StaplerDown", 0.160, 15, [](double t, Noise& n) {
        return decay(40, t) * tone(110, t) + decay(120, t) * 0.7 * n() + decay(60, t) * 0.4 * tone(1350, t);
    });
    // A swish of air: noise swelling and fading, smoothed.
    add("Swift", 0.300, 16, [state = 0.0](double t, Noise& n) mutable {
        state += 0.18 * (n() - state);
        return std::sin(kPi * t / 0.300) * state;
    });
    // A typewriter carriage return: a clack, then a small bell.
    add("TypeReturn", 0.220, 17, [](double t, Noise& n) {
        const double clack = decay(180, t) * n();
        const double bell = t > 0.06 ? decay(18, t - 0.06) * tone(3136, t) : 0;
        return 0.8 * clack + 0.6 * bell;
    });
    // A refusal: two short low buzzes.
    add("Error", 0.320, 18, [](double t, Noise&) {
        const bool on = t < 0.12 || (t > 0.17 && t < 0.29);
        return on ? 0.6 * tone(196, t) + 0.3 * tone(392, t) + 0.15 * tone(588, t) : 0.0;
    });
    return sounds;
}
