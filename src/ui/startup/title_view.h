#pragma once

namespace duskrun {

class Node;

/// Fills a canvas with the title picture: the miner and his lantern against the last light of day.
void BuildTitleView(Node& canvas);

}  // namespace duskrun
