#pragma once

#include "framework/injection/Inject.hpp"

namespace hv::devtools {

/// Sends the developer log to the testers' file store.
class IDropBoxManager : public virtual Injectable {
public:
    /// Writes the log into a new file and uploads it; does nothing while an upload is under way.
    virtual void SendLogsToServer() = 0;
};

}  // namespace hv::devtools
