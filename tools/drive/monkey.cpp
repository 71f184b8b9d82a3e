#include "drive/monkey.h"

#include <nlohmann/json.hpp>

#include "battle/run/game_watcher.h"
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

std::vector<Vec2> ButtonsInReach() {
    std::vector<Vec2> points;
    for (const auto& button : FindObjectsOfType<QXButton>()) {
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

}  // namespace

MonkeyResult RunMonkey(Driver& driver, double minutes, std::uint32_t seed, const std::function<void()>& onStep) {
    RandomSource dice(seed);
    const auto anywhere = [&dice] { return Vec2{dice.Range(0.0f, 1080.0f), dice.Range(0.0f, 1920.0f)}; };
    MonkeyResult result;
    const double end = Time::UnscaledElapsed() + minutes * 60;
    double lastChoice = Time::UnscaledElapsed();
    while (Time::UnscaledElapsed() < end && !result.stuck) {
        const std::vector<Vec2> buttons = ButtonsInReach();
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
            const bool isBlind = buttons.empty() || roll % 10 == 0;
            driver.TapAt(isBlind ? anywhere() : buttons[dice.Range(0, static_cast<int>(buttons.size()))]);
            ++result.taps;
        }
        driver.Step(dice.Range(1, 20));
        CheckWallet();
        if (onStep) onStep();
    }
    if (!result.stuck) CheckRelaunch(driver);
    return result;
}

}  // namespace duskrun
