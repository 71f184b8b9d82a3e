#include "battle/hero/player_manager.h"
#include "skills/attack_geometry.h"
#include "skills/older/older_attack.h"
#include "skills/older/older_skill_set.h"

namespace duskrun {
namespace {

/// A shield or a whip. It has no life time of its own: it is there whenever its pivot is switched on.
class GuardPiece : public OlderObject<> {
    Task<> Live(CancelToken life) override { return LiveForever(life); }
};

/// A shield of the ring.
class Player_attackSkill_1 : public GuardPiece {};
/// A whip.
class Player_attackSkill_4 : public GuardPiece {};

/// Keeps a fixed set of pieces on a pivot that rides on the hero, and switches that on and off in turn.
class Guard : public OlderAttack {
public:
    Guard(int index, bool usesHeroAttack)
        : OlderAttack(index, {.usesHeroAttack = usesHeroAttack, .rereadsEveryLevel = true}) {}

protected:
    /// Puts one of `count` pieces in its place on the pivot.
    virtual void Arrange(Node& piece, int i, int count) const = 0;

    /// Shows the pieces for their life time.
    Task<> Show(CancelToken stop) {
        trans_attackObjectParent->SetActive(true);
        currentAttackState = AttackState::Attacking;
        co_await Delay(lifeTime, stop);
        trans_attackObjectParent->SetActive(false);
        currentAttackState = AttackState::Resting;
    }

    void OnParametersChanged() override {
        OlderAttack::OnParametersChanged();
        while (pool.Count() < Row().createCount) pool.Make(Row().pf_attackObject, *trans_attackObjectParent);
        for (int i = 0; i < pool.Count(); ++i) {
            Arrange(*pool.At(i).root, i, pool.Count());
            Launch(pool.At(i), {0, 0});
        }
    }
};

/// A ring of shields that turns about the hero, at the row's `moveSpeed` in degrees a second. Its row gives a share of
/// the hero's attack, not the damage itself.
class Player_AttackCont_1 : public Guard {
public:
    /// Degrees a second, the row's `moveSpeed` as of the last layout.
    float rotateSpeed = 0;
    float ShieldRadius = 6;

    Player_AttackCont_1() : Guard(1, true) {}

private:
    void Arrange(Node& piece, int i, int count) const override {
        const float angle = RingAngle(i, count);
        piece.SetLocalPosition(DirectionOf(angle) * ShieldRadius);
        piece.SetLocalRotation(angle - 90);
    }
    void OnParametersChanged() override {
        Guard::OnParametersChanged();
        rotateSpeed = static_cast<float>(Row().moveSpeed);
    }
    Task<> Cycle(CancelToken stop) override {
        SetRestCoolDownTimer(static_cast<float>(coolTime));
        co_await Show(stop);
        co_await Delay(coolTime, stop);
    }
    void OnUpdate() override {
        Guard::OnUpdate();
        if (currentAttackState != AttackState::Attacking) return;
        Node& pivot = *trans_attackObjectParent;
        pivot.SetLocalRotation(pivot.LocalRotation() + rotateSpeed * Time::Delta());
    }
};

/// Whips all round the hero, the first on the side that he faces.
class Player_AttackCont_4 : public Guard {
public:
    Player_AttackCont_4() : Guard(4, false) {}

private:
    void Arrange(Node& piece, int i, int count) const override {
        const int wholeDegrees = 360 / count * i;
        piece.SetLocalRotation(static_cast<float>(wholeDegrees));
    }
    Task<> Cycle(CancelToken stop) override {
        trans_attackObjectParent->SetRotation(Player_Manager::Inst->GetPlayerForward_x() < 0 ? 180 : 0);
        co_await Show(stop);
        co_await RestFor(coolTime, stop);
    }
};

template <class Controller>
void AddGuard(Node& node) {
    Node& pivot = node.AddChild("Pivot");
    node.Add<Controller>().trans_attackObjectParent = pivot;
}

}  // namespace

void AddOlderGuards(Node& parent) {
    RegisterAttack<Player_attackSkill_1>(
        "attacks/older/shield", {.box = {4, 1.6f},
                                 .hasBody = false,
                                 .look = {.art = "skills/older/shield", .color = attack_colors::kIce, .glow = 4}});
    RegisterAttack<Player_attackSkill_4>(
        "attacks/older/whip",
        {.box = {9, 2.6f}, .offset = {6, 0}, .hasBody = false, .look = {.art = "skills/older/whip"}});
    AddGuard<Player_AttackCont_1>(parent.AddChild("Shields"));
    AddGuard<Player_AttackCont_4>(parent.AddChild("Whips"));
}

}  // namespace duskrun
