/*
 * Gathers the bound objects that fulfil one contract into a list for others to walk. Setup does
 * all the work by filling Managers, and Process is empty, so the list is of use only after Setup.
 * The classes at the end each fix the contract.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "contracts/events/IEventManager.hpp"
#include "contracts/level/Warnings.hpp"
#include "contracts/persistence/IHandleNickNameManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "framework/context/Processors.hpp"

namespace hv::game {

/// Collects every bound object that fulfils a contract, in the order of binding. It calls none of them.
template <class Contract>
class ManagersProcessor : public IProcessor {
public:
    void Setup(const LinkList& links) override {
        // Starting afresh keeps a repeated Setup from leaving pointers of earlier links behind.
        Managers.clear();
        for (const Link* link : links) {
            Contract* manager = link->As<Contract>();
            // A link without the contract yields null and is skipped. An object reached through
            // several links is kept once, at its first place: A, B, A gives A, B.
            if (manager && std::ranges::find(Managers, manager) == Managers.end()) Managers.push_back(manager);
        }
    }
    void Process(const LinkList&) override {}

    // Plain pointers that are not deleted here.
    std::vector<Contract*> Managers;
};

class EarlyInitializeManagersProcessor final : public ManagersProcessor<IEarlyInitializeManager> {};
class InitializeManagersProcessor final : public ManagersProcessor<IInitializeManager> {};
class EventManagersProcessor final : public ManagersProcessor<events::IEventManager> {};
class HandleNickNameManagersProcessor final : public ManagersProcessor<services::IHandleNickNameManager> {};

class LoseWarningManagersProcessor final : public ManagersProcessor<level::ILoseWarningManager> {
public:
    // Refers to the list itself, so a later Setup changes what the caller holds.
    const std::vector<level::ILoseWarningManager*>& LoseWarningManagers() const { return Managers; }
};

class PreLevelWarningManagersProcessor final : public ManagersProcessor<level::IPreLevelWarningManager> {
public:
    const std::vector<level::IPreLevelWarningManager*>& PreLevelWarningManagers() const { return Managers; }
};

}  // namespace hv::game
