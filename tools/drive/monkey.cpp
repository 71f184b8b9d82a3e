#include "drive/monkey.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "drive/save_check.h"
#include "drive/scene_search.h"
#include "engine/core/random_source.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "framework/ui/button/button.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

constexpr double kStuckSeconds = 120;
constexpr float kLoadSeconds = 30;

/// Giving a run up pays nothing, so that a monkey that gave up whenever it paused would never earn a coin from a run.
/// The button to confirm it is within reach once in this many looks, and a run is never tapped blind.
constexpr int kGivingUpOdds = 100;

std::vector<Vec2> ButtonsInReach(bool mayGiveUp) {
    std::vector<Vec2> points;
    for (const auto& button : FindObjectsOfType<QXButton>()) {
        if (!mayGiveUp && button->GetNode().Name() == "ConfirmGiveUp") continue;
        if (button->IsActiveAndEnabled() && !ObstacleToTapping(button->GetNode()))
            points.push_back(ScreenCentre(button->GetNode()));
    }
    return points;
}

bool IsLoaded() { return SaveLoader::Inst && SaveLoader::Inst->playerSaveData_Loaded; }

void CheckWallet() {
    if (IsLoaded()) CheckNoNegativeBalance(*SaveLoader::Inst->playerSaveData_Loaded, "The player's");
}

/// What the data folder holds now must load, and hold no negative balance either.
std::string CheckStoredSave(const Driver& driver) {
    if (!IsLoaded()) return {};
    const PlayerSaveData stored = StoredRecord(driver.DataDir(), SaveLoader::Inst->SaveStoreSettings());
    CheckNoNegativeBalance(stored, "The stored");
    return ToRecordText(stored);
}

/// What a relaunch must bring back as it was; the rest may move on with a day's reset.
nlohmann::json Progress(const std::string& recordText) {
    const nlohmann::json record = nlohmann::json::parse(recordText);
    nlohmann::json progress;
    for (const char* key : {"rank", "talentLevel", "SPTalentLevel", "totalPlayCount", "totalEndCount", "S_StageDatas",
                            "S_StageRewardGetDatas", "S_ItemDatas", "S_EquipItemDatas", "S_AchieveRewardDatas"})
        progress[key] = record.at(key);
    return progress;
}

/// The game launched again on its folder must start from what it had stored.
void CheckRelaunch(Driver& driver) {
    const std::string stored = CheckStoredSave(driver);
    driver.Relaunch();
    driver.Until(IsLoaded, "the save to load after a relaunch", kLoadSeconds);
    if (!stored.empty() && Progress(ToRecordText(*SaveLoader::Inst->playerSaveData_Loaded)) != Progress(stored))
        throw DriveError("After a relaunch the player's progress differs from the stored one");
}

/// Follows a balance of the loaded record from one action to the next.
class BalanceWatch {
public:
    BalanceWatch(int itemId, Flow& flow) : itemId_(itemId), flow_(flow) {}

    void Step() {
        if (!IsLoaded()) return;
        long long now = 0;
        for (const auto& stack : SaveLoader::Inst->playerSaveData_Loaded->S_ItemDatas) {
            if (stack->itemId == itemId_) now += stack->count;
        }
        if (last_) (now > *last_ ? flow_.earned : flow_.spent) += std::llabs(now - *last_);
        last_ = now;
    }

private:
    int itemId_;
    Flow& flow_;
    std::optional<long long> last_;
};

}  // namespace

MonkeyResult RunMonkey(Driver& driver, double minutes, std::uint32_t seed, const std::function<void()>& onStep) {
    RandomSource dice(seed);
    const auto anywhere = [&dice] { return Vec2{dice.Range(0.0f, 1080.0f), dice.Range(0.0f, 1920.0f)}; };
    MonkeyResult result;
    const double end = Time::UnscaledElapsed() + minutes * 60;
    double lastChoice = Time::UnscaledElapsed();
    BalanceWatch coins(DataBase::COIN_ID, result.coins), gems(DataBase::GEM_ID, result.gems);
    coins.Step();
    gems.Step();
    while (Time::UnscaledElapsed() < end && !result.stuck) {
        const std::vector<Vec2> buttons = ButtonsInReach(dice.Range(0, kGivingUpOdds) == 0);
        const bool isSteering = GameWatcher::Inst && GameWatcher::Inst->IsPlaying() && Time::Scale() > 0;
        if (isSteering || !buttons.empty()) lastChoice = Time::UnscaledElapsed();
        result.stuck = Time::UnscaledElapsed() - lastChoice > kStuckSeconds;

        const int roll = dice.Range(0, 100);
        if (roll == 0) {
            CheckStoredSave(driver);
            driver.JumpClock(TimeSpan::FromHours(dice.Range(1, 30)));
        } else if (roll < (isSteering ? 95 : 10)) {
            const Vec2 from = anywhere();
            driver.Drag(from, anywhere(), 0.5f);
        } else {
            const bool isBlind = buttons.empty() || (roll % 10 == 0 && !GameWatcher::Inst);
            driver.TapAt(isBlind ? anywhere() : buttons[dice.Range(0, static_cast<int>(buttons.size()))]);
            ++result.taps;
        }
        driver.Step(dice.Range(1, 20));
        CheckWallet();
        coins.Step();
        gems.Step();
        if (onStep) onStep();
    }
    if (!result.stuck) CheckRelaunch(driver);
    return result;
}

}  // namespace duskrun
