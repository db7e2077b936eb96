#include <fmt/format.h>

#include "contracts/game/IGameStateFlowManager.hpp"
#include "engine/config/LevelConfig.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/injection/Injector.hpp"
#include "level/hud/LevelHud.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/storage/Resources.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/layers/UILayers.hpp"
#include "tools/board/HeadlessBoard.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "tools/gallery/HudPages.hpp"

namespace hv::gallery {
namespace {

struct ShownLevel {
    std::optional<tools::HeadlessBoard> board;
    std::shared_ptr<level::GameHUDMediator> hud;
};
PerRun<ShownLevel> shownLevel;

/// A level a few moves in, under the level's HUD as the Game state shows it.
void ShowLevelHud(drive::Driver& driver) {
    const drive::DrivenGame game(driver);
    driver.Do("until state Main");
    IContext& context = *game.FindContext();
    const std::string json = Resources::Read(ResourceKind::Level, "QuickPlay/level_2").value_or("");
    shownLevel->board.emplace(driver.Frames(), engine::LevelConfig::Read(json));
    // The board's own stand-in display gives way to the HUD.
    if (SceneObject* plain = Scene::Find("PlainLevelHud")) plain->SetActive(false);

    SceneObject& root = context.Require<shell::IPrefabManager>().Get("BaseHud - Field", true)->Instantiate();
    auto& view = *root.GetComponent<level::GameHUDView>();
    context.Require<shell::IUILayers>().GetLayer(shell::UILayer::HUD).Add(view);
    auto mediator = std::make_shared<level::GameHUDMediator>();
    context.Injector().Inject(*mediator);
    mediator->SetTarget(Handle<Component>(view));
    mediator->Mediate();
    mediator->Show();
    shownLevel->hud = mediator;
    // As the level's flow does once the board stands.
    context.Require<game::IGameStateFlowManager>().OnStateChangedEvent.Invoke(game::GameFlowStates::Initialized);
    shownLevel->board->Click({4, 4});
    shownLevel->board->Settle();
    driver.Frames().RunFor(1);
}

}  // namespace

std::vector<Page> LevelHudPages() {
    return {{"hud-level", [](drive::Driver& driver, const std::string&) { ShowLevelHud(driver); }}};
}

}  // namespace hv::gallery
