#pragma once

#include <glm/vec3.hpp>
#include <ranges>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/core/random_source.h"

namespace duskrun {

/// The game's dice. Every draw moves the one stream that spawns, drops and shops share.
class Random {
public:
    /// Only kept: `InitState` is what seeds the stream.
    static inline int seed = 0;

    static int Range(int minInclusive, int maxExclusive) { return state().Range(minInclusive, maxExclusive); }
    /// The bounds may come in either order.
    static float Range(float minInclusive, float maxInclusive) { return state().Range(minInclusive, maxInclusive); }
    /// From 0 to 1, both possible.
    static float value() { return state().Value(); }
    /// Any int but the largest.
    static int roughInt();

    /// Throws for an empty collection.
    template <std::ranges::sized_range Collection>
    static std::ranges::range_value_t<Collection> ElementAtRandom(const Collection& collection) {
        const int count = static_cast<int>(std::ranges::size(collection));
        if (count == 0) throw std::out_of_range("there is nothing to draw from");
        const int position = static_cast<int>(value() * static_cast<float>(count));
        return *std::ranges::next(std::ranges::begin(collection), std::min(position, count - 1));
    }

    /// The whole stream as a value: copy it to save it, assign to it to go back.
    static RandomSource& state() { return RandomSource::Global(); }
    static void InitState(int newSeed) { state() = RandomSource(static_cast<std::uint32_t>(newSeed)); }

    /// In degrees. In a plane every random rotation is uniform.
    static float rotation() { return Range(0.0f, 360.0f); }
    static float rotationUniform() { return rotation(); }
    static Vec2 insideUnitCircle();
    static glm::vec3 onUnitSphere();
    static glm::vec3 insideUnitSphere();
    static Color ColorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0, float saturationMax = 1,
                          float valueMin = 0, float valueMax = 1, float alphaMin = 1, float alphaMax = 1);
};

/// A stream of its own that can be repeated from its seed, and leaves the shared stream where it was.
class QXRandom {
public:
    /// For as long as it exists, `Random` draws from the private stream. Scopes do not nest.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(QXRandom& stream) : stream_(stream) {}
        ~Scope() { stream_.End(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        QXRandom& stream_;
    };

    explicit QXRandom(int seed = GenerateDefaultSeed()) { SetSeed(seed); }
    static int GenerateDefaultSeed() { return Random::roughInt(); }

    int Seed() const { return seed_; }
    void SetSeed(int value);
    Scope Begin();

    int Range(int minInclusive, int maxExclusive) { return currState_.Range(minInclusive, maxExclusive); }
    float Range(float minInclusive, float maxInclusive) { return currState_.Range(minInclusive, maxInclusive); }
    float value() { return currState_.Value(); }
    float rotation() { return Draw(Random::rotation); }
    float rotationUniform() { return Draw(Random::rotationUniform); }
    Vec2 insideUnitCircle() { return Draw(Random::insideUnitCircle); }
    glm::vec3 onUnitSphere() { return Draw(Random::onUnitSphere); }
    glm::vec3 insideUnitSphere() { return Draw(Random::insideUnitSphere); }
    /// Takes the bounds that `Random::ColorHSV` takes.
    template <class... Bounds>
    Color ColorHSV(Bounds... bounds) {
        const Scope scope = Begin();
        return Random::ColorHSV(bounds...);
    }

private:
    void End();

    template <class Result>
    Result Draw(Result (*draw)()) {
        const Scope scope = Begin();
        return draw();
    }

    int seed_ = 0;
    RandomSource currState_;
    RandomSource prevState_;
};

}  // namespace duskrun
