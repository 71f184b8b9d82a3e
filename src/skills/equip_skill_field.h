#pragma once

#include <string>

#include "engine/scene/node.h"
#include "skills/targets_inside.h"

namespace duskrun {

class Body;
class ClipPlayer;
class ParticleSystem;

/// A zone that a piece of equipment makes: a lasting field or a short blast. It hurts or slows what enters it, and
/// unless it is endless it hurts everything inside again once a second.
class Player_EquipSkill_Field : public Component {
public:
    enum class Type { none, field, explosion };
    static constexpr int kEndless = -1;

    /// 0 makes a zone that only slows.
    int damage = 0;
    SO_Ani_DamageColor::ColorType colorType = SO_Ani_DamageColor::ColorType::White;
    bool isReusable = true;
    Ref<Body> RB;
    Ref<Collider> col;
    TargetsInside list_areaIn;
    /// These four are seconds.
    float lifeTime = kEndless;
    float timer = 0;
    float lifeTimer = 0;
    float duration_attack = 1;
    Type thisType = Type::none;
    Ref<ParticleSystem> particle_field;
    float nockBackRate = 0;
    IDamagable::DebuffType _type = IDamagable::DebuffType::None;
    float speedDownRate = 0;
    Ref<ClipPlayer> animCont;
    std::string str_explode = "isExplode";

    /// Starts it as a field, for this many milliseconds or `kEndless`.
    void Initialize(int hitDamage, int milliseconds);
    void Initialize_Exp(int hitDamage, int milliseconds);
    /// It goes to sleep as what it is, whatever the argument says.
    void ObjectEndToSleep(Type type);
    void Attack();

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Begin(Type type, int hitDamage, int milliseconds);
};

/// The fire zone and the frost zone, of radius 1, and the blast.
void RegisterEquipZones();

}  // namespace duskrun
