#pragma once

#include <string>
#include "engine/scene/node.h"

namespace duskrun {

class Dropdown;
class QXButtonToggle;
class Text;
class UI_HomeManager;

/// The settings popup. Every change takes effect and is saved at once.
class UI_Setting : public Component {
public:
    Ref<QXButtonToggle> toggle_SE, toggle_BGM, toggle_Vib;
    Ref<Dropdown> dropdown_language;
    Ref<Text> tmp_varsion;
    /// The terms of use and the privacy policy.
    std::string URL_kiyaku, URL_privacy;

    void InitializeActiate(UI_HomeManager& home);
    void SetState_SE();
    void SetState_BGM();
    void SetState_Vibration();
    void SetState_Language();
    void OnClickCallBack_Kiyaku();
    void OnClickCallBack_Privacy();

private:
    Ref<UI_HomeManager> manager;
};

/// Applies the saved language when its scene starts.
class Language_Setter : public Component {
    void OnStart() override;
};

}  // namespace duskrun
