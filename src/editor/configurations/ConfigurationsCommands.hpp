#pragma once

#include <cstdint>

#include "editor/configurations/AlternativeConfigurationsModel.hpp"
#include "editor/configurations/ConfigurationRecords.hpp"
#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/DynamicModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// The commands below act on the active alternative configuration; with none active they change nothing. A change
/// that names a condition or configuration the active one lacks changes nothing and raises nothing.
class ConfigurationCommandBase {
protected:
    explicit ConfigurationCommandBase(Injectable* owner) : _model(owner) {}

    /// The list a record names: the main list, or the list of the first condition with its index; null when absent.
    Configurations* ListOf(int32_t conditionIndex);

    Inject<AlternativeConfigurationsModel> _model;
};

/// Appends a disabled condition numbered one above the highest.
class AddConditionCommand final : public Command<ConditionTarget>, ConfigurationCommandBase {
public:
    AddConditionCommand() : ConfigurationCommandBase(this) {}
    void Execute(ConditionTarget target) override;
};

/// Removes every condition with the index; the removal is told even when nothing matched.
class RemoveConditionCommand final : public Command<int32_t>, ConfigurationCommandBase {
public:
    RemoveConditionCommand() : ConfigurationCommandBase(this) {}
    void Execute(int32_t index) override;
};

class ChangeConditionActivityCommand final : public Command<int32_t, bool>, ConfigurationCommandBase {
public:
    ChangeConditionActivityCommand() : ConfigurationCommandBase(this) {}
    void Execute(int32_t index, bool state) override;
};

class ChangeConditionPropertyCommand final : public Command<ChangeConditionPropertyDTO>, ConfigurationCommandBase {
public:
    ChangeConditionPropertyCommand() : ConfigurationCommandBase(this) {}
    void Execute(ChangeConditionPropertyDTO record) override;
};

class ChangeConditionColorPercentageCommand final : public Command<ChangeConditionColorPercentageDTO>,
                                                    ConfigurationCommandBase {
public:
    ChangeConditionColorPercentageCommand() : ConfigurationCommandBase(this) {}
    void Execute(ChangeConditionColorPercentageDTO record) override;
};

/// Appends a disabled configuration with seven zero shares, numbered one above the highest of its list.
class AddConfigurationCommand final : public Command<AddConfigurationDTO>, ConfigurationCommandBase {
public:
    AddConfigurationCommand() : ConfigurationCommandBase(this) {}
    void Execute(AddConfigurationDTO record) override;
};

/// Removes every configuration with the index from its list; the removal is told even when nothing matched.
class RemoveSpecificConfigurationCommand final : public Command<RemoveConfigurationDTO>, ConfigurationCommandBase {
public:
    RemoveSpecificConfigurationCommand() : ConfigurationCommandBase(this) {}
    void Execute(RemoveConfigurationDTO record) override;
};

class ChangeConfigurationActivityCommand final : public Command<ChangeConfigurationActivityDTO>,
                                                 ConfigurationCommandBase {
public:
    ChangeConfigurationActivityCommand() : ConfigurationCommandBase(this) {}
    void Execute(ChangeConfigurationActivityDTO record) override;
};

class ChangeConfigurationColorPercentageCommand final : public Command<ChangeConfigurationColorPercentageDTO>,
                                                        ConfigurationCommandBase {
public:
    ChangeConfigurationColorPercentageCommand() : ConfigurationCommandBase(this) {}
    void Execute(ChangeConfigurationColorPercentageDTO record) override;
};

/// Makes a configuration index the spawn row's tool, putting both element tools down.
class ChangeActiveConditionCommand final : public Command<int32_t> {
public:
    void Execute(int32_t index) override;

private:
    Inject<ActiveToolModel> _tool{this};
};

/// Resets the index of every column whose configuration is gone or switched off.
class UpdateDynamicConfigurationIndexesCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<DynamicModel> _model{this};
    Inject<AlternativeConfigurationsModel> _configurations{this};
};

}  // namespace hv::editor
