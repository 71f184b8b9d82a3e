#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/task/task.h"

// Components that tidy up after their object by themselves.

namespace duskrun {

class ClipPlayer;

/// When disabled, puts its object back where it was when enabled.
class AutoBackOnDisable : public Component {
public:
    bool IsLocal = true;
    Vec2 SavePosition{0, 0};

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Destroys or hides its object after a while of scaled time. Hiding the object first calls that off.
class AutoDestroyObject : public Component {
public:
    /// 0 or less: no countdown starts by itself.
    float autoDestroy_sec = 1;
    bool JustInactive = false;

    /// Starts one more countdown.
    void SetAutoDestroySec(float seconds);

private:
    void OnCreate() override;
    Routine CountDown();
};

/// Shows and hides other objects as it is enabled and disabled.
class AutoSync : public Component {
public:
    std::vector<Ref<Node>> activeArray, inactiveArray;
    std::vector<Ref<Node>> inactiveArrayOnDisable, activeArrayOnDisable;

    void SwawpActive() { activeArray.swap(activeArrayOnDisable); }
    void SwawpInactive() { inactiveArray.swap(inactiveArrayOnDisable); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Disables the player whenever it enters this clip.
void DisableOnEnter(ClipPlayer& animator, std::string clip);
/// Hides the player's object whenever it enters this clip.
void InactiveOnEnter(ClipPlayer& animator, std::string clip);

}  // namespace duskrun
