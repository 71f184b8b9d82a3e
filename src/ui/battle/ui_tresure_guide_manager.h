#pragma once

#include <memory>

#include "engine/scene/template.h"

namespace duskrun {

/// An arrow at the screen's edge that points at one chest for as long as that lies out of view.
class UI_TresureGuide : public Component {
public:
    Ref<Node> obj_allUI, trans_allow;
    /// The margins that it keeps to the sides, the bottom and the top.
    float space_x = 0;
    float space_y = 0;
    float space_y_header = 350;
    bool isReusable = true;

    /// Raising the answer releases the pointer.
    std::shared_ptr<Event<>> Initialize(Node& target);
    void ToReusable();

private:
    void OnLateUpdate() override;

    Ref<Node> trans_target;
};

/// Points from the screen's edge at the chests that lie out of view.
class UI_TresureGuideManager : public Component {
public:
    Template pf_tresureGuide;
    std::vector<Ref<UI_TresureGuide>> list_tresureGuides;

    /// Raising the answer takes the pointer away.
    std::shared_ptr<Event<>> TresureGuide_Set(Node& chest);
};

}  // namespace duskrun
