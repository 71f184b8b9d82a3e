/*
 * Works out what a piece of equipment is called, which stat it adds, how far it can be levelled
 * and which rows price its upgrades. For a stat, `GetEnhanceData` finds the piece's kind through
 * the shared `DataBase`, uses that kind's part to find the growth row, and lets `StatOf` do the
 * arithmetic. `DataBase::Inst` must therefore be set before stats are asked for.
 */
#include "data/equipment_tables.h"

#include "data/data_base.h"
#include "data/lookup.h"
#include "engine/ui/localization.h"
#include "persistence/records/inventory_records.h"

namespace duskrun {

namespace {

// Stars add up linearly and do not compound, and the fraction is cut off: base 25 at 0.25 per star
// gives 31 with one star (31.25) and 37 with two (37.5).
int WithStars(int base, float ratePerStar, int stars) {
    return static_cast<int>((ratePerStar * static_cast<float>(stars) + 1.0f) * static_cast<float>(base));
}

}  // namespace

std::string EquipItemData::GetLocName() const {
    // The id is padded to four digits to match the text key: 7 becomes "0007".
    return Localization::Translate(fmt::format("200_EquipName/EquipName/{:04}", id));
}

std::string EquipItemData::GetLocDescription() const {
    return Localization::Translate(fmt::format("220_EquipDescription/EquipDescription/{:04}", id));
}

std::string EquipItemData::GetLocRarityDescription(Rarity rarity) const {
    // The key ends in the rarity's numeric value, so renumbering `Rarity` would point pieces at
    // other texts.
    return Localization::Translate(
        fmt::format("230_EquipRealitySkill/EquipRealitySkill/{:04}/{}", id, static_cast<int>(rarity)));
}

const EquipItemData* SO_EquipItemData::Get_EquipItemData(int id) const {
    return LogMiss(EquipItemDatas.First(&EquipItemData::id, id), "EquipItemdata NONE! id:{}", id);
}

const EquipItemData* SO_EquipItemData::Get_RandomEquipItem() const {
    return PickEvenly(EquipItemDatas.Where(&EquipItemData::isSClass, 0));
}

std::string SO_EquipItemData::Get_RarityText(const S_EquipItemData& piece) const {
    const EquipItemData* kind = Get_EquipItemData(piece.itemId);
    return kind ? kind->GetLocRarityDescription(piece.rarity) : "";
}

void SO_EquipItemData::OverrideEquipItemData(std::vector<EquipItemData> rows) {
    ReplaceKeepingSprites(EquipItemDatas, std::move(rows), &EquipItemData::id, spriteDatas);
}

// Stars raise the base first, then the S-class factor applies, and levels are added last, so
// neither factor scales the growth per level. Example: an excellent S-class piece at level 5 with
// 2 stars, base 100, star rate 0.25, class factor 1.5, delta 10 and 2 more delta per star. The
// base becomes 150, then 225; the delta becomes 14; the stat is 225 + 14 * 4 = 281.
int EquipItemParameter::StatOf(const S_EquipItemData& piece, bool isSClass) const {
    const int stars = piece.starLevel;
    const auto grown = [&](int base, int delta) { return base + delta * (piece.level - 1); };
    const auto classed = [&](int base) {
        return isSClass ? static_cast<int>(baseupRate_SRank * static_cast<float>(base)) : base;
    };
    switch (piece.rarity) {
        case Rarity::normal: return grown(normal_base, normal_delta);
        case Rarity::good: return grown(good_base, good_delta);
        case Rarity::better: return grown(better_base, better_delta);
        case Rarity::excellent:
            return grown(classed(WithStars(excellent_base, excellent_levelUpRate_base, stars)),
                         excellent_delta + stars * excellent_levelUpValue_delta);
        case Rarity::epic:
            return grown(classed(WithStars(epic_base, epic_levelUpRate_base, stars)),
                         epic_delta + stars * epic_levelUpValue_delta);
        // Stars leave a legend piece's stat alone, though they still raise its level limit in
        // `Get_MaxLevel`.
        case Rarity::legend: return grown(classed(legend_base), legend_delta);
        default: return 0;
    }
}

std::pair<EnhanceType, int> SO_EquipItemParameter::GetEnhanceData(const S_EquipItemData& piece) const {
    // The part comes from the kind's row here, while `Get_MaxLevel` reads the one stored in the
    // piece.
    const EquipItemData* kind = DataBase::Inst->mSO_EquipItemData.Get_EquipItemData(piece.itemId);
    const EquipItemParameter* stats = kind ? OfPart(kind->part) : nullptr;
    if (!stats) return {EnhanceType::hp, 0};
    return {stats->enhanceType, stats->StatOf(piece, kind->isSClass != 0)};
}

EnhanceType SO_EquipItemParameter::Get_EnhanceType(int part) const {
    const EquipItemParameter* stats = OfPart(part);
    return stats ? stats->enhanceType : EnhanceType::hp;
}

// Stars count only from excellent up: a limit of 40 with a delta of 10 and 2 stars gives 60, while
// a better piece keeps its plain limit.
int SO_EquipItemParameter::Get_MaxLevel(const S_EquipItemData& piece) const {
    if (const EquipItemParameter* stats = OfPart(piece.part)) {
        const int fromStars = stats->maxLevel_delta * piece.starLevel;
        switch (piece.rarity) {
            case Rarity::normal: return stats->maxLevel_normal;
            case Rarity::good: return stats->maxLevel_good;
            case Rarity::better: return stats->maxLevel_better;
            case Rarity::excellent: return stats->maxLevel_excellent + fromStars;
            case Rarity::epic: return stats->maxLevel_epic + fromStars;
            case Rarity::legend: return stats->maxLevel_legend + fromStars;
            default: break;
        }
    }
    Log("maxLevelData is NONE!");
    return -1;
}

const EquipItemParameter* SO_EquipItemParameter::OfPart(int part) const {
    return LogMiss(EquipItemParameters.First(&EquipItemParameter::part, part), "EnhancePara is None..  partID:{0}",
                   part);
}

const EquipEnhanceCost* SO_EquipEnhanceCost::Get_EnhanceCostData(int level) const {
    return LogMiss(EquipEnhanceCosts.First(&EquipEnhanceCost::level, level), "EnhanceData is NONE!! //  inputLevel:{0}",
                   level);
}

// Rarity and star level must both match; the row stores its rarity as a plain number, hence the
// cast.
const EquipMergeCost* SO_EquipMergeCost::Get_MergeCostData(Rarity rarity, int starLevel) const {
    const auto matches = [&](const EquipMergeCost& row) {
        return row.rarity == static_cast<int>(rarity) && row.starLevel == starLevel;
    };
    return LogMiss(EquipMergeCosts.First(matches), "MergeCostData is NONE!! // Input-Rarity:{0}, starLevel:{1}",
                   RarityName(rarity), starLevel);
}

std::vector<const EquipRaritySkill*> SO_EquipRaritySkill::Get_RaritySkillData_All(int index, Rarity rarity) const {
    return EquipRaritySkills.Where(
        [&](const EquipRaritySkill& row) { return row.index == index && row.rarity == rarity; });
}

// A kind may have several skills at one rarity, and this gives just the front one. The pointer
// outlives the local list because it refers to the table's row.
const EquipRaritySkill* SO_EquipRaritySkill::Get_RaritySkillData(int index, Rarity rarity) const {
    const auto skills = Get_RaritySkillData_All(index, rarity);
    return LogMiss(skills.empty() ? nullptr : skills.front(),
                   "EquipRaritySkillData is None ....!  index:{0} / rarity:{1}", index, RarityName(rarity));
}

}  // namespace duskrun
