/*
 * Builds a screen of four tabbed pages and two popups, after making the crowd. Helpers put pieces
 * of interface under the node they are given, and several return what the caller still has to wire
 * up, such as a popup to open or a group of tweens to play. BuildSampleScene adds the finished
 * pages to the lists kept by the tab buttons, which show them from then on. Click handlers hold
 * references to the nodes and components they act on, so those must live as long as the buttons
 * do.
 */
#include "devtools/sample/sample_scene.h"

#include "devtools/sample/sample_actions.h"
#include "devtools/sample/sample_crowd.h"
#include "devtools/sample/sample_tools.h"
#include "engine/ui/localization.h"
#include "framework/audio/clip_so.h"
#include "framework/ui/sequence/steps.h"
#include "framework/ui/tween/state_tween.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;

constexpr float kPageTop = 320;
constexpr float kPageMargin = 40;
constexpr int kGaugeGoal = 10;
constexpr int kListLength = 18;

// Any language other than English switches to English, so two presses from Japanese come back to
// Japanese.
void SwapLanguage() {
    const bool english = Localization::CurrentLanguage() == Localization::kEnglish;
    Localization::SetLanguage(english ? Localization::kJapanese : Localization::kEnglish);
}

/// Lets the node spring out of nothing in the state "Enter", and shrink away in "Exit".
QXTween& AddSpring(Node& node) {
    auto& tween = node.Add<QXTween>();
    // Without this the node would stay active at scale zero once it has shrunk away.
    tween.Find("Exit")->inactiveOnComplete = true;
    // The first entry belongs to "Enter" and the second to "Exit". Entering overrides the start
    // value, so the node grows from zero whatever scale it was left at.
    AddSimpleScale(node).soArray = {
        {.overrideStartValue = true, .duration = 300, .startValue = 0, .ease = Ease::OutBack},
        {.duration = 200, .endValue = 0, .ease = Ease::InBack}};
    return tween;
}

/// Whenever `body` is shown, these pieces of it spring in one after another.
void AddEntrance(Node& body, std::initializer_list<const char*> pieces) {
    constexpr int kBetweenPiecesMs = 200;
    auto& sequence = body.Add<QXTweenSequence>();
    sequence.autoPlay = true;
    // A piece whose turn has not come stays inactive, so it is not seen at full size before it
    // springs in.
    sequence.inactiveOnPlay = true;
    sequence.tweenState = "Enter";
    for (const char* piece : pieces) {
        // The result of Find is dereferenced at once, so every name must belong to a piece that is
        // already in the body.
        sequence.AddPlayTween(AddSpring(*body.Find(piece)));
        sequence.AddInterval(kBetweenPiecesMs);
    }
}

// The popup comes back hidden, for the caller to open. The entrance is added last because it looks
// up the chest and the message by name.
Popup& AddRewardPopup(Node& screen) {
    Popup& popup =
        AddPopup(screen, "Reward", {.title = "sample_reward", .size = {900, 960}, .closesItself = true}).Hidden();
    Node& body = *popup.body;
    AddRays(body).At(0, 150).Size(600);
    Float(AddIcon(body, "Chest", "icons/item/chest_rare_open", 320).At(0, 150));
    AddLabel(body, "Message", "sample_reward_text").At(0, -150).Size(800, 110);
    AddButton(body, "Claim", Accent::Main, {.term = "sample_claim"})
        .Anchor(Anchor::Bottom)
        .At(0, 16)
        ->onClick.Bind([&popup] {
            QXAudio2D_ClipSO::Named("ui_get_item")->Play();
            popup.Close();
        });
    AddEntrance(body, {"Chest", "Message"});
    return popup;
}

// The click handlers keep references to `popup` and `gauge`, so both must outlive the buttons.
void AddButtonGrid(Node& page, Popup& popup, Gauge& gauge) {
    Node& grid = AddGrid(page, "Buttons", {290, 130}, {22, 24}, 3).Anchor(Anchor::Top).At(0, -46).Size(920, 290);
    const auto gift = AddButton(grid, "Gift", Accent::Main, {.term = "sample_open", .icon = "icons/ui/gift"});
    AddBadge(gift);
    gift->onClick.Bind(popup, &Popup::Open);

    // The count has to survive this function, since the handlers run later. Each handler copies
    // `setCount`, and with it the shared pointer, so Add and Reset work on the same number.
    const auto count = std::make_shared<int>();
    const auto setCount = [count, &gauge](int value) {
        // Stores the capped value and shows it in one step. At 10 of 10, Add asks for 11 and min
        // keeps 10; the label is bumped all the same.
        gauge.SetProgress(*count = std::min(value, kGaugeGoal), kGaugeGoal);
        Bump(gauge.label->GetNode());
    };
    setCount(kGaugeGoal / 2);
    AddButton(grid, "Add", Accent::Second, {.term = "sample_add", .icon = "icons/ui/plus"})->onClick.Bind([=] {
        setCount(*count + 1);
    });
    AddButton(grid, "Reset", Accent::Danger, {.term = "sample_reset"})->onClick.Bind([=] { setCount(0); });
    AddButton(grid, "Play", Accent::Main, {.term = "sample_play", .subText = PriceText(Currency::Stamina, 5)});
    AddPriceButton(grid, "Buy", Currency::Gems, 80, Accent::Plain);
    AddButton(grid, "Locked", Accent::Main, {.term = "sample_locked", .icon = "icons/ui/lock"})->SetInteractive(false);
}

/// Three offers that come and go one after another.
QXTweenGroup& AddOffers(Node& page) {
    struct Offer {
        const char* icon;
        Currency currency;
        int price;
        PanelKind kind;
    };
    constexpr Offer kOffers[] = {{"icons/item/coins_2", Currency::Gems, 120, PanelKind::Card},
                                 {"icons/item/chest_rare", Currency::RareKey, 1, PanelKind::Highlight},
                                 {"icons/item/gems_3", Currency::Coins, 4500, PanelKind::Card}};
    Node& well = AddPanel(page, "Well", PanelKind::Sunken).Anchor(Anchor::Bottom).At(0, 50).Size(920, 340);
    Node& row = AddBox(well, "Offers").Stretch();
    auto& group = row.Add<QXTweenGroup>();
    float x = -298;
    for (const Offer& offer : kOffers) {
        // exchange hands out the old x and moves it on, which gives -298, 0 and 298. With cards
        // 276 wide, that leaves a gap of 22 between them.
        Node& card = AddPanel(row, "Offer", offer.kind).At(std::exchange(x, x + 298), -2).Size(276, 290);
        AddIcon(card, "Icon", offer.icon, 170).At(0, 36);
        AddPrice(AddPanel(card, "Price", PanelKind::Pill).At(0, -88).Size(220, 60), "Amount", offer.currency,
                 offer.price)
            .Stretch();
        if (offer.kind == PanelKind::Highlight) AddTag(card, "Tag", "sample_new").At(-66, 132);
        // Gives the card the states "Enter" and "Exit", the names with which the switch plays the
        // whole group.
        AddSpring(card);
    }
    return group;
}

Node& AddWidgetPage(Node& screen, Popup& popup) {
    Node& page = AddPanel(screen, "WidgetPage").Anchor(Anchor::Top).At(0, -kPageTop).Size(1000, 990);
    // The gauge is made as an argument, so it exists before the grid whose handlers change it.
    AddButtonGrid(page, popup, AddGauge(page, "Gauge").Anchor(Anchor::Top).At(0, -372).Size(912, 52));
    AddDivider(page).Anchor(Anchor::Top).At(0, -462);
    AddLabel(page, "SwitchLabel", "sample_show_offers", kBody.Left()).Anchor(Anchor::TopLeft).At(56, -502);
    QXButtonToggle& toggle = AddSwitch(page, "Switch").Anchor(Anchor::TopRight).At(-44, -482);
    QXTweenGroup& offers = AddOffers(page);
    // The starting state is set before the handler is bound, so it does not pass through the
    // handler. Later flips play the offers in or out.
    toggle.initialize(true);
    toggle.onStateChange.Bind([&toggle, &offers] { offers.Play(toggle.currentState() ? "Enter" : "Exit"); });
    return page;
}

Node& AddListPage(Node& screen) {
    Node& page = AddBox(screen, "ListPage").Stretch({kPageMargin, kPageTop, kPageMargin, 360});
    ScrollView& list = AddScrollList(AddPanel(page, "Well", PanelKind::Sunken).Stretch(), "List", 16).Stretch(6);
    // Counting starts at 1 because the number is part of the icon's name, from sp_1 to sp_18. A
    // longer list needs a picture for each new number.
    for (int number = 1; number <= kListLength; ++number) {
        Image& card = AddPanel(*list.content, fmt::format("Entry{}", number), PanelKind::Card).Height(170);
        Node& entry = card.GetNode();
        AddIcon(entry, "Icon", fmt::format("icons/talent/sp_{}", number), 120).Anchor(Anchor::Left).At(26, 4);
        AddLabel(entry, "Name", "sample_entry", kHeading.Left()).Anchor(Anchor::Left).At(170, 30);
        AddLabel(entry, "Hint", "sample_entry_hint", kCaption.Left()).Anchor(Anchor::Left).At(170, -30);
        Node& check = AddIcon(entry, "Check", "icons/ui/check", 90).Anchor(Anchor::Right).At(-36, 4).Hidden();
        // `card` and `check` refer to this entry's own parts, not to loop variables, so the
        // handler stays valid after the pass and changes no other entry.
        MakeButton(entry).onClick.Bind([&card, &check] {
            // The tick is flipped first, because the next line picks the panel by the new state.
            check.SetActive(!check.IsActiveSelf());
            card.sprite = PanelSprite(check.IsActiveSelf() ? PanelKind::Highlight : PanelKind::Card);
        });
    }
    page.SetActive(false);
    return page;
}

}  // namespace

void BuildSampleScene() {
    BuildSampleCrowd();
    Node& screen = AddScreen("Sample");
    Node& backdrop = AddBackdrop(screen).Hidden();
    Node& safe = AddSafeArea(screen);
    // Made before the widget page, whose gift button is bound to it.
    Popup& popup = AddRewardPopup(screen);

    AddRibbon(safe, "Title", "sample_title").Anchor(Anchor::Top).At(0, -36);
    AddIconButton(safe, "Language", "icons/ui/language")
        .Anchor(Anchor::TopRight)
        .At(-kPageMargin, -36)
        ->onClick.Bind(SwapLanguage);
    Popup& tools =
        AddPopup(screen, "Tools", {.title = "sample_tools", .size = {960, 1300}, .closesItself = true}).Hidden();
    BuildSampleTools(*tools.body);
    AddIconButton(safe, "OpenTools", "icons/ui/settings")
        .Anchor(Anchor::TopLeft)
        .At(kPageMargin, -36)
        ->onClick.Bind(tools, &Popup::Open);
    TabRow& tabs = AddTabRow(safe, "Tabs",
                             {{.name = "WidgetTab", .term = "sample_widgets", .icon = "icons/ui/star"},
                              {.name = "ListTab", .term = "sample_list", .icon = "icons/ui/mission"},
                              {.name = "CrowdTab", .term = "sample_crowd", .icon = "icons/ui/skull"},
                              {.name = "ActionTab", .term = "sample_actions", .icon = "icons/ui/gift"}})
                       .Anchor(Anchor::Top)
                       .At(0, -184)
                       .Width(1000);
    // Returns the button's own list by reference; a copy would take the added page and be thrown
    // away. The index follows the order of the row above, so 0 is WidgetTab and 3 is ActionTab.
    const auto pageOf = [&tabs](int index) -> auto& {
        return tabs.tabs[index]->GetComponent<QXButtonRadio>()->activesOnSelect;
    };
    pageOf(0).emplace_back(AddWidgetPage(safe, popup));
    pageOf(1).emplace_back(AddListPage(safe));
    // The list tab holds two nodes, so the backdrop comes and goes together with the list.
    pageOf(1).emplace_back(backdrop);
    pageOf(2).emplace_back(AddLabel(safe, "CrowdHint", "sample_crowd_hint", kHeading)
                               .Anchor(Anchor::Top)
                               .At(0, -kPageTop)
                               .Width(1000)
                               .GetNode());
    Node& actions = AddPanel(safe, "ActionPage").Anchor(Anchor::Top).At(0, -kPageTop).Size(1000, 990).Hidden();
    BuildSampleActions(actions);
    pageOf(3).emplace_back(actions);
}

}  // namespace duskrun
