#include "framework/helpers/collections.h"

#include "engine/scene/world.h"

namespace duskrun {
namespace {

/// Seeds the shuffles from the world's clock. They have a stream of their own, so no other draw can change them.
class ShuffleSeeds : public System {
public:
    RandomSource source{~Clock::Current().Seed()};
};

}  // namespace

RandomSource EX_List::NewShuffler() { return RandomSource(World::Get<ShuffleSeeds>().source.Next()); }

}  // namespace duskrun
