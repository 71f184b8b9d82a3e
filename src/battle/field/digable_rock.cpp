/*
 * Runs a rock from its first blow to what it drops. The hero's digging comes through ExUpdate as
 * timed blows, other damage through DoDamage, and both end in Withstand, which takes the health
 * and shows the cracks. When the health runs out, DigOut drops the items, hands the rock to its
 * manager for removal and reports the checkpoints.
 */
#include "battle/field/digable_rock.h"

#include "battle/field/digable_rock_manager.h"
#include "battle/items/item_generator.h"
#include "data/data_base.h"
#include "enemies/e_controller.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/physics/collider.h"
#include "framework/random.h"
#include "persistence/save_loader.h"
#include "services/sound/sound_cont.h"

namespace duskrun {
namespace {

constexpr float kDropSpread = 0.5f;

}  // namespace

void DigableRock::ExUpdate() {
    // Letting go loses the blow in progress, but not the health already taken.
    if (!digging) {
        timer = 0;
        return;
    }
    // While time stands still the timer stays at 0, and the same blow would sound in every frame.
    if (timer == 0 && Time::Delta() > 0) ShowDigEffect();
    // A blow shows its effect at the start and takes health at the end. Going back to 0 makes the
    // next frame start a new one. With the defaults, three blows of just over 0.25 seconds break
    // the rock.
    timer += Time::Delta();
    if (timer > digInterval) {
        timer = 0;
        Withstand(damage);
    }
}

void DigableRock::DoDamage(int val, bool isValidSpecialBlock) {
    // A rock without health ignores further hits, so that they cannot make it drop its items
    // again.
    if (currentHealth <= 0 || (isSpecialRock && !isValidSpecialBlock)) return;
    if (Withstand(val)) ShowDigEffect();
}

void DigableRock::OnCollisionStay(const Collision& collision) {
    const Ref<E_controller> enemy = collision.other.GetComponent<E_controller>();
    if (enemy && enemy->IsActiveAndEnabled()) enemy->Invoke([&] { enemy->DigInto(*this); });
}

bool DigableRock::Withstand(int lostHealth) {
    currentHealth -= lostHealth;
    if (currentHealth <= 0) {
        DigOut();
        return false;
    }
    const int stages = static_cast<int>(crackViews.size());
    // With 3 health and 4 views, one lost point gives 4 / 3 = 1 and two give 8 / 3 = 2. Health is
    // above 0 here, so the result stays below the number of views.
    const int shown = (maxHealth - currentHealth) * stages / maxHealth;
    for (int stage = 0; const Ref<Node>& view : crackViews) view->SetActive(stage++ == shown);
    return true;
}

void DigableRock::ShowDigEffect() {
    if (!anim) return;
    anim->Play("DigRockAnim");
    // Made at the first blow and used again for later ones.
    if (!digParticle) digParticle = Instantiate(digEffect, &GetNode()).GetComponent<ParticleSystem>();
    digParticle->Play();
    SoundCont::Inst->PlaySE(DataBase::Inst->mSO_SoundData.SO_SE_digRock);
}

void DigableRock::DigOut() {
    const auto drop = [this](int item, int count) {
        ItemGenerator::Inst->CreateItemCheck(GetNode().Position(), item, count, EnemyData::EnemyType::Normal,
                                             kDropSpread);
    };
    // Experience and coins depend on chance, and a rate of 0 drops nothing; healing items need
    // only a count.
    if (exp > 0 && Random::value() < expRate) drop(field_items::kExp, exp);
    if (coin > 0 && Random::value() < coinRate) drop(field_items::kCoin, coin);
    if (healItemSpawnCount > 0) drop(field_items::kHeal, healItemSpawnCount);
    DigableRockManager::Inst->Remove(*this);

    SaveLoader::Inst->CheckPointAnalytics(CheckpointEnum::first_destroy_block);
    // Goes by the rate, so it counts even when chance left no experience. The field is read after
    // Remove, which must therefore leave the rock alive until this function ends.
    if (expRate > 0) SaveLoader::Inst->CheckPointAnalytics(CheckpointEnum::first_destroy_xp_block);
}

}  // namespace duskrun
