/*
 * Turns calls from the game into named events with parameters. Each function builds its parameter
 * list and passes it through one helper, which stamps the service name and reports the event at
 * once. Nothing is kept between calls, so order and repeats are the caller's affair.
 */
#include "services/analytics/publisher_analytics.h"

#include "services/analytics/service_reporter.h"

namespace duskrun::PublisherAnalytics {
namespace {

constexpr const char* kReason = "progression";

void Send(const char* name, EventParameters parameters = {}) {
    ServiceReporter::Report({"publisher", name, std::move(parameters)});
}

}  // namespace

void MainMenuLoaded() { Send("main_menu_loaded"); }

void MenuOpened(const std::string& menuName) { Send("menu_opened", {{"menu", menuName}}); }

void GameplayStarted() { Send("gameplay_started"); }

// The int becomes the variant's 64-bit integer alternative, so a level is reported as a number and
// not as text.
void LevelStarted(int stageNumber) { Send("level_started", {{"level", stageNumber}}); }

void LevelCompleted() { Send("level_completed"); }

void LevelFailed(const std::string& reason) { Send("level_failed", {{"reason", reason}}); }

void MissionStarted(const std::string& missionId) { Send("mission_started", {{"mission", missionId}}); }

// The detail parameter is sent even when it is empty, so the event has the same two parameters
// each time.
void MissionCompleted(const std::string& missionId, const std::string& detail) {
    Send("mission_completed", {{"mission", missionId}, {"detail", detail}});
}

void MissionFailed(const std::string& missionId) { Send("mission_failed", {{"mission", missionId}}); }

// Dimensions are numbered from 1 in the order given: {"a", "b"} yields name, dimension1 and
// dimension2. An empty list sends the name alone.
void DesignEvent(const std::string& name, const std::vector<std::string>& dimensions) {
    EventParameters parameters{{"name", name}};
    for (size_t i = 0; i < dimensions.size(); ++i) {
        parameters.push_back({"dimension" + std::to_string(i + 1), dimensions[i]});
    }
    Send("design", std::move(parameters));
}

void Checkpoint(const std::string& name) { Send("checkpoint", {{"name", name}}); }

void ItemObtained(const std::string& itemId, int count) {
    Send("item_obtained", {{"item_id", itemId}, {"count", count}, {"reason", kReason}});
}

void ItemUpgraded(UpgradeType type, const std::string& itemId, int level) {
    Send("item_upgraded", {{"type", type == UpgradeType::Item ? "item" : "upgrade"},
                           {"item_id", itemId},
                           {"level", level},
                           {"reason", kReason}});
}

// The flow carries the direction and the amount only the size: spending 30 of 100 is sent as sink,
// 30, balance 70.
void ResourceFlow(Flow flow, const std::string& currency, int amount, int finalBalance) {
    Send("resource_flow", {{"flow", flow == Flow::Source ? "source" : "sink"},
                           {"currency", currency},
                           {"amount", amount},
                           {"balance", finalBalance},
                           {"item_type", currency},
                           {"item_id", currency},
                           {"reason", kReason}});
}

}  // namespace duskrun::PublisherAnalytics
