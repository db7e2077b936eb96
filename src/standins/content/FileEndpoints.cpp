/*
 * Serves published files over GET by turning an address prefix into a folder name and looking the
 * result up through one shared helper. A name that the lookup does not find is answered with 404.
 */
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/Endpoints.hpp"
#include "standins/content/ContentEndpoints.hpp"

namespace hv::standins {

namespace fs = std::filesystem;
namespace {

using namespace persistence;

// The comparison is case-sensitive: ".PNG" goes out as application/octet-stream.
std::string ContentTypeOf(const fs::path& file) {
    if (file.extension() == ".json") return "application/json";
    if (file.extension() == ".png") return "image/png";
    return file.extension() == ".jpg" ? "image/jpeg" : "application/octet-stream";
}

ServerAnswer Serve(const ServerState& state, std::string_view name) {
    if (const auto file = PublishedFile(state, name)) return {200, files::Read(*file), ContentTypeOf(*file)};
    return Router::Failure(404, "Not found");
}

}  // namespace

void AddFileEndpoints(Router& router, ServerState& state) {
    const auto addFolder = [&](const std::string& address, const std::string& folder) {
        // `address` and `folder` are copied because the handler outlives this call; `state` is
        // held by reference and must outlive the router.
        router.Add(HttpMethod::GET, address, [&state, address, folder](const ServerRequest& request) {
            return Serve(state, folder + request.path.substr(address.size()));
        });
    };
    const std::string assets = ServerConstants::Host.FullPath() + "assets/";
    addFolder(assets, "");
    addFolder(ServerConstants::ASSET_BUNDLES_PATH.FullPath(), "bundles/");
    addFolder("/ads/", "ads/");

    // Every version of the application is offered the same configuration.
    const std::string versions = assets + "CDN/";
    router.Add(HttpMethod::GET, versions, [&state, versions](const ServerRequest& request) {
        // Drops the version, the segment up to the next slash: "1.2/a.json" after `versions`
        // becomes "config/a.json".
        return Serve(state, "config/" + request.path.substr(request.path.find('/', versions.size()) + 1));
    });
}

}  // namespace hv::standins
