/*
 * Turns indexes and enum values into clips through ordered lists, and starts music if the player
 * allows it. `Pick` does the bounds check for both tunes and effects: a tune out of range becomes
 * null and is not played, while an effect out of range becomes the common hit.
 */
#include "services/sound/sound_data.h"

#include <initializer_list>

#include "services/sound/sound_switches.h"

namespace duskrun {
namespace {

// Skills below this index share the common hit sound.
constexpr int kFirstSkillWithOwnHit = 10;

// With two sounds, indexes 0 and 1 pick one, while -1 and 2 give `fallback`.
QXAudio2D_ClipSO* Pick(int index, std::initializer_list<QXAudio2D_ClipSO*> sounds, QXAudio2D_ClipSO* fallback) {
    return index >= 0 && index < static_cast<int>(sounds.size()) ? sounds.begin()[index] : fallback;
}

// With the music off this returns without touching what is already playing.
void PlayMusic(int index, std::initializer_list<QXAudio2D_ClipSO*> tunes) {
    const QXAudio2D_ClipSO* tune = Pick(index, tunes, nullptr);
    if (tune && IsMusicOn()) tune->Play();
}

}  // namespace

void SO_SoundData::BGMPlay_OutGame(int index) const {
    // `PlayMusic` alone would do nothing with the music off, so the mute clip is played instead.
    if (IsMusicOn()) {
        PlayMusic(index, {SO_BGM_Out_000});
    } else {
        BGMPlay_Mute();
    }
}

void SO_SoundData::BGMPlay_Mute() const { SO_BGM_Mute->Play(); }

void SO_SoundData::BGMPlay_Ingame_Normal(int index) const {
    PlayMusic(index, {SO_BGM_InNormal_000, SO_BGM_InNormal_001});
}

void SO_SoundData::BGMPlay_IngameBoss(int index) const { PlayMusic(index, {SO_BGM_InBoss_000}); }

QXAudio2D_ClipSO* SO_SoundData::Get_SE_ItemGet(Item item) const {
    // The list follows the order of `Item`, whose value is the index.
    return Pick(static_cast<int>(item), {SO_SE_coin, SO_SE_exp, SO_SE_bom}, SO_SE_skill_hit_000);
}

QXAudio2D_ClipSO* SO_SoundData::Get_SE_Event(Event event) const {
    // The list must keep the order of `Event`: `bossDead` is 9 and so picks the tenth entry.
    return Pick(static_cast<int>(event),
                {SO_SE_levelUp, SO_SE_rush, SO_SE_bossAppear, SO_SE_stageClear, SO_SE_stageMiss, SO_SE_timerCount,
                 SO_SE_treasureOpen, SO_SE_treasureResult, SO_SE_treasureSkillGet, SO_SE_bossDead},
                SO_SE_skill_hit_000);
}

QXAudio2D_ClipSO* SO_SoundData::Get_SE_SkillAttack(int skillIndex) const {
    return Pick(skillIndex,
                {SO_SE_skill_000, SO_SE_skill_001, SO_SE_skill_002, SO_SE_skill_003, SO_SE_skill_004, SO_SE_skill_005},
                SO_SE_skill_hit_000);
}

QXAudio2D_ClipSO* SO_SoundData::Get_SE_SkillHit(int skillIndex) const {
    // Skill 12 becomes index 2 and gives `hit_012`. Skill 9 becomes -1 and skill 23 becomes 13,
    // both outside the thirteen entries, so they give `hit_000`.
    return Pick(
        skillIndex - kFirstSkillWithOwnHit,
        {SO_SE_skill_hit_010, SO_SE_skill_hit_011, SO_SE_skill_hit_012, SO_SE_skill_hit_013, SO_SE_skill_hit_014,
         SO_SE_skill_hit_015, SO_SE_skill_hit_016, SO_SE_skill_hit_017, SO_SE_skill_hit_018, SO_SE_skill_hit_019,
         SO_SE_skill_hit_020, SO_SE_skill_hit_021, SO_SE_skill_hit_022},
        SO_SE_skill_hit_000);
}

}  // namespace duskrun
