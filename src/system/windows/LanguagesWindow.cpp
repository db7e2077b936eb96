/*
 * Runs the language chooser and the progress window it opens when a language's fonts must be
 * downloaded first. The mediator builds an entity for each available language, the view shows them
 * as pooled toggle rows, and a choice travels from row to view to mediator through OnSelect. The
 * mediator applies the language at once, or keeps it in _selectedLanguage until the download
 * reports success. Ticking a row in code raises the same signal as a tap, so the mediator listens
 * only while no ticks are being set by code.
 */
#include "system/windows/LanguagesWindow.hpp"

#include <algorithm>
#include <cmath>

#include "contracts/game/IFontManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "system/windows/WindowParts.hpp"
#include "ui/language/Localization.hpp"

namespace hv::system {

HV_COMPONENT(LanguagesWindowItemView);
HV_COMPONENT(LanguagesWindowView);
HV_COMPONENT(DownloadWindowView);
HV_WINDOW(LanguagesWindowMediator);
HV_WINDOW(DownloadWindowMediator);

using game::LocalesCategory;

namespace {

// Gives the localization key of a language's name, which Entities looks up in the Languages
// category. A language without a case gets an empty key, so a newly offered language needs a case
// here too.
std::string NameKeyOf(SystemLanguage language) {
    using enum SystemLanguage;
    switch (language) {
        case Arabic: return "TXT_AR";
        case English: return "TXT_EN";
        case French: return "TXT_FR";
        case German: return "TXT_DE";
        case Indonesian: return "TXT_ID";
        case Italian: return "TXT_IT";
        case Japanese: return "TXT_JA";
        case Korean: return "TXT_KO";
        case Norwegian: return "TXT_NO";
        case Russian: return "TXT_RU";
        case Spanish: return "TXT_ES";
        case Turkish: return "TXT_TR";
        case ChineseSimplified: return "TXT_ZH_CH";
        case ChineseTraditional: return "TXT_ZH_TW";
        default: return {};
    }
}

}  // namespace

void LanguagesWindowItemView::Describe(Fields<LanguagesWindowItemView>& f) {
    // The toggle is used without a null test throughout the row, while the texts and sprites are
    // optional.
    f("toggle", &LanguagesWindowItemView::_toggle).Required();
    f("text", &LanguagesWindowItemView::_text);
    f("unactiveText", &LanguagesWindowItemView::_unactiveText);
    f("activeSprite", &LanguagesWindowItemView::_activeSprite);
    f("unactiveSprite", &LanguagesWindowItemView::_unactiveSprite);
}

void LanguagesWindowItemView::SetData(const LanguageEntity& data) {
    // Stored before the toggle is set, because turning it on makes OnToggle send _language; a
    // reused row would otherwise report the language it showed before.
    _language = data.Language;
    SetName(data);
    SetIsOn(data.IsOn);
}

void LanguagesWindowItemView::SetName(const LanguageEntity& data) {
    // A language's name is written in that language, and drawn whole in its fonts, whichever language the game is in.
    const std::string code = ui::Localization::LanguageToIso6391(data.Language);
    for (const Handle<Text>& text : {_text, _unactiveText}) {
        if (text) text->SetLanguage(code);
        SetText(text, data.Name);
    }
    // Icons are refreshed together with the name, so UpdateLocales renews both without touching
    // the tick.
    ConfigurateSpriteViews(data);
}

void LanguagesWindowItemView::SetIsOn(bool isOn) {
    if (_toggle->IsOn() != isOn) _toggle->SetIsOn(isOn);
}

void LanguagesWindowItemView::SetToggleGroup(ToggleGroup& group) { _toggle->SetGroup(&group); }

void LanguagesWindowItemView::ConfigurateSpriteViews(const LanguageEntity& data) {
    if (_activeSprite) _activeSprite->SetAsyncSprite(data.SpriteActive);
    if (_unactiveSprite) _unactiveSprite->SetAsyncSprite(data.SpriteUnactive);
    SwitchSpriteView(data.IsSpriteActive);
}

// Shows either the two images or the two texts, never a mix. Both members of the chosen pair are
// switched together, so this flag says nothing about whether the row is ticked.
void LanguagesWindowItemView::SwitchSpriteView(bool isActive) {
    if (_activeSprite) _activeSprite->Object().SetActive(isActive);
    if (_unactiveSprite) _unactiveSprite->Object().SetActive(isActive);
    if (_text) _text->Object().SetActive(!isActive);
    if (_unactiveText) _unactiveText->Object().SetActive(!isActive);
}

void LanguagesWindowItemView::OnEnable() { _toggle->onValueChanged.Add(this, &LanguagesWindowItemView::OnToggle); }

void LanguagesWindowItemView::OnDisable() {
    _toggle->onValueChanged.Remove(this, &LanguagesWindowItemView::OnToggle);
    // The row goes back to unticked for its next use. The listener is already removed and the
    // change is made without notice, so this is not taken for a choice.
    _toggle->SetIsOnWithoutNotify(false);
}

void LanguagesWindowItemView::OnToggle(bool isOn) {
    // Only turning on counts as a choice. When the tick moves from French to German, French also
    // reports a change, to false, and that one is dropped.
    if (isOn) OnSelect.Invoke(_language);
}

void LanguagesWindowView::Describe(Fields<LanguagesWindowView>& f) {
    f.Base<GameWindowView>();
    f("pool", &LanguagesWindowView::_poolFactory).Required();
    f("group", &LanguagesWindowView::_group).Required();
}

void LanguagesWindowView::SetData(const std::vector<LanguageEntity>& data) {
    // Returns the rows of an earlier call and unbinds them, so they are neither doubled nor left
    // bound.
    Clear();
    for (const LanguageEntity& entity : data) {
        auto* row = _poolFactory->Get<LanguagesWindowItemView>();
        if (!row) continue;
        row->OnSelect.Add(this, &LanguagesWindowView::Select);
        // The group is set before the data, so the row that SetData ticks is already part of it.
        row->SetToggleGroup(*_group);
        row->SetData(entity);
        _list.emplace_back(row);
    }
}

void LanguagesWindowView::Clear() {
    // The list is emptied before the rows are released, so Rows no longer offers them meanwhile,
    // and a second Clear finds nothing to release.
    for (const Handle<LanguagesWindowItemView>& row : std::exchange(_list, {})) {
        if (!row) continue;
        row->OnSelect.Remove(this, &LanguagesWindowView::Select);
        _poolFactory->Release(*row);
    }
}

// Hides the title and starts a countdown, at the end of which Update writes the text again and
// shows it.
void LanguagesWindowView::ForceUpdateTitle() {
    if (!_title) return;
    _title->Object().SetActive(false);
    _delay = 1;
}

void LanguagesWindowView::Update() {
    // A negative delay means that no countdown is running.
    if (_delay < 0) return;
    _delay -= Time::DeltaTime();
    // With frames of 0.4 the delay goes 1, 0.6, 0.2, -0.2, so the title returns on the third
    // frame. A delay of exactly 0 waits for one more frame.
    if (_delay >= 0 || !_title) return;
    _delay = -1;
    // The same text is set again, from a copy that does not depend on the widget's own storage
    // while it is being written.
    _title->SetText(std::string(_title->GetText()));
    _title->Object().SetActive(true);
}

std::vector<LanguageEntity> LanguagesWindowMediator::Entities() const {
    const SystemLanguage current = _hvLocalizationManager->Language();
    std::vector<LanguageEntity> entities;
    for (const SystemLanguage language : _hvLocalizationManager->AvailableLanguages()) {
        LanguageEntity& entity = entities.emplace_back();
        entity.Language = language;
        entity.Name = Localize(NameKeyOf(language), LocalesCategory::Languages);
        entity.IsOn = language == current;
        // Such a language is shown by its pair of icons instead of text. The name is still filled
        // in, but SwitchSpriteView hides it.
        if (_fontManager->IsLanguageNeedUI(language)) {
            entity.IsSpriteActive = true;
            entity.SpriteActive = _iconService->GetLanguageIcon(language, true);
            entity.SpriteUnactive = _iconService->GetLanguageIcon(language, false);
        }
    }
    return entities;
}

void LanguagesWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    Target()->SetData(Entities());
    // Bound only after SetData, which ticks the current language's row; bound earlier, that tick
    // would arrive as a choice and play the tap sound.
    Target()->OnSelect.Add(this, &LanguagesWindowMediator::TargetOnOnSelect);
}

void LanguagesWindowMediator::UpdateLocales() {
    if (!Target()) return;
    Target()->SetTitleLabel(Localize("TITLE_CHOOSE_LANGUAGE"));
    // A row's toggle may be what changed the language: the rows stay, and only their names are written again.
    const std::vector<LanguageEntity> entities = Entities();
    for (const Handle<LanguagesWindowItemView>& row : Target()->Rows()) {
        // A null row searches for a default language value merely to have something to search for;
        // the test below skips it whatever is found.
        const auto entity =
            std::ranges::find(entities, row ? row->Language() : SystemLanguage{}, &LanguageEntity::Language);
        if (row && entity != entities.end()) row->SetName(*entity);
    }
}

void LanguagesWindowMediator::HideEnd() {
    if (Target()) {
        // Stops listening before the rows are given back, so nothing that happens to them during
        // Clear can be taken for a choice.
        Target()->OnSelect.Remove(this, &LanguagesWindowMediator::TargetOnOnSelect);
        Target()->Clear();
    }
    ui::GameWindowMediatorBase::HideEnd();
}

void LanguagesWindowMediator::Close(bool byIconClick) {
    // The base closes first, because the test below depends on which windows are left in the
    // chain.
    ui::GameWindowMediatorBase::Close(byIconClick);
    // Closed by the player over the settings, it has gone back to them; otherwise they open again.
    const std::vector<ui::WindowIdData> chain = _windowsManager->WindowIdList();
    if (std::ranges::find(chain, ui::WindowId::SETTINGS, &ui::WindowIdData::Id) == chain.end())
        _windowsManager->ForceOpen(ui::WindowId::SETTINGS);
}

void LanguagesWindowMediator::TargetOnOnSelect(SystemLanguage language) {
    _soundManager->Play(game::AudioNames::TapButtonSound);
    // Picking the language already in use ends here, before a download is considered.
    if (language == _hvLocalizationManager->Language()) return;
    if (!_fontManager->NeedDownloadLanguageBundle(language)) return _settings->SetLanguage(language);
    // The language is applied only once its fonts are in; until then the current one stays ticked.
    ShowCurrent();
    // Being offline ends the attempt before _selectedLanguage is changed.
    if (!_networkManager->IsInternetAvailable()) return _confirmationWindowService->OpenNoInternetConnectionWindow();
    // Kept in the mediator because the download callback brings back only a bool, not the language
    // it was for.
    _selectedLanguage = language;
    auto data = std::make_shared<DownloadData>();
    data->Callback = {this, &LanguagesWindowMediator::OnComplete};
    _windowsManager->Open(ui::WindowId::DOWNLOAD, std::move(data));
}

void LanguagesWindowMediator::OnComplete(bool result) {
    if (result) {
        _settings->SetLanguage(_selectedLanguage);
        if (Target()) Target()->ForceUpdateTitle();
    }
    // Runs for both results and ticks the language now in use. If Japanese was picked while
    // English is in use and the download fails, English stays ticked.
    ShowCurrent();
}

// Ticks the row of the language in use without treating it as a choice: the listener is taken off
// meanwhile, as SetIsOn would otherwise lead back into TargetOnOnSelect. Only that row is set;
// clearing the previous one is left to the toggle group.
void LanguagesWindowMediator::ShowCurrent() {
    if (!Target()) return;
    Target()->OnSelect.Remove(this, &LanguagesWindowMediator::TargetOnOnSelect);
    const SystemLanguage current = _hvLocalizationManager->Language();
    for (const Handle<LanguagesWindowItemView>& row : Target()->Rows()) {
        if (row && row->Language() == current) row->SetIsOn(true);
    }
    Target()->OnSelect.Add(this, &LanguagesWindowMediator::TargetOnOnSelect);
}

void DownloadWindowView::Describe(Fields<DownloadWindowView>& f) {
    f.Base<GameWindowView>();
    f("progressText", &DownloadWindowView::_progressText);
    f("progressBar", &DownloadWindowView::_progressBar);
}

void DownloadWindowView::SetProgress(float value) {
    if (_progressBar) _progressBar->SetValue(value);
}

void DownloadWindowView::SetProgressText(std::string text) { SetText(_progressText, std::move(text)); }

std::shared_ptr<DownloadData> DownloadWindowMediator::SampleData(IInjector&) {
    auto data = std::make_shared<DownloadData>();
    data->PreviewProgress = 0.42f;
    return data;
}

void DownloadWindowMediator::OnMediate() {
    if (const auto data = Data()) data->DisableBack = true;
    if (const auto data = Data()) {
        // With a preview value the window only displays it: no download is started and no result
        // is reported.
        if (const std::optional<float> preview = data->PreviewProgress) {
            OnUpdate(*preview);
            return;
        }
    }
    // Set before the load begins, so that a progress report arriving at once is not overwritten
    // with zero.
    OnUpdate(0);
    _fontManager->BundleLoad({this, &DownloadWindowMediator::OnUpdate}, {this, &DownloadWindowMediator::OnComplete},
                             false);
}

void DownloadWindowMediator::UpdateLocales() { Target()->SetTitleLabel(Localize("TXT_DOWNLOADING")); }

// Takes the progress as a fraction. A value of 0.42 sets the bar to 0.42 and the text to 42%;
// 0.125 gives 12% and 0.375 gives 38%.
void DownloadWindowMediator::OnUpdate(float value) {
    // Progress can still be reported when the view is gone, and is then ignored.
    if (!Target()) return;
    Target()->SetProgress(value);
    // Halves go to the even neighbour.
    Target()->SetProgressText(fmt::format("{}%", static_cast<int>(std::nearbyint(value * 100))));
}

void DownloadWindowMediator::OnComplete(bool result) {
    if (!result) _confirmationWindowService->OpenFailedWindow("TXT_SUPPORT_MESSAGE_1", "TITLE_FAILED_GENERAL");
    // The opener hears the result before this window closes, so on success the language is set
    // while the progress window is still up. On failure it is told as well, after the failure
    // window has been requested.
    if (const auto data = Data(); data && data->Callback) data->Callback(result);
    Close(false);
}

}  // namespace hv::system
