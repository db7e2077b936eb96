#pragma once

#include <string>
#include <string_view>

#include "platform/records/Enum.hpp"

namespace hv {

/// The numbers travel in the forced-update description.
enum class RuntimePlatform { Editor = 7, IPhonePlayer = 8, Android = 11 };
HV_ENUM(RuntimePlatform, Editor, IPhonePlayer, Android)

/// What the application knows about itself.
class AppInfo {
public:
    static constexpr std::string_view ProductName = "Halvane";
    static constexpr std::string_view Identifier = "com.corvella.halvane";
    static constexpr std::string_view EngineVersion = "1.0.0";

    /// The build's version, or the setting `version`.
    static std::string Version();
    /// Android, unless the setting `platform` says "ios" or "editor".
    static RuntimePlatform Platform();
    static bool IsEditor() { return Platform() == RuntimePlatform::Editor; }
};

/// The machine that the game runs on.
class Device {
public:
    /// Made at first use and kept with the profile; the setting `device-id` replaces it.
    static std::string UniqueId();
    static std::string Model();
    static std::string Type() { return "Desktop"; }
    static std::string OperatingSystem();
    static int MemoryMegabytes();
    /// Such as "pt_BR", from the setting `locale` or else the environment; "en_US" when neither names one.
    static std::string Locale();
    /// The language that the game speaks, as "de", when it sets its own; the store writes its prices in it, as a
    /// phone's does for an application with a language of its own. Empty until the game says.
    static const std::string& AppLanguage();
    static void SetAppLanguage(std::string code);

    /// Empty while nothing is drawn.
    static std::string GraphicsVendor();
    static std::string GraphicsName();
    static void SetGraphics(std::string vendor, std::string name);

    /// Hands an address to the desktop's browser or mail program, without a shell. A run on a virtual clock only
    /// records the call.
    static void OpenUrl(const std::string& url);
    /// A "mailto:" address as a person reads it: to whom, the subject and the message, each decoded. This is what
    /// the game shows, to copy, when the computer has no program to send a mail with.
    static std::string ReadableMail(std::string_view url);
    /// The file address of a page that comes with the game (`pages/` among its data), each part of the path escaped.
    static std::string ShippedPageAddress(const std::string& page);
    /// A desktop has nothing to shake: the call is only recorded.
    static void Vibrate();
};

}  // namespace hv
