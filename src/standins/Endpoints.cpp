#include "standins/Endpoints.hpp"

#include "platform/core/Time.hpp"

namespace hv::standins {

namespace {

std::filesystem::path Made(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

ServerState::ServerState(const std::filesystem::path& dataFolder)
    : folder(Made(dataFolder)), database(folder / "server.db") {}

int64_t ServerState::Now() { return (Clock::IsVirtual() ? Clock::SteadyUtcNow() : Clock::UtcNow()).UnixSeconds(); }

}  // namespace hv::standins
