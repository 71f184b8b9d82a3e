/*
 * Plays the game's sounds through the real mixer and judges them in two ways: by the peak of what
 * a loopback device records, and by the lists and channels that hold the playing sounds. The
 * fixture builds only the sound table and the SoundCont, without a save. Tests that need the sound
 * switches add settings through LoadSettings.
 */
#include <set>

#include "data/data_base.h"
#include "framework/audio/auto_audio_source.h"
#include "framework/audio/mixer_manager.h"
#include "persistence/save_loader.h"
#include "services/sound/bgm_cont.h"
#include "services/sound/sound_cont.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace duskrun {
namespace {

class GameSoundTest : public EngineTest {
protected:
    // Looks only at the first channel of the music pool. A channel that is not playing gives an
    // empty clip, which tests as false.
    static AudioClip Tune() {
        const AudioSource& channel =
            *QXAudioMixerManager::Inst()->BGM->AutoAudioSource2D()->Pool_Play.InfoArray[0].AudioSource;
        return channel.IsPlaying() ? channel.Clip() : AudioClip();
    }

    /// A save that has these settings in memory and touches no file.
    static SettingData& LoadSettings() {
        // The node is made inactive before the loader is added, so the loader never joins an
        // active node. Keep this order.
        Node& node = Node::Create("Save");
        node.SetActive(false);
        SaveLoader::Inst = node.Add<SaveLoader>();
        SaveLoader::Inst->settingData_Loaded = std::make_shared<SettingData>();
        return *SaveLoader::Inst->settingData_Loaded;
    }

    // Members are built in the order they are declared, so the tables exist before SoundCont does.
    const SO_SoundData& table = Node::Create("Tables").Add<DataBase>().mSO_SoundData;
    SoundCont& sound = Node::Create("Sound").Add<SoundCont>();
};

TEST_F(GameSoundTest, TwentyHitsAtOnceOverTheMusicNeitherClipNorExceedTheCap) {
    AudioDevice device(AudioOutput::Loopback);
    table.BGMPlay_IngameBoss(0);
    const float musicPeak = Peak(Record(device, 1));

    // Indices 10 to 22 are the thirteen hit effects, so the 20 calls use different ones and five
    // of them get a channel.
    for (int hit = 0; hit < 20; ++hit) sound.PlaySE_Hit(10 + hit % 13);

    using namespace EX_IAudioSourceSelector;
    auto& pool = QXAudioMixerManager::Inst()->SE->AutoAudioSource2D()->Pool_PlayOneShot;
    EXPECT_EQ(WhereIsPlaying(ChannelsOf(pool)).size(), 5u);
    const float peak = Peak(Record(device, 0.5f));
    // Louder than the music alone means that the hits were heard, and below 1 means that the sum
    // stays under full scale.
    EXPECT_GT(peak, musicPeak);
    EXPECT_LT(peak, 1);
}

TEST_F(GameSoundTest, EachKindHasItsOwnCapWhichFreesUpInScaledTime) {
    // The four repeats are dropped by the cool time, and count all the same.
    for (int i = 0; i < 6; ++i) sound.PlaySE_SkillAttack(0);
    // The attacks are at their cap by now: one played and four repeats make five, and the sixth is
    // not counted. A hit and an item must still get in.
    sound.PlaySE_Hit(1);
    sound.PlaySE_GetItem(SO_SoundData::Item::bom);
    Time::SetScale(0);
    // Two seconds at a scale of 0 must free nothing.
    StepSeconds(2);
    EXPECT_EQ(sound.list_playingSE_attack.size(), 5u);
    EXPECT_EQ(sound.list_playingSE_hit.size(), 1u);

    Time::SetScale(1);
    StepSeconds(0.5f);
    EXPECT_TRUE(sound.list_playingSE_attack.empty());
    // Half a second is enough for the attacks but not for the item, so the kinds are held for
    // different times.
    EXPECT_EQ(sound.list_playingSE_item.size(), 1u);
}

TEST_F(GameSoundTest, TheSwitchesAreReadAtEveryPlay) {
    AudioDevice device(AudioOutput::Loopback);
    SettingData& settings = LoadSettings();
    settings.SE = settings.BGM = false;
    sound.PlaySE_Hit(10);
    sound.PlaySE_Event(SO_SoundData::Event::rush);
    table.BGMPlay_Ingame_Normal(0);
    table.BGMPlay_IngameBoss(0);
    EXPECT_LT(Peak(Record(device, 0.5f)), kSilence);

    settings.SE = true;
    sound.PlaySE(table.outGameSoundListSo.se_ui_coin);
    EXPECT_GT(Peak(Record(device, 0.5f)), 0.1f);

    settings.BGM = true;
    table.BGMPlay_Ingame_Normal(1);
    table.BGMPlay_OutGame(1);
    StepSeconds(2);
    EXPECT_EQ(Tune(), AudioClip("music/field_b"));

    // The switch goes off while a tune is playing, and the next request for music must leave the
    // channel silent.
    settings.BGM = false;
    table.BGMPlay_OutGame(0);
    StepSeconds(1);
    EXPECT_FALSE(Tune());
}

TEST_F(GameSoundTest, TheHomeMusicStartsTwoFramesAfterTheScene) {
    Node::Create("Home").Add<BGMCont>();
    // The tune is still missing after two frames and has to be there after the third.
    Step(2);
    EXPECT_FALSE(Tune());
    Step();
    EXPECT_EQ(Tune(), AudioClip("music/home"));
}

TEST_F(GameSoundTest, EverySlotHasItsOwnEffectAndTheRestFallBackOnTheCommonHit) {
    // The set drops duplicates, so the sum of 33 is reached only if no two slots share an effect.
    std::set<const QXAudio2D_ClipSO*> effects = {table.SO_SE_skill_hit_000};
    for (int i = 0; i <= 2; ++i) effects.insert(table.Get_SE_ItemGet(static_cast<SO_SoundData::Item>(i)));
    for (int i = 0; i <= 9; ++i) effects.insert(table.Get_SE_Event(static_cast<SO_SoundData::Event>(i)));
    for (int i = 0; i <= 5; ++i) effects.insert(table.Get_SE_SkillAttack(i));
    for (int i = 10; i <= 22; ++i) effects.insert(table.Get_SE_SkillHit(i));
    EXPECT_EQ(effects.size(), 1u + 3 + 10 + 6 + 13);

    // These indices lie outside both ranges, 0 to 5 for attacks and 10 to 22 for hits. 9 and 23
    // are the nearest neighbours of the hits.
    for (const int index : {-1, 9, 23}) {
        EXPECT_EQ(table.Get_SE_SkillHit(index), table.SO_SE_skill_hit_000);
        EXPECT_EQ(table.Get_SE_SkillAttack(index), table.SO_SE_skill_hit_000);
    }
}

}  // namespace
}  // namespace duskrun
