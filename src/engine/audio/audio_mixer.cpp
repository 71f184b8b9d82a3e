/*
 * Turns decibel levels into factors; a source shares its group by pointer, so it sees each
 * SetFloat.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace duskrun {

// -20 gives 0.1 and 0 gives 1; at -80 the formula alone would leave 0.0001.
float AudioMixerGroup::Gain() const { return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20); }

std::shared_ptr<const AudioMixerGroup> AudioMixer::AddGroup(const std::string& levelParameter) {
    // A name that is taken gives back its present group, level and all.
    return groups_.try_emplace(levelParameter, std::make_shared<AudioMixerGroup>()).first->second;
}

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    if (const auto found = groups_.find(parameter); found != groups_.end()) found->second->decibels = decibels;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    const auto found = groups_.find(parameter);
    if (found == groups_.end()) return std::nullopt;
    return found->second->decibels;
}

}  // namespace duskrun
