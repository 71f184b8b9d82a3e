#pragma once

namespace duskrun {

class Node;

/// A chart that follows a swinging picture, a recycling strip, and buttons for the small samples. They fill `page`.
void BuildSampleTools(Node& page);

}  // namespace duskrun
