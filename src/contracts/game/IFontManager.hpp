#pragma once

#include "contracts/shell/Initialization.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/device/SystemLanguage.hpp"

namespace hv::game {

/// The fonts of each language. Some languages have theirs in a bundle that is downloaded when first needed.
class IFontManager : public virtual IInitializeManager {
public:
    /// Japanese, Korean and both Chinese, whose loading and confirmation texts are pictures.
    virtual bool IsLanguageNeedUI(SystemLanguage language) const = 0;
    /// A symbol language while the bundle "fonts" is not in the cache at its current version.
    virtual bool NeedDownloadLanguageBundle(SystemLanguage language) const = 0;
    /// `progress` may be empty; `done` gets whether the bundle is there. With `askAboutLoading` the player is asked
    /// first.
    virtual void BundleLoad(Delegate<void(float)> progress, Delegate<void(bool)> done, bool askAboutLoading) = 0;
};

}  // namespace hv::game
