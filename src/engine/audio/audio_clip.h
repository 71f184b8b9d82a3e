#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace duskrun {

/// A handle to the sound `sound/<address>.wav` beside the program, as cheap to copy as a pointer.
/// The file is read on first use. A missing or broken one is logged and counted as a fault once; its clip is then
/// silent and has no length.
class AudioClip {
public:
    /// Every clip is converted to this many samples a second, in stereo.
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    AudioClip() = default;
    /// An empty address gives no clip. An absolute path, without its extension, is taken as it stands.
    explicit AudioClip(std::string_view address);

    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& Address() const;
    /// In seconds; 0 for no clip.
    float Length() const;
    /// The length in samples of one channel.
    int Samples() const;

    /// Reads the file: left and right samples in turn.
    std::vector<std::int16_t> Decode() const;

private:
    struct Asset;

    Asset* asset_ = nullptr;
};

}  // namespace duskrun
