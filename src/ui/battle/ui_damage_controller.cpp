#include "ui/battle/ui_damage_controller.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "battle/hero/player_manager.h"
#include "data/data_base.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"
#include "engine/ui/text.h"

namespace duskrun {

void UI_DamageContent::DamageUI_Activate(int damage, Color color) {
    isReusable = false;
    age_ = 0;
    tmp_damage->color = color;
    tmp_damage->SetText(std::to_string(damage));
    Pose(isAnimateScript ? 0 : 1, 0);
    GetNode().SetActive(true);
}

void UI_DamageContent::NotActivate_ToReuse() {
    GetNode().SetActive(false);
    if (!std::exchange(isReusable, true) && owner_) owner_->Release(slot_);
}

void UI_DamageContent::OnUpdate() {
    if (!isAnimateScript) return;
    const SO_Ani_DamageUI& timing = mSO_Ani_DamageUI ? *mSO_Ani_DamageUI : DataBase::Inst->mSO_Ani_DamageUI;
    const float fadeStart = timing.time_feedIn + timing.time_idlingDuration;
    age_ += Time::Delta();
    if (age_ >= fadeStart + timing.time_feedOut) return NotActivate_ToReuse();

    const auto progress = [this](float start, float seconds) {
        return Evaluate(Ease::OutQuad, (age_ - start) / seconds);
    };
    Pose(progress(0, timing.time_feedIn) - progress(fadeStart, timing.time_feedOut),
         progress(timing.time_feedIn, timing.time_idlingDuration) * timing.length_moveY);
}

void UI_DamageContent::Pose(float presence, float rise) {
    tmp_damage->color.a = presence;
    tmp_damage->GetNode().SetLocalScale(presence);
    tmp_damage->GetNode().SetLocalPosition({0, rise * kPixelsPerWorldUnit});
}

void UI_DamageController::OnStart() {
    for (int i = 0; i < initialPoolCount; ++i) MakeNumber().NotActivate_ToReuse();
}

UI_DamageContent& UI_DamageController::MakeNumber() {
    UI_DamageContent& number =
        *list_damageUIPool.emplace_back(Instantiate(pf_ui_damage, &GetNode()).GetComponent<UI_DamageContent>());
    number.owner_ = this;
    number.slot_ = list_damageUIPool.size() - 1;
    // In use until it is put away, which frees its place.
    number.isReusable = false;
    return number;
}

UI_DamageContent& UI_DamageController::TakeNumber() {
    if (free_.empty()) return MakeNumber();
    std::ranges::pop_heap(free_, std::greater{});
    const std::size_t slot = free_.back();
    free_.pop_back();
    return *list_damageUIPool.at(slot);
}

void UI_DamageController::Release(std::size_t slot) {
    free_.push_back(slot);
    std::ranges::push_heap(free_, std::greater{});
}

void UI_DamageController::Show(int damage, Vec2 position, Color color) {
    UI_DamageContent& number = TakeNumber();
    number.GetNode().SetPosition(position);
    number.DamageUI_Activate(damage, color);
}

void UI_DamageController::DamageUI_Activate_AtWorldSpace(int damage, Vec2 position, bool isCure) {
    Show(damage, position, GetTextColor(damage, isCure));
}

void UI_DamageController::DamageUI_Activate_AtWorldSpace_player(int damage, Vec2 position) {
    Show(damage, position, {0, 1, 1, 1});
}

void UI_DamageController::DamageUI_Activate(int damage, Vec2 position) {
    Show(damage, Camera::Main()->WorldToScreen(position), GetTextColor(damage, false));
}

Color UI_DamageController::GetTextColor(int damage, bool isCure) const {
    if (isCure) return color_green_cure;
    const auto attack = static_cast<float>(Player_Manager::Inst->status_attack);
    const auto hit = static_cast<float>(damage);
    if (hit < 1.5f * attack) return color_white;
    if (hit < 2 * attack) return color_yellow;
    if (hit < 3.5f * attack) return color_orange;
    return hit < 5 * attack ? color_red : color_purple;
}

}  // namespace duskrun
