// Reads the sound assets from content/sound/sounds.json. The README beside it describes the members.

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/audio/audio_device.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "framework/audio/clip_sources.h"
#include "framework/audio/fade_modes.h"
#include "framework/audio/players.h"

namespace duskrun {
namespace {

using Json = nlohmann::json;

// Without a current audio device the clip is still returned, only not preloaded.
AudioClip Preloaded(const std::string& address) {
    const AudioClip clip(address);
    if (AudioDevice* device = AudioDevice::Current(); device && clip) device->Preload(clip);
    return clip;
}

// A "clips" list takes precedence over a single "clip", and "order" matters only for the list.
// Every clip of the list is preloaded here, not at its first play.
std::shared_ptr<Clips::IAudioClip> ReadClipSource(const Json& asset) {
    using LoopType = Clips::Loop::LoopType;
    if (!asset.contains("clips")) return std::make_shared<Clips::Default>(Preloaded(asset.value("clip", "")));

    std::vector<AudioClip> clips;
    for (const Json& address : asset.at("clips")) clips.push_back(Preloaded(address.get<std::string>()));
    const std::string order = asset.value("order", "Random");
    if (order == "Random") return std::make_shared<Clips::Random>(clips);
    if (order == "Restart_01230123") return std::make_shared<Clips::Loop>(LoopType::Restart_01230123, clips);
    if (order == "Yoyo_01233210") return std::make_shared<Clips::Loop>(LoopType::Yoyo_01233210, clips);
    if (order == "Yoyo_012321") return std::make_shared<Clips::Loop>(LoopType::Yoyo_012321, clips);
    // A misspelt order raises an error instead of falling back to Random, which is only for a
    // missing one.
    throw std::runtime_error("unknown order " + order);
}

// "mode" is required, and at() throws without it. A missing duration keeps the mode's own default,
// so a CrossFade without "duration" lasts 1 second.
std::shared_ptr<IFadeMode> ReadFadeMode(const Json& fade) {
    const std::string name = fade.at("mode");
    if (name == "CrossFade") {
        const auto mode = std::make_shared<CrossFade>();
        mode->Duration = fade.value("duration", mode->Duration);
        return mode;
    }
    if (name == "FadeIn_AfterAllFadeOut") {
        const auto mode = std::make_shared<FadeIn_AfterAllFadeOut>();
        mode->fadeOutDuration = fade.value("fadeOut", mode->fadeOutDuration);
        mode->Delay = fade.value("delay", mode->Delay);
        mode->fadeInDuration = fade.value("fadeIn", mode->fadeInDuration);
        return mode;
    }
    if (name == "JustFadeIn_NoFadeOut") {
        const auto mode = std::make_shared<JustFadeIn_NoFadeOut>();
        mode->fadeInDuration = fade.value("fadeIn", mode->fadeInDuration);
        return mode;
    }
    throw std::runtime_error("unknown fade mode " + name);
}

// Sets a value together with the flag that puts it to use. An absent member leaves both at the
// player's defaults, so a PlayOneShot keeps its cool time of 0.03 s. A "coolTime" of 0 turns that
// off, because CooledPlayer then never moves its limit.
template <class Value>
void ReadOverride(const Json& asset, const char* member, bool& used, Value& value) {
    if (!asset.contains(member)) return;
    used = true;
    asset.at(member).get_to(value);
}

template <class Player>
std::shared_ptr<Player> ReadPlayerAs(const Json& asset) {
    const auto player = std::make_shared<Player>();
    auto& data = player->PlayData;
    ReadOverride(asset, "volume", data.UseVolume, data.Volume);
    ReadOverride(asset, "priority", data.UsePriority, data.Priority);
    ReadOverride(asset, "coolTime", data.UseCoolTime, data.CoolTime);
    if (asset.contains("pitch")) {
        const auto range = std::make_shared<Pitches::Range>();
        // The lowest pitch comes first, then the highest. An array with fewer than two entries
        // makes at() throw.
        range->RandomPitch = {asset.at("pitch").at(0).get<float>(), asset.at("pitch").at(1).get<float>()};
        data.UsePitch = true;
        data.RandomPitch = range;
    }
    return player;
}

// A missing "player" means PlayOneShot. "fade" is read only for Play, the one player here whose
// data has a FadeMode.
std::shared_ptr<Clips::IPlayer> ReadPlayer(const Json& asset) {
    const std::string name = asset.value("player", "PlayOneShot");
    if (name == "PlayOneShot") return ReadPlayerAs<Clips::PlayOneShot>(asset);
    if (name != "Play") throw std::runtime_error("unknown player " + name);
    const auto player = ReadPlayerAs<Clips::Play>(asset);
    if (asset.contains("fade")) player->PlayData.FadeMode = ReadFadeMode(asset.at("fade"));
    return player;
}

const Json& Descriptions() {
    // Parsed once, at the first request, so later edits to the file go unnoticed. If reading or
    // parsing throws, the static stays uninitialised and the next call tries again.
    static const Json descriptions = Json::parse(ReadFile(Paths::Content() / "sound" / "sounds.json"));
    return descriptions;
}

// Callers keep pointers to these assets. A std::map does not move its entries when others are
// added, so those pointers stay valid as long as nothing is erased.
std::map<std::string, QXAudio2D_ClipSO>& Assets() {
    static std::map<std::string, QXAudio2D_ClipSO> assets;
    return assets;
}

// The player is set first, so an error in the clip source leaves the new player in place beside
// the old clip source.
void Read(QXAudio2D_ClipSO& asset) {
    const Json& description = Descriptions().at(asset.Key);
    asset.Player = ReadPlayer(description);
    asset.IAudioClip = ReadClipSource(description);
}

}  // namespace

QXAudio2D_ClipSO* QXAudio2D_ClipSO::Named(std::string_view name) {
    // The entry exists before its description is read. A failed read is therefore not repeated:
    // later calls find the entry and return the asset as it stands.
    const auto [entry, isNew] = Assets().try_emplace(std::string(name));
    QXAudio2D_ClipSO& asset = entry->second;
    if (isNew) {
        // Must come before Read, which looks the description up by this key.
        asset.Key = name;
        Guarded("the sound \"" + asset.Key + "\" of sound/sounds.json", [&] { Read(asset); });
    }
    return &asset;
}

// Clears cool times and clip orders but keeps the assets, so pointers from Named stay valid. Were
// a limit of 500 s carried over to a clock that starts at 0, that sound would be dropped for its
// first 500 s.
void QXAudio2D_ClipSO::ResetNamed() {
    for (auto& [name, asset] : Assets()) {
        asset.Player->Reset();
        asset.IAudioClip->Reset();
    }
}

}  // namespace duskrun
