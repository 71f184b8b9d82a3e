#pragma once

#include <string>
#include <vector>
#include "data/rarity.h"
#include "engine/task/task.h"
#include "framework/singleton.h"
#include "persistence/item_element_data.h"

namespace duskrun {

class ClipPlayer;
class Text;
class UI_ItemElement;

/// A piece in the summary of an opening, with its name and rarity.
class UI_GachaResultItemIconAddUI : public Component {
public:
    Ref<Text> itemNameTxt, rarityTxt;
    Ref<UI_ItemElement> itm;

    void Init(const ItemElementData& itmData, bool isAnim, bool isChecked);
};

/// The sounds that the chest's clips call for.
class UI_GachaOpenSE : public Component {
public:
    void PlayGachaNormalSE();
    void PlayGachaSpecialSE();
};

/// Opens equipment chests: it draws and grants every piece at once, reveals them one to a tap, and then sums them up.
class Shop_GachaOpen : public SingletonComponent<Shop_GachaOpen> {
public:
    static constexpr const char* kNormal = "Normal";
    static constexpr const char* kRare = "Rare";
    static constexpr const char* kOrdinaryClip = "Open_0";
    static constexpr const char* kExcellentClip = "Open_1";

    Ref<Node> activeObj, resultParentObj, resultInstPosObj;
    Template pfGachaResultItemIconAddUI;
    Ref<Node> pushCloseObj, tapToContinueObj, chestObj;
    Ref<ClipPlayer> anim;
    Ref<UI_ItemElement> gachaItemIcon;
    Ref<Text> gachaItemNameTxt, gachaItemRarityTxt;
    /// With the chest's name, so that the screen can show the right one.
    Event<const std::string&> opened;

    void Init(const std::string& openPackIdName, int count);
    /// One roll, from the pity table once the chest's counter has reached its limit.
    static Rarity GetGachaRarity(const std::string& gachaName);
    void PushNext();
    void PushClose();

private:
    void OnSingletonAwake() override {}
    static ItemElementData DrawPiece(const std::string& chest);
    void ShowOpenGacha();
    Task<> ShowResult();
    void RewindAnim();
    static void SwitchFooterHeaderObj(bool flg);

    std::vector<Ref<UI_GachaResultItemIconAddUI>> resultUiItemElement;
    std::vector<ItemElementData> itemElementDatas;
    size_t nowOpenCnt = 0;
};

}  // namespace duskrun
