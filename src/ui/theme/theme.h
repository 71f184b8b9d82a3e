#pragma once

// The pieces that every screen is made of. A builder takes the parent and a name, and is placed in the same statement:
//
//     using namespace theme;
//     Node& screen = AddScreen(root, "Shop", 10);
//     Node& card = AddPanel(screen, "Offer", PanelKind::Card).Anchor(Anchor::Top).At(0, -200).Size(960, 400);
//     shop.title = AddLabel(card, "Title", "shop_title", kHeading).Anchor(Anchor::Top).At(0, -20).Size(880, 70);
//     shop.buy = AddPriceButton(card, "Buy", Currency::Gems, 80).Anchor(Anchor::Bottom).At(0, 30);
//
// Call them while a scene or a template is being built, so that all is wired before the first hook runs.

#include "engine/ui/canvas_group.h"
#include "ui/theme/buttons.h"
#include "ui/theme/containers.h"
#include "ui/theme/decorations.h"
#include "ui/theme/gauge.h"
#include "ui/theme/labels.h"
#include "ui/theme/motion.h"
#include "ui/theme/palette.h"
#include "ui/theme/popup.h"
#include "ui/theme/prices.h"
#include "ui/theme/selectors.h"
