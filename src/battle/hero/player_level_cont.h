#pragma once

#include <deque>
#include <optional>

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

class Player_Manager;
struct StagePlayingData;

/// The hero's level and experience. Amounts queue up and are added one a frame; when a level is reached, time stops for
/// the card choice, and the level itself rises only once the card is picked.
class Player_LevelCont : public Component {
public:
    int Level = 0;
    float Exp = 0;
    float ExpFillRate = 0;
    float requiredExp = 0;
    float requiredExpRate_DailyChallenge = 0;
    /// A queue longer than the first is added in batches of the second, so that a magnet's haul drains quickly.
    size_t margeCountLine = 100;
    size_t margeCount = 25;

    void Initialize(Player_Manager& manager, const StagePlayingData* playingData);
    void ExpGet(float getPoint) { queue_getExpPoint.push_back(getPoint); }
    /// During a level-up it stores the experience that earned it until the card is picked, and the new level after.
    void FillSnapshot(StagePlayingData& snapshot) const;

    void Set_RequiredExpRate(float rate) { requiredExpRate_DailyChallenge = rate; }
    void Set_LevelUpEventCallBack(std::function<void()> listener) { ev_levelUp.Add(std::move(listener)); }
    void DEBUG_PlayerLevelUp(int setLevel);

private:
    void OnUpdate() override;
    float Requirement(int level) const;
    void ShowProgress();
    Task<> LevelUp();

    Ref<Player_Manager> mPlayer_Manager;
    std::deque<float> queue_getExpPoint;
    struct LevelUpInProgress {
        float expBefore;
        float over;
        bool cardsShown = false;
    };
    std::optional<LevelUpInProgress> levelUp_;
    Event<> ev_levelUp;
};

}  // namespace duskrun
