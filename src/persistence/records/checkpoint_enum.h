#pragma once

namespace duskrun {

/// The firsts of a player's life. Each is reported to analytics once, by name.
enum class CheckpointEnum {
    first_enemy_kill = 0,
    first_destroy_block = 1,
    first_destroy_xp_block = 2,
    first_enemy_target_clear = 3,
    first_boss_clear = 4,
    first_stage_clear = 5,
    first_chapter_chest_open = 6,
    first_talent_upgrade = 7,
    first_equipment_equip = 8,
    first_equipment_upgrade = 9,
    first_battle_start = 10,
    first_challenge_start = 11,
};

}  // namespace duskrun
