/*
 * Waits two frames, then starts home tune 0 from `DataBase`'s sound table.
 */
#include "services/sound/bgm_cont.h"

#include "data/data_base.h"

namespace duskrun {

Task<> BGMCont::PlayHomeMusic() {
    co_await DelayFrames(2);
    DataBase::Inst->mSO_SoundData.BGMPlay_OutGame(0);
}

}  // namespace duskrun
