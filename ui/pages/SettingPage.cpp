/*
 * Turns a tap on a setting into a state change followed by a redraw of the part it affects. The
 * handlers ask AudioManager, UIData or ResConfig for the current value and flip or advance it
 * there; the matching Refresh method then reads it back, so the page keeps no copy of any setting.
 * OnStart binds the buttons, registers for language changes and draws everything once, and
 * OnDestroy undoes the registration.
 */
#include "ui/pages/SettingPage.h"

#include "audio/AudioManager.h"
#include "bridge/NativeBridgeManager.h"
#include "data/UIData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/catalogue/ResConfig.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "ui/dialog/DialogLoader.h"

namespace Torvane::HomeUI {

using database::UIData;
using Manager::AudioManager;
using Res::LangTextKey;
using Res::LangTextManager;

void SettingPage::Reflect(Engine::Reflector<SettingPage>& r) {
    r.Base<BaseDialog>();
    r.Field("_states", &SettingPage::_states);
    r.Field("_floorStyle", &SettingPage::_floorStyle);
    r.Field("verText", &SettingPage::verText);
    r.Field("soundText", &SettingPage::soundText);
    r.Field("bgmText", &SettingPage::bgmText);
    r.Field("shockText", &SettingPage::shockText);
    r.Field("floorTypeText", &SettingPage::floorTypeText);
    r.Field("musicImage", &SettingPage::musicImage);
    r.Field("bgmImage", &SettingPage::bgmImage);
    r.Field("shockImage", &SettingPage::shockImage);
    r.Field("floorStyleImage", &SettingPage::floorStyleImage);
    r.Field("soundButton", &SettingPage::soundButton);
    r.Field("bgmButton", &SettingPage::bgmButton);
    r.Field("shockButton", &SettingPage::shockButton);
    r.Field("floorButton", &SettingPage::floorButton);
    r.Field("markButton", &SettingPage::markButton);
    r.Field("feedbackButton", &SettingPage::feedbackButton);
    r.Field("backButton", &SettingPage::backButton);
}

void SettingPage::Open(Engine::Node* parent) { DialogLoader::Open<SettingPage>(kName, parent, {}); }

void SettingPage::OnStart() {
    cantouchOutCancel = false;
    Engine::Ref<SettingPage> self(this);
    // The listener copies the Ref and the member pointer, since both locals end before any click.
    // An unset button is skipped.
    auto bind = [&self](const Engine::Ref<Engine::Button>& button, void (SettingPage::*op)()) {
        if (Engine::Button* b = button.Get())
            b->onClick.AddListener([self, op] {
                if (SettingPage* me = self.Get()) (me->*op)();
            });
    };
    bind(soundButton, &SettingPage::OnClickSound);
    bind(bgmButton, &SettingPage::OnClickBgm);
    bind(shockButton, &SettingPage::OnClickShock);
    bind(floorButton, &SettingPage::OnClickSwitchGameFloor);
    bind(markButton, &SettingPage::OnClickMarkUs);
    bind(feedbackButton, &SettingPage::OnClickFeedback);
    bind(backButton, &SettingPage::OnClickBack);
    // The texts set here are built from keys, so they follow the language as the labels do.
    Res::GlobalManager::manager->AddLangCallback(this);
    RefreshAll();
}

void SettingPage::OnDestroy() {
    // The manager was given a raw `this`; left registered, a later language change would reach a
    // destroyed page.
    Res::GlobalManager::manager->RemoveLangCallback(this);
    BaseDialog::OnDestroy();
}

// Nothing is animated, but the callback must still run, or whoever waits for the page to be shown
// would never continue.
void SettingPage::OnShow(Engine::Node*, OnCallback callback) {
    if (callback) callback();
}

void SettingPage::OnDismiss(OnCallback callback) {
    if (callback) callback();
}

void SettingPage::OnLangChange(Config::Language) { RefreshAll(); }

void SettingPage::RefreshAll() {
    if (Engine::Label* v = verText.Get())
        v->SetText(LangTextManager::GetText(LangTextKey::ui_Setting_text_edition) + " v " +
                   NativeBridge::NativeBridgeManager::GetAppVersionName());
    RefreshSound();
    RefreshBgm();
    RefreshShock();
    RefreshFloor();
}

// On takes entry 0, off entry 1. With only one entry in _states, switching off changes the text
// but leaves the old picture.
void SettingPage::RefreshSwitch(bool on, Engine::Label* text, Engine::UiImage* image) {
    if (text) text->SetText(LangTextManager::GetText(on ? LangTextKey::ui_Setting_btn_on : LangTextKey::ui_Setting_btn_off));
    const size_t entry = on ? 0 : 1;
    if (image && entry < _states.size()) image->sprite = _states[entry];
}

// "Music" in these names is the sound-effects switch; background music is "bgm" throughout.
void SettingPage::RefreshSound() { RefreshSwitch(AudioManager::IsPlayMusic(), soundText.Get(), musicImage.Get()); }
void SettingPage::RefreshBgm() { RefreshSwitch(AudioManager::IsPlayBgm(), bgmText.Get(), bgmImage.Get()); }
void SettingPage::RefreshShock() { RefreshSwitch(UIData::IsShockState(), shockText.Get(), shockImage.Get()); }

void SettingPage::RefreshFloor() {
    // The type counts from 0, the label from 1: type 2 shows as 3 and takes _floorStyle[2]. With
    // three previews, a type of 3 still updates the text but keeps the previous picture.
    const int32_t type = Config::ResConfig::GetGameFloorType();
    if (Engine::Label* t = floorTypeText.Get())
        t->SetText(LangTextManager::GetText(LangTextKey::ui_Setting_text_style) + std::to_string(type + 1));
    if (Engine::UiImage* image = floorStyleImage.Get();
        image && type >= 0 && type < static_cast<int32_t>(_floorStyle.size()))
        image->sprite = _floorStyle[static_cast<size_t>(type)];
}

void SettingPage::OnClickSound() {
    // Worked out once, before the first setter runs, so the audio side and the saved setting
    // receive the same value.
    const bool on = !AudioManager::IsPlayMusic();
    AudioManager::FixPlaySoundState(on);
    UIData::SetMusicState(on);
    RefreshSound();
}

void SettingPage::OnClickBgm() {
    const bool on = !AudioManager::IsPlayBgm();
    AudioManager::FixPlayBgmState(on);
    UIData::SetBgmState(on);
    RefreshBgm();
}

void SettingPage::OnClickShock() {
    // UIData is both the store and what RefreshShock reads, so one call is enough.
    UIData::SetShockState(!UIData::IsShockState());
    RefreshShock();
}

void SettingPage::OnClickSwitchGameFloor() {
    // Saved first, then ResConfig is notified, and the redraw comes last because it asks ResConfig
    // for the type again.
    UIData::SaveGameFloorType(Config::ResConfig::NextFloorType(Config::ResConfig::GetGameFloorType()));
    Config::ResConfig::OnGameFloorTypeChange();
    RefreshFloor();
}

void SettingPage::OnClickMarkUs() { NativeBridge::NativeBridgeManager::ShowRate(); }
void SettingPage::OnClickFeedback() { NativeBridge::NativeBridgeManager::ShowFeedback(); }
void SettingPage::OnClickBack() { Hide(); }

}  // namespace Torvane::HomeUI
