#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_clip.h"
#include "engine/core/paths.h"
#include "shipped_content.h"

// The rendered sound beside the programs: effects level with each other and with the music, no silence before an
// effect starts, and tunes that loop without a click or a gap.

namespace duskrun {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = AudioClip::kSampleRate;

/// One channel of a rendered clip, as -1..1.
struct Channel {
    std::vector<float> samples;

    float At(long index) const {
        const long size = static_cast<long>(samples.size());
        return samples[static_cast<size_t>((index % size + size) % size)];
    }
};

/// A second-order filter section.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    static Biquad Make(double b0, double b1, double b2, double a0, double a1, double a2) {
        return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
    }
    static Biquad HighPass(double hertz) {
        const double w = 2 * std::numbers::pi * hertz / kRate, c = std::cos(w), alpha = std::sin(w) / std::sqrt(2.0);
        return Make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    /// A shelf that lifts what lies above `hertz`, with a gentle slope of 0.5.
    static Biquad Treble(double decibels, double hertz) {
        const double a = std::pow(10, decibels / 40), w = 2 * std::numbers::pi * hertz / kRate, c = std::cos(w);
        const double root = 2 * std::sqrt(a) * std::sin(w) / 2 * std::sqrt((a + 1 / a) * (1 / 0.5 - 1) + 2);
        return Make(a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c),
                    a * ((a + 1) + (a - 1) * c - root), (a + 1) - (a - 1) * c + root, 2 * ((a - 1) - (a + 1) * c),
                    (a + 1) - (a - 1) * c - root);
    }
    float operator()(float x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return static_cast<float>(y);
    }
};

/// The clip's channels, as -1..1. `weighted` hears it as the ear does, as the renderer sets the levels: the lowest bass
/// counts less, and what lies above 1.5 kHz more.
std::vector<Channel> Channels(const std::string& address, bool weighted = false) {
    const std::vector<std::int16_t> interleaved = AudioClip(address).Decode();
    std::vector<Channel> channels(AudioClip::kChannels);
    std::vector<std::pair<Biquad, Biquad>> filters(channels.size(), {Biquad::HighPass(80), Biquad::Treble(4, 1500)});
    for (size_t i = 0; i < interleaved.size(); ++i) {
        float sample = interleaved[i] / 32768.f;
        auto& [highPass, treble] = filters[i % channels.size()];
        if (weighted) sample = treble(highPass(sample));
        channels[i % channels.size()].samples.push_back(sample);
    }
    return channels;
}

float Decibels(double power) { return static_cast<float>(10 * std::log10(std::max(power, 1e-12))); }

/// The loudness of samples [from, to) of both channels, in dB of full scale.
float Rms(const std::vector<Channel>& channels, long from, long to) {
    double sum = 0;
    for (const Channel& channel : channels) {
        for (long i = from; i < to; ++i) sum += channel.At(i) * channel.At(i);
    }
    return Decibels(sum / static_cast<double>((to - from) * static_cast<long>(channels.size())));
}

/// The loudness of the loudest tenth of a second.
float LoudestTenth(const std::vector<Channel>& channels) {
    const long size = static_cast<long>(channels[0].samples.size());
    const long window = std::min<long>(kRate / 10, size);
    float loudest = -120;
    for (long from = 0; from + window <= size; from += kRate / 100) {
        loudest = std::max(loudest, Rms(channels, from, from + window));
    }
    return loudest;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".wav") names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

const fs::path kSound = Paths::Program() / "sound";

TEST(RenderedSound, EffectsAreLevelWithEachOtherAndWithTheMusic) {
    const std::vector<std::string> tunes = Names(kSound / "music");
    const std::vector<std::string> effects = Names(kSound / "effects");
    ASSERT_EQ(tunes.size(), 4u);
    ASSERT_GE(effects.size(), 40u);

    float musicLoudest = -120;
    for (const std::string& tune : tunes) {
        const auto channels = Channels("music/" + tune, true);
        const float average = Rms(channels, 0, static_cast<long>(channels[0].samples.size()));
        EXPECT_NEAR(average, -23, 1) << tune;
        musicLoudest = std::max(musicLoudest, LoudestTenth(channels));
    }
    float quietest = 0, loudest = -120;
    for (const std::string& effect : effects) {
        const float level = LoudestTenth(Channels("effects/" + effect, true));
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
        EXPECT_NEAR(level, musicLoudest, 5) << effect << " against the music's loudest tenth at " << musicLoudest;
    }
    EXPECT_LE(loudest - quietest, 8) << "effects from " << quietest << " to " << loudest << " dB";
}

TEST(RenderedSound, EffectsStartAtOnceAndEndWithTheirFade) {
    constexpr float kSilence = 0.001f;  // -60 dB
    for (const std::string& effect : Names(kSound / "effects")) {
        ROW("effect {}", effect);
        const auto channels = Channels("effects/" + effect);
        const size_t size = channels[0].samples.size();
        const auto audible = [&](size_t i) {
            return std::ranges::any_of(channels, [&](const Channel& c) { return std::abs(c.samples[i]) > kSilence; });
        };
        size_t first = 0;
        while (first < size && !audible(first)) ++first;
        ASSERT_LT(first, size) << "silent";
        size_t last = size - 1;
        while (!audible(last)) --last;
        EXPECT_LE(first, kRate / 100u) << "silence before it starts";
        // The fade takes the last quarter, whose end is below the threshold.
        EXPECT_LE(size - 1 - last, std::max<size_t>(size / 4, kRate * 8 / 100)) << "silence after it ends";
    }
}

TEST(RenderedSound, TunesLoopWithoutAClickOrAGap) {
    for (const std::string& tune : Names(kSound / "music")) {
        ROW("tune {}", tune);
        const auto channels = Channels("music/" + tune);
        const long size = static_cast<long>(channels[0].samples.size());
        EXPECT_GE(size, 45L * kRate);
        const float average = Rms(channels, 0, size);
        // Neither end fades away: the last and the first 50 ms sound like the rest of the tune.
        EXPECT_GE(Rms(channels, size - kRate / 20, size), average - 12) << "the end";
        EXPECT_GE(Rms(channels, 0, kRate / 20), average - 12) << "the start";
        for (const Channel& channel : channels) {
            // The step from the last sample to the first is like the steps around it.
            std::vector<float> steps;
            for (long i = size - kRate / 10; i < size + kRate / 10; ++i) {
                steps.push_back(std::abs(channel.At(i + 1) - channel.At(i)));
            }
            std::ranges::nth_element(steps, steps.begin() + steps.size() / 2);
            const float typical = steps[steps.size() / 2];
            EXPECT_LE(std::abs(channel.At(0) - channel.At(size - 1)), 4 * typical + 0.002f);
        }
    }
}

}  // namespace
}  // namespace duskrun
