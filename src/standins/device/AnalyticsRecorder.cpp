#include "standins/device/AnalyticsRecorder.hpp"

#include "platform/core/Console.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/SocialSdk.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/FileWriter.hpp"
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
    files::AppendLater(File(), line.ToJson() + '\n', _limit, [](const files::Written& result) {
        if (!result.IsWritten()) Console::Warning("The analytics record: {}", result.error);
    });
    return {};
}

void AnalyticsRecorder::InstallAll() {
    for (const char* name : {"AttributionSdk", "SocialAppEvents"})
        Plugins::Install(name, std::make_shared<AnalyticsRecorder>(name));
}

}  // namespace hv::standins
