/*
 * Builds a popup as a dim with a panel on it, and plays its entrance when the node is enabled.
 * Furnish fills the Popup's references from the options, and OnEnable relies on dim and panel
 * being there. Open and Close merely switch the node, so showing it again replays the entrance.
 */
#include "ui/theme/popup.h"

#include "engine/scene/world.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "ui/theme/containers.h"
#include "ui/theme/decorations.h"

namespace duskrun::theme {
namespace {

constexpr float kRim = 40;
/// From the panel's top to the body's, under a ribbon.
constexpr float kTitleRoom = 100;
constexpr float kRibbonRise = 56;
/// By how much the ribbon is narrower than the panel, which leaves the corner to the close button.
constexpr float kRibbonInset = 220;
constexpr float kEntranceScale = 0.8f;
constexpr float kEntranceSeconds = 0.22f;

void Furnish(Popup& popup, const PopupOptions& options) {
    Node& root = popup.GetNode();
    popup.dim = AddDim(root);
    popup.outside = MakeButton(popup.dim->GetNode(), Feedback::None);
    popup.panel = AddPanel(root, "Panel").Size(options.size);
    Node& panel = *popup.panel;
    const bool titled = !options.title.empty();
    // The default 940 x 1000 panel leaves a body of 860 x 860 with a ribbon, and 860 x 920
    // without.
    popup.body = AddBox(panel, "Body").Stretch({kRim, titled ? kTitleRoom : kRim, kRim, kRim}).GetNode();
    if (titled) {
        const auto ribbon = AddRibbon(panel, "Title", options.title, options.accent);
        popup.title = ribbon.Anchor(Anchor::Top).At(0, kRibbonRise).Width(options.size.x - kRibbonInset)->label;
    }
    if (!options.closeButton) return;
    popup.closeButton = AddIconButton(panel, "Close", "icons/ui/close", Accent::Danger)
                            .Anchor(Anchor::TopRight)
                            .At(22, 34)
                            .Size(100, 106);
    if (options.closesItself) popup.closeButton->onClick.Bind(popup, &Popup::Close);
}

}  // namespace

void Popup::OnEnable() {
    // Finishes an entrance that is still running, so that the dim is back at its full alpha.
    // Otherwise a popup shown again halfway would take the half-faded alpha as its goal and stay
    // too light.
    entrance_.Complete();
    const float darkness = std::exchange(dim->color.a, 0.0f);
    panel->GetNode().SetLocalScale(kEntranceScale);
    entrance_ = Sequence(*this)
                    .Append(TweenScale(panel->GetNode(), 1.0f, kEntranceSeconds).SetEase(Ease::OutBack))
                    .Join(TweenFade(*dim, darkness, kEntranceSeconds))
                    .Unscaled();
}

Placed<Popup> AddPopup(Node& parent, std::string name, const PopupOptions& options) {
    Node& root = AddBox(parent, std::move(name)).Stretch();
    // Building in one block holds the hooks back until Furnish is done.
    World::Current().Build([&] { Furnish(root.Add<Popup>(), options); });
    return *root.GetComponent<Popup>();
}

}  // namespace duskrun::theme
