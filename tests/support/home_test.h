#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "drive/home_setup.h"
#include "engine/ui/rect_transform.h"
#include "persistence/save_loader.h"
#include "services/scene_names.h"

namespace duskrun {

/// The real home scene, driven without a window. The test fails on any fault.
class HomeTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(FaultCount(), faultsBefore_); }

    void Start(const HomeSetup& setup = {}) {
        driver.emplace(DriverOptions{.settings = {.contentDir = contentDir, .scene = kHomeScene}});
        EnterHome(*driver, setup);
    }

    static PlayerSaveData& Player() { return SaveLoader::Inst->Player(); }
    static int Gems() { return SaveLoader::Inst->Get_FreeGemData(); }
    static int Coins() { return SaveLoader::Inst->Get_CoinData(); }
    static int Count(int itemId) { return SaveLoader::Inst->Get_ItemCount(itemId); }
    static int Pieces() { return static_cast<int>(Player().S_EquipItemDatas.size()); }
    /// Makes the player own exactly so many.
    static void Hold(int itemId, int count) { SaveLoader::Inst->Save_ItemCount(itemId, count - Count(itemId)); }

    /// Lets an entrance finish, scrolls to the object if need be, and taps it.
    void Press(std::string_view name) {
        Reach(name);
        driver->Tap(name);
        driver->Step(2);
    }

    /// Two taps on one spot, as fast as a finger can.
    void PressTwice(std::string_view name) {
        Reach(name);
        const Vec2 spot = RectTransform::Of(driver->Find(name)).WorldRect().Center();
        driver->TapAt(spot);
        driver->TapAt(spot);
        driver->Step(2);
    }

    /// Taps the items popup away, if it is open.
    void CloseItems() {
        while (driver->IsShown("ItemsObtained")) driver->TapWhenReady("ItemsObtained");
    }

    std::optional<Driver> driver;
    /// Empty for the game's own content.
    std::filesystem::path contentDir;

private:
    void Reach(std::string_view name) {
        driver->Wait(0.3f);
        if (!driver->CanTap(name)) driver->ScrollTo(name);
    }

    int faultsBefore_ = FaultCount();
};

}  // namespace duskrun
