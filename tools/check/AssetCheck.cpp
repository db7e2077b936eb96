#include "tools/check/AssetCheck.hpp"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <map>
#include <set>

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

/// What the files of one folder of texts say, merged, by key.
std::map<std::string, std::string> TextsIn(const std::string& folder) {
    std::map<std::string, std::string> texts;
    for (const std::string& name : Resources::List(ResourceKind::Text, folder)) {
        for (const Member& member : Resources::ReadJson(ResourceKind::Text, name)->Members()) {
            if (member.value.IsString()) texts.emplace(member.name, member.value.AsString());
        }
    }
    return texts;
}

/// The "{0}", "{1}" … that a text fills in.
std::multiset<std::string> PlaceholdersOf(std::string_view text) {
    std::multiset<std::string> found;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == text.npos) break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && inside.find_first_not_of("0123456789") == inside.npos) {
            found.emplace(text.substr(open, close - open + 1));
        }
    }
    return found;
}

std::string Listed(const std::multiset<std::string>& placeholders) {
    return placeholders.empty() ? "nothing" : fmt::format("{}", fmt::join(placeholders, ", "));
}

/// A translation says what English says, with the same placeholders.
Problems CheckText(const std::string& name) {
    const size_t language = name.find('/');
    const size_t category = name.find('/', language + 1);
    if (language == name.npos || category == name.npos || name.starts_with("en/")) return {};
    const auto english = TextsIn("en/" + name.substr(language + 1, category - language));
    Problems problems;
    for (const Member& member : Resources::ReadJson(ResourceKind::Text, name)->Members()) {
        const auto original = english.find(member.name);
        if (original == english.end()) {
            problems.push_back(fmt::format("{} is not an English text", member.name));
        } else if (!member.value.IsString()) {
            problems.push_back(fmt::format("{} is no text", member.name));
        } else if (PlaceholdersOf(member.value.AsString()) != PlaceholdersOf(original->second)) {
            problems.push_back(fmt::format("{} fills in {} where English fills in {}", member.name,
                                           Listed(PlaceholdersOf(member.value.AsString())),
                                           Listed(PlaceholdersOf(original->second))));
        }
    }
    return problems;
}

struct Check {
    ResourceKind kind;
    std::string_view noun;
    Problems (*run)(const std::string& name);
};

constexpr Check Checks[] = {
    {ResourceKind::Sprite, "sprite", CheckSprite}, {ResourceKind::Sound, "sound", CheckSound},
    {ResourceKind::Clip, "clip", CheckClip},       {ResourceKind::Template, "template", CheckTemplate},
    {ResourceKind::Text, "text", CheckText},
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
