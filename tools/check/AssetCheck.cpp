#include "tools/check/AssetCheck.hpp"

#include <fmt/core.h>

#include "platform/animation/AnimationComponent.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/records/Value.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::check {
namespace {

using Problems = std::vector<std::string>;

Problems CheckSprite(const std::string& name) {
    Sprite::Load(name);
    return {};
}

Problems CheckSound(const std::string& name) {
    AudioClip::Load(name);
    return {};
}

/// The clips folder also holds controllers.
Problems CheckClip(const std::string& name) {
    const auto document = Resources::ReadJson(ResourceKind::Clip, name);
    if (document->Find("states") || document->Find("transitions") || document->Find("default")) {
        AnimatorController::Load(name);
    } else {
        Clip::Load(name);
    }
    return {};
}

Problems CheckTemplate(const std::string& name) {
    if ((*Resources::ReadJson(ResourceKind::Template, name))["abstract"] == true) return {};
    SceneObject& root = Template::Load(name).InstantiateInactive();
    Problems problems;
    for (const auto* player : root.GetComponentsInChildren<AnimationComponent>(Inactive::Include)) {
        for (const std::string& problem : player->FindProblems()) {
            problems.push_back(fmt::format("{}: {}: {}", player->Object().Path(), player->Type().name, problem));
        }
    }
    root.DestroyImmediate();
    return problems;
}

struct Check {
    ResourceKind kind;
    std::string_view noun;
    Problems (*run)(const std::string& name);
};

constexpr Check Checks[] = {
    {ResourceKind::Sprite, "sprite", CheckSprite},
    {ResourceKind::Sound, "sound", CheckSound},
    {ResourceKind::Clip, "clip", CheckClip},
    {ResourceKind::Template, "template", CheckTemplate},
};

Problems Run(const Check& check, const std::string& name) {
    try {
        return check.run(name);
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

}  // namespace

std::vector<std::string> FindAssetFaults(std::string_view prefix) {
    std::vector<std::string> faults;
    for (const Check& check : Checks) {
        for (const std::string& name : Resources::List(check.kind, prefix)) {
            const std::string source = fmt::format("{} {}: ", check.noun, name);
            for (const std::string& problem : Run(check, name)) {
                faults.push_back(problem.starts_with(source) ? problem : source + problem);
            }
        }
    }
    return faults;
}

}  // namespace hv::check
