#pragma once

#include "editor/wiring/Command.hpp"

namespace hv::editor {

class AuthModel;
class IRemoteLocksService;
class ILevelEditorConfigsService;

inline constexpr const char* VCSSyncLock = "VCSSyncLock";
inline constexpr const char* LevelBlocksSortingLock = "LevelBlocksSortingLock";

/// Takes the sync's lock for 15 minutes; a refusal or a fault of the store ends the sync with its report.
class RequestVCSLockCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<IRemoteLocksService> _locks{this};
    Inject<AuthModel> _auth{this};
};

/// Releases the sync's lock. A failed release is tried again a few times, a second apart, then reported once; the
/// lock runs out by itself.
class RequestVCSUnlockCommand final : public Command<> {
public:
    static constexpr int Attempts = 3;
    static constexpr double PauseSeconds = 1.0;

    void Execute() override;

private:
    void Attempt();

    Inject<IRemoteLocksService> _locks{this};
    Inject<AuthModel> _auth{this};
    int _attempts = 0;
    double _retryAt = 0;
};

/// Opens a sorting period: takes the sorting lock for `SortingLockTimeout` minutes. Never fails its sequence.
class RequestStartLevelsSortingCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<IRemoteLocksService> _locks{this};
    Inject<AuthModel> _auth{this};
};

/// Ends the sorting period: releases the sorting lock. Never fails its sequence.
class RequestCompleteLevelsSortingCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<IRemoteLocksService> _locks{this};
    Inject<AuthModel> _auth{this};
};

}  // namespace hv::editor
