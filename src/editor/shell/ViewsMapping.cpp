#include "editor/shell/ViewsMapping.hpp"

namespace hv::editor {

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
void ViewsMapping::Map() {}

}  // namespace hv::editor
