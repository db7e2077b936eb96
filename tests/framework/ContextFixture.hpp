#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/context/Context.hpp"
#include "framework/context/Processors.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {

/// What the objects of a test note down, in order.
using Journal = std::vector<std::string>;

/// A root context that configures and initialises what it holds, with the journal among its bindings.
struct ContextTest : testing::Test {
    ContextTest() {
        root.Injector().Map<Journal>().ToValue(journal);
        root.Install({TypeOf<ConfigurationProcessor>(), std::make_shared<InitializeExtension>()});
    }

    test::TestRun run;
    Journal journal;
    Context root;
};

}  // namespace hv::test
