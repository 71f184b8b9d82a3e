#pragma once

#include "data/stage_tables.h"
#include "framework/singleton.h"

namespace duskrun {

class ClipPlayer;
class Text;

/// The floor's kill mission: beat so many enemies before the countdown ends. Success skips the rest of the floor's
/// waves and brings the boss; running out of time kills the hero.
class InGame_MissionManager : public SingletonComponent<InGame_MissionManager> {
public:
    /// Below this many seconds the countdown warns.
    static constexpr float kWarningTime = 30;

    int currentStage = 0;
    int currentFloor = 0;
    float leftTime = 999;
    bool isStartTimer = false;
    bool isClear = false;
    int currentProgress = 0;

    Ref<Text> targetNumText, titleText, otherText;
    Ref<Node> missionObj, missionClearObj, timeUpObj, otherTextObj;
    Ref<ClipPlayer> anim;

    InGameMissionData currentMissionData;
    float clearObjHideTimer = 3;
    bool inGameMissionReady = false;

    /// Shows the floor's banner, then starts the countdown from `timer`, or from the whole limit if that is 0 or less.
    Task<> DoMissionStart(int progress, int timer);
    void ProgressMission(int cnt, bool force);
    /// After a revival: the countdown runs again, with at least a minute.
    void Restert();

    float LeftTime() const { return leftTime; }
    int CurrentProgress() const { return currentProgress; }
    bool InGameMissionReady() const { return inGameMissionReady; }
    int ProgressPersent() const;

private:
    void OnSingletonAwake() override {}
    void OnStart() override;
    void OnUpdate() override;

    void Complete();
    void TimeUp();
    void ShowCountdown();
    void ShowTexts();

    int shownSecond_ = -1;
};

/// The mission with its panel and banners, on a canvas of their own.
InGame_MissionManager& BuildMission(Node& node);

}  // namespace duskrun
