/*
 * Runs the chest from its arrival to the hand-over to the skill cards. Coming in, it awaits the
 * skill roll, derives the chest's size and coins from the result and only then becomes `Ready`. A
 * tap starts the coin count and the animation, and the cards follow after fixed waits in unscaled
 * time.
 */
#include "ui/battle/ui_treasure_open_mod.h"

#include "battle/run/game_watcher.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/text.h"
#include "framework/random.h"
#include "services/sound/sound_cont.h"
#include "ui/battle/ui_manager.h"
#include "ui/battle/ui_tresure_get_skills.h"

namespace duskrun {
namespace {

constexpr int kRattleMs = 2000;
constexpr int kOpeningMs = 3500;
constexpr std::array kOpenTriggers{"Open_S", "Open_M", "Open_L"};

}  // namespace

Task<> UI_TreasureOpenMod::InitialzieActivate(bool) {
    currentState = State::Loading;
    GetNode().SetActive(true);
    anim->SetTrigger("In");
    getTresureLevel = 0;

    const int skills = co_await UI_Manager::Inst->mUI_TresureGetSkills->TresureGetSkill_select();
    // Integer division turns 1 into 0, 2 or 3 into 1, and 4 or 5 into 2, which keeps the level
    // within the three entries of `baseCoins` and `kOpenTriggers`.
    getTresureLevel = static_cast<size_t>(skills / 2);  // 1, 3 or 5
    const float bonus = Random::Range(randomRate_min, randomRate_max);
    // A base of 200 with a bonus of 0.25 gives 250 coins; the cast drops any fraction.
    getCoin = static_cast<int>((1 + bonus) * static_cast<float>(baseCoins.at(getTresureLevel)));
    currentState = State::Ready;
}

Task<> UI_TreasureOpenMod::OnClickCallBack_TreasureOpen() {
    // Refuses taps while the roll is still pending, and further taps once the opening has begun.
    if (currentState != State::Ready) co_return;
    currentState = State::Animating;
    anim->SetTrigger("Tap");
    SoundCont::Inst->PlaySE_Event(SO_SoundData::Event::treasureOpen);
    const auto showCoins = [this](int coins) { tmp_getCoin->SetText(std::to_string(coins)); };
    // The count is not awaited: it runs alongside the rattle below.
    TweenValue(*this, 0, getCoin, static_cast<float>(duration_coinCountUp) / 1000, showCoins)
        .Unscaled()
        .OnComplete([this] { anim_coin->SetTrigger("Confirm"); });

    co_await DelayUnscaled(kRattleMs);
    anim->SetTrigger(kOpenTriggers.at(getTresureLevel));
    co_await DelayUnscaled(kOpeningMs);
    UI_Manager::Inst->mUI_TresureGetSkills->UI_Activate(false);
}

void UI_TreasureOpenMod::NotActivate() {
    // The coins are paid here, not at the roll or the tap. A second call for the same chest would
    // pay them again.
    GameWatcher::Inst->GetCoinMod(static_cast<float>(getCoin));
    GetNode().SetActive(false);
}

}  // namespace duskrun
