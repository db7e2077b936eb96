#pragma once

#include <string>

#include "framework/injection/Inject.hpp"

namespace hv::services {

/// A manager that shows the player's name to others.
class IHandleNickNameManager : public virtual Injectable {
public:
    /// Empty for a name that it accepts, else the objection, ready to be shown.
    virtual std::string IsNickNameValid(const std::string& name) = 0;
    virtual void SetNickName(const std::string& name) = 0;
};

}  // namespace hv::services
