/*
 * Switches the channel log on or off from the config, and lets developers keep the list of enabled
 * channels in a text file. Loading and saving both work on the shared log settings, with one
 * channel name to a line.
 */
#include "engine/host/Zirur2LoggerExtension.hpp"

#include <algorithm>

#include "engine/base/Config.hpp"
#include "engine/model/LogChannel.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::engine {
namespace {

// Data folder "Game/Assets" gives "Game/Library/MatchLog.txt".
std::filesystem::path ChannelsFile() { return Folders::Data().parent_path() / "Library" / "MatchLog.txt"; }

// Replaces the enabled channels. They are cleared before the names are checked, so an unknown name
// leaves only those listed before it.
void EnableChannels(std::string_view lines) {
    auto& channels = Log::Settings().Channels;
    channels.clear();
    for (const std::string& line : Split(lines, '\n')) {
        const auto channel = ParseEnum<Channel>(Trim(line));
        if (!channel) throw DataError("\"" + line + "\" is not a log channel");
        if (std::ranges::count(channels, LogChannel(*channel)) == 0) channels.emplace_back(*channel);
    }
}

}  // namespace

void Zirur2LoggerExtension::Init() {
    if (Config::Instance().LogsEnabled) {
        Log::SetLoggerDebugType(LoggerDebugType::ProductionThread);
    } else {
        Log::Settings().Channels.clear();
    }
}

bool Zirur2LoggerExtension::LoadConfiguration() {
    // A missing file is an ordinary case and is not reported as an error.
    if (!files::Exists(ChannelsFile())) return false;
    return Console::Guard([] {
        const std::string text = files::Read(ChannelsFile());
        // Trimming drops the newline that saving puts after the last name, which would otherwise
        // be looked up as an empty name. A blank file leaves the channels as they are.
        if (!Trim(text).empty()) EnableChannels(Trim(text));
    });
}

void Zirur2LoggerExtension::SaveConfigurationLog() {
    std::string text;
    for (const LogChannel& channel : Log::Settings().Channels) text += channel.Name + '\n';
    files::WriteLater(ChannelsFile(), std::move(text), [](const files::Written& result) {
        if (!result.IsWritten()) Console::Error("{}", result.error);
    });
}

}  // namespace hv::engine
