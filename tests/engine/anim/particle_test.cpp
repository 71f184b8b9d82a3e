/*
 * Checks particle systems and trails by stepping time and reading particle counts, bounds and the
 * vertices a canvas draws. Systems on nested nodes play as one effect under their root, which
 * decides when the effect is over. Expected numbers follow from burst sizes, rates and lifetimes,
 * so a change to the settings in a test changes its checks too.
 */
#include "engine/anim/particle_system.h"
#include "engine/anim/trail.h"
#include "engine/core/random_source.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

class ParticleTest : public EngineTest {
protected:
    Node& node = Node::Create("Effect");
};

TEST_F(ParticleTest, NestedSystemsPlayTogetherAndTheRootWaitsForThemAll) {
    auto& root = node.Add<ParticleSystem>(ParticleSettings{.burst = 5, .whenDone = ParticleEnd::Deactivate});
    auto& child = node.AddChild("Smoke").Add<ParticleSystem>(
        ParticleSettings{.burst = 1, .laterBursts = {{0.3f, 2}}, .lifetime = 1});
    EXPECT_TRUE(Renderer::AllEnabled().empty());
    // A copy of the global random state, compared at the end: effects must not draw from it, or
    // they would shift the random results of everything else.
    const RandomSource before = RandomSource::Global();

    root.Play();
    StepSeconds(0.1f);
    EXPECT_EQ(root.ParticleCount(), 5);
    StepSeconds(0.7f);
    EXPECT_EQ(root.ParticleCount(), 0);
    // At 0.8 seconds the first particle is still within its lifetime of 1 and the later burst has
    // added 2. The root has none left but keeps playing for its child's sake.
    EXPECT_EQ(child.ParticleCount(), 3);
    EXPECT_TRUE(root.IsPlaying() && node.IsActive());
    // The later burst came at 0.3 and dies at 1.3, so by 1.5 the whole effect is over.
    StepSeconds(0.7f);
    EXPECT_FALSE(node.IsActive());
    EXPECT_TRUE(Renderer::AllEnabled().empty());
    EXPECT_EQ(RandomSource::Global(), before);
}

TEST_F(ParticleTest, ALoopKeepsItsRateUntilStoppedAndWaitsOutAPause) {
    auto& system = node.Add<ParticleSystem>(
        ParticleSettings{.playOnEnable = true, .loop = true, .duration = 0.25f, .rate = 20, .lifetime = 5});
    StepSeconds(2);
    Time::SetScale(0);
    StepSeconds(9);
    Time::SetScale(1);
    system.Stop();
    StepSeconds(1);
    EXPECT_NEAR(system.ParticleCount(), 40, 1);
    StepSeconds(4.1f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, OnlyLocalParticlesTravelWithTheNode) {
    auto& local = node.Add<ParticleSystem>(ParticleSettings{.burst = 1});
    auto& left = node.Add<ParticleSystem>(ParticleSettings{.burst = 1, .worldSpace = true});
    local.Play();
    node.SetPosition({5, 0});
    // Both systems emit at x = 5, so the jump to 50 afterwards tells the two spaces apart.
    Step();
    node.SetPosition({50, 0});
    EXPECT_FLOAT_EQ(local.WorldBounds().Center().x, 50);
    EXPECT_FLOAT_EQ(left.WorldBounds().Center().x, 5);
}

TEST_F(ParticleTest, BelowACanvasTheCanvasDrawsThem) {
    Canvas::AddTo(node);
    AddBox(node, "Card")
        .Anchor(Anchor::BottomLeft)
        .At(300, 400)
        .Add<ParticleSystem>(ParticleSettings{.playOnEnable = true, .burst = 3, .size = 40});
    Step();
    DrawList list;
    list.Begin({1080, 1920}, Color::Black());
    Canvas::DrawAll(list);
    // Each particle is a quad of four vertices.
    EXPECT_EQ(list.Vertices().size(), 3u * 4);
    EXPECT_TRUE(Renderer::AllEnabled().empty());
}

TEST_F(ParticleTest, ATrailCoversTheRecentPathAndForgetsItWhenSwitchedOff) {
    auto& trail = node.Add<Trail>(0.5f, 0.1f);
    for (int frame = 1; frame <= 120; ++frame) {
        node.SetPosition({static_cast<float>(frame) / 6, 0});
        Step();
    }
    // The node moves 10 units a second and ends at 20, so half a second of path reaches back to
    // 15.
    EXPECT_NEAR(trail.WorldBounds().min.x, 15, 0.5f);
    EXPECT_NEAR(trail.WorldBounds().max.x, 20, 0.2f);

    node.SetActive(false);
    // A path remembered across the jump would be about 110 wide.
    node.SetPosition({-90, 0});
    node.SetActive(true);
    Step();
    EXPECT_LT(trail.WorldBounds().Width(), 1);
}

}  // namespace
}  // namespace duskrun
