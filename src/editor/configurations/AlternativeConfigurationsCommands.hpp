#pragma once

#include <cstdint>

#include "editor/common/EditorTypes.hpp"
#include "editor/configurations/AlternativeConfigurationsModel.hpp"
#include "editor/framework/Command.hpp"
#include "editor/tuning/TuningModels.hpp"

namespace hv::editor {

/// Appends a copy of the active configuration, one attempt after the last; the active one stays active.
class AddAlternativeConfigurationCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
};

/// Removes the active configuration and makes the one before it active; the level's own is never removed.
class RemoveAlternativeConfigurationCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
};

class SelectAlternativeConfigurationCommand final : public Command<int32_t> {
public:
    void Execute(int32_t index) override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
};

/// Renumbers the active configuration and sorts the list by attempt. The active position follows the edited
/// configuration, so the panels keep showing what is edited, and the configuration now first becomes the level's
/// own set-up in the main models.
class ChangeAlternativeConfigurationAttemptsCommand final : public Command<int32_t> {
public:
    void Execute(int32_t attempts) override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
    Inject<GeneratorsModel> _generators{this};
    Inject<LevelAbilityModel> _ability{this};
};

class ChangeAlternativeGeneratorColorPercentageCommand final : public Command<ElementColor, int32_t> {
public:
    void Execute(ElementColor color, int32_t percent) override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
};

class ChangeAlternativeLevelAbilityColorPercentageCommand final : public Command<ElementColor, int32_t> {
public:
    void Execute(ElementColor color, int32_t percent) override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
};

class ChangeAlternativeLevelAbilityBoostersCountCommand final : public Command<int32_t> {
public:
    void Execute(int32_t count) override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
};

/// Copies the first configuration's shares and boosters count into the main models, telling their panels.
class SyncAlternativeConfigurationWithMainCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
    Inject<GeneratorsModel> _generators{this};
    Inject<LevelAbilityModel> _ability{this};
};

/// Edits in the main generator and level-ability panels reach the first configuration too, so that the level's own
/// set-up and its first alternative never drift apart.
class CopyMainGeneratorShareCommand final : public Command<ElementColor, int32_t> {
public:
    void Execute(ElementColor color, int32_t percent) override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
};

class CopyMainLevelAbilityShareCommand final : public Command<ElementColor, int32_t> {
public:
    void Execute(ElementColor color, int32_t percent) override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
};

class CopyMainBoostersCountCommand final : public Command<int32_t> {
public:
    void Execute(int32_t count) override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
};

/// Makes the list anew for a loaded level: one configuration, at attempt 1, with the main models' shares.
class InitAlternativeConfigurationsCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<AlternativeConfigurationsModel> _model{this};
    Inject<GeneratorsModel> _generators{this};
    Inject<LevelAbilityModel> _ability{this};
};

}  // namespace hv::editor
