/*
 * Makes objects from recipes, and keeps recipes by address for the current world. `Instantiate`
 * adds the node first and runs the recipe on it inside `World::Build`, so the hooks wait until the
 * object is wired. Lookups by address all go through `Catalogue::Find`, which tries the kept
 * recipes before the loaders.
 */
#include "engine/scene/template.h"

#include <unordered_map>

#include "engine/scene/world.h"

namespace duskrun {
namespace {

class Catalogue : public System {
public:
    std::unordered_map<std::string, Template> recipes;
    std::vector<std::pair<std::string, Templates::Loader>> loaders;

    // Loaders are asked in the order of their registration, and the first answer that is not empty
    // is kept. An empty one is not, so a missing address asks them again each time. The pointer
    // outlasts later insertions, since an `unordered_map` never moves its elements.
    const Template* Find(const std::string& address) {
        if (const auto known = recipes.find(address); known != recipes.end()) return &known->second;
        for (const auto& [prefix, loader] : loaders) {
            if (!address.starts_with(prefix)) continue;
            if (Template loaded = loader(address)) return &(recipes[address] = std::move(loaded));
        }
        return nullptr;
    }
};

}  // namespace

Node& Instantiate(const Template& recipe, Node* parent) {
    if (!recipe) throw std::invalid_argument("an empty template cannot be instantiated");
    World& world = World::Current();
    Node& node = (parent ? *parent : world.Root()).AddChild("Object");
    world.Build([&] { recipe(node); });
    return node;
}

Node& Instantiate(const Template& recipe, Node* parent, Vec2 position) {
    const auto placed = [&](Node& node) {
        recipe(node);
        // Comes after the recipe so that it wins over a position set there, yet still inside the
        // build.
        node.SetPosition(position);
    };
    return Instantiate(placed, parent);
}

void Templates::Register(std::string address, Template recipe) {
    World::Get<Catalogue>().recipes[std::move(address)] = std::move(recipe);
}

void Templates::RegisterLoader(std::string prefix, Loader loader) {
    World::Get<Catalogue>().loaders.emplace_back(std::move(prefix), std::move(loader));
}

bool Templates::Has(const std::string& address) { return World::Get<Catalogue>().Find(address) != nullptr; }

const Template& Templates::Get(const std::string& address) {
    const Template* recipe = World::Get<Catalogue>().Find(address);
    if (!recipe) throw std::invalid_argument(fmt::format("there is no template \"{}\"", address));
    return *recipe;
}

Task<const Template*> Templates::Load(std::string address) {
    co_await AfterThisStep();
    co_return &Get(address);
}

}  // namespace duskrun
