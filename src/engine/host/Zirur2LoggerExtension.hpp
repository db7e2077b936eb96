#pragma once

namespace hv::engine {

/// Sets up the channel log for the board.
class Zirur2LoggerExtension {
public:
    static void Init();

    /// For developers: enables the channels that Library/MatchLog.txt, beside the data folder, names one to a line.
    /// False when there is no such file or it names an unknown channel.
    static bool LoadConfiguration();
    static void SaveConfigurationLog();
};

}  // namespace hv::engine
