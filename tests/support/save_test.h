#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "app/settings.h"
#include "data/data_base.h"
#include "drive/temporary_folder.h"
#include "engine/scene/world.h"
#include "persistence/save_loader.h"
#include "services/analytics/service_event.h"

namespace duskrun {

/// Keeps what was sent to the outside services.
class RecordedEvents : public EventSink {
public:
    std::vector<ServiceEvent> all;

    void Receive(const ServiceEvent& event) override { all.push_back(event); }
    /// The parameters of each event of this name, as "a=1 b=text".
    std::vector<std::string> Named(std::string_view name) const;
};

/// The game's surviving objects (tables, clock, save, services) in an otherwise empty world, on a data folder of its
/// own. The test fails on any fault that it has not taken.
class SaveTest : public testing::Test {
protected:
    void SetUp() override { Launch(); }
    void TearDown() override { EXPECT_EQ(TakeFaults(), 0); }

    /// Quits without saving if the game is running, starts it, and steps until the save is loaded.
    void Launch();
    void Quit() { world.reset(); }
    void Step(int frames = 1);
    /// Steps until the task is done, and answers its result.
    template <class T>
    T Finish(const Task<T>& task) {
        for (int frame = 0; frame < kMostFramesForATask && !task.IsDone(); ++frame) Step();
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
    int TakeFaults() { return FaultCount() - std::exchange(knownFaults_, FaultCount()); }

    static SaveLoader& Save() { return *SaveLoader::Inst; }
    static PlayerSaveData& Player() { return Save().Player(); }
    static DataBase& Tables() { return *DataBase::Inst; }
    std::filesystem::path SavePath() const { return folder.Path() / SaveLoader::path_playerData; }
    /// The record as the file holds it now.
    PlayerSaveData Stored() const;

    TemporaryFolder folder;
    Settings settings;
    ManualClock clock;
    std::shared_ptr<RecordedEvents> events = std::make_shared<RecordedEvents>();
    std::optional<World> world;

private:
    static constexpr int kMostFramesForATask = 600;

    int knownFaults_ = FaultCount();
};

}  // namespace duskrun
