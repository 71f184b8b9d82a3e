/*
 * Looks up effects in the shared sound table and plays them, holding pickups, hits and attacks to
 * a cap each. Every capped play leaves its clip's length in a list, which `OnUpdate` counts down
 * until the place is free again.
 */
#include "services/sound/sound_cont.h"

#include "data/data_base.h"
#include "services/sound/sound_switches.h"

namespace duskrun {
namespace {

const SO_SoundData& Sounds() { return DataBase::Inst->mSO_SoundData; }

// At a cap of 5 with five entries left, a sixth sound is dropped, not queued.
void PlayCapped(const QXAudio2D_ClipSO* sound, std::vector<float>& playing, int cap) {
    if (!AreEffectsOn() || std::ssize(playing) >= cap) return;
    sound->Play();
    // Without a clip there is no length to count down, so the play takes no place.
    if (const AudioClip clip = sound->AudioClip()) playing.push_back(clip.Length());
}

void Decay(std::vector<float>& playing) {
    for (float& remaining : playing) remaining -= Time::Delta();
    std::erase_if(playing, [](float remaining) { return remaining <= 0; });
}

}  // namespace

void SoundCont::PlaySE_GetItem(SO_SoundData::Item item) {
    PlayCapped(Sounds().Get_SE_ItemGet(item), list_playingSE_item, maxSeCount_item);
}

void SoundCont::PlaySE_Hit(int skillIndex) {
    PlayCapped(Sounds().Get_SE_SkillHit(skillIndex), list_playingSE_hit, maxSeCount_hit);
}

void SoundCont::PlaySE_SkillAttack(int skillIndex) {
    PlayCapped(Sounds().Get_SE_SkillAttack(skillIndex), list_playingSE_attack, maxSeCount_attack);
}

void SoundCont::PlaySE_Event(SO_SoundData::Event event) { PlaySE(Sounds().Get_SE_Event(event)); }

void SoundCont::PlaySE(const QXAudio2D_ClipSO* source) {
    if (source && AreEffectsOn()) source->Play();
}

void SoundCont::OnCreate() {
    // The first instance keeps `Inst`; one created while it is set destroys itself.
    if (Inst) {
        Destroy();
    } else {
        Inst = this;
    }
}

void SoundCont::OnUpdate() {
    Decay(list_playingSE_hit);
    Decay(list_playingSE_attack);
    Decay(list_playingSE_item);
}

}  // namespace duskrun
