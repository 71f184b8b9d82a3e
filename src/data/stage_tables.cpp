/*
 * Looks up stage data by scanning rows held in memory, and hands out pointers to those rows, not
 * copies. The lookups are const and keep nothing between calls, so the tables only have to be
 * filled beforehand. A lookup for a single row gives null when nothing matches, while the two
 * getters of plain numbers put a fixed value in its place. Lookups for several rows give a vector
 * that is simply empty on a miss.
 */
#include "data/stage_tables.h"

#include "data/lookup.h"

namespace duskrun {

namespace {

// The log text in Get_EnemyBaseHp spells this number out by hand, so change both together.
constexpr int kFallbackBaseHp = 10;
// In seconds, like `clearTimeCount`, so an unknown stage lasts 15 minutes. The log text in
// Get_StageClearTimer repeats it.
constexpr int kFallbackClearTime = 900;

}  // namespace

const StageData* SO_StageData::Get_StageData(int stageNum) const {
    return LogMissAsError(stageDatas.First(&StageData::stage, stageNum), "StageData NONE!!! Required stageNum:{0}",
                          stageNum);
}

int SO_StageData::Get_EnemyBaseHp(int stageNum) const {
    const StageData* stage =
        LogMissAsError(stageDatas.First(&StageData::stage, stageNum), "BaseHpData NONE!!! // return HP:10");
    // Only a missing row gets the fallback. A row that holds -1 returns -1, and the caller has to
    // resolve it.
    return stage ? stage->baseHp : kFallbackBaseHp;
}

int SO_StageData::Get_StageClearTimer(int stageNum) const {
    const StageData* stage = LogMissAsError(stageDatas.First(&StageData::stage, stageNum),
                                            "StageClearTimerData NONE!!! // return Time: 900");
    return stage ? stage->clearTimeCount : kFallbackClearTime;
}

std::vector<const StageData*> SO_StageData::Get_StageDataAll_StageType(StageType type) const {
    return stageDatas.Where(&StageData::stageType, type);
}

const FloorData* SO_StageData::GetFloorData(int stageNum, int floorNum) const {
    const auto matches = [&](const FloorData& row) { return row.stage == stageNum && row.floor == floorNum; };
    return LogMissAsError(floorDatas.First(matches), "FloorDatas NONE!!! Required stageNum:{0} floorNum:{1}", stageNum,
                          floorNum);
}

const ChallengeLevelData* SO_StageData::Get_ChallengeLevelData(int stageNum, int level) const {
    const auto matches = [&](const ChallengeLevelData& row) {
        return row.stage == stageNum && row.challengeLevel == level;
    };
    return LogMissAsError(challengeLevelDatas.First(matches), "ChallengeLevelData is None... requestLevel:{0}", level);
}

const DailyChallengeData* SO_StageData::Get_DailyChallengeData(int type, int index) const {
    // The index alone is not enough, as a buff and a debuff may share one. `isActive` is not
    // tested, so a row that can no longer be drawn is still found.
    const auto matches = [&](const DailyChallengeData& row) { return row.index == index && row.type == type; };
    return LogMiss(dailyChallengeDatas.First(matches), "buff/debuff data is none.... required index : {0}", index);
}

std::pair<const DailyChallengeData*, const DailyChallengeData*> SO_StageData::Get_RandomBuffDebuffData() const {
    // The buff is drawn first because its `notSelectIndex` narrows the debuffs. With active
    // debuffs 1, 2 and 3 and a buff that excludes 3, the second draw is between 1 and 2.
    const DailyChallengeData* buff = PickEvenly(dailyChallengeDatas.Where(
        [](const DailyChallengeData& row) { return row.type == DailyChallengeData::kBuff && row.isActive == 1; }));
    // Drawing among the allowed debuffs gives the same odds as drawing until one is allowed, and always ends.
    const DailyChallengeData* debuff = PickEvenly(dailyChallengeDatas.Where([&](const DailyChallengeData& row) {
        // Without a buff nothing is excluded, and the null test keeps `buff` from being
        // dereferenced.
        const bool allowed = !buff || row.index != buff->notSelectIndex;
        return row.type == DailyChallengeData::kDebuff && row.isActive == 1 && allowed;
    }));
    return {buff, debuff};
}

std::vector<const StageRewardData*> SO_StageData::Get_StageRewardData(int stageNum, int level, int rewardNum) const {
    return StageRewardDatas.Where([&](const StageRewardData& row) {
        return row.stage == stageNum && row.level == level && row.rewardNum == rewardNum;
    });
}

// Leaves `rewardNum` out of the match, so the rewards of the whole level come back in one list.
std::vector<const StageRewardData*> SO_StageData::Get_StageRewardData_AtlevelAll(int stageNum, int level) const {
    return StageRewardDatas.Where(
        [&](const StageRewardData& row) { return row.stage == stageNum && row.level == level; });
}

const StageIconSetting* SO_StageData::Get_StageIconData(int index) const {
    return LogMissAsError(stageIconSettings.First(&StageIconSetting::stageIndex, index),
                          "StageIconData is none... stageIndex:{0}", index);
}

const InGameMissionData* SO_InGameMissionData::GetInGameMissionData(int stage, int floor) const {
    return inGameMissionDatas.First(
        [&](const InGameMissionData& row) { return row.stage == stage && row.floor == floor; });
}

}  // namespace duskrun
