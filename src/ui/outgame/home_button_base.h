#pragma once

#include "engine/scene/node.h"

namespace duskrun {

class UI_HomeManager;

/// A button of the home screen, which is redrawn whenever that is shown.
class HomeButtonBase : public Component {
public:
    void InitShow(UI_HomeManager& manager);
    virtual void Initialize() = 0;
    virtual void PushButton() = 0;

protected:
    Ref<UI_HomeManager> parent;
};

}  // namespace duskrun
