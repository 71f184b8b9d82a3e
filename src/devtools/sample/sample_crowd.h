#pragma once

namespace duskrun {

/// A patch of ground on which a crowd of creatures chases a light that follows the pointer.
void BuildSampleCrowd();

}  // namespace duskrun
