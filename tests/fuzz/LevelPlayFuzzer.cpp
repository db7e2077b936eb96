// Whatever the level readers accept must take a few taps without an exception.
#include "tests/fuzz/FuzzedLevel.hpp"
#include "tools/board/HeadlessBoard.hpp"

using namespace hv;
using fuzz::FuzzRun;
using fuzz::ReadEitherFormat;

// The level is built once and then played inside the inner block, so the board is destroyed before
// the last step, which runs with the board gone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Runtime& run = FuzzRun();
    const auto level = ReadEitherFormat({reinterpret_cast<const char*>(data), size});
    if (!level) return 0;
    {
        tools::HeadlessBoard board(run, *level);
        run.RunFrames(2);
        for (size_t i = 0; i < 4; ++i) {
            // Taps come from the input's last four bytes, last first, with 0 where a short input
            // has none. A byte of 200 gives 200 % 9 = 2 and 22 % 9 = 4, so both numbers stay
            // within 0 to 8.
            const uint8_t byte = size > i ? data[size - 1 - i] : 0;
            board.Click({byte % 9, (byte / 9) % 9});
            run.RunFrames(90);
        }
    }
    run.Step();
    return 0;
}
