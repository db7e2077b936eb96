#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backoffice/CorvellaIdFactory.hpp"
#include "backoffice/account/CorvellaIdService.hpp"
#include "backoffice/account/ServerRequests.hpp"
#include "contracts/backoffice/BackOffice.hpp"
#include "contracts/backoffice/CorvellaId.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/account/AccountMail.hpp"
#include "standins/device/StandIns.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {

/// The account service of one run of the game against the embedded stand-in servers.
class AccountService : public testing::Test {
protected:
    // Keeps the outcome of one start. The account is stored on failure too, since a start without
    // network can still hand over the cached one.
    struct InitListener final : backoffice::ICorvellaIdInitializationListener {
        void OnInitialized(std::shared_ptr<backoffice::Account> account) override {
            initialized = true;
            this->account = std::move(account);
        }
        void OnInitializationFailed(std::shared_ptr<backoffice::Account> account, const std::string& why) override {
            reason = why;
            this->account = std::move(account);
        }
        bool initialized = false;
        std::string reason;
        std::shared_ptr<backoffice::Account> account;
    };

    struct Logger final : backoffice::ILogger {
        void LogDebug(const std::string& message) override { lines += message + "\n"; }
        void LogError(const std::string& message) override { lines += message + "\n"; }
        std::string lines;
    };

    // The members are built before this body runs, so the logger exists by the time it is handed
    // over.
    AccountService() {
        standins::InstallStandIns();
        backoffice::CorvellaId::SetLogger(logger);
        backoffice::BackOffice::InitSDK();
        run.Step();
    }

    // Each call makes a new service over the same folders, so a second call acts as a restart of
    // the game. The listener is new as well, which keeps an earlier start's outcome from passing
    // for this one's.
    std::shared_ptr<backoffice::CorvellaIdService> Start() {
        auto service =
            std::make_shared<backoffice::CorvellaIdService>(std::make_shared<backoffice::CorvellaIdFactory>());
        listener = std::make_shared<InitListener>();
        service->Init(1, false, listener);
        Settle();
        return service;
    }

    void Settle() {
        for (int frame = 0; frame < 5; ++frame) run.Step();
    }

    template <class T>
    backoffice::ServerResponse<T> Answer(const backoffice::ServerRequestPtr<T>& request) {
        // Stays empty if the request is not answered within Settle's five frames; value() then
        // throws and the test fails instead of reading a made-up answer.
        std::optional<backoffice::ServerResponse<T>> answer;
        request->Send()->Done(
            std::function<void(const backoffice::ServerResponse<T>&)>([&](const auto& r) { answer = r; }));
        Settle();
        return answer.value();
    }

    /// The code of the newest mail in the server's outbox, as the player reads it on the phone.
    int MailedCode() {
        // Empty at each call, so mail that an earlier call returned is not skipped. Without any
        // mail the result is -1.
        std::vector<std::string> seen;
        const auto mails = standins::TakeNewMail(Folders::Persistent() / "Server" / "outbox", seen);
        return mails.empty() ? -1 : mails.back().code;
    }

    /// An e-mail sign-in as the overlay's screens make it.
    void SignIn(backoffice::CorvellaIdService& service, const std::string& email) {
        // The current guest's token goes along with the address. A failed ASSERT leaves only this
        // helper, not the calling test, so callers check the resulting account themselves.
        const auto auth = Answer(service.Server().Auth(email, std::nullopt, service.CurrentAccount()->Token()));
        ASSERT_FALSE(auth.isError);
        const auto user = Answer(service.Server().SubmitCode(auth.data->requestId, MailedCode()));
        ASSERT_FALSE(user.isError);
        service.SwitchAccount(*user.data);
    }

    TestRun run;
    std::shared_ptr<Logger> logger = std::make_shared<Logger>();
    std::shared_ptr<InitListener> listener;
};

}  // namespace hv::test
