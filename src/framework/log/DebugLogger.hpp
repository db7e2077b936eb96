#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/log/LogColor.hpp"
#include "platform/records/Enum.hpp"

namespace hv {

enum class LogTypes { Debug, Warning, Error };

// clang-format off
enum class LogTags {
    Default, Engine, Editor, Zirur2, Map, Save, Configs, Tasks, Actions, Windows, Events, GameMechanics,
    Initialization, Basic, Requests, Sound, Localization, Analytics, Purchasing, Atlases, AssetBundles,
    PushNotifications, Tutorial, Info, Social, Inventory, Advertising, Animations, GameFlow, Debug, Random,
    CorvellaID, TopTeam, DailyBonus
};
// clang-format on
HV_ENUM(LogTags, Default, Engine, Editor, Zirur2, Map, Save, Configs, Tasks, Actions, Windows, Events, GameMechanics,
        Initialization, Basic, Requests, Sound, Localization, Analytics, Purchasing, Atlases, AssetBundles,
        PushNotifications, Tutorial, Info, Social, Inventory, Advertising, Animations, GameFlow, Debug, Random,
        CorvellaID, TopTeam, DailyBonus)

/// Receives the finished lines of the developer log.
class ILoggerOutput {
public:
    virtual ~ILoggerOutput() = default;

    virtual void LogMessage(LogTypes type, const std::string& message) = 0;
};

class ConsoleLoggerOutput final : public ILoggerOutput {
public:
    void LogMessage(LogTypes type, const std::string& message) override;
};

/// The developer log of the game's own code, off until it is enabled. A line whose tag is enabled reaches the
/// console; any other is kept, with its call stack, for the developer tools. Main thread only.
class DebugLogger {
public:
    static void Log(std::string_view message, LogTags tag = LogTags::Default, LogColor color = LogColor::Black);
    static void LogWarning(std::string_view message, LogTags tag = LogTags::Default, LogColor color = LogColor::Black);
    static void LogError(std::string_view message, LogTags tag = LogTags::Default, LogColor color = LogColor::Crimson);

    static bool IsLoggerEnabled();
    static void SetLoggerEnabled(bool isEnabled);
    static bool IsColorEnabled();
    static void SetColorEnabled(bool isEnabled);

    /// Both also store the list in the setting "LoggerTags".
    static void AddTag(LogTags tag);
    static void RemoveTag(LogTags tag);
    static bool IsTagAllowable(LogTags tag);
    static void SaveChanges();

    /// The lines whose tags were not enabled.
    static const std::string& GetFullLogs();

private:
    static void WriteLog(LogTypes type, LogTags tag, std::string_view message, LogColor color);
};

}  // namespace hv
