#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

/// A recipe for an object: it is given a fresh node, and names, fills and wires it.
using Template = std::function<void(Node&)>;

/// Makes an object under `parent` (null: at the top of the scene). Its hooks run once it is wired, before this returns.
Node& Instantiate(const Template& recipe, Node* parent = nullptr);
/// The same, already at this world position when its hooks run.
Node& Instantiate(const Template& recipe, Node* parent, Vec2 position);

/// The world's templates by address, for tables to name.
class Templates {
public:
    /// Answers the template at an address, or an empty one if there is none.
    using Loader = std::function<Template(const std::string& address)>;

    static void Register(std::string address, Template recipe);
    /// Serves every address with this prefix, such as templates made from files. Each answer is kept.
    static void RegisterLoader(std::string prefix, Loader loader);

    static bool Has(const std::string& address);
    /// Throws when there is none. The template stays where it is for as long as the world.
    static const Template& Get(const std::string& address);
    /// The same, but it always finishes after the caller's step.
    static Task<const Template*> Load(std::string address);
};

}  // namespace duskrun
