/*
 * Gives run tests their steps between floors and launches, and a look at loot and sent events.
 */
#include "support/run_test.h"

#include "services/analytics/service_reporter.h"

namespace duskrun {

int RunTest::Loot(int itemId) {
    const std::vector<S_ItemData> loot = Save().Get_ItemData_IngameGet();
    const auto stack = std::ranges::find(loot, itemId, &S_ItemData::itemId);
    return stack == loot.end() ? 0 : stack->count;
}

std::shared_ptr<RecordedEvents> RunTest::RecordEvents() {
    const auto events = std::make_shared<RecordedEvents>();
    ServiceReporter::Inst->sink = events;
    return events;
}

void RunTest::UntilMissionRuns() {
    Until([] { return Mission().inGameMissionReady; });
}

void RunTest::QuitAndResume() {
    driver->Relaunch();
    UntilPlayBegins(*driver);
}

void RunTest::UntilNextFloor() {
    // Holds on to the old floor's watcher until it is gone. Otherwise the floor being left could
    // pass for the next one.
    Until([left = GameWatcher::Inst] { return !left; });
    UntilPlayBegins(*driver);
}

// On a floor already reached nothing happens, and the field is not emptied.
void RunTest::SkipToFloor(int floor) {
    while (Watcher().floorNumber < floor) {
        Watcher().OnEnterToGate();
        UntilNextFloor();
        EmptyTheField();
    }
}

}  // namespace duskrun
