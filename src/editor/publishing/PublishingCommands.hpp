#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "editor/library/LevelsConfigDTO.hpp"
#include "editor/wiring/Wiring.hpp"

namespace hv::editor {

class ILevelEditorConfigsService;
class ILevelsRepository;
class ILocalStorageService;
class LevelsModel;
class PublishingModel;

struct PrepareLevelsToPublishSignal final : Signal<> {};
struct LevelsPublishingReadySignal final : Signal<> {};
struct SelectPublishingLevelSignal final : Signal<Guid, bool> {};
struct SelectAllPublishingLevelsSignal final : Signal<bool> {};
struct PublishingLevelSelectedSignal final : Signal<Guid, bool> {};
struct PublishSelectedLevelsSignal final : Signal<> {};
struct SelectedLevelsPublishedSignal final : Signal<> {};

/// The built-in data folder that the game reads its levels from: the setting `editor.data-folder`, else the
/// game's built-in resources beside the program.
std::filesystem::path BuiltInDataFolder();

/// Lists the changed levels of the episode blocks, in the game's order, and opens the publishing pop-up.
class PrepareLevelsToPublishCommand final : public Command<> {
public:
    /// Levels in the first episode block and in each later one.
    static constexpr int LevelsInFirstEpisode = 20;
    static constexpr int LevelsInEpisode = 40;

    void Execute() override;

    /// The place of a level in the game's sequence, from its block's order and its own.
    static int OrderKey(int blockOrder, int levelOrder);

private:
    /// Reports the episode levels of the library that have no working copy on this device, and so cannot be listed,
    /// with the reason the last sync gave when it refused the store's copy.
    void ReportLevelsWithoutCopy();

    Inject<PublishingModel> _publishing{this};
    Inject<LevelsModel> _levels{this};
    Inject<ILevelsRepository> _repository{this};
    Inject<ILocalStorageService> _local{this};
};

class SelectPublishingLevelCommand final : public Command<Guid, bool> {
public:
    void Execute(Guid levelGuid, bool state) override;

private:
    Inject<PublishingModel> _publishing{this};
};

class SelectAllPublishingLevelsCommand final : public Command<bool> {
public:
    void Execute(bool state) override;

private:
    Inject<PublishingModel> _publishing{this};
};

/// Writes every ticked level as its published and linear copy. A level that cannot be written is reported and stays
/// listed.
class PublishSelectedLevelsCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<PublishingModel> _publishing{this};
    Inject<LevelsModel> _levels{this};
    Inject<ILevelsRepository> _repository{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// Copies the linear levels into the built-in data folder, each into the subfolder of its game mode.
class OverrideLinearLevelsInStreamingAssetsCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<ILocalStorageService> _local{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// Puts a linear level file among the game's built-in levels of `folder` ("Json" for the episodes), under the name
/// the game reads it by (the level's resource extension in place of ".json"), replacing the one there. The running
/// game reads it from then on, and every later start of the game does, without a build; false with the reason
/// when it is no level the game can read (the game's level then stays as it was) or cannot be written.
bool InstallBuiltInLevel(const std::filesystem::path& file, const std::string& folder, std::string& error);

}  // namespace hv::editor
