#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "services/sound/sound_data.h"

namespace duskrun {

/// Plays the scene's sound effects, unless the player has switched them off. Pickups, hits and attacks come in floods,
/// so only a few of each kind sound at once. Every scene with effects needs one.
class SoundCont : public Component {
public:
    static inline Ref<SoundCont> Inst;

    int maxSeCount_item = 5;
    int maxSeCount_hit = 5;
    int maxSeCount_attack = 5;

    /// The scaled seconds for which each effect still counts against its cap.
    std::vector<float> list_playingSE_item;
    std::vector<float> list_playingSE_hit;
    std::vector<float> list_playingSE_attack;

    void PlaySE_GetItem(SO_SoundData::Item item);
    void PlaySE_Hit(int skillIndex);
    void PlaySE_SkillAttack(int skillIndex);

    /// These two have no cap.
    void PlaySE_Event(SO_SoundData::Event event);
    void PlaySE(const QXAudio2D_ClipSO* source);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace duskrun
