/*
 * Pairs each view class with the mediator class that connects it to the rest of the editor. Most
 * pairs are rows of Map, while the library's views, the mediator-less parts of the field and the
 * alternative configurations pop-up are bound by helper functions that receive the same binder.
 * Views that need no mediator are still bound, through BindWithoutMediator. The mediators of the
 * save, sync and play buttons are defined here, because they consist of nothing but a button and
 * the signal it raises.
 */
#include "editor/composition/ViewsMapping.hpp"

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/composition/ConfirmationPopUp.hpp"
#include "editor/composition/LevelMetaPanel.hpp"
#include "editor/composition/OperationViews.hpp"
#include "editor/composition/TopButtons.hpp"
#include "editor/configurations/ConfigurationMediators.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/field/FieldMediators.hpp"
#include "editor/field/ToolMediators.hpp"
#include "editor/goals/GoalsMediators.hpp"
#include "editor/libraryviews/LibraryMediators.hpp"
#include "editor/linked/LinkedMediators.hpp"
#include "editor/publishing/PublishingViews.hpp"
#include "editor/remote/SortingViews.hpp"
#include "editor/sheets/SheetsViews.hpp"
#include "editor/spawn/SpawnMediators.hpp"
#include "editor/tuning/TuningMediators.hpp"
#include "editor/users/UserWindows.hpp"
#include "editor/vcs/VCSViews.hpp"

namespace hv::editor {

namespace {
// Names one instance of the ButtonMediator template so that it can stand in a row of Map. The body
// is empty because the base does the work: a press on the save button fires its SelectSignal, the
// handler added in OnRegister runs, and SaveLevelSignal is raised. OnRemove takes the handler off
// again.
class UISaveButtonMediator final : public ButtonMediator<UISaveButtonView, SaveLevelSignal> {};
// Same path as the save button, ending in SyncLevelEditorSignal. A further button of this kind
// needs a class like this one and a row in Map.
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
    // The library's views lead the list.
    BindLibraryViews(mediationBinder);
    mediationBinder.Bind<SortingTimeoutView, SortingTimeoutMediator>();
    mediationBinder.Bind<VCSSyncView, VCSSyncMediator>();
    mediationBinder.Bind<HUDToolsView, HUDToolsMediator>();
    mediationBinder.Bind<HUDAssignableElementView, HUDAssignableElementMediator>();
    mediationBinder.Bind<HUDActiveBehaviourView, HUDActiveBehaviourMediator>();
    mediationBinder.Bind<HUDCellStateView, HUDCellStateMediator>();
    mediationBinder.Bind<HUDActiveToolColorView, HUDActiveToolColorMediator>();
    mediationBinder.Bind<HUDAvailableElementsView, HUDAvailableElementsMediator>();
    mediationBinder.Bind<HUDFavoritesView, HUDFavoritesMediator>();
    mediationBinder.Bind<HUDActiveGoalsView, HUDActiveGoalsMediator>();
    mediationBinder.Bind<HUDAvailableDynamicsView, HUDAvailableDynamicsMediator>();
    mediationBinder.Bind<HUDLevelMetaView, HUDLevelMetaMediator>();
    mediationBinder.Bind<HUDAvailableConfigurationsView, HUDAvailableConfigurationsMediator>();
    // From here on several rows come as a plural view and a singular one, such as HUDGroupsView
    // and HUDGroupView. They are separate classes with separate mediators, and the names differ by
    // one letter, so check both halves of a row when editing it.
    mediationBinder.Bind<HUDGroupsView, HUDGroupsMediator>();
    mediationBinder.Bind<HUDGroupView, HUDGroupMediator>();
    mediationBinder.Bind<HUDSpecialElementsView, HUDSpecialElementsMediator>();
    // The singular partner of this view is HUDWallView in the next row, which drops the word
    // Detonator from its name.
    mediationBinder.Bind<HUDDetonatorWallsView, HUDDetonatorWallsMediator>();
    mediationBinder.Bind<HUDWallView, HUDWallMediator>();
    mediationBinder.Bind<HUDBillboardsView, HUDBillboardsMediator>();
    mediationBinder.Bind<HUDBillboardView, HUDBillboardMediator>();
    mediationBinder.Bind<HUDSpaceRocketsView, HUDSpaceRocketsMediator>();
    mediationBinder.Bind<HUDSpaceRocketView, HUDSpaceRocketMediator>();
    mediationBinder.Bind<HUDOptionsView, HUDOptionsMediator>();
    // Not to be confused with HUDStarScoreView, which is bound without a mediator at the end of
    // this function.
    mediationBinder.Bind<HUDStarsScoreView, HUDStarsScoreMediator>();
    mediationBinder.Bind<HUDGeneratorsView, HUDGeneratorsMediator>();
    mediationBinder.Bind<HUDLevelAbilityView, HUDLevelAbilityMediator>();
    mediationBinder.Bind<HUDMovesView, HUDMovesMediator>();
    mediationBinder.Bind<UIConfirmationPopUpView, UIConfirmationPopUpMediator>();
    mediationBinder.Bind<UIAvailableGoalsPopUpView, UIAvailableGoalsPopUpMediator>();
    mediationBinder.Bind<OperationReportsView, OperationReportsMediator>();
    mediationBinder.Bind<UIPublishingPopUpView, UIPublishingPopUpMediator>();
    mediationBinder.Bind<UIPublishingLevelView, UIPublishingLevelMediator>();
    // This mediator adds nothing to the Mediator base. The row gives the pop-up itself a mediator,
    // while the settings sections with rows of their own, such as PublishSettingsView and
    // AuthSettingsView, have theirs bound below.
    mediationBinder.Bind<UISettingsPopUpView, UISettingsPopUpMediator>();
    mediationBinder.Bind<UILevelProgressionMappingSettingsView, UILevelProgressionMappingSettingsMediator>();
    mediationBinder.Bind<PublishSettingsView, PublishSettingsMediator>();
    mediationBinder.Bind<AuthSettingsView, AuthSettingsMediator>();
    mediationBinder.Bind<UISheetsRandomizePopUpView, UISheetsRandomizePopUpMediator>();
    // The mediators of this row and the next two are the small classes at the top of this file.
    // They sit in an unnamed namespace, so they can be bound only from here.
    mediationBinder.Bind<UISaveButtonView, UISaveButtonMediator>();
    mediationBinder.Bind<UISyncButtonView, UISyncButtonMediator>();
    mediationBinder.Bind<UIPlayButtonView, UIPlayButtonMediator>();
    // Unlike the three buttons above, this one and the two progression flow buttons use mediators
    // that come from an included header.
    mediationBinder.Bind<UIPublishButtonView, UIPublishButtonMediator>();
    mediationBinder.Bind<UIPullProgressionFlowButtonView, UIPullProgressionFlowButtonMediator>();
    mediationBinder.Bind<UIPushProgressionFlowButtonView, UIPushProgressionFlowButtonMediator>();
    // The same plural and singular pattern again: the two HUDAvailable views have one mediator
    // each, and so do the HUDPowerUpSettingView and HUDDynamicSettingView classes below.
    mediationBinder.Bind<HUDAvailablePowerUpSettingsView, HUDAvailablePowerUpSettingsMediator>();
    mediationBinder.Bind<HUDAvailableDynamicSettingsView, HUDAvailableDynamicSettingsMediator>();
    mediationBinder.Bind<HUDPowerUpSettingView, HUDPowerUpSettingMediator>();
    mediationBinder.Bind<HUDDynamicSettingView, HUDDynamicSettingMediator>();
    mediationBinder.Bind<UIFieldView, UIFieldMediator>();
    mediationBinder.Bind<UIFieldCellView, UIFieldCellMediator>();
    // Keeps the place of UIFieldElementView in the order given above the function. A field part
    // that gains a mediator has to leave this helper and get a row of its own.
    BindFieldPartsWithoutMediator(mediationBinder);
    mediationBinder.Bind<UIFieldLayersButtonView, UIFieldLayersButtonMediator>();
    mediationBinder.Bind<UIFieldLayersPopUpView, UIFieldLayersPopUpMediator>();
    // The mediator's name has an extra s, so a search for UIDynamicMediator does not find this
    // row. The cell view below follows the usual naming.
    mediationBinder.Bind<UIDynamicView, UIDynamicsMediator>();
    mediationBinder.Bind<UIDynamicCellView, UIDynamicCellMediator>();
    mediationBinder.Bind<UIOverlayView, UIOverlayMediator>();
    // Stands for the views listed above from UIAlternativeConfigurationsPopUpView to
    // UIConditionView, none of which has a row in this function. Look in the helper when one of
    // them needs another mediator.
    BindAlternativeConfigurationsPopUp(mediationBinder);
    mediationBinder.Bind<UIVCSPopUpView, UIVCSPopUpMediator>();
    mediationBinder.Bind<UIVCSBlockView, UIVCSBlockMediator>();
    mediationBinder.Bind<UIVCSLevelView, UIVCSLevelMediator>();
    mediationBinder.Bind<UsersPermissionsPopUpView, UsersPermissionsPopUpMediator>();
    mediationBinder.Bind<UserCredentialsPopUpView, UserCredentialsPopUpMediator>();
    // The settings panels' entries and fields, which their panels drive.
    mediationBinder.BindWithoutMediator<NumberFieldView>();
    mediationBinder.BindWithoutMediator<HUDColorPercentageView>();
    // The singular of HUDStarsScoreView: that view has a mediator and this one has none.
    mediationBinder.BindWithoutMediator<HUDStarScoreView>();
    mediationBinder.BindWithoutMediator<HUDPowerUpPropertyView>();
    // HUDActiveGoalsView and UIAvailableGoalsPopUpView have mediators above, while the singular
    // views in this row and the next do not. Logic for a single goal therefore belongs in its
    // owner's mediator or in the view.
    mediationBinder.BindWithoutMediator<HUDActiveGoalView>();
    mediationBinder.BindWithoutMediator<UIAvailableGoalView>();
}

}  // namespace hv::editor
