#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/node.h"

namespace duskrun {

enum class Phase;

/// Plays named clips on its node and those below it, one at a time.
///
/// It advances by itself while it is enabled; disable it to pause it, or to step it by hand with `Advance`.
/// Deactivating the node stops it. A clip asked for while the node is inactive plays once it is shown.
/// Naming a clip that it does not have throws.
class ClipPlayer : public Component {
public:
    /// Starts the default clip whenever it is enabled with nothing playing, and at the first `Advance`.
    bool playOnEnable = false;
    /// Plays on while the game is paused.
    bool unscaled = false;
    float speed = 1;
    /// How far in the world what its clips move, turn and scale reaches from its node. Above 0, a player that steps
    /// itself leaves those tracks unposed while that reach lies out of the main camera's sight, and poses them at the
    /// time reached as it comes near, before a mark, and when it stops. The reach should also cover what the camera
    /// moves in the rest of the frame.
    float sightReach = 0;

    /// A clip passed one of its marks.
    Event<const std::string&> marked;
    /// A clip began, with its name.
    Event<const std::string&> entered;
    /// A clip that does not loop reached its end.
    Event<const std::string&> finished;

    /// The first clip added is the default one.
    ClipPlayer& Add(Clip clip);
    ClipPlayer& SetDefault(std::string_view clip);
    bool HasClip(std::string_view clip) const { return IndexOf(clip) != kNone; }

    /// Plays from the start, also when that clip is playing already. The first pose shows at once.
    void Play(std::string_view clip);
    void Play();
    /// Leaves the pose as it is.
    void Stop();
    /// Shows the clip's first pose. If it is the one playing, it goes on from there.
    void Rewind(std::string_view clip);
    void Rewind();
    void Advance(float seconds);

    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view clip) const { return playing_ && CurrentClip() == clip; }
    /// The clip that is playing or was played last; empty, of length 0, before the first.
    std::string_view CurrentClip() const;
    float CurrentLength() const;
    float CurrentTime() const { return time_; }

    /// Makes a trigger or a flag stand for a clip. Without this it stands for the clip of its own name.
    ClipPlayer& Link(std::string parameter, std::string clip);
    bool HasParameter(std::string_view parameter) const { return ClipFor(parameter) != kNone; }
    /// Plays the parameter's clip. An unknown trigger or flag does nothing, since not every model has every move.
    void SetTrigger(std::string_view trigger);
    /// Plays the parameter's clip while the flag is on, and the default clip when it goes off.
    void SetFlag(std::string_view flag, bool on);

private:
    template <class, Phase>
    friend class Ticker;

    static constexpr int kNone = -1;

    /// A track's node in this player, and its value before any clip touched it.
    struct Binding {
        Ref<Node> node;
        Vec2 rest;
    };

    struct Entry {
        Clip clip;
        /// One for each track, once the clip has been used.
        std::vector<Binding> bindings;
    };

    struct ParameterLink {
        std::string parameter;
        std::string clip;
    };

    void OnEnable() override;
    void OnDisable() override;
    /// Takes the camera's view for the players that step themselves this frame.
    static void BeginTicks();
    bool WantsTicks() const { return playing_ && IsActiveAndEnabled(); }
    void Tick();

    int IndexOf(std::string_view clip) const;
    int Require(std::string_view clip) const;
    int ClipFor(std::string_view parameter) const;
    void Start(int index);
    void RewindAt(int index);
    void Bind(Entry& entry);
    Vec2 RestOf(const Node& node, Clip::Channel channel) const;
    bool InSight() const;
    void Step(float seconds, bool seen);
    /// `transforms` and `others` choose the tracks: those of the nodes' transforms, and the rest.
    void Pose(int index, float time, bool transforms = true, bool others = true);
    void RestorePose(const Entry& entry);
    /// Poses the transforms that were left out of sight, before the player pauses or stops.
    void PoseLeftOut();
    /// Shows the pose at `time`, without the transforms unless `seen`, and passes the moments up to it. False if one
    /// of them stopped or changed the clip.
    bool RunTo(float time, bool seen);
    void Finish();

    std::vector<Entry> entries_;
    std::vector<ParameterLink> links_;
    int default_ = 0;
    int current_ = kNone;
    float time_ = 0;
    std::size_t nextMoment_ = 0;
    /// Rises at each play, stop and rewind, so that a step can tell that a listener has taken over.
    std::uint32_t run_ = 0;
    bool playing_ = false;
    bool ticking_ = false;
    /// The current clip's transforms were last left out of sight, and do not show `time_`.
    bool unposed_ = false;
};

}  // namespace duskrun
