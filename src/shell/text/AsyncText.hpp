#pragma once

#include <map>
#include <string>

#include "framework/context/Manager.hpp"

namespace hv::ui {
class ILocalizationManager;
}

namespace hv::shell {

/// A text, and whether it needs the fallback font because the fonts of its script were not loaded when it was made.
struct AsyncText {
    AsyncText(std::string text, const ui::ILocalizationManager& localization);

    static bool IsContainsArabic(std::string_view text);
    /// Chinese or Japanese.
    static bool IsContainsCjk(std::string_view text);
    static bool IsContainsKorean(std::string_view text);
    static bool ShouldUseTtfFont(std::string_view text, const ui::ILocalizationManager& localization);

    std::string Text;
    bool IsTtf;
};

class ITextManager {
public:
    virtual ~ITextManager() = default;

    /// The same object for the same text, until the language changes.
    virtual std::shared_ptr<AsyncText> GetText(const std::string& text) = 0;
};

class AsyncTextManager final : public Manager, public ITextManager {
public:
    void Initialize() override;
    void Dispose() override;

    std::shared_ptr<AsyncText> GetText(const std::string& text) override;

private:
    /// The empty text stays.
    void Clear();

    Inject<ui::ILocalizationManager> _localizationManager{this};
    std::map<std::string, std::shared_ptr<AsyncText>> _texts;
};

}  // namespace hv::shell
