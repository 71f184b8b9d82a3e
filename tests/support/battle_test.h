#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "battle/hero/player_manager.h"
#include "drive/run_setup.h"

namespace duskrun {

class E_controller;

/// The real battle scene, driven without a window. The test fails on any fault.
class BattleTest : public testing::Test {
protected:
    void TearDown() override;

    /// Launches the game into a run, and steps until play has begun. An earlier launch is quit.
    void Start(const RunSetup& setup = {});
    /// The same on an empty field: no waves, no rocks, no pickups.
    void StartQuiet(const RunSetup& setup = {});
    static void EmptyTheField();
    /// The hero stops attacking, for the rest of the floor.
    static void Disarm();

    void Wait(float seconds) { driver->Wait(seconds); }
    void Until(const std::function<bool()>& condition, float timeout = Driver::kDefaultTimeout) {
        driver->Until(condition, "the test's condition", timeout);
    }

    static Player_Manager& Hero() { return *Player_Manager::Inst; }
    static GameWatcher& Watcher() { return *GameWatcher::Inst; }
    /// An enemy at this offset from the hero. It has appeared when this returns.
    E_controller& Spawn(int enemyId, Vec2 offset);
    /// Raises a skill or a power-up as picking its card does.
    static void Give(int id, int levels = 1);
    /// A hit that his invincibility does not stop.
    static void Hurt(int damage);

    std::optional<Driver> driver;

private:
    int faultsBefore_ = FaultCount();
};

}  // namespace duskrun
