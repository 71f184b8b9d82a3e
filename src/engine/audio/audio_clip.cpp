/*
 * Turns the address of a sound into 16-bit stereo samples. Clips with the same address point to
 * one record in a table that lasts as long as the program, so they compare equal and share the
 * known length. The samples are not kept: Decode reads the file anew, and just the count stays
 * behind for Samples and Length.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace duskrun {
namespace {

std::vector<std::int16_t> ReadWav(const std::filesystem::path& path) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) throw std::runtime_error(SDL_GetError());
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, SDL_FreeWAV);
    if (size == 0) throw std::runtime_error("it holds no samples");

    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, AudioClip::kChannels,
                          AudioClip::kSampleRate) < 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // SDL converts in place and may need len_mult times the room on the way. The 1 rounds an odd
    // byte count up: 3 bytes at a factor of 1 need 2 samples.
    std::vector<std::int16_t> samples((std::size_t{size} * conversion.len_mult + 1) / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes, size);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) < 0) throw std::runtime_error(SDL_GetError());
    samples.resize(conversion.len_cvt / sizeof(std::int16_t));
    return samples;
}

}  // namespace

struct AudioClip::Asset {
    std::string address;
    /// Known once the file has been read; 0 for a broken one.
    std::optional<int> samples;
};

AudioClip::AudioClip(std::string_view address) {
    static std::map<std::string, Asset> assets;
    if (address.empty()) return;
    // A map does not move its entries, so this pointer outlasts later insertions.
    asset_ = &assets[std::string(address)];
    asset_->address = address;
}

const std::string& AudioClip::Address() const {
    static const std::string none;
    return asset_ ? asset_->address : none;
}

float AudioClip::Length() const { return static_cast<float>(Samples()) / kSampleRate; }

int AudioClip::Samples() const {
    if (!asset_) return 0;
    if (!asset_->samples) Decode();
    return *asset_->samples;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    // A count of 0 marks a broken file, which is not read or logged again; an unset count does not
    // equal 0.
    if (!asset_ || asset_->samples == 0) return {};
    const std::filesystem::path path = Paths::Program() / "sound" / (asset_->address + ".wav");
    std::vector<std::int16_t> samples;
    try {
        samples = ReadWav(path);
    } catch (const std::runtime_error& error) {
        LogFault("Cannot read the sound {}: {}", path.string(), error.what());
    }
    // Set after a failure too, since Samples reads the value right after this call.
    asset_->samples = static_cast<int>(samples.size() / kChannels);
    return samples;
}

}  // namespace duskrun
