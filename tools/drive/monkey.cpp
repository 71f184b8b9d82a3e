#include "drive/monkey.h"

#include "battle/run/game_watcher.h"
#include "data/item_ids.h"
#include "drive/scene_search.h"
#include "engine/core/random_source.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "framework/ui/button/button.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

constexpr double kStuckSeconds = 120;

std::vector<Vec2> ButtonsInReach() {
    std::vector<Vec2> points;
    for (const auto& button : FindObjectsOfType<QXButton>()) {
        if (button->IsActiveAndEnabled() && !ObstacleToTapping(button->GetNode()))
            points.push_back(ScreenCentre(button->GetNode()));
    }
    return points;
}

void CheckWallet() {
    if (!SaveLoader::Inst || !SaveLoader::Inst->playerSaveData_Loaded) return;
    for (int id = ItemIds::kFirstItemId; id <= ItemIds::kLastItemId; ++id) {
        if (SaveLoader::Inst->Get_ItemCount(id) < 0)
            throw DriveError(fmt::format("The count of item {} is negative", id));
    }
}

}  // namespace

MonkeyResult RunMonkey(Driver& driver, double minutes, std::uint32_t seed) {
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
    }
    return result;
}

}  // namespace duskrun
