/*
 * Fills the level editor's settings sheet with fixed sample values and offers it as a gallery page
 * in two screen sizes. Values for moves, scores and colour shares go into the editor's models
 * first and are read back from there for the views, so the picture shows what the models make of
 * them. Power-ups, goals and the pop-up's choices are handed to their views directly, with
 * pictures looked up by id and colour. No game is started for this, as the sheet comes straight
 * from its template.
 */
#include "tools/gallery/EditorSettingsPages.hpp"

#include <tuple>

#include "editor/goals/GoalsViews.hpp"
#include "editor/tuning/TuningViews.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "tools/gallery/EditorFieldPages.hpp"

namespace hv::gallery {
namespace {

using editor::ElementColor;

// The template has to hold each view looked up here, as the results are dereferenced directly.
void ShowSettings(drive::Driver& driver, const std::string&) {
    SceneObject& sheet = Template::Load("LevelEditor/Tuning/SettingsSheet").Instantiate();

    editor::OptionsModel options;
    options.SetMoves(50);
    options.SetStarsScore({10000, 20000, 30000});
    sheet.GetComponentInChildren<editor::HUDMovesView>()->Moves().SetValue(options.Moves());
    sheet.GetComponentInChildren<editor::HUDStarsScoreView>()->Fill(options.StarsScore());

    editor::GeneratorsModel generators;
    // The shares entered come to 100: 30 + 30 + 40.
    generators.SetPercentage(ElementColor::Blue, 30);
    generators.SetPercentage(ElementColor::Green, 30);
    generators.SetPercentage(ElementColor::Red, 40);
    auto& shares = *sheet.GetComponentInChildren<editor::HUDGeneratorsView>();
    shares.Fill(generators.ColorsPercentage());
    shares.ShowTotal(generators.Fullness());

    editor::LevelAbilityModel ability;
    // Four colours at 30 each enter 120 in all.
    for (const ElementColor color : {ElementColor::Blue, ElementColor::Green, ElementColor::Red, ElementColor::Super})
        ability.SetPercentage(color, 30);
    ability.SetBoostersCount(10);
    auto& abilityPanel = *sheet.GetComponentInChildren<editor::HUDLevelAbilityView>();
    abilityPanel.Fill(ability.ColorsPercentage());
    abilityPanel.ShowTotal(ability.Fullness());
    abilityPanel.BoostersCount().SetValue(ability.BoostersCount());

    auto& powerUps = *sheet.GetComponentInChildren<editor::HUDAvailablePowerUpSettingsView>();
    // The pairs deduce const char* for the ids, so names of different lengths still form one list.
    for (const auto& [id, percent] : {std::pair{"LineHor", 50}, std::pair{"LineVert", 50}}) {
        editor::PowerUpSetting setting;
        setting.SetProperty(editor::PowerUpSetting::Percent, percent);
        const std::optional<Sprite> icon = CataloguePicture(id, ElementColor::None);
        powerUps.TakeSetting().UpdateView(icon ? &*icon : nullptr, id, setting, powerUps.Rows(),
                                          powerUps.RowTemplate());
    }
    sheet.GetComponentInChildren<editor::HUDOptionsView>()->HideLoading();

    auto& goals = *sheet.GetComponentInChildren<editor::HUDActiveGoalsView>();
    for (const auto& [id, color, count] :
         {std::tuple{"Cell", ElementColor::Red, 20}, std::tuple{"Bubble", ElementColor::None, 12}}) {
        const std::optional<Sprite> icon = CataloguePicture(id, color);
        goals.Add(id, color, count, icon ? &*icon : nullptr);
    }
    auto& popUp = *sheet.GetComponentInChildren<editor::UIAvailableGoalsPopUpView>();
    for (const auto& [id, color] : {std::pair{"Cell", ElementColor::Red}, std::pair{"Cell", ElementColor::Blue},
                                    std::pair{"Bubble", ElementColor::None}, std::pair{"Cage", ElementColor::None},
                                    std::pair{"Chocolate", ElementColor::None}}) {
        const std::optional<Sprite> icon = CataloguePicture(id, color);
        popUp.Add(id, color, icon ? &*icon : nullptr);
    }
    // Selects the same two goals that the panel above lists. The colour is needed with the id, as
    // "Cell" is offered in red and in blue.
    popUp.Select("Cell", ElementColor::Red);
    popUp.Select("Bubble", ElementColor::None);
    popUp.Show();
    driver.Do("wait 0.2");
}

}  // namespace

std::vector<Page> EditorSettingsPages() {
    // Both sizes are 16:9 and replace the gallery's upright default. isForPlayers stays true, so
    // Photograph also reports text drawn too small.
    return {{"editor-level-settings", ShowSettings, Vec2i{1920, 1080}},
            {"editor-level-settings-small", ShowSettings, Vec2i{1280, 720}}};
}

}  // namespace hv::gallery
