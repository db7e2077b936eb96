#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backoffice/CorvellaIdFactory.hpp"
#include "backoffice/account/CorvellaIdService.hpp"
#include "backoffice/overlay/OverlayController.hpp"
#include "backoffice/overlay/ui/Screens.hpp"
#include "contracts/backoffice/BackOffice.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/Http.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "standins/account/AccountMail.hpp"
#include "standins/device/StandIns.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {

/// The account service with its overlay, against the embedded stand-in servers,
/// driven through its views' events as their buttons raise them.
class Overlay : public testing::Test {
protected:
    struct InitListener final : backoffice::ICorvellaIdInitializationListener {
        void OnInitialized(std::shared_ptr<backoffice::Account>) override { initialized = true; }
        void OnInitializationFailed(std::shared_ptr<backoffice::Account>, const std::string&) override {}
        bool initialized = false;
    };

    struct OverlayListener final : backoffice::ICorvellaIdOverlayListener {
        void OnOverlayClosed(std::shared_ptr<backoffice::Account> account) override { closed = std::move(account); }
        void OnOverlayError(const std::string& reason) override { error = reason; }
        void OnFacebookLoginRequired(std::shared_ptr<backoffice::IFacebookTokenCallback> callback) override {
            callback->SendCancelled();
        }
        void OnFacebookUnlinked() override {}
        void OnGooglePlayGamesUnlinked() override {}
        std::shared_ptr<backoffice::Account> closed;
        std::string error;
    };

    Overlay() {
        standins::InstallStandIns();
        backoffice::BackOffice::InitSDK();
        run.Step();
    }

    std::shared_ptr<backoffice::CorvellaIdService> Start() {
        auto service =
            std::make_shared<backoffice::CorvellaIdService>(std::make_shared<backoffice::CorvellaIdFactory>());
        const auto init = std::make_shared<InitListener>();
        service->Init(1, false, init);
        Settle();
        EXPECT_TRUE(init->initialized);
        return service;
    }

    void Settle(int frames = 90) {
        for (int frame = 0; frame < frames; ++frame) run.Step();
    }

    /// The canvas of the overlay's own windows, loaded and open as it is while
    /// the overlay shows; null if it did not load.
    Handle<backoffice::CanvasWindow> OpenCanvas(backoffice::WindowManager& windows) {
        Handle<backoffice::CanvasWindow> canvas;
        windows.LoadCanvas()->Done(std::function<void(const Handle<backoffice::CanvasWindow>&)>(
            [&canvas](const Handle<backoffice::CanvasWindow>& loaded) { canvas = loaded; }));
        Settle();
        if (!canvas) return canvas;
        canvas->Open();
        Settle();
        return canvas;
    }

    /// The open view of that kind, or null.
    template <class View>
    View* Shown() const {
        for (View* view : Scene::FindComponents<View>())
            if (view->IsOpen() && view->Object().ActiveInHierarchy()) return view;
        return nullptr;
    }

    /// With the network down and the no-connection window shown: a retry that
    /// finds no connection either, then the window's Close, which ends the
    /// overlay as one that could not reach the server.
    void RetryOfflineThenClose() {
        auto* noConnection = Shown<backoffice::NoConnectionWindow>();
        ASSERT_TRUE(noConnection) << "the failure is told, with a way out";
        noConnection->RetryButtonClickEvent().Invoke();
        Settle();
        noConnection = Shown<backoffice::NoConnectionWindow>();
        ASSERT_TRUE(noConnection) << "the retry found no connection either";
        noConnection->CloseButtonClickEvent().Invoke();
        Settle();
        Http::SetReachable(true);
        EXPECT_EQ(listener->error, "No connection error");
        EXPECT_FALSE(Shown<backoffice::LoadingScreenWindow>());
        EXPECT_FALSE(Shown<backoffice::HeaderWindow>());
    }

    /// The device's back key, as a player presses it.
    void PressBack() {
        InputFeed::KeyDown(Key::Escape);
        Settle();
    }

    uint32_t MailedCode() {
        const auto mails = standins::TakeNewMail(Folders::Persistent() / "Server" / "outbox", _seenMail);
        return mails.empty() ? 0 : static_cast<uint32_t>(mails.back().code);
    }

    /// From a guest's first screen to the code screen.
    void SubmitEmail(const std::string& address) {
        if (auto* choice = Shown<backoffice::EmailOrFacebookWindow>()) {
            choice->ConnectViaEmailButtonClickEvent().Invoke();
            Settle();
        }
        auto* login = Shown<backoffice::LoginWithEmailWindow>();
        ASSERT_TRUE(login);
        login->SubmitEmailButtonClickEvent().Invoke(address);
        Settle();
    }

    /// A guest who opens the overlay and signs in with the code mailed to that
    /// address, up to the accepted success.
    std::shared_ptr<backoffice::CorvellaIdService> SignInByMail(const std::string& address) {
        auto service = Start();
        service->Show(listener);
        Settle();
        SubmitEmail(address);
        Shown<backoffice::CodeEnteringWindow>()->SubmitCodeButtonClickEvent().Invoke(MailedCode());
        Settle();
        Shown<backoffice::SuccessfulConnectionWindow>()->Accept();
        Settle();
        return service;
    }

    /// A player signed in by mail who left the overlay, opening it again with the
    /// network down.
    std::shared_ptr<backoffice::CorvellaIdService> OpenOfflineSignedIn(const std::string& address) {
        auto service = SignInByMail(address);
        Shown<backoffice::HeaderWindow>()->QuitButtonClickEvent().Invoke();
        Settle();
        Http::SetReachable(false);
        service->Show(listener);
        Settle();
        return service;
    }

    TestRun run;
    std::shared_ptr<OverlayListener> listener = std::make_shared<OverlayListener>();
    std::vector<std::string> _seenMail;
};

/// Answers the device's sign-in prompt with its first button, as a player who
/// goes on as the test identity.
inline bool ContinueAsTestIdentity() {
    for (hv::Button* button : Scene::FindComponents<hv::Button>()) {
        const SceneObject* object = &button->Object();
        if (object->Name() == "First" && object->ActiveInHierarchy() && Scene::Find("Dialog")) {
            button->Click();
            return true;
        }
    }
    return false;
}

}  // namespace hv::test
