#include "editor/shell/ViewsMapping.hpp"

#include "editor/document/LevelSignals.hpp"
#include "editor/shell/ConfirmationPopUp.hpp"
#include "editor/shell/LevelMetaPanel.hpp"
#include "editor/shell/OperationViews.hpp"
#include "editor/shell/ShellSignals.hpp"
#include "editor/shell/TopButtons.hpp"
#include "editor/users/UserWindows.hpp"

namespace hv::editor {

namespace {
class UISaveButtonMediator final : public ButtonMediator<UISaveButtonView, SaveLevelSignal> {};
class UISyncButtonMediator final : public ButtonMediator<UISyncButtonView, SyncLevelEditorSignal> {};
class UIPlayButtonMediator final : public ButtonMediator<UIPlayButtonView, PlayLevelSignal> {};
}  // namespace

// One row a view, each `X…View` with its `X…Mediator` (but UIDynamicView with UIDynamicsMediator, and
// UIFieldElementView without one), in this order: UILevelsView, UILevelView, UIBlockView, SortingTimeoutView,
// VCSSyncView, HUDToolsView, HUDCDNLevelView, HUDAssignableElementView, HUDActiveBehaviourView, HUDCellStateView,
// HUDActiveToolColorView, HUDAvailableElementsView, HUDFavoritesView, HUDActiveGoalsView, HUDAvailableDynamicsView,
// HUDLevelMetaView, HUDAvailableConfigurationsView, HUDGroupsView, HUDGroupView, HUDSpecialElementsView,
// HUDDetonatorWallsView, HUDWallView, HUDBillboardsView, HUDBillboardView, HUDSpaceRocketsView, HUDSpaceRocketView,
// HUDOptionsView, HUDStarsScoreView, HUDGeneratorsView, HUDLevelAbilityView, HUDMovesView, UIConfirmationPopUpView,
// UIAvailableGoalsPopUpView, OperationReportsView, UIPublishingPopUpView, UIPublishingLevelView, UISettingsPopUpView,
// UILevelBlocksSettingsView, UILevelProgressionMappingSettingsView, PublishSettingsView, AuthSettingsView,
// CDNSettingsView, UISheetsRandomizePopUpView, UICreateBlockPopUpView, UIImportLevelsPopUpView,
// UIExportLevelsPopUpView, UIExportLevelView, UISaveButtonView, UISyncButtonView, UIPlayButtonView,
// UIPublishButtonView, UIPullProgressionFlowButtonView, UIPushProgressionFlowButtonView,
// HUDAvailablePowerUpSettingsView, HUDAvailableDynamicSettingsView, HUDPowerUpSettingView, HUDDynamicSettingView,
// UIFieldView, UIFieldCellView, UIFieldElementView, UIFieldLayersButtonView, UIFieldLayersPopUpView, UIDynamicView,
// UIDynamicCellView, UIOverlayView, UIAlternativeConfigurationsPopUpView, UIAlternativeConfigurationPickerView,
// UIAlternativeConfigurationCommonView, UIAlternativeGeneratorsView, UIAlternativeLevelAbilityView,
// UIActiveConfigurationsView, UIAvailableConditionsView, UIConditionView, UIVCSPopUpView, UIVCSBlockView,
// UIVCSLevelView, UsersPermissionsPopUpView, UserCredentialsPopUpView.
void ViewsMapping::Map() {
    mediationBinder.Bind<HUDLevelMetaView, HUDLevelMetaMediator>();
    mediationBinder.Bind<UIConfirmationPopUpView, UIConfirmationPopUpMediator>();
    mediationBinder.Bind<OperationReportsView, OperationReportsMediator>();
    mediationBinder.Bind<UISettingsPopUpView, UISettingsPopUpMediator>();
    mediationBinder.Bind<AuthSettingsView, AuthSettingsMediator>();
    mediationBinder.Bind<UISaveButtonView, UISaveButtonMediator>();
    mediationBinder.Bind<UISyncButtonView, UISyncButtonMediator>();
    mediationBinder.Bind<UIPlayButtonView, UIPlayButtonMediator>();
    mediationBinder.Bind<UIOverlayView, UIOverlayMediator>();
    mediationBinder.Bind<UsersPermissionsPopUpView, UsersPermissionsPopUpMediator>();
    mediationBinder.Bind<UserCredentialsPopUpView, UserCredentialsPopUpMediator>();
}

}  // namespace hv::editor
