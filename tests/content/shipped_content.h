#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data/master_tables.h"

// The content tests hold the rules that the code assumes of `content/`. Each names the row it looks at.

/// Names a row in every failure up to the end of the scope.
#define ROW(...) SCOPED_TRACE(fmt::format(__VA_ARGS__))

namespace duskrun {

/// The game's own tables, read once.
const MasterTables& Shipped();

/// The term has a text in both languages.
testing::AssertionResult HasText(const std::string& term);
testing::AssertionResult IsDrawn(const std::string& address);
testing::AssertionResult IsDrawn(Sprite sprite);

/// The id is an item or a kind of equipment, and not a bundle that would stay unopened on its way to the player.
testing::AssertionResult IsGrantable(int itemId, std::initializer_list<int> openedBundles = {});

std::vector<const StageData*> PlayableStages();
std::vector<const FloorData*> FloorsOf(const StageData& stage);

}  // namespace duskrun
