/*
 * Compares the enter, stay and exit calls that nodes receive with the overlaps worked out from
 * their shapes, for triggers and for solids. A test sets up nodes, steps the world and takes the
 * lines a ContactLog has gathered; taking empties the log, so each expectation covers what was
 * heard since the previous take. The small scenes cover switching, layers, reshaping, scene loads
 * and handlers that interfere. The crowd tests check the engine against a plain distance test over
 * pairs of circles. The final test asks the physics queries directly, without contacts.
 */
#include <cmath>

#include "engine/core/random_source.h"
#include "engine/physics/physics_fixture.h"

namespace duskrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using ContactTest = PhysicsTest;

TEST_F(ContactTest, ATriggerMeetsEveryKindOfColliderAndBothSidesHear) {
    Node& zone = Zone("zone", {0, 0});
    Ball("static", {1.5f, 0}).Add<Body>(BodyType::Static);
    Ball("kinematic", {-1.5f, 0}).Add<Body>(BodyType::Kinematic);
    Ball("resting", {0, 1.5f}).Add<Body>();
    Node& bodiless = Ball("bodiless", {0, -1.5f});
    Zone("trigger", {0, 0}).SetLocalScale(0.1f);
    // The bounding boxes overlap, as 1.9 is less than 2, but the centres are 2.69 apart, so the
    // circles do not touch and the zone must not hear of this ball.
    Ball("beyond the corner", {1.9f, -1.9f});

    EXPECT_THAT(Next(zone), ElementsAre("+static", "+kinematic", "+resting", "+bodiless", "+trigger"));
    EXPECT_THAT(LogOf(bodiless).Take(), ElementsAre("+zone"));
    Step(100);
    EXPECT_THAT(LogOf(zone).Take(), IsEmpty());
    // The step that reports an enter counts no stay, so 101 steps with five contacts give 5 * 100.
    EXPECT_EQ(LogOf(zone).stays, 5 * 100);
}

TEST_F(ContactTest, InACrowdATriggerMeetsExactlyWhatItOverlaps) {
    // Enough of each kind that the sweep sorts them in passes, spread on both sides of zero.
    constexpr int kEach = 300;
    std::vector<Node*> all;
    for (int i = 0; i < 2 * kEach; ++i) {
        const float place = static_cast<float>(i);
        const Vec2 at{std::fmod(place * 7.31f, 60.0f) - 30, std::fmod(place * 3.17f, 8.0f) - 4};
        const std::string name = fmt::format("{}", i);
        all.push_back(i < kEach ? &Zone(name, at) : &Ball(name, at));
    }
    Step();
    for (int i = 0; i < kEach; ++i) {
        std::vector<std::string> overlapped;
        for (const Node* other : all) {
            // Both circles have radius 1, so they overlap with centres up to 2 apart. This scan of
            // the whole list is the reference that the sweep has to match.
            if (other != all[i] && Distance(other->Position(), all[i]->Position()) <= 2) {
                overlapped.push_back("+" + other->Name());
            }
        }
        EXPECT_THAT(LogOf(*all[i]).Take(), UnorderedElementsAreArray(overlapped)) << all[i]->Name();
    }
}

TEST_F(ContactTest, SwitchingGivesEntersAndExitsWhileResizingKeepsTheContact) {
    Node& zone = Zone("zone", {0, 0});
    Node& ball = Ball("ball", {1, 0});
    CircleCollider& circle = *ball.GetComponent<CircleCollider>();
    EXPECT_THAT(Next(zone), ElementsAre("+ball"));

    // Both shapes grow and still overlap, so changing them must not show up as an exit followed by
    // an enter.
    circle.SetRadius(3);
    zone.SetLocalScale(2);
    EXPECT_THAT(Next(zone), IsEmpty());
    EXPECT_TRUE(circle.IsTouching(*zone.GetComponent<Collider>()));

    circle.SetEnabled(false);
    EXPECT_THAT(Next(zone), ElementsAre("-ball"));
    circle.SetEnabled(true);
    EXPECT_THAT(Next(zone), ElementsAre("+ball"));

    // A pooled object that is reused between two steps.
    ball.SetActive(false);
    ball.SetActive(true);
    EXPECT_THAT(Next(zone), ElementsAre("-ball", "+ball"));

    // Until now only the zone's log was taken, so the ball's still holds earlier lines and has to
    // be emptied. The exit must then reach the ball although its own node is switched off.
    LogOf(ball).Take();
    ball.SetActive(false);
    EXPECT_THAT(Next(ball), ElementsAre("-zone"));
}

TEST_F(ContactTest, LayersAndIgnoredPairsDecideForTriggersAndSolids) {
    LayerMatrix layers = LayerMatrix::None();
    // Layer 31 may meet layer 0 and no other pair is allowed. That is why the ball meets nothing
    // at first, both the zone and the wall on layer 31, and nothing again on layer 30.
    layers.Allow(31, {0});
    Physics::SetLayers(layers);
    Zone("zone", {0, 0});
    Node& wall = Block("wall", {0, 0}, {50, 50});
    Node& ball = Ball("ball", {0, 0});
    ball.Add<Body>();
    EXPECT_THAT(Next(ball), IsEmpty());

    ball.SetLayer(31);
    EXPECT_THAT(Next(ball), ElementsAre("+zone", "hit wall"));
    // Ignoring applies to this one pair of colliders: the wall's contact ends while the zone's
    // goes on, which is why the zone's exit comes only with the change of layer.
    wall.GetComponent<Collider>()->Ignore(*ball.GetComponent<Collider>());
    EXPECT_THAT(Next(ball), ElementsAre("left wall"));
    ball.SetLayer(30);
    EXPECT_THAT(Next(ball), ElementsAre("-zone"));
}

TEST_F(ContactTest, SolidsTouchWhileAnyOfTheirPartsDoThroughReshapesAndSceneLoads) {
    // A capsule is two circles and a box: at its end the ball touches a circle and the box at once.
    Node& pillar = At("pillar", {0, 0});
    CapsuleCollider& capsule = pillar.Add<CapsuleCollider>(Vec2(2, 6));
    Node& ball = Ball("ball", {0, 2.6f});
    ball.Add<Body>();
    EXPECT_THAT(Next(ball), ElementsAre("hit pillar"));
    Step(20);
    EXPECT_THAT(LogOf(ball).Take(), IsEmpty());
    EXPECT_EQ(LogOf(ball).stays, 20);

    // From the end to the side: the circle's part ends, the box's goes on.
    ball.SetPosition({1.6f, 0});
    // At x = 1.6 the ball still reaches the box, since 1 + 1 > 1.6, but it is 2.56 from the
    // centres of the end circles at (0, 2) and (0, -2), too far to touch them. No line may appear,
    // because a contact is reported for the collider as a whole.
    EXPECT_THAT(Next(ball), IsEmpty());
    capsule.SetSize({2.5f, 6});
    EXPECT_THAT(Next(ball), IsEmpty());
    EXPECT_TRUE(capsule.IsTouching(*ball.GetComponent<Collider>()));

    ball.SetPosition({20, 0});
    EXPECT_THAT(Next(ball), ElementsAre("left pillar"));
    EXPECT_FALSE(capsule.IsTouching(*ball.GetComponent<Collider>()));
    ball.SetPosition({0, -2.6f});
    EXPECT_THAT(Next(ball), ElementsAre("hit pillar"));

    // A load forgets the contacts of what it keeps, which meet again afterwards.
    pillar.KeepAcrossScenes();
    ball.KeepAcrossScenes();
    world.RegisterScene("next", [] {});
    world.LoadSceneNow("next");
    EXPECT_FALSE(capsule.IsTouching(*ball.GetComponent<Collider>()));
    // The exact match also shows that the load itself gave no "left pillar": contacts are dropped
    // silently there, whereas disabling the collider below does give an exit.
    EXPECT_THAT(Next(ball), ElementsAre("hit pillar"));
    ball.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_THAT(Next(ball), ElementsAre("left pillar"));
}

TEST_F(ContactTest, HandlersMayChangeAnythingAndQueuedEntersAreDropped) {
    Node& shot = Zone("shot", {0, 0});
    Node& first = Ball("first", {1, 0});
    Node& second = Ball("second", {-1, 0});
    // ContactLog writes its line before calling this, so "+first" is recorded even though the
    // handler then switches the shot off, moves the other node and creates a new one in the middle
    // of the reporting.
    LogOf(shot).onEnter = [&](Collider& other) {
        shot.SetActive(false);
        other.GetNode().SetPosition({50, 0});
        Ball("spawned", {90, 0}).Add<Body>();
    };
    Step(3);
    // Both balls overlap the shot in the first step, but the shot is off before the enter for
    // "second" is delivered, so neither side hears of it. "first" did get its enter and is
    // therefore owed a matching exit.
    EXPECT_THAT(LogOf(shot).Take(), ElementsAre("+first", "-first"));
    EXPECT_THAT(LogOf(first).Take(), ElementsAre("+shot", "-shot"));
    EXPECT_THAT(LogOf(second).Take(), IsEmpty());
}

TEST_F(ContactTest, AFailingHandlerEndsOnlyItself) {
    Node& zone = Zone("zone", {0, 0});
    Node& ball = Ball("ball", {0, 0});
    LogOf(zone).onEnter = [](Collider&) { throw std::runtime_error("broken handler"); };
    // The exception must not escape Step or keep the other side from being told; it is counted as
    // one fault instead.
    EXPECT_THAT(Next(ball), ElementsAre("+zone"));
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(ContactTest, DestroyingGivesOneExitAndUnloadingLeavesNothingBehind) {
    Node& zone = Zone("zone", {0, 0});
    Node& ball = Ball("ball", {1, 0});
    Ball("other", {-1, 0}).Add<Body>();
    Step();
    LogOf(zone).Take();
    ball.Destroy();
    // Two steps are taken so that an exit reported a second time would show up in the log.
    Step(2);
    EXPECT_THAT(LogOf(zone).Take(), ElementsAre("-ball"));

    // If this matrix outlived the load, the new zone and ball could not meet. The old nodes lie at
    // the same places, so a contact left over from them would show in the new zone's log too.
    Physics::SetLayers(LayerMatrix::None());
    world.RegisterScene("next", [] {
        Zone("new zone", {0, 0});
        Ball("new ball", {0, 0});
    });
    world.LoadSceneNow("next");
    EXPECT_THAT(Next(*FindNodeNamed("new zone")), ElementsAre("+new ball"));
}

TEST_F(ContactTest, CollidersFollowRotationAndMirroredAndZeroScale) {
    for (const ColliderKind kind : {ColliderKind::Trigger, ColliderKind::Solid}) {
        Node& arm = At("arm", {0, 0});
        // The offset box covers x from 2 to 6. Mirroring the arm moves it to -6 to -2, onto the
        // zone at (-5, 0).
        arm.AddChild("blade").Add<BoxCollider>(Vec2(4, 1), kind).SetOffset({4, 0});
        Node& left = Zone("left", {-5, 0});
        Node& above = Zone("above", {0, 5});
        EXPECT_THAT(Next(left), IsEmpty());
        arm.SetLocalScale({-1, 1});
        EXPECT_THAT(Next(left), ElementsAre("+blade"));
        // Scale applies before rotation: the mirrored offset (-4, 0) turned by -90 degrees becomes
        // (0, 4), so the blade covers y from 2 to 6 and reaches the zone above. The other order
        // would send it downwards.
        arm.SetLocalRotation(-90);
        EXPECT_THAT(Next(above), ElementsAre("+blade"));

        arm.SetPosition({0, 5});
        // The arm now sits on the zone's centre, and the blade shrinks to shapes with almost no
        // area or none. Contact may come and go on the way, so the log only has to contain an
        // exit, and the last scale, with zero width, must leave nothing touching.
        for (const Vec2& scale : {Vec2(0, 0), Vec2(1e-3f, 1e-3f), Vec2(1, 1e-4f), Vec2(0, 1)}) {
            arm.SetLocalScale(scale);
            Step();
        }
        EXPECT_THAT(LogOf(above).Take(), testing::Contains("-blade"));
        EXPECT_FALSE(above.GetComponent<Collider>()->IsTouching(*arm.GetComponentInChildren<Collider>()));
        // The second pass creates nodes at the same places with the same names, so those of the
        // first must be out of the way.
        for (Node* node : {&arm, &left, &above}) node->SetActive(false);
    }
}

TEST_F(ContactTest, AChildColliderReportsToItsOwnNodeUnlessTheBodyAsks) {
    Node& enemy = Ball("enemy", {0, 0});
    Body& body = enemy.Add<Body>();
    Node& reach = Zone("reach", {0, 0});
    reach.SetParent(&enemy);
    // Scale 5 gives the zone a radius of 5, which reaches the hero at distance 4, while the
    // enemy's own circle does not, as 1 + 1 < 4. The zone also covers the enemy, yet reports no
    // contact with its own body's collider.
    reach.SetLocalScale(5);
    Node& hero = Ball("hero", {4, 0});
    EXPECT_THAT(Next(reach), ElementsAre("+hero"));
    EXPECT_THAT(LogOf(hero).Take(), ElementsAre("+reach"));
    EXPECT_THAT(LogOf(enemy).Take(), IsEmpty());

    // Asking for child contacts gives no enter for one that is already under way. Switching the
    // body off then ends it with an exit, and switching it on starts it afresh.
    body.HearChildContacts(true);
    body.SetEnabled(false);
    EXPECT_THAT(Next(enemy), ElementsAre("-hero"));
    body.SetEnabled(true);
    EXPECT_THAT(Next(enemy), ElementsAre("+hero"));
}

// Runs its tests once for each crowd size, which they read with GetParam.
class CrowdContactTest : public ContactTest, public testing::WithParamInterface<int> {};

// The larger crowd has enough pairs in a step for them to be sorted by bytes of their keys.
INSTANTIATE_TEST_SUITE_P(Sizes, CrowdContactTest, testing::Values(150, 400));

TEST_P(CrowdContactTest, CrowdsOfTriggersFindExactlyThePairsThatOverlapInTheOrderOfSwitchingOn) {
    RandomSource random(7);
    std::vector<Node*> nodes;
    for (int i = 0; i < GetParam(); ++i) {
        const Vec2 position{random.Range(0.0f, 25.0f), random.Range(0.0f, 25.0f)};
        nodes.push_back(&Ball(std::to_string(i), position, i % 3 == 0 ? ColliderKind::Solid : ColliderKind::Trigger));
        // The expectation below takes no notice of layers, so layers 0 and 1 have to meet each
        // other by default.
        nodes.back()->SetLayer(i % 2);
    }
    Step();
    const auto isTrigger = [](Node* node) { return node->GetComponent<Collider>()->IsTrigger(); };
    for (Node* node : nodes) {
        std::vector<std::string> expected;
        for (Node* other : nodes) {
            const bool overlap = other != node && Distance(node->Position(), other->Position()) < 2;
            if (overlap && (isTrigger(node) || isTrigger(other))) expected.push_back("+" + other->Name());
        }
        // Comparing whole vectors checks the order as well: a node hears the others in the order
        // in which they were created. Two solids without a body expect no line.
        EXPECT_EQ(LogOf(*node).Take(), expected);
    }
}

TEST_F(ContactTest, ACrowdThatMovesJumpsAndSwitchesKeepsFindingExactlyWhatOverlaps) {
    // Over many steps: drifts, jumps across the field, colliders that leave, come back or change layer.
    RandomSource random(11);
    std::vector<Node*> nodes;
    for (int i = 0; i < 300; ++i) {
        const Vec2 position{random.Range(0.0f, 40.0f), random.Range(0.0f, 6.0f)};
        nodes.push_back(&Ball(std::to_string(i), position, i % 3 == 0 ? ColliderKind::Solid : ColliderKind::Trigger));
    }
    for (int step = 0; step < 40; ++step) {
        for (Node* node : nodes) {
            const float roll = random.Range(0.0f, 1.0f);
            // Per step, 2% of the nodes switch on or off, 2% change layer and 2% jump; the rest
            // drift. In each tenth step the jumps rise to 46%, from 0.04 to 0.5, so that an order
            // kept from the step before is largely wrong.
            if (roll < 0.02f) {
                node->SetActive(!node->IsActiveSelf());
            } else if (roll < 0.04f) {
                node->SetLayer(1 - node->Layer());
            } else if (roll < (step % 10 == 9 ? 0.5f : 0.06f)) {
                node->SetPosition({random.Range(0.0f, 40.0f), random.Range(0.0f, 6.0f)});
            } else {
                node->SetPosition(node->Position() + Vec2{random.Range(-0.4f, 0.4f), random.Range(-0.2f, 0.2f)});
            }
        }
        Step();
        int touching = 0;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Collider& one = *nodes[i]->GetComponent<Collider>();
            for (std::size_t j = i + 1; j < nodes.size(); ++j) {
                const Collider& other = *nodes[j]->GetComponent<Collider>();
                const bool expected = (one.IsTrigger() || other.IsTrigger()) && nodes[i]->IsActive() &&
                                      nodes[j]->IsActive() && Distance(nodes[i]->Position(), nodes[j]->Position()) <= 2;
                touching += expected ? 1 : 0;
                // ASSERT stops at the first wrong pair; with 44,850 pairs per step, one fault
                // could otherwise flood the output.
                ASSERT_EQ(one.IsTouching(other), expected) << "step " << step << ": " << i << " and " << j;
            }
        }
        // Guards against a crowd so thin that the comparison would pass with hardly a contact in
        // it.
        EXPECT_GT(touching, 100) << "step " << step;
    }
}

TEST_F(ContactTest, QueriesTakeAMaskSkipTriggersAndSeeThisFramesMoves) {
    Ball("around the origin", {0, 0});
    Zone("zone", {3, 0});
    Node& rock = Block("rock", {90, 0}, {2, 2});
    rock.SetLayer(20);
    At("pillar", {9, 0}).Add<CapsuleCollider>(Vec2(2, 6));
    Step();
    // No step follows this move, so the queries have to pick up the new position by themselves.
    rock.SetPosition({6, 0});

    // The ray starts inside the ball at the origin and crosses the zone, and neither may stop it.
    // The direction has length 3, but the distance is in world units: the rock's face is at 6 - 1
    // = 5.
    const auto hit = Physics::Raycast({0, 0}, {3, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetNode().Name(), "rock");
    EXPECT_NEAR(hit->distance, 5, 0.02f);
    EXPECT_EQ(hit->normal, Vec2(-1, 0));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 4.5f));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 0}, 10));
    // Leaving out the rock's layer lets the line run on to the pillar, whose side is at 9 - 1 = 8.
    EXPECT_NEAR(Physics::Linecast({0, 0}, {20, 0}, ~LayerBit(20)).value().point.x, 8, 0.02f);
    EXPECT_FALSE(Physics::Linecast({9, 0}, {9, 20}));

    EXPECT_THAT(Physics::OverlapBox({3, 0}, {3, 3}), IsEmpty());
    // The box spans x from 6 to 9 and meets the rock, which ends at 7, and the pillar, which
    // starts at 8. The pillar counts once although it is built from several parts.
    EXPECT_EQ(Physics::OverlapBox({7.5f, 0}, {3, 3}).size(), 2u);
    EXPECT_EQ(Physics::OverlapCircle({7.5f, 0}, 1, LayerBit(20)).size(), 1u);
}

}  // namespace
}  // namespace duskrun
