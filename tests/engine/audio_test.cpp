/*
 * Checks audio playback in two ways: without a device, where a clip's progress is followed by
 * stepping time, and with a loopback device, whose recorded output is measured. The source and a
 * clip of three seconds are shared by the tests, and most expected values come from that length.
 */
#include <unistd.h>

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace duskrun {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
    const AudioClip fanfare{"effects/stage_clear"};  // 3 s
};

TEST_F(AudioTest, WithoutADeviceAClipStillPlaysForItsLengthInRealTime) {
    ASSERT_FLOAT_EQ(fanfare.Length(), 3);
    // Game time stands still throughout, so any progress below comes from real time.
    Time::SetScale(0);
    source.SetClip(fanfare);
    source.pitch = 2;
    source.PlayDelayed(1);

    StepSeconds(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
    StepSeconds(1.5f);
    // After the delay of 1 second, 1 second at double pitch has covered 2 of the clip's 3. The
    // last one takes half a second more.
    EXPECT_NEAR(source.Seconds(), 2, 0.05);
    StepSeconds(0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopGoesRoundUntilItsObjectIsSwitchedOffButItsOneShotsEnd) {
    source.loop = true;
    // The loop flag is already set, yet a one-shot ends after its 3 seconds.
    source.PlayOneShot(fanfare);
    StepSeconds(3.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetClip(fanfare);
    source.Play();
    StepSeconds(7);
    // Seven seconds are two rounds of 3 and 1 into the third.
    EXPECT_NEAR(source.Seconds(), 1, 0.02);

    source.GetNode().SetActive(false);
    source.PlayOneShot(fanfare);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsAreLayeredAtTheVolumeOfSourceAndGroup) {
    AudioDevice device(AudioOutput::Loopback);
    AudioMixer mixer;
    source.output = mixer.AddGroup("Level");
    mixer.SetFloat("Level", -20);
    source.volume = 0.5f;
    source.PlayOneShot(fanfare);
    source.PlayOneShot(fanfare, 0.5f);

    // -20 dB is a factor of 0.1 and the source halves that; the shots add up to 1 + 0.5, so 0.1 *
    // 0.5 * 1.5 = 0.075.
    EXPECT_NEAR(ShareOf(Record(device, 1), SamplesOf(fanfare), 0), 0.075, 0.003);

    source.GetNode().Destroy();
    // This stretch is recorded and dropped, which leaves the sound a moment to die away before
    // silence is demanded.
    Record(device, 0.1f);
    EXPECT_LT(Peak(Record(device, 0.2f)), kSilence);
}

TEST_F(AudioTest, TheLimiterKeepsAPileOfLoudSoundsFromClipping) {
    AudioDevice device(AudioOutput::Loopback);
    for (int i = 0; i < 100; ++i) source.PlayOneShot(fanfare);
    const float peak = Peak(Record(device, 2));
    // The lower bound matters too: a limiter that muted the pile would pass the upper one.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1.001f);
}

TEST_F(AudioTest, AOneOffSoundCleansUpAfterItself) {
    AudioSource::PlayClipAtPoint(fanfare, {3, 4});
    StepSeconds(2.9f);
    // The fixture's own source counts as one, so the one-off sound makes two until its 3 seconds
    // are over.
    EXPECT_EQ(FindObjectsOfType<AudioSource>().size(), 2u);
    StepSeconds(0.2f);
    EXPECT_EQ(FindObjectsOfType<AudioSource>().size(), 1u);
}

TEST_F(AudioTest, ABrokenOrMissingFileIsOneFaultThatNamesIt) {
    AudioDevice device(AudioOutput::Loopback);
    // The process id keeps test runs going on at the same time from sharing the file.
    const std::string broken = std::filesystem::temp_directory_path() / fmt::format("broken-sound-{}", getpid());
    WriteFileAtomically(broken + ".wav", "RIFF, and then nonsense");
    std::string logged;
    const LogListener listener([&](LogLevel, std::string_view line) { logged = line; });

    for (const std::string& address : {broken, std::string("effects/no_such_sound")}) {
        source.PlayOneShot(AudioClip(address));
        // The second request for the same address must add no further fault, so one is counted per
        // round.
        source.PlayOneShot(AudioClip(address));
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(TakeFaults(), 1);
        EXPECT_THAT(logged, testing::HasSubstr(address + ".wav"));
    }
    std::filesystem::remove(broken + ".wav");
}

}  // namespace
}  // namespace duskrun
