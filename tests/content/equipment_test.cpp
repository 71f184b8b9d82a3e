/*
 * Checks the item and equipment tables: ids that code refers to, pictures and texts, weapons
 * against weapon skills, and the way of a piece from its first rarity to legend. The merge test
 * plays that way through with a real S_EquipItemData, taking each next state from the merge table,
 * so the data alone decides the path. The tests only read the shared tables and do not depend on
 * each other's order.
 */
#include <set>

#include "persistence/records/inventory_records.h"
#include "shipped_content.h"

namespace duskrun {
namespace {

constexpr int kWeaponPart = 0;

const Rows<EquipItemData>& Kinds() { return Shipped().mSO_EquipItemData.EquipItemDatas; }

TEST(ItemContent, TheItemsThatTheCodeNamesAreThere) {
    const SO_ItemData& table = Shipped().mSO_ItemData;
    for (const int id : {1000, 1001, 1100, 1101, 1103, 1104, 1105, 1106, 1107, 1206, 1207}) {
        EXPECT_TRUE(table.Get_ItemData(id)) << "ItemData " << id;
    }
    std::vector<int> blueprints;
    for (const ItemData* item : table.GetAllRandomBluePrint()) blueprints.push_back(item->id);
    // Compares order as well as content, so a moved, added or missing blueprint fails.
    EXPECT_EQ(blueprints, (std::vector{1200, 1201, 1202, 1203, 1204, 1205}));
    for (const ItemData& item : table.ItemDatas) {
        ROW("ItemData {}", item.id);
        // Items and equipment share one space of ids. This keeps items out of the equipment range,
        // and the check against kFirstItemId in the next test keeps equipment below the items.
        EXPECT_FALSE(ItemIds::GetIsEquipment(item.id));
        EXPECT_NE(item.itemName, "");
        EXPECT_TRUE(IsDrawn(item.sprite));
        if (item.id == ItemIds::STAMINA_ID) EXPECT_EQ(item.firstCount, 50);
    }
}

TEST(EquipmentContent, EveryKindHasItsPictureAndTexts) {
    for (const EquipItemData& kind : Kinds()) {
        ROW("EquipItemData {}", kind.id);
        EXPECT_LT(kind.id, ItemIds::kFirstItemId);
        EXPECT_TRUE(Shipped().mSO_EquipItemParameter.OfPart(kind.part));
        EXPECT_TRUE(IsDrawn(kind.sprite));
        // Ids are padded to four digits, so kind 3 needs EquipName/0003, and its skill text at
        // rarity 2 ends in 0003/2.
        EXPECT_TRUE(HasText(fmt::format("200_EquipName/EquipName/{:04}", kind.id)));
        EXPECT_TRUE(HasText(fmt::format("220_EquipDescription/EquipDescription/{:04}", kind.id)));
        // Starts at 1, so the rarity numbered 0 needs no skill text.
        for (int rarity = 1; rarity <= static_cast<int>(Rarity::legend); ++rarity) {
            EXPECT_TRUE(HasText(fmt::format("230_EquipRealitySkill/EquipRealitySkill/{:04}/{}", kind.id, rarity)));
        }
    }
}

TEST(EquipmentContent, TheWeaponsAreTheWeaponSkillsAndGiveAttack) {
    std::set<int> weapons;
    std::set<int> skills;
    for (const EquipItemData* kind : Kinds().Where(&EquipItemData::part, kWeaponPart)) weapons.insert(kind->id);
    for (const auto* skill : Shipped().mSO_DB_Skill.skills.Where(&SO_SkillParameter::isEquipOnly, true)) {
        skills.insert(skill->skillIndex);
    }
    EXPECT_EQ(weapons, (std::set{0, 1, 2, 3, 4, 5}));
    // A weapon's equipment id doubles as the index of its skill, so adding one without the other
    // breaks the match.
    EXPECT_EQ(skills, weapons);
    const EquipItemParameter* stats = Shipped().mSO_EquipItemParameter.OfPart(kWeaponPart);
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->enhanceType, EnhanceType::attack);
    EXPECT_GT(stats->normal_base, 0) << "the hero has no attack of his own";
}

TEST(EquipmentContent, EveryPartCanBeDrawnMergedToLegendAndLevelledToItsTop) {
    for (int part = 0; part < kEquipPartCount; ++part) {
        ROW("part {}", part);
        // S-class kinds do not count here: a part that had only those would fail.
        EXPECT_TRUE(Kinds().First([&](const EquipItemData& kind) { return kind.part == part && !kind.isSClass; }));
        S_EquipItemData piece{.part = part};
        // Each turn checks the level costs of the current state and then applies one merge. The
        // loop has no condition of its own; it ends at legend or at a failed ASSERT.
        for (int merges = 0;; ++merges) {
            ROW("{} with {} stars", RarityName(piece.rarity), piece.starLevel);
            // A cost row belongs to the level that is left, so a top level of 10 needs rows 1 to
            // 9.
            for (int level = 1; level < Shipped().mSO_EquipItemParameter.Get_MaxLevel(piece); ++level) {
                ASSERT_TRUE(Shipped().mSO_EquipEnhanceCost.Get_EnhanceCostData(level)) << "EquipEnhanceCost " << level;
            }
            if (piece.starLevel != 0) EXPECT_TRUE(piece.rarity == Rarity::excellent || piece.rarity == Rarity::epic);
            // Must come before the merge lookup, since legend is the end and needs no merge row.
            if (piece.rarity == Rarity::legend) break;
            // A path that repeats no state uses each merge row at most once. With 8 rows a piece
            // may merge 8 times; a ninth attempt finds merges at 8 and fails instead of looping
            // forever.
            ASSERT_LT(merges, Shipped().mSO_EquipMergeCost.EquipMergeCosts.Count()) << "the merges go in a circle";
            const EquipMergeCost* merge = Shipped().mSO_EquipMergeCost.Get_MergeCostData(piece.rarity, piece.starLevel);
            ASSERT_TRUE(merge);
            EXPECT_TRUE(merge->requiredCount == 1 || merge->requiredCount == 2);
            piece.rarity = static_cast<Rarity>(merge->afterMergedRarity);
            piece.starLevel = merge->afterMergedStarLevel;
        }
    }
}

TEST(EquipmentContent, RaritySkillsHaveTheirLimits) {
    using SkillType = EquipRaritySkill::SkillType;
    for (const EquipRaritySkill& skill : Shipped().mSO_EquipRaritySkill.EquipRaritySkills) {
        ROW("EquipRaritySkill {}, {}", skill.index, RarityName(skill.rarity));
        const EquipItemData* kind = Kinds().First(&EquipItemData::id, skill.index);
        // The row repeats the part of its kind, and the two must agree. The null test comes first
        // because the index may match no kind.
        EXPECT_TRUE(kind && kind->part == skill.partId);
        const bool creates = skill.skillType == SkillType::createCircle || skill.skillType == SkillType::createExplode;
        if (creates) EXPECT_NE(skill.createObjectName, "");
        // Whatever can pile up, created objects or stacked effects, needs a limit of at least 1.
        if (creates || skill.stackable) EXPECT_GE(skill.maxCount, 1);
        // An effect that ends by waiting, or that regenerates, needs a positive time to work with.
        if (skill.endType == EquipRaritySkill::EndType::waitTime || skill.skillType == SkillType::regen) {
            EXPECT_GT(skill.lifeTime, 0);
        }
    }
}

TEST(EquipmentContent, PartsAndRaritiesHaveTheirPictures) {
    for (int part = 0; part < kEquipPartCount; ++part) {
        EXPECT_TRUE(IsDrawn(Shipped().mSO_UI_EquipType.Get_EquipType(part))) << "part " << part;
    }
    const SO_UI_RaritySprite& frames = Shipped().mSO_UI_RaritySprite;
    // Unlike the skill texts, the frames start at rarity 0, so that one needs its pictures too.
    for (int number = 0; number <= static_cast<int>(Rarity::legend); ++number) {
        const auto rarity = static_cast<Rarity>(number);
        ROW("frames of {}", RarityName(rarity));
        EXPECT_TRUE(IsDrawn(frames.Get_RaritySprite(rarity, 0)));
        EXPECT_TRUE(IsDrawn(frames.Get_RaritySprite(rarity, 1)));
        EXPECT_TRUE(IsDrawn(frames.Get_RaritySprite_Small(rarity)));
    }
}

}  // namespace
}  // namespace duskrun
