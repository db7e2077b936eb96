#pragma once

#include <string>

namespace hv::ui {

/// Turns a translated text into the one that a label shows.
class ILocalizationStringProvider {
public:
    virtual ~ILocalizationStringProvider() = default;

    virtual std::string Get(const std::string& value) const = 0;
};

}  // namespace hv::ui
