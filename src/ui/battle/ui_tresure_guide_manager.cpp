/*
 * Keeps a pool of edge arrows, one for each chest being tracked. A request reuses an idle arrow or
 * creates one, and the event it returns puts the arrow back when raised. In between, the arrow
 * places itself anew after every frame's updates.
 */
#include "ui/battle/ui_tresure_guide_manager.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace duskrun {

std::shared_ptr<Event<>> UI_TresureGuideManager::TresureGuide_Set(Node& chest) {
    for (const auto& guide : list_tresureGuides) {
        if (guide->isReusable) return guide->Initialize(chest);
    }
    list_tresureGuides.push_back(Instantiate(pf_tresureGuide, &GetNode()).GetComponent<UI_TresureGuide>());
    return list_tresureGuides.back()->Initialize(chest);
}

std::shared_ptr<Event<>> UI_TresureGuide::Initialize(Node& target) {
    isReusable = false;
    trans_target = target;
    // Stays hidden until the first late update knows whether the chest is out of view.
    obj_allUI->SetActive(false);
    GetNode().SetActive(true);
    auto eventGetCall = std::make_shared<Event<>>();
    eventGetCall->Add(this, &UI_TresureGuide::ToReusable);
    return eventGetCall;
}

void UI_TresureGuide::ToReusable() {
    trans_target = nullptr;
    GetNode().SetActive(false);
    isReusable = true;
}

void UI_TresureGuide::OnLateUpdate() {
    if (!trans_target) return;
    RectTransform& box = *GetComponent<RectTransform>();
    const Vec2 center = Screen::Size() / 2.0f;
    const Vec2 offset = Camera::Main()->WorldToScreen(trans_target->Position()) - center;
    const Vec2 reach = center - box.Size() / 2.0f - Vec2{space_x, offset.y < 0 ? space_y : space_y_header};
    // Above 1 the chest is beyond the margins, and dividing by it pulls the arrow back along the
    // same line. An offset of (600, 200) with a reach of (400, 800) gives 1.5, which puts the
    // arrow at (400, 133).
    const float beyond = std::max(std::abs(offset.x / reach.x), std::abs(offset.y / reach.y));
    obj_allUI->SetActive(beyond > 1);
    if (beyond <= 1) return;
    box.At(offset / beyond);
    trans_allow->SetLocalRotation(AngleOf(offset));
}

}  // namespace duskrun
