#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace duskrun {

/// The common level of all the sources that are routed to it.
struct AudioMixerGroup {
    /// This level and any lower one is silence.
    static constexpr float kSilentDecibels = -80;

    float decibels = 0;

    /// The level as a factor.
    float Gain() const;
};

/// A set of groups whose levels, in decibels, are exposed under names.
class AudioMixer {
public:
    std::shared_ptr<const AudioMixerGroup> AddGroup(const std::string& levelParameter);

    /// A name that no group exposes is ignored.
    void SetFloat(const std::string& parameter, float decibels);
    std::optional<float> GetFloat(const std::string& parameter) const;

private:
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> groups_;
};

}  // namespace duskrun
