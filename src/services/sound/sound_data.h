/*
 * Holds the clips for music and effects as named fields, filled by name look-up when the table is
 * built, with the out-of-run effects nested in a list of their own. The music methods choose a
 * tune by index and play it, subject to the music setting. The effect getters only choose a clip
 * and return it; playing it, and checking the effects setting, is up to the caller. Fields, enums
 * and the lists in the getters depend on one another, so a new effect usually needs a change in
 * more than one of them.
 */
#pragma once

#include "framework/audio/clip_so.h"
#include "services/sound/outgame_soundlist.h"

namespace duskrun {

/// The game's sound table, reached as `DataBase::Inst->mSO_SoundData`. It names every tune and effect, starts the
/// music of each phase, and tells `SoundCont` which effect belongs to a pickup, an event or a skill.
struct SO_SoundData {
    // The values serve as indexes into the list in `Get_SE_ItemGet`, so a new one goes at the end
    // of both, or at the same place in each.
    enum class Item { coin, exp, bom };
    // `Get_SE_Event` uses these values as list indexes in the same way. Reordering them here alone
    // would give events each other's sounds, with no error from the compiler.
    enum class Event {
        levelUp,
        rush,
        bossAppear,
        stageClear,
        stageMiss,
        timerCount,
        treasureOpen,
        treasureResult,
        treasureSkillGet,
        bossDead
    };

    // The music. Home and boss have one tune each, at index 0; the normal field has two, at 0 and
    // 1.
    QXAudio2D_ClipSO* SO_BGM_Out_000 = QXAudio2D_ClipSO::Named("music_home");
    QXAudio2D_ClipSO* SO_BGM_InNormal_000 = QXAudio2D_ClipSO::Named("music_field_a");
    QXAudio2D_ClipSO* SO_BGM_InNormal_001 = QXAudio2D_ClipSO::Named("music_field_b");
    QXAudio2D_ClipSO* SO_BGM_InBoss_000 = QXAudio2D_ClipSO::Named("music_boss");
    // Played in place of the home tune when the music is switched off.
    QXAudio2D_ClipSO* SO_BGM_Mute = QXAudio2D_ClipSO::Named("music_mute");

    // Effects of pickups and events. The order of these fields does not matter, since the getters
    // list them by name.
    QXAudio2D_ClipSO* SO_SE_coin = QXAudio2D_ClipSO::Named("coin");
    QXAudio2D_ClipSO* SO_SE_exp = QXAudio2D_ClipSO::Named("exp");
    QXAudio2D_ClipSO* SO_SE_bom = QXAudio2D_ClipSO::Named("bom");
    QXAudio2D_ClipSO* SO_SE_levelUp = QXAudio2D_ClipSO::Named("level_up");
    QXAudio2D_ClipSO* SO_SE_rush = QXAudio2D_ClipSO::Named("rush");
    QXAudio2D_ClipSO* SO_SE_bossAppear = QXAudio2D_ClipSO::Named("boss_appear");
    QXAudio2D_ClipSO* SO_SE_stageClear = QXAudio2D_ClipSO::Named("stage_clear");
    QXAudio2D_ClipSO* SO_SE_stageMiss = QXAudio2D_ClipSO::Named("stage_miss");
    QXAudio2D_ClipSO* SO_SE_timerCount = QXAudio2D_ClipSO::Named("timer_count");
    QXAudio2D_ClipSO* SO_SE_bossDead = QXAudio2D_ClipSO::Named("boss_dead");
    QXAudio2D_ClipSO* SO_SE_treasureOpen = QXAudio2D_ClipSO::Named("treasure_open");
    QXAudio2D_ClipSO* SO_SE_treasureResult = QXAudio2D_ClipSO::Named("treasure_result");
    QXAudio2D_ClipSO* SO_SE_treasureSkillGet = QXAudio2D_ClipSO::Named("treasure_skill_get");

    // Attack sounds of skills 0 to 5; other skills attack with the common hit sound.
    QXAudio2D_ClipSO* SO_SE_skill_000 = QXAudio2D_ClipSO::Named("skill_000");
    QXAudio2D_ClipSO* SO_SE_skill_001 = QXAudio2D_ClipSO::Named("skill_001");
    QXAudio2D_ClipSO* SO_SE_skill_002 = QXAudio2D_ClipSO::Named("skill_002");
    QXAudio2D_ClipSO* SO_SE_skill_003 = QXAudio2D_ClipSO::Named("skill_003");
    QXAudio2D_ClipSO* SO_SE_skill_004 = QXAudio2D_ClipSO::Named("skill_004");
    QXAudio2D_ClipSO* SO_SE_skill_005 = QXAudio2D_ClipSO::Named("skill_005");

    // The common hit, which is also the fallback of all four effect getters.
    QXAudio2D_ClipSO* SO_SE_skill_hit_000 = QXAudio2D_ClipSO::Named("hit_000");
    // Hit sounds of skills 10 to 22, where the field's number is the skill index.
    QXAudio2D_ClipSO* SO_SE_skill_hit_010 = QXAudio2D_ClipSO::Named("hit_010");
    QXAudio2D_ClipSO* SO_SE_skill_hit_011 = QXAudio2D_ClipSO::Named("hit_011");
    QXAudio2D_ClipSO* SO_SE_skill_hit_012 = QXAudio2D_ClipSO::Named("hit_012");
    QXAudio2D_ClipSO* SO_SE_skill_hit_013 = QXAudio2D_ClipSO::Named("hit_013");
    QXAudio2D_ClipSO* SO_SE_skill_hit_014 = QXAudio2D_ClipSO::Named("hit_014");
    QXAudio2D_ClipSO* SO_SE_skill_hit_015 = QXAudio2D_ClipSO::Named("hit_015");
    QXAudio2D_ClipSO* SO_SE_skill_hit_016 = QXAudio2D_ClipSO::Named("hit_016");
    QXAudio2D_ClipSO* SO_SE_skill_hit_017 = QXAudio2D_ClipSO::Named("hit_017");
    QXAudio2D_ClipSO* SO_SE_skill_hit_018 = QXAudio2D_ClipSO::Named("hit_018");
    QXAudio2D_ClipSO* SO_SE_skill_hit_019 = QXAudio2D_ClipSO::Named("hit_019");
    QXAudio2D_ClipSO* SO_SE_skill_hit_020 = QXAudio2D_ClipSO::Named("hit_020");
    QXAudio2D_ClipSO* SO_SE_skill_hit_021 = QXAudio2D_ClipSO::Named("hit_021");
    QXAudio2D_ClipSO* SO_SE_skill_hit_022 = QXAudio2D_ClipSO::Named("hit_022");

    // No getter here returns these three, so they are reached as fields.
    QXAudio2D_ClipSO* SO_SE_digRock = QXAudio2D_ClipSO::Named("dig_rock");
    QXAudio2D_ClipSO* SO_SE_digRock_2 = QXAudio2D_ClipSO::Named("dig_rock_2");
    QXAudio2D_ClipSO* SO_SE_digRock_3 = QXAudio2D_ClipSO::Named("dig_rock_3");

    // Reached directly as a field; the getters below do not look into it.
    OutGame_Soundlist outGameSoundListSo;

    /// With the music switched off this silences it. An index without a tune plays nothing, here and below.
    void BGMPlay_OutGame(int index) const;
    // Plays the mute clip whatever the music setting says.
    void BGMPlay_Mute() const;
    // Index 0 or 1. With the music off it starts nothing, and unlike `BGMPlay_OutGame` it does not
    // play the mute clip either.
    void BGMPlay_Ingame_Normal(int index) const;
    // Only index 0 has a tune. The music setting applies as for the normal field.
    void BGMPlay_IngameBoss(int index) const;

    /// A value without an effect of its own gives the common hit.
    QXAudio2D_ClipSO* Get_SE_ItemGet(Item item) const;
    QXAudio2D_ClipSO* Get_SE_Event(Event event) const;
    // Takes the skill's own index, counted from 0.
    QXAudio2D_ClipSO* Get_SE_SkillAttack(int skillIndex) const;
    // Takes the same index as `Get_SE_SkillAttack`; the offset to the first skill with its own hit
    // is subtracted inside.
    QXAudio2D_ClipSO* Get_SE_SkillHit(int skillIndex) const;
};

}  // namespace duskrun
