/*
 * Records six calls under a 200-byte limit, then reads back the current file and the one older
 * file beside it, parsing each line as JSON and checking that only the owner may read or write
 * them.
 */
#include <gtest/gtest.h>

#include "platform/records/Value.hpp"
#include "platform/storage/Files.hpp"
#include "standins/device/AnalyticsRecorder.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::standins {
namespace {

TEST(AnalyticsRecorder, WritesOneLineACallAndKeepsOneOlderFile) {
    test::TestRun run;
    AnalyticsRecorder recorder("AttributionSdk", 200);
    for (int i = 0; i < 6; ++i) recorder.Call({.method = "sendEvent", .arguments = {Value("Level_pass"), Value(i)}});

    auto previous = AnalyticsRecorder::File();
    previous.replace_extension(".1.jsonl");
    const std::string current = files::Read(AnalyticsRecorder::File());
    const std::string older = files::Read(previous);
    // The limit is compared with what a file already holds, so its last line may run past it: at
    // 199 bytes it still takes one more whole line, for which 80 bytes are allowed.
    EXPECT_LE(older.size(), 200u + 80u) << "a file is given up once it has reached its limit";
    for (const std::string& text : {current, older}) {
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            const Value line = Value::ParseJson(text.substr(start, end - start));
            EXPECT_EQ(line["plugin"].AsString(), "AttributionSdk");
            EXPECT_EQ(line["arguments"].Items().at(0).AsString(), "Level_pass");
        }
        EXPECT_EQ(start, text.size()) << "every line is whole";
    }
    // The loop ends with i at 5, the last argument, so the latest call's list closes with 5].
    EXPECT_NE(current.find("5]"), std::string::npos) << "the latest call is in the current file";
    for (const auto& file : {AnalyticsRecorder::File(), previous}) {
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::mask,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file << " names the player: it is the owner's alone";
    }
}

}  // namespace
}  // namespace hv::standins
