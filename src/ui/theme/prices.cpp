/*
 * Ties currencies to inline pictures: a system fills the text sprite table, and PriceText writes
 * the tag that picks from it by number. Both price builders go through PriceText, so labels and
 * buttons read alike.
 */
#include "ui/theme/prices.h"

#include "engine/scene/world.h"

namespace duskrun::theme {
namespace {

/// Sets the table once for each world.
class CurrencySprites : public System {
public:
    CurrencySprites() {
        // The order must follow Currency, whose values are the indices: Coins is 1, so the coin
        // comes second.
        Text::SetInlineSprites({Sprite("icons/item/gem"), Sprite("icons/item/coin"), Sprite("icons/item/stamina"),
                                Sprite("icons/ui/ad"), Sprite("icons/item/key_normal"), Sprite("icons/item/key_rare")});
    }
};

}  // namespace

// Asking for the system is enough, since its constructor does the work.
void UseCurrencySprites() { World::Get<CurrencySprites>(); }

std::string PriceText(Currency currency, long long amount) {
    return fmt::format("<sprite={}>{}", static_cast<int>(currency), amount);
}

Placed<Text> AddPrice(Node& parent, std::string name, Currency currency, long long amount, const LabelStyle& style) {
    return AddText(parent, std::move(name), PriceText(currency, amount), style);
}

Placed<Button> AddPriceButton(Node& parent, std::string name, Currency currency, long long amount, Accent accent) {
    return AddButton(parent, std::move(name), accent, {.text = PriceText(currency, amount)});
}

}  // namespace duskrun::theme
