#pragma once

#include <memory>
#include <string>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv {
class SceneObject;
}

namespace hv::ui {

class ILocalizationStringProvider;

/// The language, as the window system's own bases see it. The game's windows use `game::IHVLocalizationManager`.
class ILocalizationManager : public virtual Injectable {
public:
    virtual std::string Get(std::string_view key) const = 0;
    virtual std::string Language() const = 0;
    virtual void SetLanguage(const std::string& language) = 0;
    virtual std::string PreloaderLanguage() const = 0;
    virtual bool IsNeedToSetLanguage() const = 0;

    virtual bool IsCurrentlyRtl() const = 0;
    virtual std::shared_ptr<const ILocalizationStringProvider> RtlStringProvider() const = 0;
    /// Has an object outside the windows mirrored with them.
    virtual void AddExtraRtlObject(SceneObject& object) = 0;

    virtual bool HasLoadedArabicFonts() const = 0;
    virtual bool HasLoadedCJKFonts() const = 0;
    virtual bool HasLoadedKoreanFonts() const = 0;

    OneListener<> LocalizationChanged;
};

}  // namespace hv::ui
