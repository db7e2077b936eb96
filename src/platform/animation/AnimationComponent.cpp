/*
 * Gives animation components their named clips, the lookups and warnings around them, and the
 * clock they step by. All of these read one state table, which belongs to the controller. Describe
 * lets a template add states, transitions and a default, and each of these is merged into the
 * controller at once through Overlay. The controller has to be set before them, because setting it
 * later would replace the merged table.
 */
#include "platform/animation/AnimationComponent.hpp"

#include <set>

#include <fmt/format.h>

#include "platform/animation/ClipPlayback.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
namespace {

constexpr std::string_view IdleState = "Idle";

// Texts already written in this run. A missing clip may be asked for every frame, and this keeps
// it to one line in the log.
PerRun<std::set<std::string>> givenWarnings;

}  // namespace

float AnimationComponent::ClipLength(std::string_view name) const {
    const ClipPtr clip = Table().states.Find(name);
    return clip ? clip->length : 0;
}

std::vector<std::string> AnimationComponent::FindProblems() const {
    std::vector<std::string> problems;
    // An empty name means that nothing follows, so it is not a problem.
    const auto require = [&](const std::string& state) {
        if (!state.empty() && !HasClip(state)) problems.push_back(fmt::format("there is no state \"{}\"", state));
    };
    AddProblems(Table().states, problems);
    for (const auto& [name, clip] : Clips()) require(clip->next);
    for (const Transition& transition : Table().transitions) require(transition.to);
    require(Table().defaultState);
    return problems;
}

void AnimationComponent::Describe(Fields<AnimationComponent>& f) {
    // These are worked into the controller at once, which is all that a clone needs to copy.
    const auto overlay = [&f]<class V>(std::string name, V StateTable::* member) {
        // The value is put into an otherwise empty table, so that the merge touches this one part
        // only.
        const auto set = [member](AnimationComponent& component, const V& value) {
            StateTable table;
            table.*member = value;
            component.Overlay(table);
        };
        // Reads as empty because the added part is no longer held apart from the controller's own.
        f(std::move(name), [](const AnimationComponent&) { return V(); }, set).ReadOnly();
    };
    f("controller", &AnimationComponent::_controller);
    overlay("states", &StateTable::states);
    overlay("transitions", &StateTable::transitions);
    overlay("default", &StateTable::defaultState);
    f("speed", &AnimationComponent::speed);
    f("ignoreTimeScale", &AnimationComponent::ignoresTimeScale);
}

ClipPtr AnimationComponent::FindOrWarn(const NamedClips& clips, std::string_view name) const {
    ClipPtr clip = clips.Find(name);
    if (!clip) {
        const std::string warning = fmt::format("{} of {} has no \"{}\"", Type().name, Object().Name(), name);
        if (givenWarnings->insert(warning).second) Console::Write(LogType::Warning, warning);
    }
    return clip;
}

void AnimationComponent::AddProblems(const NamedClips& clips, std::vector<std::string>& problems) const {
    for (const auto& [name, clip] : clips.clips) {
        for (const std::string& problem : ClipPlayback::FindProblems(*clip, Object()))
            problems.push_back(fmt::format("{}: {}", name, problem));
    }
}

// A named default is returned even if no such state exists, which FindProblems reports. The view
// may point into the table, so it must not be kept after the controller changes.
std::string_view AnimationComponent::DefaultState() const {
    if (!Table().defaultState.empty()) return Table().defaultState;
    return HasClip(IdleState) ? IdleState : std::string_view();
}

float AnimationComponent::FrameTime() const { return ignoresTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime(); }

// Merges into a copy, so that others who hold the old table do not see the change. An empty
// overlay keeps the table as it is. The field is set directly, not through the virtual
// SetController, so a derived class does not start over for each part.
void AnimationComponent::Overlay(const StateTable& table) {
    if (table.states.clips.empty() && table.transitions.empty() && table.defaultState.empty()) return;
    auto merged = std::make_shared<StateTable>(Table());
    merged->Overlay(table);
    _controller = AnimatorController(std::move(merged));
}

}  // namespace hv
