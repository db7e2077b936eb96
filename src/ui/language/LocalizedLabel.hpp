#pragma once

#include <string>

#include "contracts/ui/LocalesCategory.hpp"
#include "platform/scene/Component.hpp"

namespace hv::ui {

/// Keeps the Text of its object in the current language: `"LocalizedLabel": { "key": "BTN_PLAY" }`.
class LocalizedLabel final : public Component {
public:
    void SetKey(std::string key);

    void Awake() override;

    /// key, category (UI). Without a key the label is left alone.
    static void Describe(Fields<LocalizedLabel>& f);

private:
    void Refresh();

    std::string _key;
    game::LocalesCategory _category = game::LocalesCategory::UI;
};

}  // namespace hv::ui
