#pragma once

#include <string>

#include "editor/framework/Command.hpp"
#include "editor/library/LevelsModel.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::editor {

/// Asks for the content-delivery set of levels to be registered.
struct RegisterCDNSignal final : Signal<> {};

/// Raises `RegisterCDNSignal` when the library's CDN block holds a level.
class CheckActiveCDNCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<LevelsModel> _levels{this};
};

/// Which column families of the progression flow take part in a pull or push, for this run of the editor.
class LevelProgressionMappingModel final : public virtual Injectable {
public:
    const OrderedMap<std::string, bool>& Properties() const { return _properties; }
    /// Throws std::logic_error for a key that is there already.
    void AddProperty(const std::string& key, bool flag);
    void SetProperty(const std::string& key, bool flag) { _properties[key] = flag; }

private:
    OrderedMap<std::string, bool> _properties;
};

struct ChangeLevelProgressionMappingPropertySignal final : Signal<std::string, bool> {};
struct LevelProgressionMappingPropertyChangedSignal final : Signal<std::string, bool> {};

}  // namespace hv::editor
