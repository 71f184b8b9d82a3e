/*
 * Fills the settings popup from the save and writes each change straight back. InitializeActiate
 * has to run before a language change, which needs the home manager stored there. Language_Setter
 * applies the saved language by the same index mapping.
 */
#include "ui/outgame/ui_setting.h"

#include "data/data_base.h"
#include "engine/platform/web_browser.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "framework/ui/button/toggle.h"
#include "persistence/save_loader.h"
#include "services/analytics/publisher_analytics.h"
#include "services/device_info.h"
#include "ui/outgame/ui_home_manager.h"

namespace duskrun {

namespace {

// Only index 1 means Japanese. Any other value, such as 0 or an unexpected 7, gives English.
std::string_view LanguageAt(int index) { return index == 1 ? Localization::kJapanese : Localization::kEnglish; }

}  // namespace

void UI_Setting::InitializeActiate(UI_HomeManager& home) {
    manager = home;
    GetNode().SetActive(true);
    PublisherAnalytics::MenuOpened("UI_Setting");
    const SettingData& settings = SaveLoader::Inst->Settings();
    toggle_SE->initialize(settings.SE);
    toggle_BGM->initialize(settings.BGM);
    toggle_Vib->initialize(settings.vibration);
    // Uses the same fallback as LanguageAt, so a saved 7 shows entry 0, English.
    dropdown_language->SetValue(settings.index_language == 1 ? 1 : 0);
    tmp_varsion->SetText(DeviceInfo::kAppVersion);
}

void UI_Setting::SetState_SE() { SaveLoader::Inst->Save_SettingChange(SettingType::SE, toggle_SE->currentState()); }

void UI_Setting::SetState_BGM() {
    SaveLoader::Inst->Save_SettingChange(SettingType::BGM, toggle_BGM->currentState());
    DataBase::Inst->mSO_SoundData.BGMPlay_OutGame(0);
}

void UI_Setting::SetState_Vibration() {
    SaveLoader::Inst->Save_SettingChange(SettingType::Vibration, toggle_Vib->currentState());
}

void UI_Setting::SetState_Language() {
    const int index = dropdown_language->Value();
    // Choosing the saved language again, or one that the localization lacks, changes and saves
    // nothing.
    if (index == SaveLoader::Inst->Settings().index_language || !Localization::HasLanguage(LanguageAt(index))) return;
    Localization::SetLanguage(LanguageAt(index));
    SaveLoader::Inst->Save_SettingChange(SettingType::Language, index);
    // Comes after the switch, so that texts looked up during this call are in the new language.
    manager->mUI_Home_CntMgr->Initialize(manager.Get());
}

void UI_Setting::OnClickCallBack_Kiyaku() { WebBrowser::Open(URL_kiyaku); }

void UI_Setting::OnClickCallBack_Privacy() { WebBrowser::Open(URL_privacy); }

void Language_Setter::OnStart() { Localization::SetLanguage(LanguageAt(SaveLoader::Inst->Settings().index_language)); }

}  // namespace duskrun
