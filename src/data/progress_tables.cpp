/*
 * Works out what the next rank costs, what the talents add and what a patrol pays. Talent texts
 * are fetched by a number padded to three digits, so 7 becomes 007. The patrol's getters multiply
 * their row's figures by GetBonusRate, which looks at the player's passes each time, so a result
 * may change between two calls.
 */
#include "data/progress_tables.h"

#include "data/lookup.h"
#include "engine/ui/localization.h"
#include "framework/helpers/texts.h"

namespace duskrun {

int SO_RankExpList::GetRequireRankExp(int nowRank) const {
    constexpr int kOutOfReach = 1000000;
    // A row holds the cost of reaching its own rank, so at rank 4 the row of rank 5 is wanted. A
    // gap in the table reads like the top.
    const RankExp* next = rankExps.First(&RankExp::rank, nowRank + 1);
    return next ? next->requiredExp : kOutOfReach;
}

std::string TalentType::GetLocNameTitle() const {
    return Localization::Translate(fmt::format("400_Talent/TalentName/{:03}", id));
}

std::string TalentType::GetLocDescription() const {
    return Localization::Translate(fmt::format("400_Talent/TalentDescription/{:03}", id));
}

std::string TalentType::GetLocDescription(int value) const {
    return ReplaceAll(GetLocDescription(), "[A]", std::to_string(value));
}

std::string SPTalentData::GetLocNameTitle() const {
    return Localization::Translate(fmt::format("400_Talent/TalentNameSP/{:03}", level));
}

std::string SPTalentData::GetLocDesc() const {
    return Localization::Translate(fmt::format("400_Talent/TalentDescriptionSP/{:03}", level));
}

const TalentData* SO_TalentData::Get_TalentData(int level) const {
    return LogMiss(talentDatas.First(&TalentData::level, level), "TalentData (level:{0}) is NONE !!", level);
}

const TalentType* SO_TalentData::Get_TalentType(int type) const {
    return LogMiss(talentTypes.First(&TalentType::talentType, type), "TalentTypeData (type:{0} is NONE !!)", type);
}

const SPTalentData* SO_TalentData::Get_SPTalentData(int level) const {
    return LogMiss(spTalentDatas.First(&SPTalentData::level, level), "SPTalentData (level:{0}) is NONE !!", level);
}

const SPTalentData* SO_TalentData::Get_SPTalentData_ReqiredRank(int rank) const {
    // The rank has to match exactly: rank 11 does not find a talent that asks for 10.
    return spTalentDatas.First(&SPTalentData::requiredPlayerRank, rank);
}

TalentBonus SO_TalentData::BonusOfFirstSteps(int stepCount) const {
    TalentBonus bonus;
    // Steps are counted by position, not by their level, so the order of the rows decides the sum.
    // A count beyond the table stops at its end: 12 steps of 10 rows add 10. A count of 0 or less
    // adds nothing.
    for (int i = 0; i < std::min(stepCount, talentDatas.Count()); ++i) {
        const TalentData& step = talentDatas[i];
        switch (step.talentType) {
            case TalentData::kAttack: bonus.attack += step.enhanceValue; break;
            case TalentData::kHp: bonus.hp += step.enhanceValue; break;
            case TalentData::kReduceDamage: bonus.reduceDamage += step.enhanceValue; break;
            case TalentData::kCure: bonus.cure += step.enhanceValue; break;
            default: break;
        }
    }
    return bonus;
}

void SO_TalentData::OverrideTalentTypes(std::vector<TalentType> rows) {
    for (TalentType& row : rows) {
        // The old rows have to be read before Replace takes them away. If several had this type,
        // the last one's icon is used, and it overrides whatever the new row brought.
        const auto before = talentTypes.Where(&TalentType::talentType, row.talentType);
        if (!before.empty()) row.sprite = before.back()->sprite;
    }
    talentTypes.Replace(std::move(rows));
}

// The fraction is cut off, not rounded: 150 at a rate of 1.05 pays 157.
int PatrolReward::GetRateCoin() const { return static_cast<int>(static_cast<float>(rateCoin) * GetBonusRate()); }

int PatrolReward::GetRateExp() const { return static_cast<int>(static_cast<float>(rateExp) * GetBonusRate()); }

float PatrolReward::GetEnhanceItemCount() const { return enhanceItemCount * GetBonusRate(); }

float PatrolReward::GetEquipItemCount() const { return equipItemCount * GetBonusRate(); }

const PatrolReward* SO_PatrolReward::Get_PatrolRewardData(int clearedChapterLevel) const {
    return LogMiss(patrolRewardDatas.First(&PatrolReward::chapterLevel, clearedChapterLevel),
                   "PatrolData is NONE!! // ClearedChapeterLevel:{0}", clearedChapterLevel);
}

}  // namespace duskrun
