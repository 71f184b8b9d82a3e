/*
 * Spawns a burst of flying icons from one coroutine, which ends once the last icon is launched and
 * does not wait for it to land.
 */
#include "ui/outgame/mission/icon_shower.h"

#include "engine/core/random_source.h"
#include "engine/task/wait.h"
#include "services/sound/sound_cont.h"
#include "ui/widgets/ui_sucked_item.h"

namespace duskrun {

namespace {

constexpr int kIcons = 10;
constexpr int kLeadMs = 40;
constexpr int kStepMs = 30;
constexpr int kSpread = 200;

}  // namespace

Task<> ShowerIcons(Template icon, Ref<Node> stage, Vec2 target, QXAudio2D_ClipSO* sound) {
    co_await Delay(kLeadMs);
    for (int count = 0; count < kIcons; ++count) {
        // The first icon comes after 40 + 30 = 70 ms and the tenth after about 340 ms.
        co_await Delay(kStepMs);
        RandomSource& random = RandomSource::Cosmetic();
        const Vec2 offset{random.Range(-kSpread, kSpread), random.Range(-kSpread, kSpread)};
        Instantiate(icon, &*stage, stage->Position() + offset).GetComponent<UI_SuckedItem>()->Show(target);
        if (sound) SoundCont::Inst->PlaySE(sound);
    }
}

}  // namespace duskrun
