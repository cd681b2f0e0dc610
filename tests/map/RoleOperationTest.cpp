#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "features/friends/friend/FriendVO.h"
#include "features/guild/model/GangMemberVO.h"
#include "features/guild/model/GangProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/UserLines.h"
#include "map/operation/RoleOperationMediator.h"
#include "map/operation/RoleOperationMessage.h"
#include "map/operation/RoleOperationProxy.h"
#include "map/operation/RoleOperationVO.h"
#include "map/operation/RoleOperationView.h"
#include "realm/map/PlayerQueryDesk.h"
#include "realm/net/GameServer.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"

namespace {

using N = NotificationConstant;
using T = OperationType;
using Labels = std::vector<std::string>;

Labels LabelsOf(std::vector<OperaContent>& list) {
    Labels labels;
    for (OperaContent& content : list) labels.push_back(content.OperaName());
    return labels;
}

TEST(RoleOperationVOTest, ButtonsFollowTheRelations) {
    struct Case {
        const char* what;
        OperaSource from;
        std::int32_t friendStatus, team, gang, marry, group, compete;
        Labels labels;
    };
    const Case cases[] = {
        {"a stranger from the world",
         OperaSource::Scene,
         -1,
         2,
         0,
         1,
         1,
         -1,
         {"查看装备", "朋友圈", "发送消息", "加为好友", "赠送礼物", "加入黑名单", "邀请组队"}},
        {"the same stranger from elsewhere",
         OperaSource::Friend,
         -1,
         2,
         0,
         1,
         1,
         -1,
         {"查看装备", "朋友圈", "加为好友", "赠送礼物", "加入黑名单", "邀请组队"}},
        {"black-listed: no team button",
         OperaSource::Friend,
         2,
         3,
         1,
         2,
         2,
         1,
         {"查看装备", "朋友圈", "加为好友", "删除黑名单", "邀请入帮", "夫妻传送", "请离团队", "转让团长",
          "镇江切磋"}},
        {"a friend, team member while not captain",
         OperaSource::Friend,
         1,
         0,
         6,
         1,
         1,
         -1,
         {"查看装备", "朋友圈", "删除好友", "更改分组", "赠送礼物", "加入黑名单", "邀请组队"}},
        {"a friend in a group, captain's member",
         OperaSource::Friend,
         3,
         3,
         5,
         0,
         0,
         0,
         {"查看装备", "朋友圈", "删除好友", "更改分组", "赠送礼物", "加入黑名单", "移出分组", "邀请跟随",
          "请离队伍", "转让队长", "请离帮派", "设置职位", "邀请入帮"}},
        {"the captain, no guild",
         OperaSource::Friend,
         -1,
         4,
         2,
         1,
         1,
         -1,
         {"查看装备", "朋友圈", "加为好友", "赠送礼物", "加入黑名单", "跟随队长", "申请队长", "申请入帮"}},
        {"another team, target guild none",
         OperaSource::Friend,
         -1,
         5,
         4,
         1,
         1,
         -1,
         {"查看装备", "朋友圈", "加为好友", "赠送礼物", "加入黑名单", "申请入队", "设置职位"}},
        {"team relation -1",
         OperaSource::Friend,
         -1,
         -1,
         3,
         1,
         1,
         -1,
         {"查看装备", "朋友圈", "加为好友", "赠送礼物", "加入黑名单", "请离帮派", "设置职位"}},
    };
    for (const Case& c : cases) {
        RoleOperationVO vo;
        vo.OperaSou = c.from;
        vo.FriendSource.status = c.friendStatus;
        vo.TeamSource.status = c.team;
        vo.GangSource.status = c.gang;
        vo.FuqiSource.status = c.marry;
        vo.GroupSource.status = c.group;
        vo.CompeteSource.status = c.compete;
        EXPECT_EQ(LabelsOf(vo.OperaList(true)), c.labels) << c.what;
    }
}

TEST(RoleOperationVOTest, TheListIsOneObjectRefilledOnEveryRead) {
    RoleOperationVO vo;
    vo.FriendSource.status = -1;
    std::vector<OperaContent>& first = vo.OperaList(false);
    const std::size_t size = first.size();
    std::vector<OperaContent>& second = vo.OperaList(false);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.size(), size);
    EXPECT_EQ(LabelsOf(second).front(), "查看装备");
}

TEST(RoleOperationVOTest, OperationsWithoutLabelRefuseToName) {
    EXPECT_THROW(OperaContent::LabelOf(T::DongZuoBiaoQing), std::invalid_argument);
    EXPECT_THROW(OperaContent::LabelOf(static_cast<T>(31)), std::invalid_argument);
    EXPECT_EQ(OperaContent::LabelOf(T::ZhengJiangCompete), "镇江切磋");
}

// The menu's mediator and proxy on a facade, the decoder in a table of the test's own.
class RoleOperationTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<RoleOperationProxy>());
                f.RegisterProxy(std::make_unique<TeamProxy>());
                f.RegisterProxy(std::make_unique<GangProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<RoleOperationMediator>());
            },
            {N::ROLE_OPERATION_VIEW_RECEIVE_PLAYER_INFO, N::ROLE_OPERATION_VIEW_ROLE_HAS_DELETED,
             N::SEE_PLAYER_EQUIPMENT_SHOW});
        Message::RoleOperationMessage::RegisterDecoders(table);
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 1;
        mediator = RoleOperationMediator::Current();
        host::UserLines::SetSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        host::UserLines::ResetForTests();
        RoleScreensTest::TearDown();
    }
    // The menu on the record, as its answer opens it after an opening of the type.
    RoleOperationView& Open(FriendVO fv, const std::string& type) {
        mediator->m_type = type;
        mediator->m_playerId = fv.id;
        mediator->GetPlayerInfo(fv, type);
        EXPECT_TRUE(FramesUntil([this] { return mediator->View() != nullptr; }));
        return *mediator->View();
    }
    static FriendVO Player(std::int64_t id, const std::string& team = "") {
        FriendVO fv;
        fv.id = id;
        fv.name = "剑客";
        fv.team = team;
        fv.isOnline = 1;
        fv.clan = 2;
        fv.lv = 30;
        return fv;
    }
    CommandManager table;
    RoleOperationMediator* mediator = nullptr;
    std::vector<std::string> lines;
};

// 1102 of role 3000101 (exists), and of role 9 (exists 0).
const std::vector<std::uint8_t> kAnswer{0x4E, 0x04, 0x25, 0xC7, 0x2D, 0,    0,    0,    0, 0, 1,
                                        6,    0,    0xE5, 0x89, 0x91, 0xE5, 0xAE, 0xA2, 1, 2, 30,
                                        6,    0,    0xE5, 0xA4, 0xA9, 0xE4, 0xB8, 0x8B, 0, 0, 0,
                                        0,    1,    0,    7,    0,    0,    0,    0,    0, 5};
const std::vector<std::uint8_t> kDeleted{0x4E, 0x04, 9, 0, 0, 0, 0, 0, 0, 0, 0};

TEST_F(RoleOperationTest, TheAnswerBecomesTheRecordWithTheQueryType) {
    RoleOperationProxy::Current()->m_type = "Scene";
    ASSERT_TRUE(FeedMessage(table, kAnswer));
    ASSERT_EQ(facade->heard.size(), 1u);
    EXPECT_EQ(facade->heard[0].name, N::ROLE_OPERATION_VIEW_RECEIVE_PLAYER_INFO);
    const FriendVO& fv = std::any_cast<const FriendVO&>(facade->heard[0].body);
    EXPECT_EQ(fv.id, 3000101);
    EXPECT_EQ(fv.name, "剑客");
    EXPECT_EQ(fv.camp, 1);
    EXPECT_EQ(fv.clan, 2);
    EXPECT_EQ(fv.lv, 30);
    EXPECT_EQ(fv.team, "天下");
    EXPECT_EQ(fv.isOnline, 1);
    EXPECT_EQ(fv.guildId, 7);
    EXPECT_EQ(fv.friendly, 5);
}

TEST_F(RoleOperationTest, ADeletedRoleIsOnlyReported) {
    ASSERT_TRUE(FeedMessage(table, kDeleted));
    ASSERT_EQ(facade->heard.size(), 1u);
    EXPECT_EQ(facade->heard[0].name, N::ROLE_OPERATION_VIEW_ROLE_HAS_DELETED);
    EXPECT_EQ(std::any_cast<std::int64_t>(facade->heard[0].body), 9);
    Say(N::ROLE_OPERATION_VIEW_ROLE_HAS_DELETED, std::int64_t{9});
    const Labels tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "该玩家角色已经删除！"), tips.end());
}

TEST_F(RoleOperationTest, AStrangerFromTheWorldGetsTheSceneButtons) {
    RoleOperationView& view = Open(Player(5), "Scene");
    // A player without guild applies to any other's.
    EXPECT_EQ(view.Labels(),
              (Labels{"查看装备", "发送消息", "加为好友", "赠送礼物", "加入黑名单", "邀请组队", "申请入帮"}));
    EXPECT_EQ(view.m_textName->text, "剑客");
    EXPECT_EQ(view.m_textId->text, "编号：5");
    EXPECT_EQ(view.m_textCamp->text, "帮会：");
}

TEST_F(RoleOperationTest, AnOpeningWithoutTypeIsNeutralNotTheLastMenus) {
    Open(Player(5), "Scene");
    mediator->teamStatus = 3;
    mediator->m_groupStatus = 2;
    RoleOperationView& view = Open(Player(6), "");
    EXPECT_EQ(mediator->teamStatus, 2);
    EXPECT_EQ(mediator->m_groupStatus, 1);
    EXPECT_EQ(view.Labels(),
              (Labels{"查看装备", "加为好友", "赠送礼物", "加入黑名单", "邀请组队", "申请入帮"}));
    // "group" computes only the group; the team stays neutral too.
    Open(Player(7), "group");
    EXPECT_EQ(mediator->teamStatus, 2);
}

TEST_F(RoleOperationTest, GuildButtonsFollowTheOwnPosition) {
    RoleBaseInfoVO& own = RoleInfoProxy::Current()->roleBaseInfo();
    own.guildId = 3;
    own.guild = "天下会";
    const std::pair<std::int32_t, Labels> cases[] = {
        {40, {"请离帮派", "设置职位"}}, {999, {"请离帮派", "设置职位"}}, {30, {"设置职位"}}, {20, {}}};
    for (const auto& [position, guild] : cases) {
        own.position = position;
        RoleOperationView& view = Open(Player(8, "天下会"), "");
        Labels expected{"查看装备", "加为好友", "赠送礼物", "加入黑名单", "邀请组队"};
        expected.insert(expected.end(), guild.begin(), guild.end());
        EXPECT_EQ(view.Labels(), expected) << position;
        mediator->hideView();
        Frame();
    }
    // A target without guild is invited; a player without guild applies.
    own.position = 20;
    EXPECT_EQ(Open(Player(8), "").Labels().back(), "邀请入帮");
    mediator->hideView();
    Frame();
    own.guildId = 0;
    EXPECT_EQ(Open(Player(8, "天下会"), "").Labels().back(), "申请入帮");
}

TEST_F(RoleOperationTest, APressCarriesTheOperationOutAndClosesTheMenu) {
    RoleOperationView& view = Open(Player(5), "Scene");
    ASSERT_FALSE(view.m_ocvList.empty());
    view.m_ocvList[0]->OnClickButton();
    ASSERT_EQ(facade->heard.size(), 1u);
    EXPECT_EQ(facade->heard[0].name, N::SEE_PLAYER_EQUIPMENT_SHOW);
    EXPECT_EQ(std::any_cast<std::int64_t>(facade->heard[0].body), 5);
    EXPECT_EQ(mediator->View(), nullptr);
    EXPECT_FALSE(mediator->m_fv);
}

TEST_F(RoleOperationTest, TheMenuOnOneselfAsksNothing) {
    Say(N::ROLE_OPERATION_VIEW_SHOW, std::int64_t{1});
    EXPECT_EQ(RoleOperationProxy::Current()->m_type, "");
}

// The query over the loopback: the request's bytes, and the realm's answer opening the menu.
class RoleOperationWire : public RoleOperationTest {
protected:
    void SetUp() override {
        RoleOperationTest::SetUp();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        desk.AttachTo(server);
        Message::RoleOperationMessage::RegisterDecoders(CommandManager::Instance());
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        RoleOperationTest::TearDown();
        server.Stop();
    }
    bool Sent(const realm::Bytes& frame) const {
        const realm::Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
    }
    realm::GameServer server;
    realm::PlayerQueryDesk desk{{{3000101, "剑客", 1, 2, 30, "", 1, 0, 0}}};
};

TEST_F(RoleOperationWire, AQueryIsSentAndItsAnswerOpensTheMenu) {
    facade->SendNotification(N::ROLE_OPERATION_VIEW_SHOW, std::int64_t{3000101}, std::string("Scene"));
    ASSERT_TRUE(FramesUntil([this] { return mediator->View() != nullptr; }));
    EXPECT_TRUE(Sent({0, 0, 0, 0x0A, 0x4E, 0x04, 0x25, 0xC7, 0x2D, 0, 0, 0, 0, 0}));
    EXPECT_EQ(desk.Queries(), (std::vector<std::int64_t>{3000101}));
    EXPECT_EQ(mediator->View()->Labels(),
              (Labels{"查看装备", "发送消息", "加为好友", "赠送礼物", "加入黑名单", "邀请组队", "申请入帮"}));
}

TEST_F(RoleOperationWire, AnUnknownRoleIsAnsweredAsDeleted) {
    facade->heard.clear();
    Say(N::ROLE_OPERATION_VIEW_SHOW, std::int64_t{42});
    ASSERT_TRUE(FramesUntil([this] {
        return std::any_of(facade->heard.begin(), facade->heard.end(),
                           [](const auto& h) { return h.name == N::ROLE_OPERATION_VIEW_ROLE_HAS_DELETED; });
    }));
    EXPECT_EQ(mediator->View(), nullptr);
}

TEST(PlayerQueryDeskTest, WritesTheAnswerAndReadsTheQuery) {
    EXPECT_EQ(realm::PlayerQueryDesk::Answer(9, std::nullopt),
              (realm::Bytes{0x4E, 0x04, 9, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(realm::PlayerQueryDesk::Parse({0x4E, 0x04, 9, 0, 0, 0, 0, 0, 0, 0}), 9);
    EXPECT_EQ(realm::PlayerQueryDesk::Parse({0x4E, 0x04, 9, 0, 0}), std::nullopt);
    EXPECT_EQ(realm::PlayerQueryDesk::Parse({0x4F, 0x04, 9, 0, 0, 0, 0, 0, 0, 0}), std::nullopt);
    EXPECT_EQ(realm::PlayerQueryDesk::ParseEmote({0xF6, 0x47, 1, 0, 0, 0, 77, 0, 0, 0, 0xD1, 0x07, 0, 0}),
              (realm::PlayerQueryDesk::Emote{77, 2001}));
    EXPECT_EQ(realm::PlayerQueryDesk::ParseEmote({0xF6, 0x47, 1, 0, 0, 0, 77, 0, 0, 0, 0xD1}), std::nullopt);
}

}  // namespace
