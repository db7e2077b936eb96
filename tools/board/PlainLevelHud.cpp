#include "tools/board/PlainLevelHud.hpp"

#include "engine/host/Zirur2Events.hpp"
#include "engine/views/ViewHud.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::tools {

using namespace engine;

PlainLevelHud::PlainLevelHud() : _root(Template::Load("tools/PlainLevelHud").Instantiate()) {
    ViewHud& view = *_root->GetComponentInChildren<ViewHud>();
    const Template slotTemplate = Template::Load("kit/Item");
    for (const auto& goal : Zirur2Events::Instance().LevelGoal()) {
        SceneObject& slot = slotTemplate.Instantiate(_root->FindDescendant("Goals"));
        slot.GetComponentInChildren<Image>()->SetSprite(goal->SpriteGoal);
        view.ListTarget.push_back({goal, slot});
    }
    view.Initialized();
}

PlainLevelHud::~PlainLevelHud() {
    if (_root) _root->DestroyImmediate();
}

void PlainLevelHud::Refresh() const {
    const auto show = [](const SceneObject& under, int number) {
        under.GetComponentInChildren<Text>()->SetText(std::to_string(number));
    };
    show(*_root->FindDescendant("Moves"), Zirur2Events::Instance().CountMove());
    for (const GoalInfo& slot : _root->GetComponentInChildren<ViewHud>()->ListTarget)
        show(*slot.obj, slot.LevelGoalInfo->CountGoal);
}

}  // namespace hv::tools
