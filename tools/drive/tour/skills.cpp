#include <cctype>

#include "battle/hero/player_hp.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "data/data_base.h"
#include "drive/run_setup.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "enemies/enemy_generator.h"
#include "services/scene_names.h"
#include "skills/attack_cont.h"
#include "skills/player_attack_manager.h"
#include "skills/weapon/weapon_kind.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

constexpr int kShownLevel = 4;
constexpr float kNoLevelUp = 1e9f;
constexpr int kRingSize = 18;
constexpr int kSecondDrake = 21;
/// Long enough for every skill to have fired a few times.
constexpr float kWarmUpSeconds = 3;
constexpr float kApproachSeconds = 0.8f;
constexpr float kRestEnding = 0.03f;
constexpr int kLongestRestFrames = 600;

struct SkillStop {
    int skill;
    std::string name;
    /// How long after a volley begins it reads best.
    float seconds = 0.5f;
};

/// Where a skill's stop differs from the rest. The second drake is shown beside the first.
constexpr std::array kOwnStops{
    std::tuple{19, std::string_view{}, 1.1f},
    std::tuple{20, std::string_view{"drakes"}, 0.5f},
};

/// "Lamp Oil" is lamp_oil.
std::string FileName(std::string_view skillName) {
    std::string name;
    for (const char letter : skillName) {
        name += letter == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return name;
}

/// A stop for every skill of the table, weapons and power-ups aside, so that a new skill is shown too.
std::vector<SkillStop> SkillStops() {
    std::vector<SkillStop> stops;
    for (const SO_SkillParameter& skill : DataBase::Inst->mSO_DB_Skill.skills) {
        const int index = skill.skillIndex;
        if (index < kWeaponKindCount || index >= SO_PowerUp::kFirstIndex || index == kSecondDrake) continue;
        SkillStop stop{index, FileName(skill.skillName)};
        for (const auto& [ownSkill, ownName, ownSeconds] : kOwnStops) {
            if (ownSkill != index) continue;
            if (!ownName.empty()) stop.name = ownName;
            stop.seconds = ownSeconds;
        }
        stops.push_back(std::move(stop));
    }
    return stops;
}

Player_Manager& Hero() { return *Player_Manager::Inst; }

/// Raises the skill or power-up by so many levels, as the level-up cards do.
void Give(int id, int levels) {
    for (int level = 0; level < levels; ++level) {
        Hero().mPlayer_AttackManager->SkillLevelUp(id);
        Hero().mPlayer_PowerManager->PowerLevelUp_Ingame(id);
    }
    UI_Manager::Inst->UI_LevelUpIconSet(id);
}

/// A ring of common enemies closing in, so that the aimed skills have targets.
void CloseIn() {
    const Vec2 hero = Hero().GetNode().Position();
    const std::vector<int> kinds = CommonKinds();
    for (int i = 0; i < kRingSize; ++i) {
        const float place = static_cast<float>(i);
        EnemyGenerator::Inst->Spawn(kinds[static_cast<size_t>(i) % kinds.size()],
                                    hero + DirectionOf(137.5f * place) * (12 + place / 4));
    }
}

/// Lets the skill fire for a while, brings enemies near, and takes the picture during its next volley.
void Picture(Tour& tour, Driver& driver, const SkillStop& stop, std::string_view name) {
    driver.Wait(kWarmUpSeconds);
    CloseIn();
    driver.Wait(kApproachSeconds);
    const IAttackCont& skill = *Hero().mPlayer_AttackManager->Get_AttackUnitSettingData(stop.skill)->mIAttackCont;
    // An aura never rests.
    for (int frame = 0; frame < kLongestRestFrames && skill.GetNextShotCoolDownRate() >= kRestEnding; ++frame) {
        driver.Step();
    }
    tour.Shot(name, stop.seconds);
}

void Show(Tour& tour, const SkillStop& stop) {
    Driver& driver = tour.Launch(kBattleScene);
    EnterRun(driver, {});
    UntilPlayBegins(driver);
    Hero().mPlayer_HP->barrierCount = std::numeric_limits<int>::max();
    Hero().mPlayer_LevelCont->requiredExp = kNoLevelUp;  // no cards in front of the skills
    driver.Wait(2);

    const std::vector<int> skills = stop.skill == 20 ? std::vector{20, kSecondDrake} : std::vector{stop.skill};
    for (const int skill : skills) Give(skill, kShownLevel);
    Picture(tour, driver, stop, stop.name);

    const int powerUp = DataBase::Inst->mSO_DB_Skill.GetSkillData(stop.skill)->requiredEvolveSkillID;
    if (powerUp != kSecondDrake) Give(powerUp, 1);
    for (const int skill : skills) Give(skill, 1);
    Give(stop.skill, 1);
    Picture(tour, driver, stop, fmt::format("{}_evolved", stop.name));
}

}  // namespace

void TourSkills(Tour& tour) {
    // The tables are read at the first launch.
    tour.Launch();
    for (const SkillStop& stop : SkillStops()) Show(tour, stop);
}

}  // namespace duskrun
