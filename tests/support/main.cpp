#include <gmock/gmock.h>

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace {

/// A test that used process-wide state without a run of its own still leaves none to the next.
class ResetBetweenTests final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { hv::EndRun(); }
};

void FailOnUnexpectedError(const hv::ConsoleLine& line) {
    if (line.type == hv::LogType::Log || line.type == hv::LogType::Warning) return;
    if (!hv::test::ExpectLoggedError::Claim(line.text)) ADD_FAILURE() << "Logged: " << line.text;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBetweenTests);
    hv::Console::SetEcho(hv::Console::Echo::Nothing);
    const hv::Console::Subscription failures(FailOnUnexpectedError);
    return RUN_ALL_TESTS();
}
