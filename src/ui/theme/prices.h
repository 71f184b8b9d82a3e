#pragma once

#include <string>

#include "ui/theme/buttons.h"

namespace duskrun::theme {

/// What something is paid with. The value is the N of its `<sprite=N>` in any text.
enum class Currency { Gems, Coins, Stamina, Ad, NormalKey, RareKey };

/// Makes `<sprite=N>` show the currencies. Every label of the theme sees to this.
void UseCurrencySprites();

/// The currency's picture and the amount, as rich text.
std::string PriceText(Currency currency, long long amount);

Placed<Text> AddPrice(Node& parent, std::string name, Currency currency, long long amount,
                      const LabelStyle& style = kNumber);
/// Change the price with `button->label->SetText(PriceText(...))`.
Placed<Button> AddPriceButton(Node& parent, std::string name, Currency currency, long long amount,
                              Accent accent = Accent::Main);

}  // namespace duskrun::theme
