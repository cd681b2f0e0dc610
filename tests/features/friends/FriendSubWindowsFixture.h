/*
 * Sets up the friend window for tests that drive it through notifications and widgets and then
 * look at the model, the lines said or the bytes sent. Set-up registers the proxies, builds the UI
 * root, adds the mediators and connects last; teardown undoes the process-wide hooks before the
 * base fixture goes. A test usually calls OpenWith, acts, lets frames run and reads SentFrames,
 * which returns just what was sent since the previous read.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/text/LocalizationText.h"
#include "features/friends/FriendsFixture.h"
#include "features/friends/friend/FriendFunctionMediator.h"
#include "features/friends/friend/FriendFunctionView.h"
#include "features/friends/social/SocialConnectionsMediator.h"
#include "host/log/UserLines.h"
#include "host/widgets/Resources.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "support/FileText.h"
#include "tests/world/RealmReports.h"
#include "ui/screen/UIRoot.h"

// The friends tab of the social hub with its mediators, connected to a loopback realm that records
// what the client sends (no desk answers unless a test attaches one); the lines said to the player
// are kept.
class FriendSubWindowsTest : public FriendsTest {
protected:
    void SetUp() override {
        FriendsTest::SetUp();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        WriteTables({{"SystemParam", Records(R"(<R id="1" param="0"/>)")},
                     {"MaskWord", Records(R"(<R id="1" name="坏" content="坏话"/>)")}});
        // Dropped first because assignment alone would build the new capture while the old one
        // still existed.
        capture.reset();
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::FRIEND_RECEIVE_NEW_APPLY, N::FRIEND_ADD_CHANGE, N::UN_LOCK_SOCIALCONNECTION});
        // The proxies come before the settings below, which fetch them again by type, and before
        // the mediators.
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<SystemOpenProxy>());
        capture->RegisterProxy(std::make_unique<SettingProxy>());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        capture->RegisterProxy(std::make_unique<FriendFunctionProxy>());
        capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
        SettingProxy::Current()->settingModel.bBulletScreen_Friend = true;
        SystemOpenProxy::Current()->updateSystemOpenFromServer(5275, true);
        UIRoot::Build();
        capture->RegisterMediator(std::make_unique<SocialConnectionsMediator>());
        capture->RegisterMediator(std::make_unique<FriendFunctionMediator>());
        // The sink holds this fixture's address, so teardown has to reset it before the fixture is
        // destroyed.
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
        // The texts the client ships.
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            // Both arguments are ignored, so every text request reads this one file.
            return test::ReadFile(std::string(CLIENT_SOURCE_DIR) +
                                  "/fixtures/config/localization/LocalizationText.xml");
        };
        LocalizationText::ResetForTests();
        realm.Connect(engine_);
    }
    void TearDown() override {
        realm.Disconnect();
        LocalizationText::loadSync = nullptr;
        LocalizationText::ResetForTests();
        host::UserLines::ResetForTests();
        FriendsTest::TearDown();
    }

    // Needs the mediator registered in SetUp, since the cast result is dereferenced directly.
    FriendFunctionMediator& window() {
        return *dynamic_cast<FriendFunctionMediator*>(
            capture->RetrieveMediator(FriendFunctionMediator::NAME));
    }
    // The clock moves before the engine steps, so each frame sees its new time. The default three
    // frames cover a tenth of a second.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    void Send(const std::string& name, std::any body = {}) {
        capture->SendNotification(name, std::move(body));
        Frames();
    }
    // An empty name becomes 友 followed by the id, such as 友7002.
    static FriendRef Friend(std::int64_t id, std::int32_t online = 1, const std::string& name = "") {
        auto fv = std::make_shared<FriendVO>();
        fv->id = id;
        fv->name = name.empty() ? "友" + std::to_string(id) : name;
        fv->clan = 1;
        fv->isOnline = online;
        return fv;
    }
    // Only the ids are filled in; the group's list of friend records stays as constructed.
    static FriendGroupRef Group(std::int32_t id, const std::string& name,
                                std::vector<std::int64_t> ids = {}) {
        auto group = std::make_shared<FriendGroupVO>();
        group->id = id;
        group->name = name;
        group->frindsId = std::move(ids);
        return group;
    }
    // The friend window open over the given friends, with the custom groups loaded after them.
    void OpenWith(const FriendList& list, const std::vector<FriendGroupRef>& groups = {}) {
        Send(N::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
        // Friends go in before the groups that name them by id, and the refresh is sent once both
        // are in place.
        friends().LoadAllFriendData(list, {}, {}, {});
        friends().LoadAllGroupData(groups);
        Send(N::FRIEND_REFRESH_ALL_DATA);
        // A failed assertion here leaves this helper only; the calling test goes on.
        ASSERT_NE(window().view(), nullptr);
        // Drains the requests that opening the window caused, so the next SentFrames starts with
        // the test's own.
        realm.UntilMarker(&Any);
    }
    static bool Any(std::int32_t id) { return id >= 6000 && id <= 6024; }
    // The friend requests sent since the last call, as frames with their four length bytes.
    std::vector<Bytes> SentFrames() {
        std::vector<Bytes> frames;
        for (const Bytes& payload : realm.UntilMarker(&Any)) {
            // The payload's size goes high byte first, so ten bytes give 00 00 00 0A. Two bytes of
            // size are written, enough for payloads up to 65535 bytes.
            Bytes frame{0, 0, static_cast<std::uint8_t>(payload.size() >> 8),
                        static_cast<std::uint8_t>(payload.size())};
            frame.insert(frame.end(), payload.begin(), payload.end());
            frames.push_back(frame);
        }
        return frames;
    }
    // The whole line must match, and lines from earlier in the same test still count.
    bool Said(const std::string& line) const {
        return std::find(said.begin(), said.end(), line) != said.end();
    }

    RealmReports realm;
    std::vector<std::string> said;
};
