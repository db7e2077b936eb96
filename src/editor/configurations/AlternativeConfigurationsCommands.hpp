#pragma once

#include <cstdint>

#include "editor/common/EditorTypes.hpp"
#include "editor/configurations/AlternativeConfigurationsModel.hpp"
#include "editor/tuning/TuningModels.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// A command on the list of alternative configurations.
template <class... Args>
class AlternativeConfigurationsCommand : public Command<Args...> {
protected:
    Inject<AlternativeConfigurationsModel> _model{this};
};

/// One that also reads or writes the level's own set-up in the main generator and level-ability models.
template <class... Args>
class AlternativeAndMainConfigurationCommand : public AlternativeConfigurationsCommand<Args...> {
protected:
    Inject<GeneratorsModel> _generators{this};
    Inject<LevelAbilityModel> _ability{this};
};

/// Appends a copy of the active configuration, one attempt after the last; the active one stays active.
class AddAlternativeConfigurationCommand final : public AlternativeConfigurationsCommand<> {
public:
    void Execute() override;
};

/// Removes the active configuration and makes the one before it active; the level's own is never removed.
class RemoveAlternativeConfigurationCommand final : public AlternativeConfigurationsCommand<> {
public:
    void Execute() override;
};

class SelectAlternativeConfigurationCommand final : public AlternativeConfigurationsCommand<int32_t> {
public:
    void Execute(int32_t index) override;
};

/// Renumbers the active configuration and sorts the list by attempt. The active position follows the edited
/// configuration, so the panels keep showing what is edited, and the configuration now first becomes the level's
/// own set-up in the main models.
class ChangeAlternativeConfigurationAttemptsCommand final : public AlternativeAndMainConfigurationCommand<int32_t> {
public:
    void Execute(int32_t attempts) override;
};

class ChangeAlternativeGeneratorColorPercentageCommand final
    : public AlternativeConfigurationsCommand<ElementColor, int32_t> {
public:
    void Execute(ElementColor color, int32_t percent) override;
};

class ChangeAlternativeLevelAbilityColorPercentageCommand final
    : public AlternativeConfigurationsCommand<ElementColor, int32_t> {
public:
    void Execute(ElementColor color, int32_t percent) override;
};

class ChangeAlternativeLevelAbilityBoostersCountCommand final : public AlternativeConfigurationsCommand<int32_t> {
public:
    void Execute(int32_t count) override;
};

/// Copies the first configuration's shares and boosters count into the main models, telling their panels.
class SyncAlternativeConfigurationWithMainCommand final : public AlternativeAndMainConfigurationCommand<> {
public:
    void Execute() override;
};

/// Edits in the main generator and level-ability panels reach the first configuration too, so that the level's own
/// set-up and its first alternative never drift apart.
class CopyMainGeneratorShareCommand final : public AlternativeConfigurationsCommand<ElementColor, int32_t> {
public:
    void Execute(ElementColor color, int32_t percent) override;
};

class CopyMainLevelAbilityShareCommand final : public AlternativeConfigurationsCommand<ElementColor, int32_t> {
public:
    void Execute(ElementColor color, int32_t percent) override;
};

class CopyMainBoostersCountCommand final : public AlternativeConfigurationsCommand<int32_t> {
public:
    void Execute(int32_t count) override;
};

/// Makes the list anew for a loaded level: one configuration, at attempt 1, with the main models' shares.
class InitAlternativeConfigurationsCommand final : public AlternativeAndMainConfigurationCommand<> {
public:
    void Execute() override;
};

}  // namespace hv::editor
