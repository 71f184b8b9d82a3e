/*
 * Lays out a hidden popup with a glowing picture, a message and one button, and hands back the
 * popup and button for the caller to wire.
 */
#include "ui/startup/notice_view.h"

#include "ui/theme/theme.h"

namespace duskrun {

NoticeView AddNotice(Node& screen, std::string name, const NoticeContent& content) {
    using namespace theme;
    const PopupOptions options{
        .title = content.termGroup + "/Title", .size = {900, 760}, .accent = content.accent, .closeButton = false};
    Popup& popup = AddPopup(screen, std::move(name), options).Hidden();
    Node& body = *popup.body;

    Node& picture = AddBox(body, "Picture").Anchor(Anchor::Top).At(0, -20).Size(220, 220);
    AddGlow(picture);
    Float(AddIcon(picture, "Icon", content.icon, 200), 8);
    AddLabel(body, "Message", content.termGroup + "/Message").Anchor(Anchor::Top).At(0, -260).Size(800, 180);

    // The button's name doubles as the end of its term: "001_UI/NetworkError" with "Retry" gives
    // "001_UI/NetworkError/Retry".
    const CaptionContent caption{.term = content.termGroup + "/" + content.buttonName};
    return {popup, AddButton(body, content.buttonName, Accent::Main, caption).Anchor(Anchor::Bottom).At(0, 10)};
}

}  // namespace duskrun
