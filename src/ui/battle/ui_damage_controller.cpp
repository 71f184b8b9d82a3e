/*
 * Shows damage and cure numbers from a pool and drives them in one pass a frame. A request takes a
 * free number, places it and activates it, which enters it into the list of flights; the update
 * ages each flight and poses those in sight, and a second pass before drawing catches up with the
 * camera. At the end of its showing a number puts itself away, which frees its pool slot and drops
 * its flight. Number and controller share two indices, slot_ and flight_, that must stay in step
 * with the pool and the list.
 */
#include "ui/battle/ui_damage_controller.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "battle/hero/player_manager.h"
#include "data/data_base.h"
#include "engine/anim/ticker.h"
#include "engine/core/fetch_ahead.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"
#include "engine/ui/text.h"

namespace duskrun {

void UI_DamageContent::DamageUI_Activate(int damage, Color color) {
    isReusable = false;
    age_ = 0;
    tmp_damage->color = color;
    tmp_damage->SetText(std::to_string(damage));
    // Comes after the colour, since the pose overwrites its alpha. An animated number starts
    // invisible and grows; one without animation appears at full size at once.
    Pose(isAnimateScript ? 0 : 1, 0);
    GetNode().SetActive(true);
    if (owner_) owner_->Launch(*this);
}

void UI_DamageContent::NotActivate_ToReuse() {
    GetNode().SetActive(false);
    // The exchange lets only the first of repeated calls release the number. Released twice, its
    // slot would be in the free heap twice and two hits could share one number.
    if (!std::exchange(isReusable, true) && owner_) owner_->Release(*this);
}

const SO_Ani_DamageUI& UI_DamageContent::Timing() const {
    return mSO_Ani_DamageUI ? *mSO_Ani_DamageUI : DataBase::Inst->mSO_Ani_DamageUI;
}

// On false the number has already left the flight list, so the caller's index may now hold another
// flight.
bool UI_DamageContent::Age(float dt) {
    if (!isAnimateScript) return true;
    const SO_Ani_DamageUI& timing = Timing();
    age_ += dt;
    if (age_ < timing.time_feedIn + timing.time_idlingDuration + timing.time_feedOut) return true;
    NotActivate_ToReuse();
    return false;
}

// Presence is the progress of the fade-in less that of the fade-out. With 0.2 s in, 0.5 s idling
// and 0.2 s out, age 0.1 is halfway in, which OutQuad turns into a presence of 0.75 with no rise
// yet. Age 0.45 gives full presence and 0.75 of the rise, and age 0.8 gives a presence of 0.25 at
// full height.
void UI_DamageContent::PoseAtAge() {
    const SO_Ani_DamageUI& timing = Timing();
    const float fadeStart = timing.time_feedIn + timing.time_idlingDuration;
    // At most one of the three stretches is under way at a time, so the others are told without easing.
    const auto progress = [this](float start, float seconds) {
        const float t = (age_ - start) / seconds;
        return t <= 0 || t >= 1 ? Clamp01(t) : Evaluate(Ease::OutQuad, t);
    };
    Pose(progress(0, timing.time_feedIn) - progress(fadeStart, timing.time_feedOut),
         progress(timing.time_feedIn, timing.time_idlingDuration) * timing.length_moveY);
}

// Presence serves as both opacity and scale. The text moves within the number's node, so the node
// stays at the point stored in its flight.
void UI_DamageContent::Pose(float presence, float rise) {
    Text& text = *tmp_damage;
    text.color.a = presence;
    Node& node = text.GetNode();
    node.SetLocalScale(presence);
    node.SetLocalPosition({0, rise * kPixelsPerWorldUnit});
}

void UI_DamageController::OnStart() {
    // A new number counts as in use, so putting it away is what enters its slot into the free
    // heap.
    for (int i = 0; i < initialPoolCount; ++i) MakeNumber().NotActivate_ToReuse();
}

void UI_DamageController::OnEnable() { Ticker<UI_DamageController, Phase::BeforeDrawing>::Wake(*this); }

void UI_DamageController::OnUpdate() {
    const float dt = Time::Delta();
    const std::optional<Rect> sight = Sight();
    // Each number, its text and the text's node lie apart on the heap; asking for those of a number a few places
    // ahead hides most of the wait for them.
    constexpr std::size_t kLookAhead = 6;
    // The index advances only past a number that stays. After a drop the former last flight sits
    // at this index and must still be aged in this frame.
    for (std::size_t i = 0; i < flights_.size();) {
        if (i + kLookAhead < flights_.size()) {
            const Flight& ahead = flights_[i + kLookAhead];
            if (const UI_DamageContent* number = ahead.number.Get()) FetchAhead(&number->age_);
            if (!sight || sight->Contains(ahead.point)) {
                FetchAhead(ahead.text);
                // A node's switches come first in it, and its local transform about a hundred bytes on.
                FetchAhead(ahead.textNode, 2 * kCacheLine);
            }
        }
        // The reference is used only while Age answers true; otherwise the list has changed
        // beneath it.
        Flight& flight = flights_[i];
        UI_DamageContent* const number = flight.number.Get();
        // A number put away, or lost, leaves the list, and the last one takes its place.
        if (!number) {
            Drop(i);
        } else if (number->Age(dt)) {
            // One that does not play its animation keeps the pose it has.
            if (number->isAnimateScript) {
                // A flight out of sight is marked as not posed, which tells Tick that its pose
                // lags behind its age.
                flight.posed = !sight || sight->Contains(flight.point);
                if (flight.posed) number->PoseAtAge();
            }
            ++i;
        }
    }
}

void UI_DamageController::Tick() {
    // The camera moves after the update, following the hero and shaking.
    const std::optional<Rect> sight = Sight();
    for (Flight& flight : flights_) {
        // Skips what the update has posed and what is still out of sight, so a number is posed at
        // most once between the two passes.
        if (flight.posed || (sight && !sight->Contains(flight.point))) continue;
        if (UI_DamageContent* number = flight.number.Get()) number->PoseAtAge();
        flight.posed = true;
    }
}

std::optional<Rect> UI_DamageController::Sight() const {
    // With no reach set or no main camera there is no rectangle, and callers treat that as
    // everything being in sight.
    const Camera* camera = sightReach > 0 ? Camera::Main() : nullptr;
    return camera ? std::optional(camera->ViewRect().Expanded(sightReach)) : std::nullopt;
}

UI_DamageContent& UI_DamageController::MakeNumber() {
    UI_DamageContent& number =
        *list_damageUIPool.emplace_back(Instantiate(pf_ui_damage, &GetNode()).GetComponent<UI_DamageContent>());
    number.owner_ = this;
    // The slot is the index in the pool, so the pool's order must not change while numbers exist.
    number.slot_ = list_damageUIPool.size() - 1;
    // In use until it is put away, which frees its place.
    number.isReusable = false;
    return number;
}

UI_DamageContent& UI_DamageController::TakeNumber() {
    if (free_.empty()) return MakeNumber();
    // With greater as the order, pop_heap moves the smallest slot to the back: from free slots 5,
    // 2 and 9 this takes 2.
    std::ranges::pop_heap(free_, std::greater{});
    const std::size_t slot = free_.back();
    free_.pop_back();
    return *list_damageUIPool.at(slot);
}

void UI_DamageController::Show(int damage, Vec2 position, Color color) {
    UI_DamageContent& number = TakeNumber();
    // The position must be set before activation, because Launch copies it into the flight for the
    // sight test.
    number.GetNode().SetPosition(position);
    number.DamageUI_Activate(damage, color);
}

void UI_DamageController::Launch(UI_DamageContent& number) {
    const Text* text = number.tmp_damage.Get();
    const Flight flight{number, text ? &text->color : nullptr, text ? &text->GetNode() : nullptr,
                        number.GetNode().Position()};
    // A number activated again while on show overwrites its own flight; a second entry would age
    // it twice a frame.
    if (number.flight_ != UI_DamageContent::kGrounded) {
        flights_[number.flight_] = flight;
        return;
    }
    number.flight_ = flights_.size();
    flights_.push_back(flight);
}

void UI_DamageController::Release(UI_DamageContent& number) {
    free_.push_back(number.slot_);
    std::ranges::push_heap(free_, std::greater{});
    // The place is cleared before the drop, so a number that is put away keeps no index into the
    // list.
    const std::size_t place = std::exchange(number.flight_, UI_DamageContent::kGrounded);
    if (place != UI_DamageContent::kGrounded) Drop(place);
}

// Removes in constant time. With four flights, dropping place 1 moves flight 3 there and corrects
// that number's flight_; dropping the last place only shortens the list.
void UI_DamageController::Drop(std::size_t place) {
    if (place != flights_.size() - 1) {
        flights_[place] = std::move(flights_.back());
        if (UI_DamageContent* moved = flights_[place].number.Get()) moved->flight_ = place;
    }
    flights_.pop_back();
}

void UI_DamageController::DamageUI_Activate_AtWorldSpace(int damage, Vec2 position, bool isCure) {
    Show(damage, position, GetTextColor(damage, isCure));
}

void UI_DamageController::DamageUI_Activate_AtWorldSpace_player(int damage, Vec2 position) {
    // Uses one fixed colour, whatever the size of the hit.
    Show(damage, position, {0, 1, 1, 1});
}

void UI_DamageController::DamageUI_Activate(int damage, Vec2 position) {
    Show(damage, Camera::Main()->WorldToScreen(position), GetTextColor(damage, false));
}

// Each bound belongs to the higher colour. At an attack of 100, 149 is white, 150 yellow, 200
// orange, 350 red and 500 purple. A cure is settled first, without reading the attack.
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
