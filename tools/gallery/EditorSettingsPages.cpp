#include "tools/gallery/EditorSettingsPages.hpp"

#include "editor/goals/GoalsViews.hpp"
#include "editor/tuning/TuningViews.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"

namespace hv::gallery {
namespace {

using editor::ElementColor;

void ShowSettings(drive::Driver& driver, const std::string&) {
    SceneObject& sheet = Template::Load("LevelEditor/Tuning/SettingsSheet").Instantiate();

    editor::OptionsModel options;
    options.SetMoves(50);
    options.SetStarsScore({10000, 20000, 30000});
    sheet.GetComponentInChildren<editor::HUDMovesView>()->Moves().SetValue(options.Moves());
    sheet.GetComponentInChildren<editor::HUDStarsScoreView>()->Fill(options.StarsScore());

    editor::GeneratorsModel generators;
    generators.SetPercentage(ElementColor::Blue, 30);
    generators.SetPercentage(ElementColor::Green, 30);
    generators.SetPercentage(ElementColor::Red, 40);
    auto& shares = *sheet.GetComponentInChildren<editor::HUDGeneratorsView>();
    shares.Fill(generators.ColorsPercentage());
    shares.ShowTotal(generators.Fullness());

    editor::LevelAbilityModel ability;
    for (const ElementColor color : {ElementColor::Blue, ElementColor::Green, ElementColor::Red, ElementColor::Super})
        ability.SetPercentage(color, 30);
    ability.SetBoostersCount(10);
    auto& abilityPanel = *sheet.GetComponentInChildren<editor::HUDLevelAbilityView>();
    abilityPanel.Fill(ability.ColorsPercentage());
    abilityPanel.ShowTotal(ability.Fullness());
    abilityPanel.BoostersCount().SetValue(ability.BoostersCount());

    auto& powerUps = *sheet.GetComponentInChildren<editor::HUDAvailablePowerUpSettingsView>();
    for (const auto& [id, percent] : {std::pair{"LineHor", 50}, std::pair{"LineVert", 50}}) {
        editor::PowerUpSetting setting;
        setting.SetProperty(editor::PowerUpSetting::Percent, percent);
        powerUps.TakeSetting().UpdateView(nullptr, id, setting, powerUps.Rows(), powerUps.RowTemplate());
    }
    sheet.GetComponentInChildren<editor::HUDOptionsView>()->HideLoading();

    auto& goals = *sheet.GetComponentInChildren<editor::HUDActiveGoalsView>();
    goals.Add("Cell", ElementColor::Red, 20, nullptr);
    goals.Add("Bubble", ElementColor::None, 12, nullptr);
    auto& popUp = *sheet.GetComponentInChildren<editor::UIAvailableGoalsPopUpView>();
    for (const char* id : {"Cell", "Bubble", "Cage", "Chocolate"}) popUp.Add(id, ElementColor::None, nullptr);
    popUp.Select("Cell", ElementColor::None);
    popUp.Select("Bubble", ElementColor::None);
    driver.Do("wait 0.2");
}

}  // namespace

std::vector<Page> EditorSettingsPages() {
    return {{"editor-settings", ShowSettings, Vec2i{1920, 1080}},
            {"editor-settings-small", ShowSettings, Vec2i{1280, 720}}};
}

}  // namespace hv::gallery
