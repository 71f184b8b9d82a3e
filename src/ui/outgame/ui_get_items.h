#pragma once

#include <vector>
#include "engine/task/task.h"
#include "framework/singleton.h"
#include "persistence/item_element_data.h"

namespace duskrun {

class UI_ItemElement;

/// The popup that lists what the player has just obtained. A tap hurries it, and the next closes it.
/// With `isDontShow` it closes again at once.
class UI_GetItems : public SingletonComponent<UI_GetItems> {
public:
    Template pfItemElement;
    Ref<Node> showParent, instParent;

    // These only show.
    void InitShow(const ItemElementData& item, bool isDontShow);
    void InitShow(const std::vector<S_ItemData>& items, bool isDontShow);
    void InitShow(const std::vector<ItemElementData>& items, bool isDontShow);
    Task<> InitDoShow(std::vector<ItemElementData> items, bool isDontShow);
    /// Opens the bundles, grants everything before it returns, and shows what was granted.
    void InitObtainSaveShow(const std::vector<ItemElementData>& items, bool isDontShow);

    void PushScreen();
    void CloseThis() { showParent->SetActive(false); }
    bool GetIsShow() const { return showParent->IsActiveSelf(); }

private:
    void OnSingletonAwake() override;

    std::vector<Ref<UI_ItemElement>> list_GetItems;
    bool isAnimationFin = false;
};

/// Grants one reward, a blueprint bundle as what it holds, and shows it in the popup.
void ObtainSaveShowUI(ItemElementData reward);

}  // namespace duskrun
