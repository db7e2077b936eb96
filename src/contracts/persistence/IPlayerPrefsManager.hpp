#pragma once

#include <string>
#include <string_view>

#include "framework/injection/Inject.hpp"

namespace hv::persistence {

/// A typed view of the stored settings that downloads and updates use.
class IPlayerPrefsManager : public virtual Injectable {
public:
    /// Whether the downloaded files were wiped under the running version.
    virtual bool IsResetCDNData() const = 0;
    virtual void SetIsResetCDNData() = 0;
    virtual bool IsNeedUpdateApp() const = 0;
    virtual void SetIsNeedUpdateApp(bool value) = 0;
    virtual bool IsNeedUpdateReward() const = 0;
    virtual void SetIsNeedUpdateReward(bool value) = 0;
    virtual std::string NewVersionApp() const = 0;
    virtual void SetNewVersionApp(std::string_view value) = 0;
    virtual std::string OldVersionApp() const = 0;
    virtual void SetOldVersionApp(std::string_view value) = 0;
    virtual int LastCDNRevision() const = 0;
    virtual void SetLastCDNRevision(int value) = 0;
    virtual bool StarChestAnalyticSent() const = 0;
    virtual void SetStarChestAnalyticSent(bool value) = 0;
};

}  // namespace hv::persistence
