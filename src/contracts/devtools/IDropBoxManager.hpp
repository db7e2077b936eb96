#pragma once

#include <string>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::devtools {

/// Sends the developer log to the testers' file store.
class IDropBoxManager : public virtual Injectable {
public:
    /// Writes the log into a new file and uploads it; does nothing while an upload is under way.
    virtual void SendLogsToServer() = 0;
    /// What became of the last send, in a line for the tester: under way, sent as which file, or why not. Empty
    /// before the first.
    virtual const std::string& Status() const = 0;

    /// Raised whenever the status changes.
    OneListener<> STATUS_CHANGED;
};

}  // namespace hv::devtools
