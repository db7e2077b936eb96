/*
 * Ties each tuning panel to its model with signals. A designer's edit goes out from the view as a
 * change request and leaves the model alone here; the view is updated when the matching changed
 * signal comes back with the value. The loaded signals carry no value, so they make the panel
 * redraw itself from the model, which must therefore be filled before they are raised. The options
 * column follows another path: its veil is driven by the load and sorting signals, and it raises
 * nothing itself.
 */
#include "editor/tuning/TuningMediators.hpp"

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/remote/LockSignals.hpp"
#include "editor/tuning/TuningSignals.hpp"

namespace hv::editor {

void HUDMovesMediator::OnRegister() {
    Listen<LevelEditorReadySignal>(this, [this] { Redraw(); });
    Listen<MovesLoadedSignal>(this, [this] { Redraw(); });
    Listen<MovesChangedSignal>(this, [this](int32_t moves) { View().Moves().SetValue(moves); });
    // Only asks for the change; the accepted number returns through MovesChangedSignal above.
    View().Moves().ValueChangedSignal.Add(this, [this](int32_t moves) { Raise<ChangeMovesSignal>(moves); });
    // Shows what the model holds now, so a panel that registers after a load need not wait for the
    // next signal.
    Redraw();
}

// Takes off the listener whose lambda holds this object, so a later edit of the field cannot call
// into it.
void HUDMovesMediator::OnRemove() { View().Moves().ValueChangedSignal.RemoveAll(this); }

void HUDMovesMediator::Redraw() { View().Moves().SetValue(_options->Moves()); }

void HUDStarsScoreMediator::OnRegister() {
    Listen<LevelEditorReadySignal>(this, [this] { Redraw(); });
    Listen<StarsScoreLoadedSignal>(this, [this] { Redraw(); });
    // The pair is star, then score: {2, 500} shows 500 in the field of star 2.
    Listen<StarScoreChangedSignal>(this, [this](StarScore score) { View().SetStar(score.first, score.second); });
    View().ChangeStarsScoreSignal.Add(this, [this](StarScore score) { Raise<ChangeStarScoreSignal>(score); });
    Redraw();
}

void HUDStarsScoreMediator::OnRemove() { View().ChangeStarsScoreSignal.RemoveAll(this); }

void HUDStarsScoreMediator::Redraw() { View().Fill(_options->StarsScore()); }

void HUDGeneratorsMediator::OnRegister() {
    Listen<LevelEditorReadySignal>(this, [this] { Redraw(); });
    Listen<GeneratorsLoadedSignal>(this, [this] { Redraw(); });
    Listen<GeneratorsColorPercentageChangedSignal>(this, [this](ElementColor color, int32_t percent) {
        View().SetColor(color, percent);
        // The sum comes from the model, not from the panel's entries, so the model must hold the
        // new share before this signal is raised.
        View().ShowTotal(_generators->Fullness());
    });
    View().ColorPercentageChangedSignal.Add(this, [this](ElementColor color, int32_t percent) {
        Raise<ChangeGeneratorColorPercentageSignal>(color, percent);
    });
    Redraw();
}

void HUDGeneratorsMediator::OnRemove() { View().ColorPercentageChangedSignal.RemoveAll(this); }

void HUDGeneratorsMediator::Redraw() {
    View().Fill(_generators->ColorsPercentage());
    // Fill does not touch the total, so the two calls belong together.
    View().ShowTotal(_generators->Fullness());
}

void HUDLevelAbilityMediator::OnRegister() {
    Listen<LevelEditorReadySignal>(this, [this] { Redraw(); });
    Listen<LevelAbilityLoadedSignal>(this, [this] { Redraw(); });
    Listen<LevelAbilityColorPercentageChangedSignal>(this, [this](ElementColor color, int32_t percent) {
        View().SetColor(color, percent);
        View().ShowTotal(_ability->Fullness());
    });
    Listen<LevelAbilityBoostersCountChangedSignal>(this,
                                                   [this](int32_t count) { View().BoostersCount().SetValue(count); });
    View().ColorPercentageChangedSignal.Add(this, [this](ElementColor color, int32_t percent) {
        Raise<ChangeLevelAbilityColorPercentageSignal>(color, percent);
    });
    View().BoostersCount().ValueChangedSignal.Add(
        this, [this](int32_t count) { Raise<LevelAbilityChangeBoostersCountSignal>(count); });
    Redraw();
}

// The panel has two sources of edits, the colour entries and the count field, and each has its own
// listener to take off.
void HUDLevelAbilityMediator::OnRemove() {
    View().ColorPercentageChangedSignal.RemoveAll(this);
    View().BoostersCount().ValueChangedSignal.RemoveAll(this);
}

void HUDLevelAbilityMediator::Redraw() {
    View().Fill(_ability->ColorsPercentage());
    View().ShowTotal(_ability->Fullness());
    View().BoostersCount().SetValue(_ability->BoostersCount());
}

void HUDOptionsMediator::OnRegister() {
    // The veil is up from registration until a level reports that it has loaded.
    View().ShowLoading(HUDOptionsView::NoLevelCaption);
    // A load that ends within its own request has told its end already: the veil stays off.
    Listen<LoadLevelSignal>(this, [this](const Guid& guid) {
        // The exchange empties _loaded whether or not the ids match, so a stored id is compared
        // with one request only.
        if (guid == std::exchange(_loaded, {})) return;
        // A load that failed within its request leaves no level open, and nothing to wait for.
        View().ShowLoading(_active->HasLevel() ? HUDOptionsView::LoadingCaption : HUDOptionsView::NoLevelCaption);
    });
    Listen<LevelLoadedSignal>(this, [this](const Guid& guid) {
        _loaded = guid;
        View().HideLoading();
    });
    // The signal's number is not used. Until the completed signal comes, the view ignores the veil
    // changes that load signals ask for.
    Listen<SortingBlockLevelsStartedSignal>(this, [this](int64_t) { View().LockEdit(); });
    Listen<SortingBlockLevelsCompletedSignal>(this, [this] { View().UnLockEdit(); });
}

void HUDAvailablePowerUpSettingsMediator::OnRegister() {
    // Nothing is drawn at registration: the list is built when the changed signal arrives.
    Listen<PowerUpSettingsChangedSignal>(this, [this] { Redraw(); });
}

void HUDAvailablePowerUpSettingsMediator::OnRemove() { View().ReleaseAll(); }

void HUDAvailablePowerUpSettingsMediator::Redraw() {
    // The views are pooled, so the old ones must go back first; otherwise they would stay shown
    // beside the new ones.
    View().ReleaseAll();
    const auto elements = _elements->GetAvailableElements();
    for (const auto& [id, setting] : _settings->Settings()) {
        std::optional<Sprite> icon;
        // The first element with the setting's id gives the picture. Without a match the icon
        // stays empty, and the setting is still listed, without a picture.
        for (const ElementMetaPtr& element : elements) {
            if (element->DeveloperId() != id) continue;
            icon = element->GetSprite(element->ColorChange() ? ElementColor::Rnd : ElementColor::None, -1, 1);
            break;
        }
        // The pointer leads into the local optional and is valid for this call only. The rows of
        // all settings come from the panel's one shared list.
        View().TakeSetting().UpdateView(icon ? &*icon : nullptr, id, *setting, View().Rows(), View().RowTemplate());
    }
}

void HUDPowerUpSettingMediator::OnRegister() {
    // The setting's id is read when the edit happens, not at registration, because a pooled view
    // can be bound to another setting later.
    View().PropertyChangedSignal.Add(this, [this](const std::string& property, int32_t value) {
        Raise<ChangePowerUpSettingPropertySignal>(PowerUpSettingPropertyDTO{View().BindedId(), property, value});
    });
    Listen<PowerUpSettingPropertyChangedSignal>(this, [this](const PowerUpSettingPropertyDTO& change) {
        // The signal is not addressed to one view, so the id decides whether this view is the one
        // to update.
        if (change.SettingId == View().BindedId()) View().UpdateProperty(change.PropertyId, change.Value);
    });
}

void HUDPowerUpSettingMediator::OnRemove() { View().PropertyChangedSignal.RemoveAll(this); }

}  // namespace hv::editor
