#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace duskrun {

class TextField;
struct S_EquipItemData;

/// A developer screen on which a piece of equipment is chosen by id, level and rarity.
class EquipmentCheat : public Component {
public:
    Ref<TextField> input_EitemID, input_EitemLevel;
    int selectRarity = 0;

    void RarityChange(int rarity) { selectRarity = rarity; }

protected:
    /// Adds the chosen piece to the save. Null, with nothing changed, when the fields name none.
    std::shared_ptr<S_EquipItemData> AddChosenPiece() const;
};

}  // namespace duskrun
