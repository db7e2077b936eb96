// Whatever the level readers accept must build its board without an exception. The levels in tests/data are its seeds.
#include "tests/fuzz/FuzzedLevel.hpp"
#include "tools/board/HeadlessBoard.hpp"

using namespace hv;
using fuzz::FuzzRun;
using fuzz::ReadEitherFormat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Runtime& run = FuzzRun();
    const auto level = ReadEitherFormat({reinterpret_cast<const char*>(data), size});
    if (!level) return 0;
    {
        const tools::HeadlessBoard board(run, *level);
        run.Step();
    }
    run.Step();
    return 0;
}
