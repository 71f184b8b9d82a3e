#pragma once

#include "devtools/prototype/enemy.h"
#include "devtools/prototype/ninja.h"
#include "engine/render/sprite_renderer.h"

// The objects that the prototype's scene is made of.
namespace duskrun::prototype {

/// The hero, all but his camera and the screen areas that block his aim.
ninja& BuildNinja(Node& node);
/// A guard who patrols this far to either side of where he stands.
enemy& BuildGuard(Node& node, float patrol);

SpriteRenderer& AddPicture(Node& parent, std::string name, std::string_view address, Vec2 at = {}, int order = 0);
Node& AddPoint(Node& parent, std::string name, Vec2 at);

void BuildDust(Node& node);
void BuildBlood(Node& node);
void BuildSlashFlash(Node& node);
void BuildStar(Node& node);
void BuildArrow(Node& node);
void BuildMusketBall(Node& node);
void BuildEnemyShot(Node& node);

}  // namespace duskrun::prototype
