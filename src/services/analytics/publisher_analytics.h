#pragma once

#include <string>
#include <vector>

/// The events that the game's publisher asks for. Everything that changes hands in this game does so through
/// progression, so that reason is filled in here.
namespace duskrun::PublisherAnalytics {

enum class Flow { Source, Sink };
enum class UpgradeType { Upgrade, Item };

void MainMenuLoaded();
void MenuOpened(const std::string& menuName);
void GameplayStarted();

void LevelStarted(int stageNumber);
void LevelCompleted();
void LevelFailed(const std::string& reason);

void MissionStarted(const std::string& missionId);
void MissionCompleted(const std::string& missionId, const std::string& detail = "");
void MissionFailed(const std::string& missionId);

/// An event of the game's own making, such as "floor_started".
void DesignEvent(const std::string& name, const std::vector<std::string>& dimensions);

/// Sent by `SaveLoader::CheckPointAnalytics`, which remembers what has been sent.
void Checkpoint(const std::string& name);

void ItemObtained(const std::string& itemId, int count);
void ItemUpgraded(UpgradeType type, const std::string& itemId, int level);
/// A currency was earned or spent; `amount` is not negative.
void ResourceFlow(Flow flow, const std::string& currency, int amount, int finalBalance);

}  // namespace duskrun::PublisherAnalytics
