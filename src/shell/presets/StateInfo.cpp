#include "shell/presets/StateInfo.hpp"

#include <algorithm>

namespace hv::shell {

const StateMember* StateComponentInfo::Find(std::string_view memberName) const {
    const auto member = std::ranges::find(Members, memberName, &StateMember::Name);
    return member == Members.end() ? nullptr : &*member;
}

const StateComponentInfo* StateInfo::Find(std::string_view component) const {
    const auto info = std::ranges::find(Components, component, &StateComponentInfo::Component);
    return info == Components.end() ? nullptr : &*info;
}

StateComponentInfos StateInfo::GetDiff(const std::vector<StateInfo>& others, StateComponentInfos& defaultInfo) const {
    StateComponentInfos diff;
    defaultInfo.clear();
    for (const auto& [component, members] : Components) {
        StateComponentInfo differing{component};
        StateComponentInfo agreeing{component};
        for (const StateMember& member : members) {
            const auto dissenter = std::ranges::find_if(others, [&](const StateInfo& other) {
                const StateMember* theirs = other.Find(component) ? other.Find(component)->Find(member.Name) : nullptr;
                return !theirs || theirs->Value != member.Value;
            });
            agreeing.Members.insert(agreeing.Members.end(), dissenter - others.begin(), member);
            if (dissenter != others.end()) differing.Members.push_back({member.Name});
        }
        if (!differing.Members.empty()) diff.push_back(std::move(differing));
        if (!agreeing.Members.empty()) defaultInfo.push_back(std::move(agreeing));
    }
    return diff;
}

}  // namespace hv::shell
