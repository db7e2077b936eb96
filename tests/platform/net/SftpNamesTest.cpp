#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>

#include "platform/net/SftpNames.hpp"

namespace hv::test {
namespace {

using Role = SftpNames::Leftover::Role;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

const std::string Mine = "5d0c2c4e-7f3a-4d61-9a3e-2b7c0f1e8a90";
const std::string Other = "0b9e6d1c-2a4f-4c83-8e57-6f1d2c3b4a50";
const std::string Chance(16, 'a');

/// This machine is "here", where process 100 began at tick 555 and no other runs.
std::optional<std::string> StartHere(long pid) { return pid == 100 ? std::optional<std::string>("555") : std::nullopt; }

std::string Named(const std::string& file, const char* mark, const std::string& owner, const std::string& run) {
    return fmt::format("{}.{}-{}-{}-{}", file, mark, owner, run, Chance);
}

TEST(SftpNames, ANameTellsWhoseLeftoverItIsAndOfWhichFileAndRun) {
    struct Case {
        std::string name;
        std::string owner;
        std::optional<Role> role;
        std::string base;
        std::string run;
    };
    const Case cases[] = {
        {Named("a.json", "incoming", Mine, "here.100.555"), Mine, Role::Incoming, "a.json", "here.100.555"},
        {Named("a.json", "previous", Mine, "here.100.555"), Mine, Role::Kept, "a.json", "here.100.555"},
        // A machine's name with dots is no mark; a base with the marks in it keeps them.
        {Named("a.incoming-x.json", "incoming", Mine, "h-1.7.8"), Mine, Role::Incoming, "a.incoming-x.json", "h-1.7.8"},
        {"a.json.upload-" + Mine + "-" + Chance, Mine, Role::Earlier, "a.json", ""},
        {Named("VCSSyncLock.dat", "aside", Mine, "here.100.555"), Mine, Role::Aside, "VCSSyncLock.dat", "here.100.555"},
        {Named("VCSSyncLock.dat", "aside", Other, "here.100.555"), Mine, std::nullopt, "", ""},
        // An earlier build's aside file names no owner or run.
        {"VCSSyncLock.dat.aside-" + Other, Mine, Role::Aside, "VCSSyncLock.dat", ""},
        {"VCSSyncLock.dat.aside-" + Other.substr(1), Mine, std::nullopt, "", ""},
        {Named("a.json", "incoming", Other, "here.100.555"), Mine, std::nullopt, "", ""},
        {Named("a.json", "incoming", Mine, "here.100"), Mine, std::nullopt, "", ""},
        {Named("a.json", "incoming", Mine, "here.100.555") + "x", Mine, std::nullopt, "", ""},
        {".incoming-" + Mine + "-here.100.555-" + Chance, Mine, std::nullopt, "", ""},
        {"a.json.upload-" + Mine + "-" + std::string(16, 'A'), Mine, std::nullopt, "", ""},
        {"a.json", Mine, std::nullopt, "", ""},
        // Without an owner, or with one that could hide a mark, nothing is anyone's.
        {SftpNames::TemporaryName("a.json", "", "here.100.555", 1), "", std::nullopt, "", ""},
        {Named("a.json", "incoming", "a.b", "here.100.555"), "a.b", std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<SftpNames::Leftover> leftover = SftpNames::LeftoverOf(c.name, c.owner);
        EXPECT_EQ(leftover.has_value(), c.role.has_value()) << c.name;
        EXPECT_EQ(SftpNames::IsTemporaryOf(c.name, c.owner), c.role.has_value()) << c.name;
        if (!leftover || !c.role) continue;
        EXPECT_EQ(leftover->role, *c.role) << c.name;
        EXPECT_EQ(leftover->base, c.base) << c.name;
        EXPECT_EQ(leftover->run, c.run) << c.name;
    }

    const std::string temporary = SftpNames::TemporaryName("/r/a.json", Mine, "here.100.555", 0xbeef);
    EXPECT_EQ(temporary, "/r/a.json.incoming-" + Mine + "-here.100.555-000000000000beef");
    EXPECT_EQ(SftpNames::KeptName("/r/a.json", temporary),
              "/r/a.json.previous-" + Mine + "-here.100.555-000000000000beef");
    EXPECT_TRUE(SftpNames::IsKeptCopyOf(SftpNames::NameOf(SftpNames::KeptName("/r/a.json", temporary)), "a.json"));
    EXPECT_FALSE(SftpNames::IsKeptCopyOf(SftpNames::NameOf(temporary), "a.json"));
    EXPECT_EQ(SftpNames::AsideName("VCSSyncLock.dat", Mine, "here.100.555", 1),
              "VCSSyncLock.dat.aside-" + Mine + "-here.100.555-0000000000000001");
    EXPECT_EQ(SftpNames::MachineMark("build.host_1"), "build-host-1");
    EXPECT_EQ(SftpNames::MachineMark(""), "machine");
}

TEST(SftpNames, ARunHasEndedOnlyWhenThisMachineRunsNoProcessOfItsNumberAndStart) {
    using State = SftpNames::RunState;
    const std::pair<const char*, State> cases[] = {
        {"here.100.555", State::Running}, {"here.100.554", State::Ended}, {"here.101.555", State::Ended},
        {"there.100.1", State::Unknown},  {"here.x.555", State::Unknown}, {"here.100", State::Unknown},
    };
    for (const auto& [run, state] : cases) EXPECT_EQ(SftpNames::StateOf(run, "here", &StartHere), state) << run;

    const auto now = std::chrono::system_clock::time_point(std::chrono::hours(1000));
    const int64_t dayAgo = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::hours(1000 - 24)).count();
    EXPECT_TRUE(SftpNames::IsOld(dayAgo, now));
    EXPECT_FALSE(SftpNames::IsOld(dayAgo + 1, now));
    EXPECT_FALSE(SftpNames::IsOld(-1, now)) << "a time the store does not give";
}

// The sweep takes an owner's leftovers of ended runs, asks the age of those whose run cannot be known, and never
// takes the one whole copy of a file.
TEST(SftpNames, ASweepTakesEndedRunsLeftoversButNeverTheOneWholeCopy) {
    const std::string ended = "here.100.1";
    const std::string running = "here.100.555";
    const std::string elsewhere = "there.7.1";
    const std::string earlier = "a.json.upload-" + Mine + "-" + Chance;
    const std::vector<std::string> listing = {
        "a.json",
        Named("a.json", "incoming", Mine, ended),
        Named("a.json", "previous", Mine, ended),
        Named("a.json", "incoming", Mine, running),
        Named("a.json", "incoming", Other, ended),
        Named("a.json", "incoming", Mine, elsewhere),
        earlier,
        // Cut between its renames: the old file kept, the new bytes beside it, the file not there.
        Named("b.json", "previous", Mine, ended),
        Named("b.json", "incoming", Mine, ended),
        // A first upload cut after its bytes: they are the only copy.
        Named("c.json", "incoming", Mine, ended),
        // A release cut after moving the lock aside: no copy of a file, whatever stands under the lock's name.
        Named("VCSSyncLock.dat", "aside", Mine, ended),
        Named("VCSSyncLock.dat", "aside", Mine, running),
        "VCSSyncLock.dat.aside-" + Other,
    };
    const SftpNames::Sweep sweep = SftpNames::SweepOf(listing, Mine, "here", &StartHere);
    EXPECT_THAT(sweep.ended, UnorderedElementsAreArray({listing[1], listing[2], listing[8], listing[10]}));
    EXPECT_THAT(sweep.unsure, UnorderedElementsAreArray({listing[5], earlier, listing[12]}));
}

TEST(SftpNames, AFailedUploadTakesAwayOnlyWhatIsNotTheOneCopy) {
    const std::string temporary = "/r/a.json.incoming-x";
    const std::string kept = "/r/a.json.previous-x";
    struct Case {
        std::vector<std::string> listing;
        std::vector<std::string> removed;
    };
    const Case cases[] = {
        {{"a.json", "a.json.incoming-x"}, {temporary}},
        {{"a.json", "a.json.incoming-x", "a.json.previous-x"}, {temporary, kept}},
        {{"a.json.incoming-x", "a.json.previous-x"}, {temporary}},
        {{"a.json", "a.json.previous-x"}, {kept}},
        {{"a.json.incoming-x"}, {}},
        {{"a.json.previous-x"}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(SftpNames::TidyAfter(c.listing, "/r/a.json", temporary, kept), ElementsAreArray(c.removed))
            << testing::PrintToString(c.listing);
    }
}

}  // namespace
}  // namespace hv::test
