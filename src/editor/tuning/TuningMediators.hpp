/*
 * Declares the mediators that stand between the tuning views and their models. Those that show
 * model values read them in a private Redraw, while single changes arrive as signals. Where
 * OnRegister puts listeners on a view's own events, OnRemove takes them off, so the two must be
 * changed together.
 */
#pragma once

#include <string>

#include "editor/tuning/TuningViews.hpp"
#include "editor/wiring/Mediation.hpp"

namespace hv::editor {

// A forward declaration is enough here; the source file includes the full type before it calls
// HasLevel.
class ActiveLevelModel;

class HUDMovesMediator final : public Mediator<HUDMovesView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Redraw();

    Inject<OptionsModel> _options{this};
};

class HUDStarsScoreMediator final : public Mediator<HUDStarsScoreView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Redraw();

    Inject<OptionsModel> _options{this};
};

// Shows the shares and their sum, both read from the same model.
class HUDGeneratorsMediator final : public Mediator<HUDGeneratorsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Redraw();

    Inject<GeneratorsModel> _generators{this};
};

class HUDLevelAbilityMediator final : public Mediator<HUDLevelAbilityView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Redraw();

    Inject<LevelAbilityModel> _ability{this};
};

/// Covers the settings column while a level loads, and locks it while the level blocks are sorted.
class HUDOptionsMediator final : public Mediator<HUDOptionsView> {
public:
    void OnRegister() override;

private:
    /// The level whose end of loading came within its own request.
    std::string _loaded;
    Inject<ActiveLevelModel> _active{this};
};

class IElementsMetaService;

// Rebuilds the whole list of settings on a change of the set; edits of single values are left to
// the mediator of each setting view.
class HUDAvailablePowerUpSettingsMediator final : public Mediator<HUDAvailablePowerUpSettingsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Redraw();

    Inject<PowerUpSettingsModel> _settings{this};
    Inject<IElementsMetaService> _elements{this};
};

// Holds no model: the view is filled by the list's mediator, and this one only passes edits out
// and changed values in.
class HUDPowerUpSettingMediator final : public Mediator<HUDPowerUpSettingView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};

}  // namespace hv::editor
