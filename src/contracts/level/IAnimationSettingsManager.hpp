#pragma once

#include <string_view>

#include "framework/injection/Inject.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::level {

class IAnimationSettingsManager : public virtual Injectable {
public:
    /// The record that is configured at `T::Path`. Throws DataError when it is missing or malformed.
    template <class T>
    T GetSettings() const {
        return FromValue<T>(Read(T::Path));
    }

    virtual Value Read(std::string_view path) const = 0;
};

}  // namespace hv::level
