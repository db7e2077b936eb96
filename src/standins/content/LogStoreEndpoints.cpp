#include <filesystem>
#include "standins/content/ContentEndpoints.hpp"

#include "platform/core/Settings.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Files.hpp"
#include "standins/Endpoints.hpp"

namespace hv::standins {
namespace {

/// The name that a file takes in "add" mode with renaming: "HV_1.txt", then "HV_1 (1).txt" and onward.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::filesystem::path& name) {
    std::filesystem::path candidate = folder / name;
    for (int copy = 1; std::filesystem::exists(candidate); ++copy) {
        candidate = folder / (name.stem().string() + " (" + std::to_string(copy) + ")" + name.extension().string());
    }
    return candidate;
}

/// Whether the bearer token is the setting's.
bool IsAuthorized(const ServerRequest& request) {
    const std::string token = Settings::Get("logs.token");
    const std::string* authorization = request.headers.Find("Authorization");
    return !token.empty() && authorization && *authorization == "Bearer " + token;
}

ServerAnswer Unauthorized() { return {401, R"({"error_summary": "invalid_access_token/"})"}; }

}  // namespace

/// The testers' store of log files: an upload puts the body into a file of the servers' folder "logs", under the
/// name that its argument gives. The bearer token must be the setting `logs.token`. Like everything in the servers'
/// folder, the logs are their owner's alone.
void AddLogStoreEndpoints(Router& router, ServerState& state) {
    const std::filesystem::path folder = state.folder / "logs";
    router.Add(
        HttpMethod::POST, "/2/files/upload",
        [folder](const ServerRequest& request) -> ServerAnswer {
            if (!IsAuthorized(request)) return Unauthorized();
            const std::string* argument = request.headers.Find("Dropbox-API-Arg");
            if (!argument) return {400, R"({"error_summary": "missing Dropbox-API-Arg"})", "text/plain"};
            const Value parsed = Value::ParseJson(*argument);
            const Value* path = parsed.Find("path");
            const Value* mode = parsed.Find("mode");
            if (!path || !path->IsString() || !mode || !mode->IsString() || mode->AsString() != "add")
                return {400, R"({"error_summary": "bad Dropbox-API-Arg"})", "text/plain"};
            // One name in the root, so that no argument can reach outside the folder.
            const std::filesystem::path name = std::filesystem::path(path->AsString()).filename();
            if (!path->AsString().starts_with('/') || name.empty() ||
                name != std::filesystem::path(path->AsString()).relative_path() || name == "." || name == "..")
                return {400, R"({"error_summary": "path/malformed_path/"})"};
            const std::filesystem::path file = FreeName(folder, name);
            // Makes the folder as the rest of the servers' folder, its owner's alone (0700), and the file 0600.
            files::Write(file, request.body);
            const std::string stored = "/" + file.filename().string();
            return {.body = Value::Of({{"name", file.filename().string()},
                                       {"path_display", stored},
                                       {"size", static_cast<int64_t>(request.body.size())}})
                                .ToJson()};
        },
        LongestBody::File,
        [](const ServerRequest& header) -> std::optional<ServerAnswer> {
            if (!IsAuthorized(header)) return Unauthorized();
            return std::nullopt;
        });
}

}  // namespace hv::standins
