/*
 * Checks the sound layer from two sides: some tests record the device's loopback output and
 * measure how much of a known clip it holds, others count the busy channels of a pool. Music and
 * effects go through separate mixer groups, reached through the fixture's helpers. Clips recorded
 * in sequence must account for the time already played, so the offsets passed to ShareOf add up
 * the earlier recordings. The last test goes over the shipped sound list and measures the samples
 * themselves.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/files.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "framework/audio/auto_audio_source.h"
#include "framework/audio/clip_sources.h"
#include "framework/audio/fade_modes.h"
#include "framework/audio/mixer_manager.h"
#include "framework/audio/players.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace duskrun {
namespace {

class SoundLayerTest : public EngineTest {
protected:
    static void Play(std::string_view name) { QXAudio2D_ClipSO::Named(name)->Play(); }
    static QXAudio2D_AutoAudioSource& Music() { return *QXAudioMixerManager::Inst()->BGM->AutoAudioSource2D(); }
    static QXAudio2D_AutoAudioSource& Effects() { return *QXAudioMixerManager::Inst()->SE->AutoAudioSource2D(); }
    static AudioSource& Channel(QXAudio2D_AudioSourcePool& pool, int index) {
        return *pool.InfoArray[index].AudioSource;
    }
    // Counts the channels of a pool that are playing at this moment.
    static std::size_t Busy(QXAudio2D_AudioSourcePool& pool) {
        using namespace EX_IAudioSourceSelector;
        return WhereIsPlaying(ChannelsOf(pool)).size();
    }

    const AudioClip home{"music/home"}, field{"music/field_a"}, fanfare{"effects/stage_clear"};
};

TEST_F(SoundLayerTest, MusicFadesInCrossesOverFromWhereItIsAndFadesOutWhileTimeStandsStill) {
    AudioDevice device(AudioOutput::Loopback);
    const auto homeSamples = SamplesOf(home), fieldSamples = SamplesOf(field);
    // The music fades below still have to move, which they can do only on unscaled time.
    Time::SetScale(0);

    Play("music_home");
    EXPECT_NEAR(ShareOf(Record(device, 0.2f), homeSamples, 0), 0.2, 0.15);
    Record(device, 1.8f);
    // 0.2 s and 1.8 s have been recorded before this, so the tune is compared from its second 2.
    EXPECT_NEAR(ShareOf(Record(device, 1), homeSamples, 2), 1, 0.02);

    Play("music_field_a");
    const auto crossing = Record(device, 0.6f);
    // The old tune goes on from second 3 while the new one starts at 0. Averaged over the
    // crossing, each has about half its full share.
    EXPECT_NEAR(ShareOf(crossing, homeSamples, 3), 0.5, 0.25);
    EXPECT_NEAR(ShareOf(crossing, fieldSamples, 0), 0.5, 0.25);
    Record(device, 0.6f);
    // Twice 0.6 s of the new tune have gone by, hence the offset of 1.2 s.
    EXPECT_NEAR(ShareOf(Record(device, 1), fieldSamples, 1.2f), 1, 0.02);
    EXPECT_EQ(Busy(Music().Pool_Play), 1u);

    Play("music_mute");
    // The mute entry fades the music out and doesn't cut it off: the first half second is still
    // audible, the next is silent, and the channel is then free.
    EXPECT_GT(Peak(Record(device, 0.5f)), 0.01f);
    EXPECT_LT(Peak(Record(device, 0.5f)), kSilence);
    EXPECT_EQ(Busy(Music().Pool_Play), 0u);
}

TEST_F(SoundLayerTest, MusicSwitchedOffAndQuicklyOnAgainPlays) {
    Play("music_home");
    StepSeconds(2);
    Play("music_mute");
    // Five frames are too few for the fade-out to end. The tune must come back to full volume on
    // one channel, without the older fade stopping it later.
    Step(5);
    Play("music_home");
    StepSeconds(2);
    EXPECT_TRUE(Channel(Music().Pool_Play, 0).IsPlaying());
    EXPECT_EQ(Channel(Music().Pool_Play, 0).volume, 1);
    EXPECT_EQ(Busy(Music().Pool_Play), 1u);
}

TEST_F(SoundLayerTest, AFadeOutlastsTheSceneThatStartedIt) {
    Play("music_home");
    StepSeconds(2);
    // The fade is started by a component that goes away with its scene, so the fade must not
    // depend on its caller to finish.
    Node::Create("Leaver").Add<Component>().Invoke([] { Play("music_mute"); });
    world.RegisterScene("next", [] {});
    world.LoadScene("next");
    StepSeconds(1);
    EXPECT_EQ(Busy(Music().Pool_Play), 0u);
}

TEST_F(SoundLayerTest, ThePauseBetweenTwoTunesWaitsForScaledTimeAndCanBeCancelled) {
    const auto mode = std::make_shared<FadeIn_AfterAllFadeOut>();
    // The pause of 1 s runs on scaled time: three seconds at scale zero bring no music, and 1.1 s
    // at normal scale are enough.
    mode->Delay = 1;
    PlayData data;
    data.FadeMode = mode;

    Time::SetScale(0);
    data.Play(home);
    StepSeconds(3);
    EXPECT_EQ(Busy(Music().Pool_Play), 0u);
    Time::SetScale(1);
    StepSeconds(1.1f);
    EXPECT_EQ(Channel(Music().Pool_Play, 0).Clip(), home);

    data.Play(field);
    StepSeconds(1.5f);
    // Cancelled between the two tunes, when the old one is on its way out and the new one hasn't
    // begun, so neither may be playing afterwards.
    EXPECT_TRUE(Music().TryCancelFade());
    StepSeconds(3);
    EXPECT_EQ(Busy(Music().Pool_Play), 0u);
}

TEST_F(SoundLayerTest, AMutedGroupIsSilentAndKeepsItsVolumeForLater) {
    AudioDevice device(AudioOutput::Loopback);
    QXAudioMixerGroupController& music = *QXAudioMixerManager::Inst()->BGM;
    music.SetMute(true, true);
    // Set while muted, so the group reports 0, yet 75 is stored for when the mute ends.
    music.SetVolumePercent(75, true);
    Play("music_home");
    EXPECT_LT(Peak(Record(device, 2)), kSilence);
    EXPECT_EQ(music.VolumePercent(), 0);
    EXPECT_EQ(Preferences::GetInt("BGM_IsMute"), 1);
    EXPECT_EQ(Preferences::GetInt("BGM_Volume"), 75);

    music.ToggleMute(false);
    // A volume of 75 comes out at a tenth of full amplitude, as 10^(-20/20) = 0.1. The offset is 2
    // because the tune ran on unheard during the two muted seconds.
    EXPECT_NEAR(ShareOf(Record(device, 1), SamplesOf(home), 2), 0.1, 0.005);  // -20 dB
    // Passing false changes the sound but not the preference, which still says muted.
    EXPECT_EQ(Preferences::GetInt("BGM_IsMute"), 1);

    music.SetMute(true, false);
    // An effect is still heard, because muting the music leaves the other group alone.
    Play("ui_click");
    EXPECT_GT(Peak(Record(device, 0.2f)), 0.2f);
}

TEST_F(SoundLayerTest, GroupsStartFromTheirStoredVolume) {
    // Stored before the first use of the manager in this test, so that the groups find it when
    // they start. SE then stands at -24 dB, and BGM, with nothing stored, at 0.
    Preferences::SetInt("SE_Volume", 70);
    const AudioMixer& mixer = QXAudioMixerManager::Inst()->AudioMixer;
    EXPECT_FLOAT_EQ(mixer.GetFloat("SE_Volume").value(), -24);
    EXPECT_FLOAT_EQ(mixer.GetFloat("BGM_Volume").value(), 0);
    EXPECT_EQ(AutoAudioSourceSelectors::ByKey("SE").Select(), &Effects());
    EXPECT_EQ(AutoAudioSourceSelectors::ByKey("Voice").Select(), nullptr);
}

TEST_F(SoundLayerTest, ACoolTimeDropsRepeatsAndIgnoresTheDate) {
    Play("hit_014");
    Play("hit_014");
    EXPECT_EQ(Busy(Effects().Pool_PlayOneShot), 1u);

    // Changing the date must not disturb the cool time: after 0.1 s of play the sound is allowed
    // again.
    clock.SetUtcNow(DateTime::From(2020, 1, 1, 0));
    StepSeconds(0.1f);
    Play("hit_014");
    EXPECT_EQ(Busy(Effects().Pool_PlayOneShot), 2u);
}

TEST_F(SoundLayerTest, OneShotsShareAChannelOnlyWhenTheyAreSetUpAlike) {
    PlayOneShotData data;
    data.Play(fanfare);
    // With no settings of its own, a one-shot plays on the original source and takes nothing from
    // the pool.
    EXPECT_TRUE(Effects().OriginAudioSource->IsPlaying());
    EXPECT_EQ(Busy(Effects().Pool_PlayOneShot), 0u);

    data.UseVolume = true;
    data.Play(fanfare);
    data.Play(fanfare);
    // Two sounds with the same volume setting share one channel.
    EXPECT_EQ(Busy(Effects().Pool_PlayOneShot), 1u);

    data.UsePitch = true;
    data.Play(fanfare);
    data.Play(fanfare);
    // With a pitch, each sound takes a channel to itself, even if set up alike: the one from
    // before and two new ones make 3.
    EXPECT_EQ(Busy(Effects().Pool_PlayOneShot), 3u);
}

TEST_F(SoundLayerTest, AFullPoolGivesUpTheSmallestPriorityValueThenTheSoundNearestItsEnd) {
    PlayData data;
    data.AutoAudioSource = std::make_shared<AutoAudioSourceSelectors::SE>();
    data.AudioSource = std::make_shared<AudioSourceSelectors::SE>();
    QXAudio2D_AudioSourcePool& pool = Effects().Pool_Play;
    // Fills the pool with the long tune, apart from channel 2, whose fanfare is over sooner. No
    // time passes in between, so that channel is the one nearest its end.
    for (int i = 0; i < pool.PoolNumber; ++i) data.Play(i == 2 ? fanfare : home);

    data.Play(field);
    EXPECT_EQ(Channel(pool, 2).Clip(), field);

    // Priority is weighed before the time left, so channel 1 now goes first, although its tune has
    // long to run.
    Channel(pool, 1).priority = 0;
    data.Play(fanfare);
    EXPECT_EQ(Channel(pool, 1).Clip(), fanfare);
}

TEST(ClipOrderTest, GoesRoundOrToAndFro) {
    using Type = Clips::Loop::LoopType;
    // The type names show the order for four clips; here there are three. The first yoyo repeats
    // the clip at each end, 0 1 2 2 1 0 0 1, and the second doesn't, 0 1 2 1 0 1 2 1.
    const std::pair<Type, std::string> cases[] = {
        {Type::Restart_01230123, "01201201"}, {Type::Yoyo_01233210, "01221001"}, {Type::Yoyo_012321, "01210121"}};
    for (const auto& [type, expected] : cases) {
        Clips::Loop loop(type, {AudioClip("0"), AudioClip("1"), AudioClip("2")});
        std::string order;
        while (order.size() < expected.size()) order += loop.Get().Address();
        EXPECT_EQ(order, expected);
    }
    // A yoyo without repeated ends has nowhere to turn with a single clip, so it throws.
    EXPECT_THROW(Clips::Loop(Type::Yoyo_012321, {AudioClip("0")}).Get(), std::out_of_range);
}

TEST_F(SoundLayerTest, AnUnknownSoundIsAFaultAndStaysSilent) {
    Play("no_such_sound");
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(SoundLayerTest, EveryShippedSoundIsAudibleDistinctAndUnclippedAndEndsCleanly) {
    const auto assets = nlohmann::json::parse(ReadFile(Paths::Content() / "sound" / "sounds.json"));
    std::set<float> loudnesses;
    for (const auto& [name, description] : assets.items()) {
        SCOPED_TRACE(name);
        const AudioClip clip = QXAudio2D_ClipSO::Named(name)->AudioClip();
        // This entry stands for silence, so the loudness checks don't apply to it.
        if (name == "music_mute") continue;
        const std::vector<float> samples = SamplesOf(clip);
        ASSERT_GT(Peak(samples), 0.05f);
        EXPECT_LT(Peak(samples), 0.95f);
        // Insert reports false for a value already in the set, so two sounds with exactly the same
        // loudness, such as a file shipped twice, fail here.
        EXPECT_TRUE(loudnesses.insert(Rms(samples)).second);

        // An effect starts and ends in silence; a tune's last sample leads on to its first.
        EXPECT_NEAR(samples[samples.size() - 2], samples[0], 0.02);
        if (!name.starts_with("music_")) continue;
        EXPECT_GE(clip.Length(), 45);
        // Turns the mean level into decibels: -23 is an RMS of about 0.071. The margin keeps the
        // tunes about equally loud, between -24.5 and -21.5.
        EXPECT_NEAR(20 * std::log10(Rms(samples)), -23, 1.5);
    }
}

}  // namespace
}  // namespace duskrun
