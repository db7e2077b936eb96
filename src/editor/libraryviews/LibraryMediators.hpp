#pragma once

#include <string>

#include "editor/libraryviews/LibraryViews.hpp"
#include "editor/wiring/Mediation.hpp"

namespace hv::editor {

class ActiveLevelModel;
class CDNModel;
class CreateBlockModel;
class IElementsMetaService;
class ILevelsRepository;
class ILocalStorageService;
class ImportLevelsModel;
class LevelsModel;

namespace LibraryQuestions {
inline constexpr const char* StartSorting =
    "Do you really want to start sorting levels?(It blocks sorting availability of enother users)";
inline constexpr const char* CompleteSorting = "Do you really want to complete sorting levels?";
inline constexpr const char* CreateLevel = "Do you really want to create new level?";
inline constexpr const char* RemoveLevel = "Do you really want to remove this level?";
}  // namespace LibraryQuestions

/// The text of a block's id: its game mode and its number, or its name when it has no game mode.
std::string BlockIdText(LevelsModel& levels, const BlockModel& block);
/// "first - last" of a regular block's level numbers; none for the Sandbox and CDN blocks.
std::optional<std::string> BlockRangeText(LevelsModel& levels, const BlockModel& block);
/// "order. number" of a level row.
std::string LevelIndexText(LevelsModel& levels, const LevelModel& level);
/// What the export pop-up lists: the blocks grouped by game mode, each block's levels in order.
std::vector<UIExportLevelsPopUpView::Row> ExportRows(LevelsModel& levels);

class UILevelsMediator final : public Mediator<UILevelsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Refresh();

    Inject<LevelsModel> _levels{this};
    Inject<CDNModel> _cdn{this};
};

class UIBlockMediator final : public Mediator<UIBlockView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Refresh();
    bool IsOwn(const LevelPtr& level) const;

    Inject<LevelsModel> _levels{this};
};

class UILevelMediator final : public Mediator<UILevelView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Refresh();
    Guid EffectiveGuid() const;

    Inject<LevelsModel> _levels{this};
    Inject<ActiveLevelModel> _active{this};
    Inject<IElementsMetaService> _catalogue{this};
    Inject<ILevelsRepository> _repository{this};
    Inject<ILocalStorageService> _storage{this};
    bool _awaitingAnswer = false;
};

class UICreateBlockPopUpMediator final : public Mediator<UICreateBlockPopUpView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<CreateBlockModel> _model{this};
};

class UIImportLevelsPopUpMediator final : public Mediator<UIImportLevelsPopUpView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<ImportLevelsModel> _model{this};
};

class UIExportLevelsPopUpMediator final : public Mediator<UIExportLevelsPopUpView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    Inject<LevelsModel> _levels{this};
};

class UIExportLevelMediator final : public Mediator<UIExportLevelView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};

class UILevelBlocksSettingsMediator final : public Mediator<UILevelBlocksSettingsView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};

class CDNSettingsMediator final : public Mediator<CDNSettingsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Refresh();

    Inject<CDNModel> _cdn{this};
};

class HUDCDNLevelMediator final : public Mediator<HUDCDNLevelView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Refresh();

    Inject<ActiveLevelModel> _active{this};
    Inject<CDNModel> _cdn{this};
    Inject<LevelsModel> _levels{this};
};

/// Binds the library's views to their mediators, in the order the views' table lists them.
void BindLibraryViews(MediationBinder& binder);

}  // namespace hv::editor
