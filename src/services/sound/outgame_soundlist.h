/*
 * Ties each effect of the out-of-run screens to a clip that is looked up by name when the struct
 * is built. The getters hand out those stored pointers and neither play anything nor look at the
 * player's sound setting, which is left to `SoundCont::PlaySE`.
 */
#pragma once

#include "framework/audio/clip_so.h"

namespace duskrun {

/// The effects of the screens outside a run. Play one with `SoundCont::PlaySE`.
struct OutGame_Soundlist {
    // The struct never deletes these clips, and a copy of it points to the same ones. The string
    // is the look-up key, so renaming a clip means changing it here, while callers keep using the
    // getter.
    QXAudio2D_ClipSO* se_ui_rankup = QXAudio2D_ClipSO::Named("ui_rank_up");
    QXAudio2D_ClipSO* se_ui_coin = QXAudio2D_ClipSO::Named("ui_coin");
    QXAudio2D_ClipSO* se_ui_gem = QXAudio2D_ClipSO::Named("ui_gem");
    QXAudio2D_ClipSO* se_ui_getitem = QXAudio2D_ClipSO::Named("ui_get_item");
    QXAudio2D_ClipSO* se_ui_stamina = QXAudio2D_ClipSO::Named("ui_stamina");
    QXAudio2D_ClipSO* se_ui_merge_icon = QXAudio2D_ClipSO::Named("ui_merge_icon");
    QXAudio2D_ClipSO* se_ui_merge_status = QXAudio2D_ClipSO::Named("ui_merge_status");
    QXAudio2D_ClipSO* se_ui_treasure_chest = QXAudio2D_ClipSO::Named("ui_treasure_chest");
    QXAudio2D_ClipSO* se_ui_treasure_chest_great = QXAudio2D_ClipSO::Named("ui_treasure_chest_great");
    QXAudio2D_ClipSO* se_ui_TalentRankUp = QXAudio2D_ClipSO::Named("ui_talent_rank_up");

    QXAudio2D_ClipSO* GetSE_RankUp() const { return se_ui_rankup; }
    QXAudio2D_ClipSO* GetSE_Coin() const { return se_ui_coin; }
    QXAudio2D_ClipSO* GetSE_Gem() const { return se_ui_gem; }
    QXAudio2D_ClipSO* GetSE_GetItem() const { return se_ui_getitem; }
    QXAudio2D_ClipSO* GetSE_Stamina() const { return se_ui_stamina; }
    QXAudio2D_ClipSO* GetSE_MergeIcon() const { return se_ui_merge_icon; }
    QXAudio2D_ClipSO* GetSE_MergeStatus() const { return se_ui_merge_status; }
    QXAudio2D_ClipSO* GetSE_Treasure_Chest() const { return se_ui_treasure_chest; }
    // Gives the great chest's clip; `GetSE_Treasure_Chest` gives the plain one.
    QXAudio2D_ClipSO* GetSE_Treasure_Chest_Gread() const { return se_ui_treasure_chest_great; }
    QXAudio2D_ClipSO* GetSE_TalentRankUp() const { return se_ui_TalentRankUp; }
};

}  // namespace duskrun
