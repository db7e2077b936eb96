#pragma once

#include "framework/injection/Inject.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/device/SystemLanguage.hpp"

namespace hv::system {

/// The glyphs that the built-in fonts lack, from the downloadable bundle "fonts".
class IFontManager : public virtual Injectable {
public:
    /// Japanese, Korean and both Chinese, whose loading and confirmation texts are pictures.
    virtual bool IsLanguageNeedUI(SystemLanguage language) const = 0;
    /// A symbol language while the bundle is not in the cache at its current version.
    virtual bool NeedDownloadLanguageBundle(SystemLanguage language) const = 0;
    /// `onUpdate` gets the progress from 0 to 1, `onComplete` whether it worked. A failure switches the texts to
    /// English. With `askAboutLoading` the player is asked first.
    virtual void BundleLoad(Delegate<void(float)> onUpdate, Delegate<void(bool)> onComplete, bool askAboutLoading) = 0;
};

}  // namespace hv::system
