#include "tools/drive/ServerCommands.hpp"

#include "standins/composition/StandInServers.hpp"
#include "standins/device/DesktopStore.hpp"
#include "standins/device/StandInAds.hpp"
#include "tools/drive/Driver.hpp"

namespace hv::drive {
namespace {

using standins::FaultKind;

void SetFault(const standins::Fault& fault) {
    standins::StandInServers* servers = standins::StandInServers::Embedded();
    if (!servers) throw std::runtime_error("this run has no servers of its own");
    servers->SetFault(fault);
}

/// The servers are up for half of the time.
void SetRandomFault(Driver& driver) {
    // Each entry is the rest of a `server` command and must match one added below, which is why
    // "fail 500" brings its STATUS along.
    constexpr const char* Choices[] = {"up", "up", "up", "up", "down", "stall", "fail 500", "garbage"};
    const char* fault = driver.MonkeyRandom().Pick(Choices);
    // Without this check the monkey would send a command that throws in a run without servers.
    if (standins::StandInServers::Embedded()) driver.Act(std::string("server ") + fault);
}

standins::DesktopStore& Store() {
    standins::DesktopStore* store = standins::DesktopStore::Current();
    if (!store) throw std::runtime_error("this run has no stand-in store");
    return *store;
}

}  // namespace

void AddServerCommands(Driver& driver) {
    driver.Add("server up", [] { SetFault({}); });
    driver.Add("server down", [] { SetFault({FaultKind::Down}); });
    driver.Add("server stall", [] { SetFault({FaultKind::Stall}); });
    driver.Add("server garbage", [] { SetFault({FaultKind::Garbage}); });
    driver.Add("server fail", [](Arguments& arguments) {
        // The range fits an int, so the cast loses nothing.
        const int status = static_cast<int>(arguments.Number("STATUS", 200, 599));
        arguments.End();
        SetFault({FaultKind::Fail, status});
    });
    driver.AddMonkeyAction(1, SetRandomFault);

    using standins::StoreAnswer;
    driver.Add("store up", [] { Store().SetDown(false); });
    driver.Add("store down", [] { Store().SetDown(true); });
    driver.Add("store sheet", [] { Store().SetAnswer(StoreAnswer::Sheet); });
    driver.Add("store buy", [] { Store().SetAnswer(StoreAnswer::Buy); });
    driver.Add("store cancel", [] { Store().SetAnswer(StoreAnswer::Cancel); });
    driver.Add("store fail", [] { Store().SetAnswer(StoreAnswer::Fail); });

    using standins::StandInAds;
    driver.Add("ads play", [] { StandInAds::SetAnswer(std::nullopt); });
    // The handler keeps only the pointer, which stays valid after the loop because it points to a
    // string literal.
    for (const char* outcome : {"watch", "after-close", "late", "skip", "fail", "click"})
        driver.Add(std::string("ads ") + outcome, [outcome] { StandInAds::SetAnswer(StandInAds::OutcomeOf(outcome)); });
    driver.Add("ads fill", [] { StandInAds::SetFill(true); });
    driver.Add("ads no-fill", [] { StandInAds::SetFill(false); });
}

}  // namespace hv::drive
