#pragma once

#include "editor/document/LevelSignals.hpp"
#include "editor/tuning/TuningModels.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

struct LoadMovesFromConfigSignal final : Signal<LevelDocument> {};
struct SaveMovesToConfigSignal final : Signal<LevelDocument> {};
struct LoadStarsScoreFromConfigSignal final : Signal<LevelDocument> {};
struct SaveStarsScoreToConfigSignal final : Signal<LevelDocument> {};
struct LoadGeneratorsFromConfigSignal final : Signal<LevelDocument> {};
struct SaveGeneratorsToConfigSignal final : Signal<LevelDocument> {};
struct LoadLevelAbilityFromConfigSignal final : Signal<LevelDocument> {};
struct SaveLevelAbilityToConfigSignal final : Signal<LevelDocument> {};
struct LoadPowerUpSettingsFromConfigSignal final : Signal<LevelDocument> {};
struct SavePowerUpSettingsToConfigSignal final : Signal<LevelDocument> {};

/// The boosters count of a level whose ability has no colours: the ability is off.
inline constexpr int32_t NoAbilityBoostersCount = 100;

class LoadMovesFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<OptionsModel> _options{this};
};

/// Writes the moves as the basic count; the lower and upper counts are written as 0.
class SaveMovesToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<OptionsModel> _options{this};
};

/// A document without exactly three star scores loads as three zeros.
class LoadStarsScoreFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<OptionsModel> _options{this};
};

class SaveStarsScoreToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<OptionsModel> _options{this};
};

class LoadGeneratorsFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<GeneratorsModel> _generators{this};
};

/// Writes the shares above 0, in colour order.
class SaveGeneratorsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<GeneratorsModel> _generators{this};
};

class LoadLevelAbilityFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<LevelAbilityModel> _ability{this};
};

class SaveLevelAbilityToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<LevelAbilityModel> _ability{this};
};

/// A level without power-up settings gets the horizontal and then the vertical line at 50 each.
class LoadPowerUpSettingsFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<PowerUpSettingsModel> _settings{this};
};

/// Writes one record per setting. Chances that miss 100 are reported and saved all the same; a setting whose id names
/// no element type stops the save, which then writes nothing and reports the id.
class SavePowerUpSettingsToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<PowerUpSettingsModel> _settings{this};
};

}  // namespace hv::editor
