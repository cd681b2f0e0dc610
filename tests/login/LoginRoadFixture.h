/*
 * Stands up a complete login environment for one test and takes it down again, so that derived
 * fixtures can walk from the server list to the role list. SetUp starts the services, writes their
 * ports and the certificate into the client's static configuration, and installs a sign-in read
 * from a file. A derived fixture then calls BuildClient with the notification names it wants
 * recorded, and a test moves on with StartRoad, Send, Click and the frame helpers. Results are
 * read from the request records of desk, auth and list, from heard, and from the analytics calls.
 */
#pragma once

#include "LoginScreensFixture.h"
#include "core/constants/NotificationConstant.h"
#include "core/facade/ClassCatalog.h"
#include "core/facade/GameFacade.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/BuildingConfig.h"
#include "host/analytics/Analytics.h"
#include "host/http/HttpClient.h"
#include "host/signin/SignIn.h"
#include "host/widgets/UiDriver.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/UserProxy.h"
#include "realm/login/AuthService.h"
#include "realm/net/GameServer.h"
#include "realm/login/ListService.h"
#include "realm/login/LoginDesk.h"
#include "realm/net/TlsServer.h"
#include "registry/RegisterAllClasses.h"
#include "tests/realm/KeptDesks.h"
#include "ui/tips/ActivityIndicator.h"

namespace login_test {

// The prefixes end in a slash so that a screen's name can be appended directly, as in
// "UIRoot/CanvasLayers/Game/RootLoginView".
inline constexpr const char* kGame = "UIRoot/CanvasLayers/Game/";
inline constexpr const char* kLoading = "UIRoot/CanvasLayers/Loading/";

// The client's own facade against the whole realm on 127.0.0.1: the list and notice service on
// two ports, the HTTPS auth and test-account service with a certificate the client trusts, and
// the game server with its login desk.
class LoginRoad : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        server.AnswerHeartbeats(true);
        desk.AttachTo(server);
        identity = realm::TlsIdentity::Make(error);
        ASSERT_TRUE(identity) << error;
        caFile = root / "realm-ca.pem";
        ASSERT_TRUE(identity->WritePem(caFile, error)) << error;
        // The client has to know this certificate before its first HTTPS request, or the auth
        // service's identity would not be accepted.
        host::HttpClient::SetDefaultCaFile(caFile.string());
        ASSERT_TRUE(auth.Start(error, identity)) << error;
        realm::ListService::Server entry;
        // The entry carries the game server's port and the auth address, so both services are
        // started before it is filled in.
        entry.serverPort = server.Port();
        entry.authAddServerIp = auth.AuthUrl();
        list.SetServers({entry});
        ASSERT_TRUE(list.Start(error)) << error;
        BuildingConfig::serverListScheme = "http";
        BuildingConfig::serverListPorts = {list.Port(realm::ListService::Side::Primary)};
        BuildingConfig::setServerListURL("127.0.0.1");
        BuildingConfig::fallbackWebHost = "127.0.0.1";
        // The fallback is the second port of the same ListService, so one request record shows
        // which side was asked and in which order.
        BuildingConfig::fallbackWebPort = list.Port(realm::ListService::Side::Fallback);
        BuildingConfig::clientChannel = "qov";
        BuildingConfig::clientVersion = "1.0.6";
        signInFile = root / "signin.json";
        ASSERT_TRUE(desk.WriteSignInFile(signInFile, "demo", error)) << error;
        host::SignIn::Install(std::make_unique<host::FileSignIn>(signInFile));
    }
    void TearDown() override {
        // The client side goes down before the services it talks to. Existing() is used so that a
        // test without a connection does not create a manager just to abort it.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        // Sdk is static and would otherwise carry a channel over into the next test.
        MwsdkGameHandler::Sdk.reset();
        GameFacade::ResetForTests();
        ScreensTest::TearDown();
        host::HttpClient::SetDefaultCaFile("");
        host::SignIn::ResetForTests();
        host::Analytics::ResetForTests();
        list.Stop();
        auth.Stop();
        server.Stop();
    }
    // The client's facade with an ear for the given names.
    void BuildClient(std::vector<std::string> ears = {}) {
        ClassCatalog& catalog = ClassCatalog::Instance();
        // The catalog is shared by the whole process, so the first test fills it and later ones
        // reuse it.
        if (catalog.Size() == 0) RegisterAllClasses(catalog);
        GameFacade::Instance().RegisterMediator(std::make_unique<Ear>(*this, std::move(ears)));
        // The command table, as start-up fills it.
        CommandManager::Instance().init(catalog.Decoders());
    }
    void Send(const std::string& name, std::any body = {}) {
        GameFacade::Instance().SendNotification(name, std::move(body));
    }
    UserProxy* User() { return GameFacade::Instance().RetrieveProxy<UserProxy>(); }
    // The login road as start-up begins it.
    void StartRoad() { User()->UserShowLogin(true); }
    // A missing object and a hidden one both give false. A hidden parent counts too, since the
    // whole hierarchy is asked.
    bool Live(const std::string& path) {
        host::GameObject* object = host::GameObject::Find(path);
        return object && object->ActiveInHierarchy();
    }
    // True means that the click reached the object; what its handler did must be checked
    // separately.
    bool Click(const std::string& path) { return host::UiDriver::Click(path).reached; }
    // Collects the eventId of each "onEvent" call in sending order and keeps repeats, so callers
    // can check both order and count.
    std::vector<std::string> FunnelEvents() const {
        std::vector<std::string> ids;
        for (const host::Analytics::Call& call : host::Analytics::Sent()) {
            if (call.name != "onEvent") continue;
            for (const auto& [key, value] : call.fields)
                if (key == "eventId") ids.push_back(value);
        }
        return ids;
    }
    std::vector<std::string> HeardNames() const {
        std::vector<std::string> names;
        for (const auto& [name, body] : heard) names.push_back(name);
        return names;
    }

    test::KeptDesks desks;
    realm::GameServer server;
    realm::LoginDesk desk;
    std::shared_ptr<const realm::TlsIdentity> identity;
    // Built from desk, so it must stay declared after it: members are initialised in declaration
    // order.
    realm::AuthService auth{desk};
    realm::ListService list;
    fs::path caFile, signInFile;
    std::vector<std::pair<std::string, std::any>> heard;

private:
    // Records each notification it is registered for, in order of arrival, into the fixture's
    // heard list. It holds a reference to the fixture, so the facade must drop it before the
    // fixture ends; TearDown's facade reset sees to that.
    class Ear : public host::Mediator {
    public:
        Ear(LoginRoad& owner, std::vector<std::string> names)
            : host::Mediator("RoadEar"), owner_(owner), names_(std::move(names)) {}
        std::vector<std::string> ListNotificationInterests() const override { return names_; }
        void HandleNotification(const host::Notification& n) override {
            owner_.heard.emplace_back(n.Name(), n.Body());
        }

    private:
        LoginRoad& owner_;
        std::vector<std::string> names_;
    };
};

}  // namespace login_test
