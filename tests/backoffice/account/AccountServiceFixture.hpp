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
#include "platform/core/Settings.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/account/AccountMail.hpp"
#include "standins/device/StandIns.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {

/// The account service of one run of the game against the embedded stand-in servers.
class AccountService : public testing::Test {
protected:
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

    AccountService() {
        standins::InstallStandIns();
        backoffice::CorvellaId::SetLogger(logger);
        backoffice::BackOffice::InitSDK();
        run.Step();
    }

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
        std::optional<backoffice::ServerResponse<T>> answer;
        request->Send()->Done(
            std::function<void(const backoffice::ServerResponse<T>&)>([&](const auto& r) { answer = r; }));
        Settle();
        return answer.value();
    }

    /// The code of the newest mail in the server's outbox, as the player reads it on the phone.
    int MailedCode() {
        std::vector<std::string> seen;
        const auto mails = standins::TakeNewMail(Folders::Persistent() / "Server" / "outbox", seen);
        return mails.empty() ? -1 : mails.back().code;
    }

    size_t MailCount() {
        std::vector<std::string> seen;
        return standins::TakeNewMail(Folders::Persistent() / "Server" / "outbox", seen).size();
    }

    /// An e-mail sign-in as the overlay's screens make it.
    void SignIn(backoffice::CorvellaIdService& service, const std::string& email) {
        const auto auth = Answer(service.Server().Auth(email, std::nullopt, service.CurrentAccount()->Token()));
        ASSERT_FALSE(auth.isError);
        const auto user = Answer(service.Server().SubmitCode(auth.data->requestId, MailedCode()));
        ASSERT_FALSE(user.isError);
        service.SwitchAccount(*user.data);
    }

    /// A request to the servers as another profile makes it, with `secret` (empty: none), or with this profile's own
    /// when there is none.
    Value Post(const std::string& path, const Value& body, const std::optional<std::string>& secret = std::nullopt) {
        HttpRequest request{.url = Settings::Get("server") + path, .method = HttpMethod::POST, .body = body.ToJson()};
        request.headers["Content-Type"] = "application/json";
        if (secret) request.headers[ServerSecret::Header] = *secret;
        std::optional<HttpResponse> answer;
        Http::Send(std::move(request), [&answer](const HttpResponse& response) { answer = response; });
        Settle();
        if (!answer || answer->state != HttpState::Finished) throw std::runtime_error(path + " was not answered");
        return Value::ParseJson(answer->body);
    }

    TestRun run;
    std::shared_ptr<Logger> logger = std::make_shared<Logger>();
    std::shared_ptr<InitListener> listener;
};

}  // namespace hv::test
