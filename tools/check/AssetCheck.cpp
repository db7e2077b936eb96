#include "tools/check/AssetCheck.hpp"

#include <fmt/core.h>

#include "platform/core/Console.hpp"
#include "platform/records/Value.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::check {
namespace {

void CheckTemplate(const std::string& name) {
    SceneObject& root = Template::Load(name).InstantiateInactive();
    root.DestroyImmediate();
}

void CheckSprite(const std::string& name) { Sprite::Load(name); }

struct Check {
    ResourceKind kind;
    std::string_view noun;
    void (*run)(const std::string& name);
};

constexpr Check Checks[] = {
    {ResourceKind::Sprite, "sprite", CheckSprite},
    {ResourceKind::Template, "template", CheckTemplate},
};

}  // namespace

std::vector<std::string> FindAssetFaults(std::string_view prefix) {
    std::vector<std::string> faults;
    for (const Check& check : Checks) {
        for (const std::string& name : Resources::List(check.kind, prefix)) {
            try {
                check.run(name);
            } catch (const std::exception& error) {
                const std::string fault = error.what();
                const bool isNamed = fault.find(name) != fault.npos;
                faults.push_back(isNamed ? fault : fmt::format("{} {}: {}", check.noun, name, fault));
            }
        }
    }
    return faults;
}

}  // namespace hv::check
