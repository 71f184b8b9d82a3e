/*
 * Builds a flying icon and runs its one flight as a single tween sequence: pop and scatter, hover,
 * fly to the target, flash, then destroy the node. The template wires up the parts that `Show`
 * relies on, so `Show` comes after it, once the icon has been placed.
 */
#include "ui/widgets/ui_sucked_item.h"

#include "engine/anim/clip_player.h"
#include "engine/core/random_source.h"
#include "engine/tween/node_tweens.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.4f;
constexpr float kHoverSeconds = 0.15f;
constexpr float kFlightSeconds = 0.45f;
// The flash takes 0.25 seconds, so it ends well before the node goes. From `Show` to the end it is
// 0.4 + 0.15 + 0.45 + 1 = 2 seconds.
constexpr float kLingerSeconds = 1;

}  // namespace

void UI_SuckedItem::Show(Vec2 targetPos) {
    Node& self = GetNode();
    spriteObj->SetActive(true);
    self.SetLocalScale(0);
    RandomSource& random = RandomSource::Cosmetic();
    // Each axis is drawn on its own, so the icon lands within a square around its start, not a
    // circle.
    const Vec2 offset{random.Range(-scatter, scatter), random.Range(-scatter, scatter)};
    Sequence(*this)
        .Append(TweenScale(self, kPopScale, kPopSeconds))
        .Join(TweenPosition(self, self.Position() + offset, kPopSeconds))
        .AppendInterval(kHoverSeconds)
        .Append(TweenPosition(self, targetPos, kFlightSeconds).SetEase(Ease::InQuad))
        .Join(TweenScale(self, 1, kFlightSeconds).SetEase(Ease::OutQuart))
        .AppendCallback([this] {
            // The flash belongs to the same node, so only the picture is hidden here and the node
            // lives on until the linger is over.
            PlaySimpleAnim();
            spriteObj->SetActive(false);
        })
        .AppendInterval(kLingerSeconds)
        .OnComplete([&self] { self.Destroy(); });
}

void UI_SuckedItem::PlaySimpleAnim() { anim->Play("Default"); }

Template SuckedItemTemplate(std::string icon) {
    // The function owns the icon's name, so the template may outlive the argument and be used more
    // than once.
    return [icon = std::move(icon)](Node& node) {
        node.SetName("FlyingIcon");
        RectTransform& box = RectTransform::Of(node);
        auto& item = node.Add<UI_SuckedItem>();
        item.rectTransform = box;
        // It starts fully transparent and shows once the clip raises its alpha to 0.8.
        theme::AddImage(node, "Flash", "fx/glow", theme::kGold.WithAlpha(0)).Size(140);
        item.spriteObj = theme::AddIcon(node, "Icon", icon, 64);
        item.anim = node.Add<ClipPlayer>();
        item.anim->Add(
            Clip("Default").Fade("Flash", {{0, 0.8f}, {0.25f, 0}}).Scale("Flash", {{0, 0.5f}, {0.25f, 1.2f}}));
    };
}

}  // namespace duskrun
