/*
 * Covers the wait between a window's open request and its appearance with one reusable spinner. An
 * open signal records the window and starts a delay, and the spinner appears when that delay runs
 * out. A show or hide of whichever window ends the wait, while a close ends it only for the window
 * recorded last.
 */
#include "ui/windows/GameSpinnerManager.hpp"

#include "contracts/ui/IWindowsManager.hpp"
#include "platform/scene/Template.hpp"
#include "shell/layers/UILayers.hpp"
#include "shell/sprites/ImageOverride.hpp"
#include "shell/sprites/ImageOverrideSpinnerManager.hpp"

namespace hv::ui {

void GameSpinnerManager::Initialize() {
    Manager::Initialize();
    _windowsManager->OPEN.Add(this, &GameSpinnerManager::WindowsManagerOnOpen);
    _windowsManager->SHOW.Add(this, &GameSpinnerManager::HideSpinner);
    _windowsManager->HIDE.Add(this, &GameSpinnerManager::HideSpinner);
    _windowsManager->CLOSE.Add(this, &GameSpinnerManager::WindowsManagerOnClose);
}

void GameSpinnerManager::Dispose() {
    _windowsManager->OPEN.RemoveAll(this);
    _windowsManager->SHOW.RemoveAll(this);
    _windowsManager->HIDE.RemoveAll(this);
    _windowsManager->CLOSE.RemoveAll(this);
    _delay.Cancel();
    if (const auto spinner = std::exchange(_spinner, nullptr)) spinner->Object().Destroy();
}

void GameSpinnerManager::WindowsManagerOnOpen(WindowId id, const WindowDataPtr&) {
    _awaited = id;
    _delay.Start(*_timer, {this, &GameSpinnerManager::ShowSpinner});
}

void GameSpinnerManager::WindowsManagerOnClose(WindowId id) {
    // With window B requested after window A, closing A leaves the wait for B running.
    if (id == _awaited) HideSpinner();
}

void GameSpinnerManager::ShowSpinner() {
    // Built on first need and then only switched on and off, so fast openings never load it.
    if (!_spinner) {
        _spinner = Template::Load(fmt::format("Scenes/{}", kObjectName)).Instantiate<shell::ImageOverride>();
        _spinner->Object().SetName(std::string(kObjectName));
        _uiLayers->GetLayer(shell::UILayer::NOTIFICATION).Add(*_spinner);
        _spinner->Object().SetLocalPosition(Vec3(0));
    }
    _spinner->Object().SetActive(true);
    _imageOverrideSpinnerManager->Show(*_spinner);
}

void GameSpinnerManager::HideSpinner() {
    _awaited = WindowId::UNDEFINED;
    // Cancelled before the spinner check, since the delay can be running while no spinner has been
    // built yet.
    _delay.Cancel();
    if (!_spinner) return;
    _imageOverrideSpinnerManager->Hide(*_spinner);
    _spinner->Object().SetActive(false);
}

}  // namespace hv::ui
