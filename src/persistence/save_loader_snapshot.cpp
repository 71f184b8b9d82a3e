#include "engine/core/log.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

/// A run that keeps failing before its next snapshot is given up, so that it cannot trap the player.
constexpr int kMostResumes = 3;

/// A refusing disk must not stop the run. The change stays in memory, and goes out with the next write.
void TryToStore(const std::function<void()>& change) {
    try {
        change();
    } catch (const std::runtime_error& error) {
        LogError("The run snapshot was not updated on disk: {}", error.what());
    }
}

}  // namespace

void SaveLoader::Save_StagePlayingData(StagePlayingData snapshot) {
    snapshot.loadCount = 0;
    TryToStore([&] { WriteKey(key_stagePlayingData, ToRecordText(snapshot)); });
}

std::shared_ptr<StagePlayingData> SaveLoader::Get_StagePlayingData() {
    try {
        if (!File().HasKey(key_stagePlayingData)) return nullptr;
        stagePlayingData_Loaded =
            std::make_shared<StagePlayingData>(FromRecordText<StagePlayingData>(File().Read(key_stagePlayingData)));
        if (stagePlayingData_Loaded->loadCount < kMostResumes) return stagePlayingData_Loaded;
    } catch (const std::exception& error) {
        LogWarning("The interrupted run is unreadable and is dropped: {}", error.what());
    }
    Delete_StagePlayingData();
    return nullptr;
}

void SaveLoader::Save_StagePlayingData_LoadCountUp() {
    const auto snapshot = Get_StagePlayingData();
    if (!snapshot) return;
    snapshot->loadCount++;
    TryToStore([&] { WriteKey(key_stagePlayingData, ToRecordText(*snapshot)); });
}

void SaveLoader::Delete_StagePlayingData() {
    TryToStore([&] { File().DeleteKey(key_stagePlayingData); });
}

}  // namespace duskrun
