/*
 * Maps the name of each sheet to the code that loads its text into the master tables. ApplySheet
 * looks the name up in `kSheets` and runs that entry, and SheetNames lists the same entries, so a
 * new sheet needs only a new line there. Plain row lists go through Read. Other entries call a
 * method of the table, either with rows already parsed by ReadRecords or with the raw text for the
 * table to parse itself.
 */
#include <fmt/format.h>

#include "data/sheets/record_sheet.h"
#include "data/sheets/sheet_fields.h"
#include "data/table_loading.h"

namespace duskrun {

namespace {

// `Row` is deduced from the destination, so an entry names only the list to fill and cannot pair
// it with the wrong record type.
template <class Row>
void Read(Rows<Row>& rows, std::string_view text) {
    // ReadRecords finishes before Replace is called. If a cell is malformed, its TableError leaves
    // here with the old rows still in place.
    rows.Replace(ReadRecords<Row>(text));
}

/// A sheet and where its rows go. The whole text is read before any row is replaced.
struct Sheet {
    // Compared exactly, capitals included. It need not be the record's name: "InGameExp" holds
    // InGameExpData rows and "DEBUG_PlayerPara" holds DEBUG_PlayerParameter rows.
    std::string_view name;
    // A plain function pointer, which keeps the table constexpr. The lambdas below convert to it
    // because they capture nothing, and their `auto` parameters take these types.
    void (*apply)(MasterTables& to, std::string_view text);
};

// clang-format off
constexpr Sheet kSheets[] = {
    {"EquipItemData", [](auto& to, auto text) {
        // The rows are parsed in full before the table's own method gets them, so a malformed cell
        // throws before that method runs.
        to.mSO_EquipItemData.OverrideEquipItemData(ReadRecords<EquipItemData>(text)); }},
    {"EquipItemParameter", [](auto& to, auto text) { Read(to.mSO_EquipItemParameter.EquipItemParameters, text); }},
    {"EquipRaritySkill", [](auto& to, auto text) { Read(to.mSO_EquipRaritySkill.EquipRaritySkills, text); }},
    {"ItemData", [](auto& to, auto text) { to.mSO_ItemData.OverrideItemData(SO_ItemData::ApplyCsvItemData(text)); }},
    {"EquipEnhanceCost", [](auto& to, auto text) { Read(to.mSO_EquipEnhanceCost.EquipEnhanceCosts, text); }},
    {"EquipMergeCost", [](auto& to, auto text) { Read(to.mSO_EquipMergeCost.EquipMergeCosts, text); }},
    {"Mission", [](auto& to, auto text) { to.mSO_Mission.ApplyCsvMissionDatas(text); }},
    {"MissionReward", [](auto& to, auto text) { Read(to.mSO_Mission.missionRewards, text); }},
    {"Achieve", [](auto& to, auto text) { Read(to.mSO_Achieve.AchieveDatas, text); }},
    {"7DayCarnivalMission", [](auto& to, auto text) { to.mSO_StartDashMission.ApplyCsvMissionDatas(text); }},
    {"7DayCarnivalMissionReward", [](auto& to, auto text) {
        // Works on the same table as the sheet above, but through a method of its own; each of the
        // two sheets can be applied separately.
        to.mSO_StartDashMission.ApplyCsvMissionRewardDatas(text); }},
    {"RandomShopItem", [](auto& to, auto text) { to.so_Shop_ItemList.ApplyCsvRandomShopData(text); }},
    {"ChapterPack", [](auto& to, auto text) { to.so_ShopChapterPack_ItemList.ApplyCsvChapterPackData(text); }},
    {"DailyShop", [](auto& to, auto text) { to.so_DailySale.ApplyCsvChapterPackData(text); }},
    {"RankExp", [](auto& to, auto text) { Read(to.mSO_RankExpList.rankExps, text); }},
    {"TalentData", [](auto& to, auto text) { Read(to.mSO_TalentData.talentDatas, text); }},
    {"TalentType", [](auto& to, auto text) { to.mSO_TalentData.OverrideTalentTypes(ReadRecords<TalentType>(text)); }},
    {"SPTalentData", [](auto& to, auto text) { Read(to.mSO_TalentData.spTalentDatas, text); }},
    {"PatrolRewardData", [](auto& to, auto text) { Read(to.mSO_PatrolReward.patrolRewardDatas, text); }},
    {"InGameExp", [](auto& to, auto text) { Read(to.mSO_InGameExpList.inGameExpDatas, text); }},
    {"ExpDropRateData", [](auto& to, auto text) { Read(to.mSO_ItemExpDropRate.ExpDropRateDatas, text); }},
    {"ExpDropRateData_Count", [](auto& to, auto text) { Read(to.mSO_ItemExpDropRate.ExpDropRateDatas_Counts, text); }},
    {"EnemyData", [](auto& to, auto text) { Read(to.mSO_DB_Enemy.allEnemyDatas, text); }},
    {"AttackUnitData", [](auto& to, auto text) { Read(to.mSO_DB_Enemy.allAttackUnitDatas, text); }},
    {"GenerateSettingNormal", [](auto& to, auto text) { Read(to.mSO_Generate.enemyGenerateDatas_normal, text); }},
    {"GenerateSettingSpecial", [](auto& to, auto text) { Read(to.mSO_Generate.enemyGenerateDatas_special, text); }},
    {"SkillLevelParameter", [](auto& to, auto text) {
        // Not a plain Read into `levelRows`: that would swap the sheet's rows but leave each
        // skill's `LevelParameter` and `EvolveData` as they were. OverrideLevels does both.
        to.mSO_DB_Skill.OverrideLevels(ReadRecords<skillLevelParameter>(text)); }},
    {"StageData", [](auto& to, auto text) { Read(to.mSO_StageData.stageDatas, text); }},
    {"FloorData", [](auto& to, auto text) { Read(to.mSO_StageData.floorDatas, text); }},
    {"InGameMissionData", [](auto& to, auto text) { to.mSO_InGameMissionData.ApplyCsvData(text); }},
    {"ChallengeLevel", [](auto& to, auto text) { Read(to.mSO_StageData.challengeLevelDatas, text); }},
    {"DailyChallenge", [](auto& to, auto text) { Read(to.mSO_StageData.dailyChallengeDatas, text); }},
    {"StageReward", [](auto& to, auto text) { Read(to.mSO_StageData.StageRewardDatas, text); }},
    {"DEBUG_PlayerPara", [](auto& to, auto text) { Read(to.mSO_DEBUG_PlayerParameter.DEBUG_PlayerParameters, text); }},
};
// clang-format on

}  // namespace

// Loads one sheet into the tables. Errors in the text reach the caller as the TableError that the
// reading threw.
void ApplySheet(MasterTables& tables, std::string_view sheetName, std::string_view text) {
    for (const Sheet& sheet : kSheets) {
        // The first entry with the name ends the search; `apply` returns nothing, so this return
        // only leaves the function.
        if (sheet.name == sheetName) return sheet.apply(tables, text);
    }
    // Reached only when no entry matched, so the tables are untouched. "stagedata" ends here,
    // since only "StageData" is listed.
    throw TableError(fmt::format("there is no sheet \"{}\"", sheetName));
}

// Gives the names in the order of `kSheets`. The views point at string literals, so they stay
// valid for the whole run.
std::vector<std::string_view> SheetNames() {
    std::vector<std::string_view> names;
    for (const Sheet& sheet : kSheets) names.push_back(sheet.name);
    return names;
}

}  // namespace duskrun
