/*
 * Checks the typed id and level, then saves the chosen piece and finds it again in the save.
 */
#include "devtools/cheats/equipment_cheat.h"

#include "data/data_base.h"
#include "devtools/cheats/typed_number.h"
#include "engine/ui/text_field.h"
#include "persistence/save_loader.h"

namespace duskrun {

std::shared_ptr<S_EquipItemData> EquipmentCheat::AddChosenPiece() const {
    const std::optional<int> id = TypedInt(*input_EitemID);
    // An empty level field means level 1, while an empty id stops the action.
    const std::optional<int> level = TypedInt(*input_EitemLevel, 1);
    if (!id || !level || !DataBase::Inst->mSO_EquipItemData.Get_EquipItemData(*id)) return nullptr;

    SaveLoader::Inst->Save_GetEquipItem(*id, static_cast<Rarity>(selectRarity), *level, 0);
    // The highest id is taken as the newest piece: among 3, 8 and 9 it is 9.
    return std::ranges::max(SaveLoader::Inst->Player().S_EquipItemDatas, {}, &S_EquipItemData::id);
}

}  // namespace duskrun
