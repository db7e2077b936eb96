#pragma once

#include "engine/base/BaseService.hpp"

namespace hv::engine {

/// Announces what happens to the log element. It has nothing to do with logging.
class LogService final : public BaseService {
public:
    void LogPartDestroyed();

    OneListener<> OnLogPartDestroyed;
};

}  // namespace hv::engine
