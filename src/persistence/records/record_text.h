#pragma once

#include <set>
#include <string>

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

std::string CheckpointName(CheckpointEnum checkpoint);

}  // namespace duskrun
