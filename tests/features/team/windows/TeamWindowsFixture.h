#pragma once

// The team windows on a bare canvas over the team model with the local role (id 2, level 40), the
// client's network manager connected to a realm game server on the loopback, so that what the
// windows send is read as the server reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/wire/ByteArray.h"
#include "features/team/TeamFixture.h"
#include "features/team/model/TeamProxy.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "realm/net/GameServer.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "world/scene/SceneController.h"

namespace team_windows {

using Bytes = realm::Bytes;
using N = NotificationConstant;
constexpr auto kPatience = std::chrono::seconds(20);
// A request no desk knows, sent after the requests a step makes: once the server has it, it has
// every request before it.
constexpr std::int32_t kMarker = 30999;

inline std::int32_t IdOf(const Bytes& payload) {
    return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8);
}
inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
inline Bytes Long(std::uint8_t low) { return {low, 0, 0, 0, 0, 0, 0, 0}; }
inline Bytes Int(std::uint8_t low) { return {low, 0, 0, 0}; }

// The cells of a list bound to a row and shown, in row order.
template <class Cell>
std::vector<Cell*> Shown(DynamicListRendererBase& list) {
    std::vector<Cell*> cells;
    for (DynamicInfinityItem* item : list.Items())
        if (item->DRect() && item->GetGameObject().ActiveSelf())
            if (auto* cell = dynamic_cast<Cell*>(item)) cells.push_back(cell);
    std::sort(cells.begin(), cells.end(),
              [](Cell* a, Cell* b) { return a->DRect()->Index < b->DRect()->Index; });
    return cells;
}

class TeamWindowsTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        // The team's tables with a school for the applicants.
        WriteTables(
            {{"Team", Records(kTargets)},
             {"Buff", Records(R"(<R id="1" name="毒" shortType="102"/><R id="2" name="盾" shortType="3"/>)"
                              R"(<R id="3" name="隐" shortType="0"/>)")},
             {"Scene", Records(R"(<R id="1001" name="江南"/>)")},
             {"School", Records(R"(<R id="1" name="寒锋"/>)")}});
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        UIManager::ResetForTests();
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        SceneController::curScenePo.reset();
        UIRoot::Build();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; })) << "no connect report";
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        SceneController::curScenePo.reset();
        TeamTest::TearDown();
    }

    TeamProxy& team() { return *TeamProxy::Current(); }

    void Frame(double seconds = 0.05) {
        clock_.Advance(seconds);
        engine_.Step();
    }
    template <class Condition>
    bool FramesUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Frame(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // The team and raid-group requests sent since the last call, each its command id and fields;
    // with other, also those of that id.
    std::vector<Bytes> Sent(std::int32_t other = 0) {
        NetMgr::Instance().SendRequest(ByteArray(kMarker));
        const int marker = ++markers_;
        EXPECT_TRUE(server.WaitUntil(
            [marker](const auto& received) {
                int seen = 0;
                for (const auto& payload : received) seen += IdOf(payload) == kMarker;
                return seen >= marker;
            },
            kPatience));
        std::vector<Bytes> sent;
        int seen = 0;
        for (auto& payload : server.Received()) {
            const std::int32_t id = IdOf(payload);
            if (id == kMarker && ++seen == marker) break;
            if (seen == marker - 1 && id != kMarker &&
                ((id >= 5000 && id <= 5036) || (id >= 5500 && id <= 5528) || (other != 0 && id == other)))
                sent.push_back(std::move(payload));
        }
        return sent;
    }

    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    static void Click(host::Component* widget) {
        ASSERT_NE(widget, nullptr);
        host::PointerEventData click;
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(click);
    }

    static TeamProxy::Member Member(std::int64_t roleID, const std::string& name, std::int32_t lv) {
        auto member = std::make_shared<TeamMemberSVO>();
        member->RoleID = roleID;
        member->Name = name;
        member->Lv = lv;
        member->Clan = 1;
        member->Camp = 1;
        member->SchoolID = 1;
        return member;
    }
    // The player's team (id 5, target 101): the player first, leading it when captain, then the others.
    TeamProxy::Team MyTeam(bool captain, std::vector<TeamProxy::Member> others = {}) {
        auto vo = std::make_shared<TeamSVO>();
        vo->ID = 5;
        vo->TargetID = 101;
        vo->MinLv = 50;
        vo->MaxLv = 60;
        auto self = Member(kSelf, "我", 40);
        self->IsSelf = true;
        self->IsCaptain = captain;
        vo->CaptainID = captain ? kSelf : (others.empty() ? 0 : others.front()->RoleID);
        if (!captain && !others.empty()) others.front()->IsCaptain = true;
        vo->Members.push_back(self);
        for (auto& other : others) vo->Members.push_back(other);
        team().m_MyTeam = vo;
        return vo;
    }

    realm::GameServer server;
    int markers_ = 0;
};

}  // namespace team_windows
