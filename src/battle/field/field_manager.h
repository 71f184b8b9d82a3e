#pragma once

#include <vector>

#include "framework/singleton.h"

namespace duskrun {

class FieldItemManager;
class FieldTileManager;
struct StageData;

/// From the middle of a `MoveOnlyX` or `MoveOnlyY` field to its walls.
inline constexpr float kCorridorHalfWidth = 18;
/// From the middle of an `InCollider` field to its walls.
inline constexpr float kClosedFieldHalfSize = 44;

/// Picks the ground that the stage is played on.
class FieldManager : public SingletonComponent<FieldManager> {
public:
    const StageData* selectedStageData = nullptr;
    std::vector<Ref<FieldTileManager>> fieldTileManagers;
    /// Where item boxes may stand on the chosen ground.
    Ref<FieldItemManager> mFieldItemManager;

    void Initialize(const StageData& stageData);

private:
    void OnSingletonAwake() override {}
};

/// A tile set, with its walls and its `FieldItemManager`, for each ground that a stage names.
FieldManager& BuildField(Node& node);

}  // namespace duskrun
