/*
 * Sets up the login model without its screen mediators: a facade with the login proxies, and a
 * test fixture that runs them on an engine with networking, dialogs and logging. Tests reach a
 * proxy through the fixture, run frames until a condition holds, then look at the notifications,
 * dialog texts and log lines gathered meanwhile. Game time stands still unless a test advances the
 * clock, while waiting is bounded by real time. Shared static state is reset both before and after
 * a test, so that none carries over.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/constants/NotificationConstant.h"
#include "core/http/HttpUtility.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "host/analytics/Analytics.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/prefs/CredentialStore.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Resources.h"
#include "login/servers/GameServerProxy.h"
#include "login/servers/HttpRequestServerListProxy.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/UserMessage.h"
#include "login/flow/UserProxy.h"
#include "role/RoleInfoProxy.h"
#include "settings/stored/SettingProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/ActivityIndicator.h"

// The login model's facade: the proxies of the login road, and an ear that notes every
// notification of the road with its body.
class LoginFacade : public host::Facade {
public:
    // Kept in order of arrival and not cleared here, so a test that repeats a step has to clear it
    // or use Last.
    std::vector<host::Notification> heard;

    // Called from this constructor because virtual calls made in the base's constructor would not
    // reach the overrides below. By now heard is constructed, so the ear can record at once.
    LoginFacade() { InitializeFacade(); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const host::Notification& n : heard) names.push_back(n.Name());
        return names;
    }
    // Searches from the back, so after A, B, A it finds the second A. The pointer refers into
    // heard and may dangle once another notification is recorded; null means the name was not
    // heard.
    const host::Notification* Last(const std::string& name) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->Name() == name) return &*it;
        return nullptr;
    }

protected:
    // LoginWorld::Proxy looks these up by type, so a proxy that a test needs has to be registered
    // here.
    void InitializeModel() override {
        RegisterProxy(std::make_unique<HttpRequestServerListProxy>());
        RegisterProxy(std::make_unique<SettingProxy>());
        RegisterProxy(std::make_unique<RoleInfoProxy>());
        RegisterProxy(std::make_unique<GameServerProxy>());
        RegisterProxy(std::make_unique<UserProxy>());
    }
    // The ear is the one mediator registered, so no screen answers what the proxies send. The
    // facade owns it, which keeps its reference to the facade valid.
    void InitializeView() override { RegisterMediator(std::make_unique<Ear>(*this)); }

private:
    class Ear : public host::Mediator {
    public:
        explicit Ear(LoginFacade& owner) : host::Mediator("Ear"), owner_(owner) {}
        std::vector<std::string> ListNotificationInterests() const override {
            // A name missing from this list is not recorded, and Heard then returns false even if
            // it was sent. Add a name here before testing for it.
            return {NotificationConstant::SHOW_LOGIN_VIEW,
                    NotificationConstant::HTTP_RESPONSE_OF_REQUEST_SERVER_LIST,
                    NotificationConstant::SHOW_ENTER_GAME_UI,
                    NotificationConstant::REQUEST_SERVERLIST,
                    NotificationConstant::USER_CREATE_OR_VERIFY_SUCCESS,
                    NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI,
                    NotificationConstant::SHOW_LOADING_GAME_DATA,
                    NotificationConstant::SHOW_LOADING_SCENE_VIEW,
                    NotificationConstant::MAIN_SCENE_BACK_TO_LOGIN,
                    NotificationConstant::SELECTROLEVIEW_DELETE,
                    NotificationConstant::ROLE_BASE_INFO_UPDATE,
                    NotificationConstant::CHANGENAME_HIDE,
                    NotificationConstant::CLOSE_CHANGENAME_VIEW,
                    NotificationConstant::USER_CREATE_CLEARSCENE,
                    NotificationConstant::OPEN_MV_SHOW,
                    NotificationConstant::onKeyDown};
        }
        // Stores a copy, so name and body can still be read after the dispatch has ended.
        void HandleNotification(const host::Notification& n) override { owner_.heard.push_back(n); }

    private:
        LoginFacade& owner_;
    };
};

// An engine on a manual clock with the frame loop, the screens, the HTTP component and the login
// facade; frames run with the clock still, waiting on real sockets with a generous deadline.
class LoginWorld : public testing::Test {
protected:
    // Real time, measured on the steady clock and independent of the manual clock.
    static constexpr auto kPatience = std::chrono::seconds(20);

    void SetUp() override {
        // The resets come before anything is built, so the engine, screens and proxies start
        // without state from an earlier test.
        host::Log::ResetForTests();
        host::Resources::ResetForTests();
        TestReset::All();
        host::Prefs::ResetForTests();
        host::CredentialStore::ResetForTests();
        // A process-wide flag, which TearDown sets back to false.
        DebugUtil::isDebug = true;
        engine = std::make_unique<host::Engine>(clock);
        // Kept across scene loads, as the client's own are: the logouts load the empty scene.
        host::GameObject& main = host::GameObject::Create("Main");
        main.AddComponent<MainLoop>();
        engine->Scenes().DontDestroyOnLoad(main);
        host::GameObject& http = host::GameObject::Create("HttpUtility");
        http.AddComponent<HttpUtility>();
        engine->Scenes().DontDestroyOnLoad(http);
        UIRoot::Build();
        facade = std::make_unique<LoginFacade>();
        // Subscribed after the screens and the facade are built, so logs leaves out what their
        // construction logged.
        logSubscription = host::Log::Subscribe([this](const std::string& message, const std::string&,
                                                      host::LogType) { logs.push_back(message); });
        const CommandManager::Registration decoders[] = {&Message::UserMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        // The one place where this fixture moves the clock. Frame and FramesUntil leave it alone,
        // so a test that waits on game time has to call Advance itself.
        clock.Advance(1.0);
        engine->Step();
    }

    void TearDown() override {
        // The network is stopped first, while the facade and the engine still exist. A null result
        // means there is nothing to abort.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        MwsdkGameHandler::Sdk.reset();
        // The proxies go before the engine, and the singletons are reset after both.
        facade.reset();
        engine.reset();
        TestReset::All();
        host::Prefs::ResetForTests();
        host::CredentialStore::ResetForTests();
        host::Analytics::ResetForTests();
        host::Log::ResetForTests();
        DebugUtil::isDebug = false;
    }

    void Frame() { engine->Step(); }
    // Steps before it tests, so even a condition that already holds costs one frame. The 1 ms
    // sleep gives real sockets time to make progress between frames; false means the deadline
    // passed.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            engine->Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    bool Heard(const std::string& name) const { return facade->Last(name) != nullptr; }

    template <class T>
    T& Proxy() {
        T* proxy = facade->RetrieveProxy<T>();
        EXPECT_NE(proxy, nullptr);
        return *proxy;
    }

    // Gives an empty string when there is no dialog, no title or the dialog is hidden, so text
    // left in a closed dialog is not taken for a shown one.
    std::string DialogTitle() const {
        MessageBoxView* view = MessageBox::messageBoxView();
        return view && view->txtTitle && view->GetGameObject().ActiveInHierarchy() ? view->txtTitle->text
                                                                                   : std::string();
    }
    std::string DialogText() const {
        MessageBoxView* view = MessageBox::messageBoxView();
        return view && view->txtDetailMsg && view->GetGameObject().ActiveInHierarchy()
                   ? view->txtDetailMsg->text
                   : std::string();
    }
    // Calls the button's click listener directly, without hit testing or a check that the dialog
    // is visible; check DialogTitle or DialogText first if that matters. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    void ClickDialogOk() {
        MessageBoxView* view = MessageBox::messageBoxView();
        ASSERT_NE(view, nullptr);
        host::PointerEventData event;
        PointerClickListener::Get(view->btnOk->GetGameObject()).OnPointerClick(event);
    }
    // Matches any part of a line, among the lines logged since SetUp subscribed.
    bool Logged(const std::string& part) const {
        for (const std::string& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared before the engine that is built on it, so it is destroyed after the engine.
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    std::unique_ptr<LoginFacade> facade;
    std::vector<std::string> logs;
    int logSubscription = 0;
};
