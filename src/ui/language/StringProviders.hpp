#pragma once

#include "contracts/ui/ILocalizationStringProvider.hpp"
#include "platform/text/Regex.hpp"

namespace hv::ui {

/// Matches one rich-text tag.
const Regex& TagPattern();
inline bool IsClosingTag(const std::string& tag) { return tag.starts_with("</"); }

class DefaultLocalizationStringProvider final : public ILocalizationStringProvider {
public:
    std::string Get(const std::string& value) const override { return value; }
};

/// Shapes Arabic and puts it, with its punctuation and tags, into display order.
class ArabicLocalizationStringProvider final : public ILocalizationStringProvider {
public:
    std::string Get(const std::string& value) const override;

private:
    static std::string GetLine(const std::string& value);
};

}  // namespace hv::ui
