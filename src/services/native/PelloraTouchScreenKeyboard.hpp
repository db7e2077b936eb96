#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::services {

/// An on-screen text keyboard: on Android the device-utilities plug-in's native one, elsewhere the device's own.
class PelloraTouchScreenKeyboard final : public Tracked {
public:
    static std::unique_ptr<PelloraTouchScreenKeyboard> Open(const std::optional<std::string>& text,
                                                            int keyboardType = 0, bool autocorrection = true,
                                                            bool multiline = false, bool secure = false,
                                                            bool alert = false, const std::string& textPlaceholder = "",
                                                            int positionFromTop = 0);
    PelloraTouchScreenKeyboard(const std::optional<std::string>& text, int keyboardType, bool autocorrection,
                               bool multiline, bool secure, bool alert, const std::string& textPlaceholder,
                               int positionFromTop);

    /// The most characters that the device's own keyboard takes.
    static constexpr int CharacterLimit = 255;

    /// What the device's own keyboard covers, in screen pixels; empty while it is not shown. The native keyboard of
    /// Android is the plug-in's, which does not tell.
    static Rect area();
    static bool isSupported();
    static bool visible();
    static bool hideInput() { return false; }

    bool active() const;
    void setActive(bool isActive);
    bool done() const { return !active(); }
    int targetDisplay() const { return 0; }
    std::string text() const;
    void setText(const std::string& value);
    bool wasCanceled() const;

private:
    static bool IsAndroid();
    void OpenOwn();
    void OnChanged(const std::string& value) { _ownText = value; }
    void OnDone(const std::optional<std::string>& value);

    std::optional<std::string> _text;
    int _keyboardType = 0;
    bool _autocorrection = true;
    bool _multiline = false;
    bool _secure = false;
    bool _alert = false;
    std::string _textPlaceholder;
    int _positionFromTop = 0;

    // The device's own keyboard, off Android.
    bool _ownActive = false;
    bool _ownCanceled = false;
    std::string _ownText;
};

}  // namespace hv::services
