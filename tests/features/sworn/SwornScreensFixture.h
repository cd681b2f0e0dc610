/*
 * Builds the sworn screens' surroundings for a test and offers two ways to drive them. Team,
 * Friend, Forming and Vote put data straight into the models or decoders without a server, while
 * Open and Click act as the game and the player would. What the screens ask for comes out through
 * Sent, and Create builds the payload to compare it with. Tests that need a live realm attach
 * their desks to the same loopback.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/wire/ByteArray.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/sworn/formation/NewSwornMediator.h"
#include "features/sworn/formation/NewSwornName.h"
#include "features/sworn/formation/NewSwornSort.h"
#include "features/sworn/formation/NewSwornVerify.h"
#include "features/sworn/formation/NewSwornView.h"
#include "features/sworn/legacy/SwornProxy.h"
#include "features/sworn/manage/NewSwornManage.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/sworn/model/SwornMessage.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Selectable.h"
#include "login/RoleTablesFixture.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/UIManager.h"
#include "world/RealmReports.h"

namespace sworn_screens_test {

using N = NotificationConstant;
using Type = NewSwornView::Type;
using Bytes = realm::Bytes;

// The sworn screen from its template on the manual clock, with the role (7001), team, friend and
// sworn models, the screen controller, an ear for what it raises and the requests on a loopback
// realm. The places' and kinship words come from a localisation of the test's own.
class SwornScreensTest : public login_test::RoleTablesTest {
protected:
    static constexpr std::int64_t kSelf = 7001;

    void SetUp() override {
        RoleTablesTest::SetUp();
        // Texts cached by an earlier test would hide the ones supplied here, so the cache is
        // emptied before the loader is replaced.
        LocalizationText::ResetForTests();
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            std::string texts = "<Root><Texts>";
            // Place i gets the key JYINDEX_i counted from 1, so JYINDEX_1 is 大 and JYINDEX_10 is
            // 十.
            const char* places[] = {"大", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
            for (int i = 0; i < 10; ++i)
                texts += "<TextKey name=\"JYINDEX_" + std::to_string(i + 1) + "\"><CN>" + places[i] +
                         "</CN></TextKey>";
            // The two keys differ only in the case of the last letter: A gives the older brother's
            // word, a the younger one's.
            texts +=
                R"(<TextKey name="JYR1A"><CN>哥</CN></TextKey><TextKey name="JYR1a"><CN>弟</CN></TextKey>)";
            return texts + "</Texts></Root>";
        };
        // Row 1 is the clan that the player, the team members and the friends below are all given.
        Tables({"Career"}, {{"Career", R"(<RECORDS><R id="1" name="雪山" sex="1"/></RECORDS>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<TeamProxy>());
                f.RegisterProxy(std::make_unique<FriendFunctionProxy>());
                f.RegisterProxy(std::make_unique<NewSwornProxy>());
                f.RegisterProxy(std::make_unique<SwornProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<NewSwornMediator>()); },
            {N::SOCIAL_CONNECTIONS_CLOSE, N::MAIN_UI_CHAT_SHOW, N::SWORNVIEW_OPEN});
        // The role is filled in after MakeFacade because the proxy that holds it is registered
        // there.
        facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
        facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().clan = 1;
        // The mode is static and would otherwise keep the value a previous test gave it.
        NewSwornMode::VAR = NewSwornOpenVar::CREATE;
        loopback.Connect(*engine);
    }
    void TearDown() override {
        loopback.Disconnect();
        // The loader and the cached texts outlive the fixture, so both are cleared for the next
        // test.
        LocalizationText::loadSync = nullptr;
        LocalizationText::ResetForTests();
        RoleTablesTest::TearDown();
    }

    NewSwornProxy& Model() { return *facade->RetrieveProxy<NewSwornProxy>(); }

    // The player's team in this order, the first its captain.
    void Team(std::vector<std::int64_t> ids) {
        // The list must not be empty, since its first id becomes the captain. Levels rise from 30,
        // so the third member has 32, and the record enters the model the way a created team does.
        auto team = std::make_shared<TeamSVO>();
        team->ID = 5;
        team->CaptainID = ids.front();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = ids[i];
            member->Name = "成员" + std::to_string(ids[i]);
            member->Lv = 30 + static_cast<std::int32_t>(i);
            member->Clan = 1;
            member->IsSelf = ids[i] == kSelf;
            member->IsCaptain = i == 0;
            team->Members.push_back(member);
        }
        facade->RetrieveProxy<TeamProxy>()->OnResponseCreateTeam(team);
    }
    void Friend(std::int64_t id, const std::string& name) {
        auto f = std::make_shared<FriendVO>();
        f->id = id;
        f->name = name;
        f->lv = 50;
        f->clan = 1;
        f->sex = 1;
        // Added straight to the list with no check for duplicates: calling twice with one id
        // leaves two records.
        facade->RetrieveProxy<FriendFunctionProxy>()->m_friendDataList.push_back(f);
    }

    // "OPEN_NEWSWORNUI" with the type, then frames until the screen shows it.
    NewSwornView& Open(Type type) {
        // The screen appears some frames after the notification, so the reference is taken once
        // the view shows the wanted type. A test that moves on to another type should fetch View
        // again.
        Say(N::OPEN_NEWSWORNUI, type);
        EXPECT_TRUE(FramesUntil([this, type] { return View() && View()->CurrentType == type; }));
        return *View();
    }
    // Null while no sworn screen is open, which tests use to check that it has closed.
    NewSwornView* View() { return dynamic_cast<NewSwornView*>(UIManager::GetUI("SwornView")); }
    NewSwornMediator& Controller() {
        return *dynamic_cast<NewSwornMediator*>(facade->RetrieveMediator(NewSwornMediator::NAME));
    }

    // A group record under formation (6455) of the members in seniority order.
    static void Forming(std::vector<std::int64_t> ids, const std::string& name = "") {
        // The group is 12 here. The name follows its length in two bytes, low byte first; the high
        // one is always 0, so a name may have at most 255 bytes.
        Bytes bytes = {0x0C};
        bytes.push_back(static_cast<std::uint8_t>(name.size()));
        bytes.push_back(0);
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.insert(bytes.end(), {0x00, 0x00, 0x00, 0x0A, static_cast<std::uint8_t>(ids.size()), 0x00});
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const Bytes id = realm::Int64LE(ids[i]);
            bytes.insert(bytes.end(), id.begin(), id.end());
            // Each member takes nine bytes, the id and a place counted from 1: {7001, 7002} puts
            // 7001 in place 1 and 7002 in place 2.
            bytes.push_back(static_cast<std::uint8_t>(i + 1));
        }
        bytes.push_back(0x00);
        ByteArray msg = ByteArray::Create(bytes);
        // The decoder is called directly, so the model has the group when this returns, with no
        // frames to wait for.
        Message::SwornMessage::CMD_SWORNSHIP1(msg);
    }
    static void Vote(std::int64_t role, std::uint8_t vote) {
        // The same layout as the realm's echo of a vote: the vote, the voter's id, then group 0.
        Bytes bytes = {vote};
        const Bytes id = realm::Int64LE(role);
        bytes.insert(bytes.end(), id.begin(), id.end());
        bytes.push_back(0x00);
        ByteArray msg = ByteArray::Create(bytes);
        Message::SwornMessage::CMD_SWORN_VOTE(msg);
    }

    static void Click(host::Button* button) {
        // A null button fails the test and leaves this helper before the click, but the calling
        // test runs on.
        ASSERT_NE(button, nullptr);
        host::PointerEventData data;
        button->OnPointerClick(data);
    }

    // The sworn requests sent since the last call.
    std::vector<Bytes> Sent() {
        // The bounds take in the sworn requests 6450 to 6460 and leave out the friendliness
        // search, 6020.
        return loopback.UntilMarker([](std::int32_t id) { return id >= 6450 && id <= 6460; });
    }
    static Bytes Create(std::vector<std::int64_t> ids, const std::string& name, std::uint8_t state) {
        // 0x33 0x19 is 6451, low byte first. Create({7001}, "a", 1) gives 33 19, 01 00, the eight
        // bytes of 7001, 01 00 61 and 01. The count and the name's length fill one byte each, so
        // both must stay below 256.
        Bytes out = {0x33, 0x19, static_cast<std::uint8_t>(ids.size()), 0x00};
        for (std::int64_t id : ids) {
            const Bytes b = realm::Int64LE(id);
            out.insert(out.end(), b.begin(), b.end());
        }
        out.push_back(static_cast<std::uint8_t>(name.size()));
        out.push_back(0);
        out.insert(out.end(), name.begin(), name.end());
        out.push_back(state);
        return out;
    }

    // Connected last in SetUp and disconnected first in TearDown, so the models and the facade are
    // there for as long as messages can arrive.
    RealmReports loopback;
};

}  // namespace sworn_screens_test
