#pragma once

#include "engine/scene/node.h"

namespace duskrun {

class SplashFirstChecker;

/// Tells the player that the time could not be had, and lets them try again as often as they like.
class NetworkErrorPop : public Component {
public:
    Ref<Node> enableObj;
    Ref<SplashFirstChecker> splashFirstChecker;

    void Show() { enableObj->SetActive(true); }
    void Hide() { enableObj->SetActive(false); }
    void PushRetry();
};

/// Adds the popup to a screen. It shows whenever the gate gives up.
void BuildNetworkErrorPop(Node& screen, SplashFirstChecker& gate);

}  // namespace duskrun
