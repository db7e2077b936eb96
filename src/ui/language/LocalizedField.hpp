#pragma once

#include "platform/widgets/graphics/Text.hpp"

namespace hv::ui {

/// A place in a localized window that shows the text of a key.
class ALocalizedField : public Component {
public:
    virtual void SetLocalizedValue(const std::string& value) = 0;

    std::string Key;
};

/// Writes into its `text`, or else into the label on its own object; without either, nowhere.
class LocalizedField : public ALocalizedField {
public:
    void SetLocalizedValue(const std::string& value) override;

    /// key, text.
    static void Describe(Fields<LocalizedField>& f);

private:
    Handle<Text> _text;
};

class LocalizedFormattedField final : public LocalizedField {
public:
    void SetLocalizedValue(const std::string& value) override;

    /// The value stands in place of each "{0}".
    std::string Format = "{0}";

    static void Describe(Fields<LocalizedFormattedField>& f);
};

}  // namespace hv::ui
