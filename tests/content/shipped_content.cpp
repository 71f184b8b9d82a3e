/*
 * Loads the tables once for the content tests and gives them their shared questions: whether a
 * text, a picture or a grantable item exists, and which stages and floors count. The questions
 * answer with an AssertionResult, so a failed EXPECT_TRUE prints the reason along with the row
 * named by the caller.
 */
#include "shipped_content.h"

#include <algorithm>

#include "data/table_loading.h"
#include "engine/core/paths.h"
#include "engine/ui/localization.h"

namespace duskrun {

const MasterTables& Shipped() {
    // Filled on the first call and kept until the program ends, so references into the tables stay
    // valid across tests. If loading throws, the static stays unset and the next call tries again.
    static const MasterTables tables = [] {
        MasterTables loaded;
        LoadTables(loaded, Paths::Content() / "tables");
        return loaded;
    }();
    return tables;
}

testing::AssertionResult HasText(const std::string& term) {
    // Stops at the first language without a text, so a term missing in both is reported for one
    // only.
    for (const std::string_view language : {Localization::kEnglish, Localization::kJapanese}) {
        if (Localization::Translate(term, language).empty()) {
            return testing::AssertionFailure() << "no " << language << " text for " << term;
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult IsDrawn(const std::string& address) {
    if (Sprite::Exists(address)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no picture at \"" << address << '"';
}

testing::AssertionResult IsDrawn(Sprite sprite) { return IsDrawn(sprite ? sprite.Address() : ""); }

// The id decides which table is searched. A bundle also has to be listed by the caller:
// PATROLCOIN_ID alone is refused, but passes with {PATROLCOIN_ID} if its row exists.
testing::AssertionResult IsGrantable(int itemId, std::initializer_list<int> openedBundles) {
    const bool known = ItemIds::GetIsEquipment(itemId)
                           ? Shipped().mSO_EquipItemData.Get_EquipItemData(itemId) != nullptr
                           : Shipped().mSO_ItemData.Get_ItemData(itemId) != nullptr;
    if (!known) return testing::AssertionFailure() << "no item " << itemId;
    const bool bundle =
        itemId == ItemIds::PATROLCOIN_ID || itemId == ItemIds::RANDOMBLUEPRINT_ID || itemId == ItemIds::EQUIP_RANDOM_ID;
    if (bundle && std::ranges::count(openedBundles, itemId) == 0) {
        return testing::AssertionFailure() << "nothing opens bundle " << itemId << " here";
    }
    return testing::AssertionSuccess();
}

std::vector<const StageData*> PlayableStages() {
    return Shipped().mSO_StageData.stageDatas.Where(&StageData::isActive, 1);
}

// Floors are tied to their stage by its number.
std::vector<const FloorData*> FloorsOf(const StageData& stage) {
    return Shipped().mSO_StageData.floorDatas.Where(&FloorData::stage, stage.stage);
}

}  // namespace duskrun
