#pragma once

#include <string>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::ui {

/// The language, as the window system's own bases see it.
class ILocalizationManager : public virtual Injectable {
public:
    virtual bool HasLoadedArabicFonts() const = 0;
    virtual bool HasLoadedCJKFonts() const = 0;
    virtual bool HasLoadedKoreanFonts() const = 0;

    OneListener<> LocalizationChanged;
};

}  // namespace hv::ui
