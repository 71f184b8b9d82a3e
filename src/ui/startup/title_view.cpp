/*
 * Fills a canvas with the title picture in four steps: scenery, miner, logo and footer. Each step
 * adds its own boxes and starts their tweens at once, so nothing has to be updated or kept
 * afterwards. Most of the motion goes through one shared helper that loops forever; the logo's
 * entrance plays once.
 */
#include "ui/startup/title_view.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "services/device_info.h"
#include "ui/theme/palette.h"

namespace duskrun {
namespace {

constexpr Vec2 kPictureSize{1080, 1920};
constexpr int kLoadingDots = 3;

// Yoyo runs each tween back the way it came, so the endless loop has no jump.
void Sway(const Tween& tween) { tween.SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo); }

void AddScenery(Node& canvas) {
    AddBox(canvas, "Night").Stretch().Add<Image>().color = theme::kBackground;  // continues the sky on a tall screen
    AddBox(canvas, "Dusk").Anchor(Anchor::Bottom).Size(kPictureSize).StretchX().Add<Image>(Sprite("ui/title"));
    Image& stars = AddBox(canvas, "Stars").Anchor(Anchor::Top).Size(1080, 640).Add<Image>(Sprite("ui/title_stars"));
    Sway(TweenFade(stars, 0.35f, 1.4f));
}

void AddMiner(Node& canvas) {
    Node& miner = AddBox(canvas, "Miner").Anchor(Anchor::Bottom).At(9, 387).Size(598, 598);
    miner.Add<Image>(Sprite("hero/portrait"));
    Sway(TweenScale(miner, {0.99f, 1.025f}, 0.8f));

    // The glow is a child of the miner, so it stays on his lantern while his scale sways.
    Image& glow = AddBox(miner, "LanternGlow").At(-149, -154).Size(440, 440).Add<Image>(Sprite("ui/title_glow"));
    glow.additive = true;
    glow.color.a = 0.42f;
    Sway(TweenFade(glow, 0.2f, 0.45f));
}

void AddLogo(Node& canvas) {
    RectTransform& logo = AddBox(canvas, "Logo").Anchors({0.5f, 0.79f}, {0.5f, 0.79f}).Size(1000, 290);
    logo.Add<Image>(Sprite("ui/title_logo"));
    // The starting scale for the tween below, which ends at 1 after a slight overshoot. The motto
    // is a child of the logo and grows with it.
    logo.GetNode().SetLocalScale(0.85f);
    TweenScale(logo, 1, 0.5f).SetEase(Ease::OutBack);

    Text& motto = AddBox(logo, "Motto").At(0, -190).Size(960, 70).Add<Text>(TextStyle{.size = 46, .outline = 6});
    motto.SetTerm("001_UI/Title/Motto").color = theme::kText;
}

void AddFooter(Node& canvas) {
    for (int i = 0; i < kLoadingDots; ++i) {
        // Subtracting 1 centres the three sparks: x is -60, 0 and 60.
        Node& spark = AddBox(canvas, "LoadingSpark").Anchor(Anchor::Bottom).At(60.0f * (i - 1), 140).Size(90, 90);
        spark.Add<Image>(Sprite("ui/title_glow")).additive = true;
        // Delays of 0, 0.12 and 0.24 turn the same movement into a wave from left to right.
        Sway(TweenLocalMoveBy(spark, {0, 24}, 0.35f).SetDelay(0.12f * i));
    }
    Text& version =
        AddBox(canvas, "Version").Anchor(Anchor::Bottom).At(0, 50).Size(400, 50).Add<Text>(TextStyle{.size = 32});
    version.SetText(std::string("v") + DeviceInfo::kAppVersion).color = theme::kText.WithAlpha(0.55f);
}

}  // namespace

void BuildTitleView(Node& canvas) {
    AddScenery(canvas);
    AddMiner(canvas);
    AddLogo(canvas);
    AddFooter(canvas);
}

}  // namespace duskrun
