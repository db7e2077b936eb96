#pragma once

#include "contracts/backoffice/Account.hpp"

namespace hv::backoffice {

/// Opens or installs the maker's other applications from the account overlay.
class IUserAppsService {
public:
    virtual ~IUserAppsService() = default;
    virtual bool IsAppInstalled(const UserApplicationData& app) = 0;
    virtual void OpenApp(const UserApplicationData& app) = 0;
};

class UserAppsAndroidService final : public IUserAppsService {
public:
    bool IsAppInstalled(const UserApplicationData& app) override;
    void OpenApp(const UserApplicationData& app) override;
};

class UserAppsIosService final : public IUserAppsService {
public:
    bool IsAppInstalled(const UserApplicationData&) override { return true; }
    void OpenApp(const UserApplicationData&) override {}
};

class UserAppsEditorService final : public IUserAppsService {
public:
    bool IsAppInstalled(const UserApplicationData&) override { return false; }
    void OpenApp(const UserApplicationData& app) override;
};

/// The store page of a package, with the package id percent-encoded, since it comes from the server.
std::string StorePageUrl(const std::string& platformId);
std::string MarketUrl(const std::string& platformId);

}  // namespace hv::backoffice
