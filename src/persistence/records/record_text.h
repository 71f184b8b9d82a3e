#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

namespace duskrun {

enum class CheckpointEnum;

/// The names of the checkpoints that have been reported.
using CheckpointSet = std::set<std::string>;

/// The stored JSON text of a `PlayerSaveData`, `StagePlayingData`, `SettingData` or `CheckpointSet`.
template <class T>
std::string ToRecordText(const T& record);

/// The reverse of `ToRecordText`. A field that the text lacks keeps its default; anything else amiss throws.
template <class T>
T FromRecordText(const std::string& text);

/// `FromRecordText` of a stored record's JSON, once each null has been taken out of it that stands where the record
/// keeps a list or a nested record, at any depth: the game writes none so. `nulls` gets where each stood.
template <class T>
T FromStoredJson(nlohmann::ordered_json json, std::vector<std::string>& nulls);

std::string CheckpointName(CheckpointEnum checkpoint);

}  // namespace duskrun
