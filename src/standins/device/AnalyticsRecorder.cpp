#include "standins/device/AnalyticsRecorder.hpp"

#include <fstream>
#include <system_error>

#include "platform/core/Console.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/SocialSdk.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::standins {

std::filesystem::path AnalyticsRecorder::File() { return Folders::Persistent() / "analytics.jsonl"; }

Value AnalyticsRecorder::Call(const PluginCall& call) {
    // The app events belong to the social network's SDK, which is ready once the game has initialised it.
    if (call.method == "isInitialized") {
        const auto& sdk = DeviceServices::Current().socialSdk;
        return Value(sdk && sdk->IsInitialized());
    }
    // A service key stays out of the file.
    const bool isKey = call.method == "setDevKey" || call.method == "start";
    const Value arguments = isKey ? Value(Value::Array{Value("***")}) : Value(call.arguments);
    const Value line(
        Value::Object{{"plugin", Value(_className)}, {"method", Value(call.method)}, {"arguments", arguments}});
    const auto file = File();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (const auto size = std::filesystem::file_size(file, error); !error && size >= _limit) {
        auto previous = file;
        previous.replace_extension(".1.jsonl");
        std::filesystem::rename(file, previous, error);
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line.ToJson() << '\n';
    if (!out) Console::Warning("The analytics record {} cannot be written", file.string());
    return {};
}

void AnalyticsRecorder::InstallAll() {
    for (const char* name : {"AttributionSdk", "SocialAppEvents", "TrafficSdk"})
        Plugins::Install(name, std::make_shared<AnalyticsRecorder>(name));
}

}  // namespace hv::standins
