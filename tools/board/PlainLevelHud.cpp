/*
 * Builds a small HUD from templates and hands its parts to the engine: goal slots go to the
 * ViewHud, booster icons to Zirur2Events. The numbers are pulled from the engine on Refresh, not
 * pushed by events. Icons are created under the root, which the destructor destroys.
 */
#include "tools/board/PlainLevelHud.hpp"

#include "engine/host/Zirur2Events.hpp"
#include "engine/powerups/LevelAbilityService.hpp"
#include "engine/powerups/boosters/AbilityItemView.hpp"
#include "engine/views/ViewHud.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::tools {

using namespace engine;

namespace {

/// In the order of AbilityId.
constexpr const char* BoosterIcons[] = {"HammerAbility", "ColorMagnetAbility", "CrossFireworksAbility",
                                        "RocketMakerAbility"};

}  // namespace

PlainLevelHud::PlainLevelHud() : _root(Template::Load("tools/PlainLevelHud").Instantiate()) {
    ViewHud& view = *_root->GetComponentInChildren<ViewHud>();
    const Template slotTemplate = Template::Load("kit/Item");
    for (const auto& goal : Zirur2Events::Instance().LevelGoal()) {
        SceneObject& slot = slotTemplate.Instantiate(_root->FindDescendant("Goals"));
        slot.GetComponentInChildren<Image>()->SetSprite(goal->SpriteGoal);
        // The slots have to be in the list before Initialized is called on the view below.
        view.ListTarget.push_back({goal, slot});
    }
    view.Initialized();
    Zirur2Events::Instance().SetLevelAbilityComponent({AddIcon("LevelAbility"), IconHome()});
    Zirur2Events::Instance().OnAbilityCompleted.Add(this, &PlainLevelHud::HideBooster);
}

PlainLevelHud::~PlainLevelHud() {
    if (_root) _root->DestroyImmediate();
}

void PlainLevelHud::Refresh() const {
    const auto show = [](const SceneObject& under, int number) {
        under.GetComponentInChildren<Text>()->SetText(std::to_string(number));
    };
    show(*_root->FindDescendant("Moves"), Zirur2Events::Instance().CountMove());
    // Goes through the view's own list, so each number lands in the slot made for that goal.
    for (const GoalInfo& slot : _root->GetComponentInChildren<ViewHud>()->ListTarget)
        show(*slot.obj, slot.LevelGoalInfo->CountGoal);
}

void PlainLevelHud::PressBooster(AbilityId booster) {
    // The lookup adds an empty handle on the first press, and the icon is then created and kept
    // for later presses. Selecting and putting away are the same call; the engine tells them
    // apart.
    Handle<AbilityItemView>& icon = _boosters[booster];
    // The id is used as an index, so a new AbilityId needs its entry in BoosterIcons.
    if (!icon) icon = AddIcon(BoosterIcons[static_cast<int>(booster)]);
    Zirur2Events::Instance().SelectAbility(icon.Get(), IconHome(), Vec3(1));
}

AbilityItemView& PlainLevelHud::AddIcon(std::string_view name) {
    SceneObject& icon = Template::Load("Zirur2/Elements/Abilities/" + std::string(name)).Instantiate(_root.Get());
    AbilityItemView& view = *icon.GetComponentInChildren<AbilityItemView>();
    icon.SetActive(false);
    return view;
}

void PlainLevelHud::HideBooster(AbilityId booster) {
    // A booster that was never pressed here has an empty handle and is skipped.
    if (const Handle<AbilityItemView>& icon = _boosters[booster]) icon->Object().SetActive(false);
}

// The moves counter doubles as the place where icons belong; its position is read anew on each
// call.
Vec3 PlainLevelHud::IconHome() const { return _root->FindDescendant("Moves")->Position(); }

}  // namespace hv::tools
