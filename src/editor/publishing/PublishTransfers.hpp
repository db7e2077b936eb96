#pragma once

#include <functional>
#include <string>

#include "editor/wiring/Wiring.hpp"

namespace hv::editor {

class ILevelEditorConfigsService;
class ILocalStorageService;
class IStorageSyncService;
enum class VCSChangesStatus : int32_t;

/// Brings a published folder in step with the store, one side winning every file it holds. It reports how it went
/// and never fails its chain; a list of changes that cannot be had changes nothing.
class PublishedFolderTransferCommand : public Command<> {
protected:
    enum class Direction { Pull, Push };

    void Transfer(const std::string& folder, Direction direction, const std::string& description);

    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<IStorageSyncService> _sync{this};
};

/// The store's published copies replace the device's.
class PullPublishedLevelsCommand final : public PublishedFolderTransferCommand {
public:
    void Execute() override;
};

/// The store's linear copies replace the device's, so that a stale local copy never overwrites newer ones.
class PullPublishedLinearLevelsCommand final : public PublishedFolderTransferCommand {
public:
    void Execute() override;
};

/// The device's published copies replace the store's; files only the store has are fetched.
class PushPublishedLevelsCommand final : public PublishedFolderTransferCommand {
public:
    void Execute() override;
};

class PushPublishedLinearLevelsCommand final : public PublishedFolderTransferCommand {
public:
    void Execute() override;
};

/// Fetches the store's linear levels and copies their files into the built-in data folder's "Json", with a
/// container of its own; not bound to any signal.
class PublishUtils {
public:
    using Progress = std::function<void(const std::string& text, float percent)>;
    using Done = std::function<void(bool success, const std::string& error)>;

    static void PullPublishedLevelsToStreamingAssets(Progress progressCallback, Done doneCallback);
};

}  // namespace hv::editor
