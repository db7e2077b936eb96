/*
 * Gives the account records their stored keys, and searches and edits the links of an account. The
 * link methods work directly on the record that Account shares, so a link added here is seen by
 * everyone who holds that record.
 */
#include "contracts/backoffice/Account.hpp"

#include <algorithm>

namespace hv::backoffice {

void UserApplicationData::Describe(Fields<UserApplicationData>& f) {
    f("id", &UserApplicationData::id);
    f("title", &UserApplicationData::title);
    f("platformID", &UserApplicationData::platformId);
    f("on", &UserApplicationData::isRegistered);
    f("ico", &UserApplicationData::iconUrl);
}

void UserServiceData::Describe(Fields<UserServiceData>& f) {
    f("id", &UserServiceData::id);
    f("type", &UserServiceData::type);
    f("name", &UserServiceData::userName);
    f("iid", &UserServiceData::internalId);
}

void InternalAccount::Describe(Fields<InternalAccount>& f) {
    f("id", &InternalAccount::id);
    f("uid", &InternalAccount::internalUserId);
    f("tk", &InternalAccount::token);
    f("on", &InternalAccount::isRegistered);
    f("email", &InternalAccount::email).OmitIfNull();
    f("apps", &InternalAccount::applications).OmitIfDefault();
    f("links", &InternalAccount::links).OmitIfNull();
    f("cv", &InternalAccount::cacheVersion).OmitIfDefault();
}

// Compares the id within the social service, not the link's own id. Absent links and null entries
// count as no match.
bool Account::IsServiceLinked(const std::string& serviceType, const std::string& internalId) const {
    const auto& links = _internalAccount->links;
    return links && std::ranges::any_of(*links, [&](const auto& link) {
               return link && link->type == serviceType && link->internalId == internalId;
           });
}

bool Account::IsAnyAccountLinked(const std::string& serviceType) const {
    const auto& links = _internalAccount->links;
    return links && std::ranges::any_of(*links, [&](const auto& link) { return link && link->type == serviceType; });
}

// Two ids matter here. With a stored link of type google, id 5, internal id a, adding google, 5, b
// passes this check and replaces it; adding google, 5, a returns early, even if the user name
// differs.
void Account::AddSerice(std::shared_ptr<UserServiceData> newService) {
    if (!newService || IsServiceLinked(newService->type, newService->internalId)) return;
    auto& links = _internalAccount->links;
    if (!links) links.emplace();
    // Erasing comes before the push, or the new link would match and remove itself.
    std::erase_if(
        *links, [&](const auto& link) { return link && link->type == newService->type && link->id == newService->id; });
    links->push_back(std::move(newService));
}

}  // namespace hv::backoffice
