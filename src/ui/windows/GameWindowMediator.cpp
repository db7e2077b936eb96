/*
 * Adds sounds, texts, hosted panels and a mascot around the base window's steps. Mediate fills the
 * texts before OnMediate runs, and panels bound from then on stay in a list that UnMediate
 * empties. The mascot's place is remembered from PlaceMascot until UnMediate, while the figure
 * itself comes and goes with each show and hide.
 */
#include "ui/windows/GameWindowMediator.hpp"

#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/core/Frame.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::ui {

using game::AudioNames;

void GameWindowMediatorBase::Mediate() {
    BaseWindowMediator::Mediate();
    // The view must be a GameWindowView, as the cast result is used directly.
    if (const Handle<SceneObject> notch = View().As<GameWindowView>()->Notch())
        notch->SetActive(_gameManager->HasNotch());
    _hvLocalizationManager->OnChange.Add(this, &GameWindowMediatorBase::UpdateLocales);
    // The handler above runs only on a later change of language, so the first texts are written
    // here.
    UpdateLocales();
    OnMediate();
}

void GameWindowMediatorBase::UpdateLocalesAfterParts() {
    // A handler added again moves to the end of the list.
    _hvLocalizationManager->OnChange.Add(this, &GameWindowMediatorBase::UpdateLocales);
}

void GameWindowMediatorBase::UnMediate() {
    BaseWindowMediator::UnMediate();
    _hvLocalizationManager->OnChange.Remove(this, &GameWindowMediatorBase::UpdateLocales);
    // All panels are unmediated while the list still holds them; only then are they handed over
    // for release.
    for (const auto& mediator : _subMediatorInstances) mediator->UnMediate();
    // A panel may have closed the window from inside its own handler.
    for (auto& mediator : std::exchange(_subMediatorInstances, {})) Frame::KeepUntilEnd(std::move(mediator));
    OnUnMediate();
    _mascotPlace.reset();
}

void GameWindowMediatorBase::ShowStart() {
    _soundManager->Play(AudioNames::PopUpOpenSound);
    BaseWindowMediator::ShowStart();
    _isShowing = true;
    BringMascot();
}

void GameWindowMediatorBase::HideStart() {
    _soundManager->Play(AudioNames::PopUpCloseSound);
    BaseWindowMediator::HideStart();
}

void GameWindowMediatorBase::HideEnd() {
    BaseWindowMediator::HideEnd();
    _isShowing = false;
    // Waits for the end of the hide, so the mascot stays in the window during its closing clip.
    if (_mascotPlace) DespawnMascot(_mascot);
}

void GameWindowMediatorBase::PlaceMascot(MascotPlace place) {
    _mascotPlace = place;
    // Before the first show the place is only stored, and ShowStart brings the figure; during a
    // show it is brought at once.
    if (_isShowing) BringMascot();
}

void GameWindowMediatorBase::BringMascot() {
    if (_mascotPlace)
        SpawnMascot(_mascot, _mascotPlace->container.Get(), _mascotPlace->position, _mascotPlace->scale,
                    _mascotPlace->pose);
}

void GameWindowMediatorBase::Close(bool byIconClick) {
    // A close that comes back from the layer after a back request passes false, so one tap sounds
    // once.
    if (byIconClick) _soundManager->Play(AudioNames::TapButtonSound);
    BaseWindowMediator::Close(byIconClick);
}

std::string GameWindowMediatorBase::Localize(std::string_view key, game::LocalesCategory category) const {
    return _hvLocalizationManager->Localize(key, category);
}

std::string GameWindowMediatorBase::LocalizeCount(std::string_view key, int64_t count,
                                                  game::LocalesCategory category) const {
    return _hvLocalizationManager->LocalizeCount(key, count, category);
}

void GameWindowMediatorBase::BindSubMediator(const std::shared_ptr<BaseHudMediator>& mediator, Component& view) {
    _injector->Inject(*mediator);
    // The list shares ownership, which keeps the panel alive and lets UnMediate reach it.
    _subMediatorInstances.push_back(mediator);
    mediator->SetData(std::make_shared<BasePanelData>(_windowsManager->CurrentPopupId(), _data, true));
    mediator->SetTarget(view);
    mediator->Mediate();
    mediator->Show();
}

}  // namespace hv::ui
