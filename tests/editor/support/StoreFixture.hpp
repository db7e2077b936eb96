#pragma once

#include "editor/base/LevelEditorConfig.hpp"
#include "platform/scene/Runtime.hpp"
#include "tests/support/platform/SftpServer.hpp"

namespace hv::editor::test {

/// The settings that reach the server of a test.
inline SMTPConfigDTO StoreSettings(const hv::test::SftpServer& server) {
    SMTPConfigDTO settings;
    settings.HostName = "127.0.0.1";
    settings.Port = server.Port();
    settings.UserName = server.UserName();
    settings.PrivateKey = server.PrivateKeyFile().string();
    settings.KnownHosts = server.KnownHostsFile().string();
    settings.ServerRoot = server.Root().string();
    return settings;
}

/// Runs frames until `done` holds; false when it still does not after many.
template <class F>
bool StepUntil(Runtime& run, F done, int frames = 200) {
    for (int frame = 0; frame < frames && !done(); ++frame) run.Step();
    return done();
}

}  // namespace hv::editor::test
