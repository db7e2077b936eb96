/*
 * Tests at the start whether the profile's folder takes a file and afterwards listens for failed
 * saves, opening a window for the first trouble found. One flag joins the two paths, so a player
 * who was asked at the start is not told again.
 */
#include "system/services/SaveWatch.hpp"

#include <utility>

#include "contracts/persistence/save/ISaveManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

namespace hv::system {

namespace {

constexpr char Probe[] = ".write-check";

}  // namespace

bool SaveWatch::CanWrite(const std::filesystem::path& folder) {
    try {
        files::Write(folder / Probe, "");
        // The error code keeps remove from throwing: a probe that cannot be deleted still proves
        // that writing works.
        std::error_code ignored;
        std::filesystem::remove(folder / Probe, ignored);
        return true;
    } catch (const std::exception& error) {
        Console::Warning("The profile cannot be written: {}", error.what());
        return false;
    }
}

void SaveWatch::Init() {
    _saves->OnSaveFailed.Add(this, &SaveWatch::OnSaveFailed);
    const std::filesystem::path folder = Folders::Persistent();
    if (CanWrite(folder)) return;
    // The failures of the saves to come are what the player agrees to here.
    _isTold = true;
    _confirmation->OpenNotSavingWindow(folder.string(), {this, [] {}}, {this, [] { Application::Quit(); }});
}

void SaveWatch::OnSaveFailed(const std::string& why) {
    // Later failures stop here, since the exchange returns true once the flag is set.
    if (std::exchange(_isTold, true)) return;
    _confirmation->OpenSaveFailedWindow();
}

}  // namespace hv::system
