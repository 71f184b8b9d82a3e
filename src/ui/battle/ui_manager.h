#pragma once

#include <string>

#include "framework/singleton.h"

namespace duskrun {

class UI_AroundEffectManager;
class UI_BossHP;
class UI_ChallengeLevelInfo;
class UI_DailyChallengeInfo;
class UI_DamageController;
class UI_Header;
class UI_LevelUp;
class UI_Pause;
class UI_Result;
class UI_Result_failure;
class UI_Revival;
class UI_Skillicon;
class UI_TreasureOpenMod;
class UI_TresureGetSkills;
class UI_TresureGuideManager;

/// The hub through which the run reaches the battle's screens.
class UI_Manager : public SingletonComponent<UI_Manager> {
public:
    Ref<UI_Header> mUI_Header;
    Ref<UI_Skillicon> mUI_Skillicon;
    Ref<UI_LevelUp> mUI_LevelUp;
    Ref<UI_ChallengeLevelInfo> mUI_ChallengeLevelInfo;
    Ref<UI_DailyChallengeInfo> mUI_DailyChallengeInfo;
    Ref<UI_TresureGetSkills> mUI_TresureGetSkills;
    Ref<UI_TreasureOpenMod> mUI_TreasureOpenMod;
    Ref<UI_TresureGuideManager> mUI_TresureGuideManager;
    Ref<UI_DamageController> mUI_DamageController;
    Ref<UI_AroundEffectManager> mUI_AroundEffectManager;
    Ref<UI_BossHP> mUI_BossHP;
    Ref<UI_Result> mUI_Result;
    Ref<UI_Result_failure> mUI_ResultFailure;
    Ref<UI_Revival> mUI_Revival;
    Ref<UI_Pause> mUI_Pause;

    void UI_Header_ExpMod(float rate);
    void UI_Header_LevelMod(int level);
    void UI_Header_TimerMod(const std::string& minute, const std::string& second, bool limitSoon);
    void UI_Header_CoinMod(int count);
    void UI_Header_KillCountMod(int count);
    void UI_LevelUpIconSet(int skillIndex);
    void UI_EvolveIconSet(int skillIndex);
    void UI_DamageActivate(int damage, Vec2 position);

    void AroundEffect_BossAppear();
    void AroundEffect_RushStart();
    void AroundEffect_BomFlash();
    void AroundEffect_DarknessActivate(bool isActive);

    void BossHP_Initialize(int bossID);
    void BossHP_Mod(int bossID, float fillRate);
    void BossHP_NotActivate();

    void GameClearUI_Avtivate();
    void RevivalCheckUI_Activate();
    void GameOverUI_Activate();
    void GameClearUI_ReturnHomeCall();
    void GameOverUI_ReloadCall();

    /// Opens the chest roulette.
    void UI_TreasureOpen_activate(bool isOneMoreTresure);
    void UI_TreasureUI_FinCall_Restart();
    /// Hands one picked card to the hero.
    Task<> UI_LevelUpContent_FinCall_Restart(int skillIndex);
    /// Lets time run again, unless a card choice, the roulette, the pause screen or the revive offer is still open.
    void ResumeTime();

private:
    void OnSingletonAwake() override {}
    void OnStart() override;

    /// Chests that were picked up while the roulette was open.
    int waitingChests_ = 0;
};

UI_Manager& BuildBattleUI(Node& node);

}  // namespace duskrun
