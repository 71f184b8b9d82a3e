/*
 * Launches the game's lasting objects on a test folder, and reads back what they saved and
 * reported.
 */
#include "support/save_test.h"

#include <fmt/ranges.h>

#include "app/startup_scene.h"
#include "engine/core/paths.h"
#include "services/analytics/service_reporter.h"

namespace duskrun {

// Gives one string per matching event, in recorded order: parameters floor 3 and coins 20 become
// "floor=3 coins=20".
std::vector<std::string> RecordedEvents::Named(std::string_view name) const {
    std::vector<std::string> found;
    for (const ServiceEvent& event : all) {
        if (event.name != name) continue;
        std::vector<std::string> pairs;
        for (const EventParameter& parameter : event.parameters) {
            const auto describe = [&](const auto& value) { return fmt::format("{}={}", parameter.name, value); };
            pairs.push_back(std::visit(describe, parameter.value));
        }
        found.push_back(fmt::format("{}", fmt::join(pairs, " ")));
    }
    return found;
}

void SaveTest::Launch() {
    Quit();
    Paths::SetData(folder.Path());
    world.emplace(clock).Build([this] { BuildSurvivingObjects(settings); });
    // Attached before the first step, so that what this step reports is recorded too.
    ServiceReporter::Inst->sink = events;
    Step();
}

void SaveTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) world->Step();
}

// Reads the file afresh, so changes that the game holds only in memory do not show.
PlayerSaveData SaveTest::Stored() const {
    SaveFile file(SavePath(), {settings.savePassword});
    return FromRecordText<PlayerSaveData>(file.Read(SaveLoader::key_playerSaveData));
}

}  // namespace duskrun
