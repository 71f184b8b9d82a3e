/*
 * Checks the zones that equipment lays down: how often they hurt, whether they slow, and that one
 * object can be initialised again after its life. A single dummy stands within reach, and its list
 * of hits gives both the damage and the number of strikes.
 */
#include "skills/equip_skill_field.h"

#include "support/engine_test.h"
#include "support/training_dummy.h"

namespace duskrun {
namespace {

using testing::ElementsAre;

class EquipZoneTest : public EngineTest {
protected:
    Player_EquipSkill_Field& Make(const std::string& address) {
        RegisterEquipZones();
        return *Instantiate(Templates::Get(address)).GetComponent<Player_EquipSkill_Field>();
    }

    TrainingDummy& enemy = TrainingDummy::At({0.5f, 0});
};

TEST_F(EquipZoneTest, AFieldHurtsOnEntryAndEachSecondUntilItsLifeEnds) {
    Player_EquipSkill_Field& zone = Make("attacks/equip_fire_zone");
    // Entry, 1 s and 2 s give three hits before the life ends at 2.5 s. The later life of 1.5 s
    // has room for two, and its first shows that an enemy already inside counts as entering anew.
    zone.Initialize(5, 2500);
    StepSeconds(4);
    EXPECT_THAT(enemy.hits, ElementsAre(5, 5, 5));
    EXPECT_TRUE(zone.isReusable);

    zone.Initialize(6, 1500);
    StepSeconds(2);
    EXPECT_THAT(enemy.hits, ElementsAre(5, 5, 5, 6, 6));
}

TEST_F(EquipZoneTest, AnEndlessFrostFieldHurtsOnceAndSlowsWhileInside) {
    Make("attacks/equip_frost_zone").Initialize(2, Player_EquipSkill_Field::kEndless);
    StepSeconds(3);
    EXPECT_THAT(enemy.hits, ElementsAre(2));
    EXPECT_GT(enemy.slowDown, 0);

    enemy.GetNode().SetPosition({9, 0});
    StepSeconds(0.1f);
    EXPECT_EQ(enemy.slowDown, 0);
}

TEST_F(EquipZoneTest, ABlastHurtsOnlyWhileItLivesAndCanBeUsedAgain) {
    Player_EquipSkill_Field& blast = Make("attacks/equip_blast");
    // The blast exists but has not been initialised, so a hit during this step would spoil the
    // exact list at the end.
    StepSeconds(0.1f);
    for (const int damage : {8, 9}) {
        blast.Initialize_Exp(damage, 300);
        StepSeconds(1.5f);
        EXPECT_TRUE(blast.isReusable);
    }
    EXPECT_THAT(enemy.hits, ElementsAre(8, 9));
}

}  // namespace
}  // namespace duskrun
