#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/skill_tables.h"
#include "skills/attack_cont.h"
#include "skills/attack_pool.h"

namespace duskrun {

/// The controller of one weapon or skill. It rides on the hero, and from level 1 on rests and fires in turn.
/// A skill overrides `Volley`, and whichever other hooks make it different:
///
///     Task<> Volley(CancelToken stop) override {
///         for (int i = 0; i < Row().createCount; ++i) {
///             Take().Initialize(Values(DirectionOf(90)));
///             co_await Delay(Row().duration_objCreate, stop);
///         }
///     }
class PlayerAttackBase : public Component, public IAttackCont {
public:
    enum class AttackState { Idling, Attacking, Resting };
    /// What the area power-up is added to, to give `objectSizeRate`.
    enum class SizeRule { FromOne, FromRow };

    int skillIndex;
    AttackState currentAttackState = AttackState::Idling;
    bool isEvolve = false;

    /// The working values: the level's row under the hero's rates. Times are milliseconds.
    int coolTime = 0;
    int lifeTime = 0;
    int damage = 0;
    float objectMoveSpeed = 0;
    float objectSizeRate = 0;
    /// The scale of the first object that was made.
    Vec2 objectSizeInitial{0, 0};
    /// Seconds until the next volley.
    float restCoolTime = 0;

    /// The manager's pool node, unless one is set before `Initialize`.
    Ref<Node> trans_attackObjectParent;
    AttackPool pool;

    explicit PlayerAttackBase(int index, SizeRule sizeRule = SizeRule::FromOne)
        : skillIndex(index), sizeRule_(sizeRule) {}

    int GetIndex() const final { return skillIndex; }
    void Initialize(Player_AttackManager& manager, const SO_SkillParameter& skillData) override;
    void LevelUp(int level) override;
    void AttackUnit_ToIdling() override;
    void LevelUpParameter_Mod() final;
    float GetNextShotCoolDownRate() const override { return GetNextWeaponShootTimeRate(); }
    /// Ends at once the life of every object of the pool that is in play.
    void AllAttackObject_ToReuse() { pool.ForceAllToSleep(); }

    void SetRestCoolDownTimer(float milliseconds) { restCoolTime = milliseconds / 1000; }
    float GetNextWeaponShootTimeRate() const;

protected:
    /// The working values are new, after a level-up or a change of rates. Adjust them here.
    virtual void OnParametersChanged() {}
    /// Level 1, with its values in place.
    virtual void OnFirstLevel() { StartAttack(); }
    /// Levels 2 to 5.
    virtual void OnLevelRaised() {}
    /// The evolved values are in place. The loop goes on, with an empty pool.
    virtual void OnEvolved() { pool.Forget(); }

    /// One turn of the loop: `Rest`, then `Volley`. Give `stop` to every wait in these three.
    virtual Task<> Cycle(CancelToken stop);
    virtual Task<> Rest(CancelToken stop) { return RestFor(coolTime, stop); }
    virtual Task<> Volley(CancelToken /*stop*/) { return {}; }
    /// Asked after each turn. By default, until the run has ended.
    virtual bool KeepsAttacking() const;

    void OnUpdate() override;

    /// Runs the loop, unless it runs already or the controller has been stopped for good.
    Task<> StartAttack();
    /// Ends the loop at its present wait, and leaves the objects alone. It may be started again.
    void StopLoop();
    /// The same, but it never starts again.
    void StopForGood();
    /// The rest with its gauge.
    Task<> RestFor(int milliseconds, CancelToken stop);

    /// Fires the objects of a volley with the row's wait after each. Without a `count` it follows the present row's.
    Task<> OneByOne(CancelToken stop, std::function<void(int)> fire, std::optional<int> count = {});

    /// A free object of this template, scaled and standing on the controller, ready for `Initialize`.
    AttackObject& Take(const std::string& address) { return Place(pool.Take(address, *trans_attackObjectParent)); }
    /// The same, of the plain or the evolved template as the skill now is.
    AttackObject& Take() { return Take(TemplateOf(isEvolve)); }
    /// The same, but always a new one.
    AttackObject& Make() { return Place(pool.Make(TemplateOf(isEvolve), *trans_attackObjectParent)); }
    const std::string& TemplateOf(bool evolved) const {
        return evolved ? Skill().pf_attackObject_Evo : Skill().pf_attackObject;
    }
    AttackObject& Place(AttackObject& object);
    void Resize(AttackObject& object);
    /// Fires a plain object, also when the skill has evolved in the middle of the volley.
    AttackObject& FirePlain(Vec2 direction);
    /// The working values, for an object that flies this way at `objectMoveSpeed`.
    AttackValues Values(Vec2 direction = {0, 0}) const;

    Player_AttackManager& Manager() const { return *mPlayer_AttackManager; }
    const SO_SkillParameter& Skill() const { return *mSO_SkillParameter_this; }
    const skillLevelParameter& Row() const { return *mSkillLevelParameter; }
    Vec2 Position() const { return GetNode().Position(); }
    Vec2 DirectionTo(const Node& target) const { return Normalized(target.Position() - Position()); }
    /// Towards a random target, or any way when there is none.
    Vec2 RandomAim() const;
    /// The way the hero last walked.
    static Vec2 HeroDirection();

    const skillLevelParameter* mSkillLevelParameter = nullptr;

private:
    void OnDestroy() override { CTS.Cancel(); }

    SizeRule sizeRule_;
    Ref<Player_AttackManager> mPlayer_AttackManager;
    const SO_SkillParameter* mSO_SkillParameter_this = nullptr;
    CancelSource CTS;
};

}  // namespace duskrun
