#pragma once

#include "engine/scene/node.h"

namespace duskrun {

/// Invites the player to the shop's free chests, once a day.
class UI_GachaAdPop : public Component {
public:
    Ref<Node> sizeObj;

    void PushButton();
    void PushCloseButton() { sizeObj->SetActive(false); }

private:
    void OnStart() override;
};

}  // namespace duskrun
