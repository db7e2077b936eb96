/*
 * Lets the player choose the next city, or go back when none is offered, with a globe shown in the
 * window. The view relays its widgets' clicks through ButtonOne and ButtonTwo, which the mediator
 * listens to from ShowStart until HideEnd. A click ends in Choose, which writes the answer into
 * the window's shared data and closes the window. The globe takes its own path: ShowStart requests
 * the prefab, OnGlobeLoaded keeps its template and places an instance a moment later, and
 * UnMediate gives both back.
 */
#include "rewards/postcards/ChangeEpisodeWindow.hpp"

#include <utility>

#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "ui/widgets/Buttons.hpp"

namespace hv::rewards {

void ChangeEpisodeWindowView::SetTitle(std::string text) {
    if (_title) _title->SetText(std::move(text));
}

void ChangeEpisodeWindowView::SetMessage(std::string text) {
    if (_message) _message->SetText(std::move(text));
}

void ChangeEpisodeWindowView::SetButtonOne(bool shown, std::string text) {
    if (!_buttonOne) return;
    _buttonOne->Object().SetActive(shown);
    // A hidden button keeps its old label, so callers may leave the text out when they pass false.
    if (shown) _buttonOne->SetText(std::move(text));
}

void ChangeEpisodeWindowView::SetButtonTwo(bool shown, std::string text) {
    if (!_buttonTwo) return;
    _buttonTwo->Object().SetActive(shown);
    if (shown) _buttonTwo->SetText(std::move(text));
}

// The view subscribes on enabling and unsubscribes on disabling, so a window that is enabled again
// does not answer one click twice.
void ChangeEpisodeWindowView::OnEnable() {
    GameWindowView::OnEnable();
    if (_buttonOne) _buttonOne->onClick.Add(this, &ChangeEpisodeWindowView::OnOne);
    if (_buttonTwo) _buttonTwo->onClick.Add(this, &ChangeEpisodeWindowView::OnTwo);
}

void ChangeEpisodeWindowView::OnDisable() {
    if (_buttonOne) _buttonOne->onClick.RemoveAll(this);
    if (_buttonTwo) _buttonTwo->onClick.RemoveAll(this);
    GameWindowView::OnDisable();
}

void ChangeEpisodeWindowView::Describe(Fields<ChangeEpisodeWindowView>& f) {
    f.Base<GameWindowView>();
    f("title", &ChangeEpisodeWindowView::_title).Required();
    f("message", &ChangeEpisodeWindowView::_message).Required();
    f("buttonOne", &ChangeEpisodeWindowView::_buttonOne).Required();
    f("buttonTwo", &ChangeEpisodeWindowView::_buttonTwo).Required();
    f("globeRoot", &ChangeEpisodeWindowView::_globeRoot).Required();
}
HV_COMPONENT(ChangeEpisodeWindowView);

ui::WindowDataPtr ChangeEpisodeWindowMediator::SampleData(IInjector& injector) {
    auto data = std::make_shared<ChangeEpisodeData>();
    data->NextEpisodesIds = {"Paris", "Rome"};
    return data;
}

void ChangeEpisodeWindowMediator::Mediate() { ui::GameWindowMediatorBase::Mediate(); }

// The number of offered cities picks the layout. Missing data counts as zero, so cityName, which
// reads the data unchecked, runs only when there is an id to read. With {"Paris", "Rome"} both
// buttons show a city; with {"Paris"} the second is hidden.
void ChangeEpisodeWindowMediator::UpdateLocales() {
    const auto data = Data();
    const std::size_t count = data ? data->NextEpisodesIds.size() : 0;
    const auto cityName = [this, &data](std::size_t index) {
        const std::optional<map::MapEpisodeMeta> episode =
            _mapMetaManager->GetEpisodeById(data->NextEpisodesIds[index]);
        // An episode without metadata shows its raw id in place of a localized name.
        return episode ? Localize(episode->NameLocale, game::LocalesCategory::City) : data->NextEpisodesIds[index];
    };
    if (count > 2) return;
    Target()->SetMessage("");
    if (count == 0) {
        Target()->SetTitle(Localize("TITLE_COMING_SOON"));
        Target()->SetButtonOne(true, Localize("BTN_GO_BACK"));
        Target()->SetButtonTwo(false);
        return;
    }
    Target()->SetTitle(Localize("TXT_CHANGE_EPISODE"));
    Target()->SetButtonOne(true, cityName(0));
    if (count == 2)
        Target()->SetButtonTwo(true, cityName(1));
    else
        Target()->SetButtonTwo(false);
}

void ChangeEpisodeWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    Target()->ButtonOne.Add(this, &ChangeEpisodeWindowMediator::ChooseFirst);
    Target()->ButtonTwo.Add(this, &ChangeEpisodeWindowMediator::ChooseSecond);
    if (Target()->Globe) return;
    // Any earlier request is dropped first, so that its kept use of the template is released
    // before `_globe` is overwritten.
    LetGoOfGlobe();
    _globe = _prefabManager->Get("EARTH", false, shell::PrefabPriority::Normal);
    _globe->WhenDone({this, &ChangeEpisodeWindowMediator::OnGlobeLoaded});
}

void ChangeEpisodeWindowMediator::OnGlobeLoaded(shell::PrefabResult& result) {
    result.COMPLETE.Remove(this, &ChangeEpisodeWindowMediator::OnGlobeLoaded);
    if (result.IsError()) return;
    // Kept with a use of its own until the window lets go of it, so that unloading what is unused before the globe is
    // placed leaves it.
    if (!_keepsGlobe && _globe.get() == &result) {
        _globe->RetainAsset();
        _keepsGlobe = true;
    }
    _taskScheduler->Execute({&_globeDelay,
                             [this](Task&) {
                                 // The task runs 0.1 after the load, when the window may have
                                 // closed or a globe may already stand, so all of it is checked
                                 // again.
                                 if (!Target() || !_globe || Target()->Globe) return;
                                 SceneObject& globe = _globe->Instantiate();
                                 globe.SetParent(Target()->GlobeRoot(), Keep::Local);
                                 globe.SetLocalPosition(Vec3(0));
                                 globe.SetActive(true);
                                 Target()->Globe = globe;
                             }},
                            0.1f);
}

// The index counts from 0. With no cities offered, button one still calls Choose(0); as 0 < 0
// fails, the choice is recorded as not made, which is how going back works. The window closes in
// either case.
void ChangeEpisodeWindowMediator::Choose(int index) {
    const auto data = Data();
    if (data && index >= 0 && index < static_cast<int>(data->NextEpisodesIds.size())) {
        data->IsNewEpisodeSelected = true;
        data->SelectedEpisodeId = data->NextEpisodesIds[index];
        _analyticManager->LocationOpen(data->SelectedEpisodeId);
    } else if (data) {
        data->IsNewEpisodeSelected = false;
    }
    Close(false);
}

void ChangeEpisodeWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    Target()->ButtonOne.RemoveAll(this);
    Target()->ButtonTwo.RemoveAll(this);
}

// Undoes ShowStart and OnGlobeLoaded, whether or not the globe ever arrived. The pending placement
// and the load listener go first, so that neither brings in a globe after the cleanup. The base
// call comes last because the steps above it still need Target().
void ChangeEpisodeWindowMediator::UnMediate() {
    _globeDelay.Renew();
    if (_globe) _globe->COMPLETE.Remove(this, &ChangeEpisodeWindowMediator::OnGlobeLoaded);
    LetGoOfGlobe();
    if (Target()) {
        Target()->ButtonOne.RemoveAll(this);
        Target()->ButtonTwo.RemoveAll(this);
        if (Target()->Globe) {
            _prefabManager->Release(*Target()->Globe);
            Target()->Globe = {};
        }
    }
    ui::GameWindowMediatorBase::UnMediate();
}

// Both fields are reset before the release, so a second call does nothing. ReleaseAsset runs only
// if OnGlobeLoaded had retained the asset, which keeps the two calls paired.
void ChangeEpisodeWindowMediator::LetGoOfGlobe() {
    const shell::PrefabResultPtr globe = std::exchange(_globe, nullptr);
    if (globe && std::exchange(_keepsGlobe, false)) globe->ReleaseAsset();
}

HV_WINDOW(ChangeEpisodeWindowMediator);

}  // namespace hv::rewards
