/*
 * Checks the role menu from its button rules up to a full query over the loopback. The first tests
 * fill a RoleOperationVO by hand; the fixture tests hand a player record to the mediator and read
 * the view it opens, the notifications the facade heard and the tips shown. Voices and photos come
 * from an object store that is replaced by a local HTTP server where a fetch matters. The wire
 * fixture adds a game server whose desk answers the query, so the request, decoder and menu run
 * together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleProxy.h"
#include "features/friends/friend/FriendVO.h"
#include "features/guild/model/GangMemberVO.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/model/GangVO.h"
#include "features/team/model/TeamProxy.h"
#include "host/audio/AudioSource.h"
#include "host/http/LocalHttpServer.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "map/media/PicturesProcess.h"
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
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"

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
    // Each row sets the six relations independently, in the order of the fields above. The first
    // two differ in the source alone, which accounts for "发送消息". Rows with the same team value can
    // still differ: 3 gives three captain's buttons to a friend but none to a black-listed player.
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
        // Compares order as well as content, since the buttons appear in the order of the list.
        EXPECT_EQ(LabelsOf(vo.OperaList(true)), c.labels) << c.what;
    }
}

TEST(RoleOperationVOTest, TheListIsOneObjectRefilledOnEveryRead) {
    RoleOperationVO vo;
    vo.FriendSource.status = -1;
    std::vector<OperaContent>& first = vo.OperaList(false);
    const std::size_t size = first.size();
    std::vector<OperaContent>& second = vo.OperaList(false);
    // A reference kept from an earlier read sees the new content. Equal sizes show that a read
    // clears the list before filling it, so buttons do not pile up.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.size(), size);
    EXPECT_EQ(LabelsOf(second).front(), "查看装备");
}

TEST(RoleOperationVOTest, OperationsWithoutLabelRefuseToName) {
    EXPECT_THROW(OperaContent::LabelOf(T::DongZuoBiaoQing), std::invalid_argument);
    // A value outside the named operations is refused in the same way as a named one without a
    // label.
    EXPECT_THROW(OperaContent::LabelOf(static_cast<T>(31)), std::invalid_argument);
    EXPECT_EQ(OperaContent::LabelOf(T::ZhengJiangCompete), "镇江切磋");
}

// The menu's mediator and proxy on a facade, the decoder in a table of the test's own.
class RoleOperationTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The last argument names the notifications the tests read back from facade->heard.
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
             N::SEE_PLAYER_EQUIPMENT_SHOW, N::SHOW_OTHER_CIRCLE, N::SHOW_PICTUREDISPLAY});
        // The decoders go into the fixture's own table, which FeedMessage is given, so these tests
        // need no connection.
        Message::RoleOperationMessage::RegisterDecoders(table);
        // The player is role 1; the menu treats this id as oneself.
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 1;
        mediator = RoleOperationMediator::Current();
        host::UserLines::SetSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        host::UserLines::ResetForTests();
        RoleScreensTest::TearDown();
    }
    // The menu on the record, as its answer opens it after an opening of the type.
    RoleOperationView& Open(FriendVO fv, const std::string& type) {
        // Type and player id are set first, as a query would have left them when its answer
        // arrives. No query is sent. If a menu is already up the condition holds at once and the
        // same view comes back.
        mediator->m_type = type;
        mediator->m_playerId = fv.id;
        mediator->GetPlayerInfo(fv, type);
        EXPECT_TRUE(FramesUntil([this] { return mediator->View() != nullptr; }));
        return *mediator->View();
    }
    // The guild id stays unset and team carries the guild's name, which is what the menu shows
    // behind "帮会：".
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
// The message ends at the exists byte, so the decoder has to stop there and not read a name or
// further fields.
const std::vector<std::uint8_t> kDeleted{0x4E, 0x04, 9, 0, 0, 0, 0, 0, 0, 0, 0};

TEST_F(RoleOperationTest, TheAnswerBecomesTheRecordWithTheQueryType) {
    // The proxy keeps the type of the query; the answer's bytes do not carry it.
    RoleOperationProxy::Current()->m_type = "Scene";
    ASSERT_TRUE(FeedMessage(table, kAnswer));
    ASSERT_EQ(facade->heard.size(), 1u);
    EXPECT_EQ(facade->heard[0].name, N::ROLE_OPERATION_VIEW_RECEIVE_PLAYER_INFO);
    // any_cast throws unless the body holds exactly a FriendVO, so this also checks the type that
    // listeners must ask for.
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
    // One notification in all: a deleted role must not also be reported as a player's record.
    ASSERT_EQ(facade->heard.size(), 1u);
    EXPECT_EQ(facade->heard[0].name, N::ROLE_OPERATION_VIEW_ROLE_HAS_DELETED);
    EXPECT_EQ(std::any_cast<std::int64_t>(facade->heard[0].body), 9);
    // Decoding reports the role; the tip comes from the mediator's handling of the notification,
    // which is sent here by hand.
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
    // An empty guild name leaves the caption standing alone.
    EXPECT_EQ(view.m_textCamp->text, "帮会：");
}

TEST_F(RoleOperationTest, NamesWithTagsStayLiteralInTheMenuAndItsDialogs) {
    LocalizationText::ResetForTests();
    // Supplies the two dialog texts, with {0} as the place for the name, so the expected strings
    // do not depend on the game's own table.
    LocalizationText::loadSync = [](const std::string&, const std::string&) -> std::optional<std::string> {
        return R"(<Root><Texts><TextKey name="Friend_If_Delete_Friend"><CN>确定删除好友{0}吗？</CN></TextKey>)"
               R"(<TextKey name="Gang_sfqdbxqlbh"><CN>是否确定把{0}请离帮会？</CN></TextKey></Texts></Root>)";
    };
    RoleBaseInfoVO& own = RoleInfoProxy::Current()->roleBaseInfo();
    // Own guild state for the removal dialog below: role 1 is a listed member at position 40, and
    // the guild's power table has an entry for that position. The target's guild name is the same,
    // which makes both members of one guild.
    own.guildId = 3;
    own.guild = "<b>会</b>";
    own.position = 40;
    GangProxy& gangs = *GangProxy::Current();
    gangs.gangVO = std::make_shared<GangVO>();
    gangs.gangVO->powerDic[40] = {8};
    gangs.gangMemberList.push_back(std::make_shared<GangMemberVO>());
    gangs.gangMemberList.back()->roleId = 1;
    gangs.gangMemberList.back()->position = 40;
    FriendVO fv = Player(5, "<b>会</b>");
    fv.name = "<color=red>x</color>";
    const auto dialog = [this] {
        EXPECT_TRUE(FramesUntil([] {
            const MessageBoxView* box = MessageBox::messageBoxView();
            return box && box->txtDetailMsg && box->GetGameObject().ActiveInHierarchy();
        }));
        const MessageBoxView* box = MessageBox::messageBoxView();
        return box && box->txtDetailMsg ? box->txtDetailMsg->text : std::string("<none>");
    };
    RoleOperationView& view = Open(fv, "Scene");
    EXPECT_EQ(view.m_textName->text, "＜color=red＞x＜/color＞");
    EXPECT_EQ(view.m_textCamp->text, "帮会：＜b＞会＜/b＞");
    mediator->OnClickOpera(OperaContent{T::ShanChuHaoYou, {}}, 5, true);
    EXPECT_EQ(dialog(), "确定删除好友＜color=red＞x＜/color＞吗？");
    // Carrying an operation out closes the menu and drops its record, so the player is opened
    // again before the second one.
    Open(fv, "Scene");
    mediator->OnClickOpera(OperaContent{T::QingLiBangPai, {}}, 5, true);
    // The green colour tags belong to the dialog and stay active; the brackets inside the name
    // alone are replaced.
    EXPECT_EQ(dialog(), "是否确定把<color=#00ff00>＜color=red＞x＜/color＞</color>请离帮会？");
    // The loader is static and would otherwise serve these two texts to later tests.
    LocalizationText::loadSync = nullptr;
    LocalizationText::ResetForTests();
}

TEST_F(RoleOperationTest, AnOpeningWithoutTypeIsNeutralNotTheLastMenus) {
    Open(Player(5), "Scene");
    // Leftovers of an earlier menu: team status 3 would bring the captain's buttons and group
    // status 2 those of a group leader.
    mediator->teamStatus = 3;
    mediator->m_groupStatus = 2;
    RoleOperationView& view = Open(Player(6), "");
    // 2 and 1 are the neutral values: an invitation to the team and no group button. "发送消息" is
    // missing too, because the source is no longer the scene.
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
    // The same name as the target's guild below, so the loop looks at a fellow member and the own
    // position alone changes.
    own.guild = "天下会";
    // Positions 40 and 999 may remove a member and set positions, 30 may set positions only, and
    // 20 gets neither button.
    const std::pair<std::int32_t, Labels> cases[] = {
        {40, {"请离帮派", "设置职位"}}, {999, {"请离帮派", "设置职位"}}, {30, {"设置职位"}}, {20, {}}};
    for (const auto& [position, guild] : cases) {
        own.position = position;
        RoleOperationView& view = Open(Player(8, "天下会"), "");
        Labels expected{"查看装备", "加为好友", "赠送礼物", "加入黑名单", "邀请组队"};
        expected.insert(expected.end(), guild.begin(), guild.end());
        EXPECT_EQ(view.Labels(), expected) << position;
        // Closes the menu and runs a frame, so the next position is judged on a newly opened one.
        mediator->hideView();
        Frame();
    }
    // A target without guild is invited; a player without guild applies.
    own.position = 20;
    EXPECT_EQ(Open(Player(8), "").Labels().back(), "邀请入帮");
    mediator->hideView();
    Frame();
    // The guild's name is still set here; the id of 0 is enough to count as having no guild.
    own.guildId = 0;
    EXPECT_EQ(Open(Player(8, "天下会"), "").Labels().back(), "申请入帮");
}

TEST_F(RoleOperationTest, APressCarriesTheOperationOutAndClosesTheMenu) {
    RoleOperationView& view = Open(Player(5), "Scene");
    ASSERT_FALSE(view.m_ocvList.empty());
    // The first button is "查看装备", which has to hand on the target's id, not the player's own.
    view.m_ocvList[0]->OnClickButton();
    ASSERT_EQ(facade->heard.size(), 1u);
    EXPECT_EQ(facade->heard[0].name, N::SEE_PLAYER_EQUIPMENT_SHOW);
    EXPECT_EQ(std::any_cast<std::int64_t>(facade->heard[0].body), 5);
    // The view is gone within the press, without another frame, and the stored record is dropped
    // with it.
    EXPECT_EQ(mediator->View(), nullptr);
    EXPECT_FALSE(mediator->m_fv);
}

TEST_F(RoleOperationTest, TheMenuOnOneselfAsksNothing) {
    Say(N::ROLE_OPERATION_VIEW_SHOW, std::int64_t{1});
    // The type would be set by a query, so the empty string shows that none was started.
    EXPECT_EQ(RoleOperationProxy::Current()->m_type, "");
}

// A part that does not exist counts as hidden. Only the object's own flag is read, so a part can
// be active while its parent is hidden.
bool Active(const host::Component* part) { return part && part->GetGameObject().ActiveSelf(); }

void Tap(host::Component* control) {
    // A fatal failure leaves Tap alone; the calling test goes on, so its own checks have to notice
    // that nothing happened.
    ASSERT_NE(control, nullptr);
    PointerClickListener& listener = PointerClickListener::Get(control->GetGameObject());
    ASSERT_TRUE(listener.onClick);
    listener.onClick(&control->GetGameObject());
}

TEST_F(RoleOperationTest, ThePreviewShowsTheVoiceControlsAndPhotoAsItsKindAsks) {
    RoleOperationView& view = Open(Player(5), "Scene");
    SignInfoVO sign;
    // Both records carry every part they can have, so what stays hidden in a row is hidden because
    // of its type and not for lack of data.
    sign.words = "签名";
    sign.sighAddr = "voice-key";
    sign.time = 7;
    CircleContentVO post;
    post.sayInfoVo.words = "说说";
    post.sayInfoVo.voice = "post-voice";
    post.sayInfoVo.voiceSecond = 12;
    post.sayInfoVo.photos = "g1|100,k1|200";
    struct Case {
        int showType;
        bool signature, signatureText, signatureVoice, post, postText, postVoice;
        const char* voiceLength;
    };
    // 1 to 3 show the signature with words, voice or both; the higher ones show the post. Type 5
    // has neither words nor voice controls, and 10 shows the words but leaves the voice controls
    // off although the post has a voice. The lengths come from the records: 7 gives "7s" and 12
    // gives "12s".
    const Case cases[] = {
        {1, true, true, false, false, false, false, ""},    {2, true, false, true, false, false, false, "7s"},
        {3, true, true, true, false, false, false, "7s"},   {4, false, false, false, true, true, false, ""},
        {5, false, false, false, true, false, false, ""},   {6, false, false, false, true, true, false, ""},
        {7, false, false, false, true, false, true, "12s"}, {8, false, false, false, true, true, true, "12s"},
        {10, false, false, false, true, true, false, ""},
    };
    for (const Case& c : cases) {
        // The same view serves all rows, so each call must also hide what the row before had
        // shown.
        view.CheckSayAndSignShowType(c.showType, &post, &sign);
        EXPECT_EQ(Active(view.m_autograph), c.signature) << c.showType;
        EXPECT_EQ(Active(view.m_shuoshuoNode), c.post) << c.showType;
        if (c.signature) {
            EXPECT_EQ(Active(view.m_textAutograph), c.signatureText) << c.showType;
            EXPECT_EQ(Active(view.m_soundObj), c.signatureVoice) << c.showType;
            if (c.signatureVoice) {
                EXPECT_EQ(view.m_timeAuto->text, c.voiceLength);
            }
        }
        if (c.post) {
            EXPECT_TRUE(Active(view.m_clickShowFriendsCircle)) << c.showType;
            EXPECT_EQ(Active(view.m_shuoshuoText), c.postText) << c.showType;
            EXPECT_EQ(Active(view.m_asSS), c.postVoice) << c.showType;
            EXPECT_EQ(Active(view.m_minutesText), c.postVoice) << c.showType;
            if (c.postVoice) {
                EXPECT_EQ(view.m_minutesText->text, c.voiceLength);
            }
            // The object store gives no photo bytes: the photo stays hidden.
            EXPECT_FALSE(Active(view.m_clickShowDetail)) << c.showType;
        }
    }
    // The guid is the part of photos before the first "|": "g1|100,k1|200" gives "g1".
    EXPECT_EQ(view.guid, "g1");
    // The store gives no voice: none is loaded, and the converter tipped its empty bytes.
    EXPECT_FALSE(view.m_loadedSound);
    Frame();
    const Labels tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "声音数据是空的！"), tips.end());
    EXPECT_NE(std::find(tips.begin(), tips.end(), "照片数据是空的！"), tips.end());
}

TEST_F(RoleOperationTest, AVoiceControlPlaysOnlyALoadedVoice) {
    RoleOperationView& view = Open(Player(5), "Scene");
    SignInfoVO sign;
    // No words are set: type 2 needs the voice key and its length alone.
    sign.sighAddr = "voice-key";
    sign.time = 3;
    view.CheckSayAndSignShowType(2, nullptr, &sign);
    EXPECT_EQ(view.PreviewText(), "signature voice 3s (not loaded)");
    Tap(view.m_soundObj);
    // The tap makes the audio source even without a voice, but must not start it.
    ASSERT_NE(view.SignatureSource(), nullptr);
    EXPECT_FALSE(view.SignatureSource()->isPlaying());
    // Stands in for the store's delivery: 8000 samples, one second at the clip's 8000 Hz. The "3s"
    // shown stays, because it comes from the record and not from the samples.
    view.GetVoiceAddr(std::vector<float>(8000, 0.25f));
    EXPECT_EQ(view.PreviewText(), "signature voice 3s");
    Tap(view.m_soundObj);
    EXPECT_TRUE(view.SignatureSource()->isPlaying());
    ASSERT_NE(view.SignatureSource()->clip(), nullptr);
    EXPECT_EQ(view.SignatureSource()->clip()->frequency(), 8000);
    // The post's control plays the same samples through its own source.
    Tap(view.m_asSS);
    EXPECT_TRUE(view.PostSource()->isPlaying());
    EXPECT_NE(view.PostSource(), view.SignatureSource());
    // Closing the menu forgets the voice.
    mediator->hideView();
    EXPECT_FALSE(view.m_loadedSound);
}

// The object store's fetch of a voice or a photo never holds the frame: the menu lays out at once
// and the bytes land in a later frame, or never once the menu is gone.
TEST_F(RoleOperationTest, AVoiceAndAPhotoArriveInALaterFrameWithoutHoldingTheFrame) {
    // Static, as is the store's base address below; both are put back at the end so later tests do
    // not fetch.
    CircleProxy::allowHttp = true;
    {
        // A store that never answers: the layout returns at once (a blocking fetch waits out its
        // 30 s time-out), and closing the menu ends the fetch with nothing delivered.
        LocalHttpServer silent("");
        AliCloudOSS::base = silent.Url("/store/");
        RoleOperationView& view = Open(Player(5), "Scene");
        SignInfoVO sign;
        sign.sighAddr = "voice-key";
        sign.time = 3;
        CircleContentVO post;
        post.sayInfoVo.photos = "g1|100,k1|200";
        // The clock covers both layouts and three frames. The limit of ten seconds is generous for
        // a slow machine, yet well under the time-out a blocking fetch would wait out.
        const auto start = std::chrono::steady_clock::now();
        view.CheckSayAndSignShowType(2, nullptr, &sign);
        view.CheckSayAndSignShowType(5, &post, nullptr);
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_FALSE(view.m_loadedSound);
        // Closing while both fetches are still open: the frames after it would show a late
        // delivery or a view that came back.
        mediator->hideView();
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(mediator->View(), nullptr);
    }
    // A store that answers: eight float samples of 0.5 for the voice; the photo's picture.
    std::string voice;
    // The bytes 00 00 00 3F, lowest first, are the float 0.5. The explicit length of 4 is needed,
    // since a string built from the literal alone would end at its first zero byte.
    for (int i = 0; i < 8; ++i) voice += std::string("\x00\x00\x00\x3F", 4);
    LocalHttpServer store(LocalHttpServer::Response(200, "OK", voice));
    AliCloudOSS::base = store.Url("/store/");
    RoleOperationView& view = Open(Player(5), "Scene");
    SignInfoVO sign;
    sign.sighAddr = "voice-key";
    sign.time = 3;
    view.CheckSayAndSignShowType(2, nullptr, &sign);
    // Even a store that answers quickly must not deliver inside the call; the bytes have to wait
    // for a frame.
    EXPECT_FALSE(view.m_loadedSound) << "not within the call";
    ASSERT_TRUE(FramesUntil([&view] { return view.m_loadedSound; }));
    EXPECT_EQ(view.m_voice, std::vector<float>(8, 0.5f));
    bool asked = false;
    // The request's path is the base address followed by the signature's key. The space behind it
    // makes sure that the path ends there.
    for (const std::string& request : store.Requests())
        asked |= request.rfind("GET /store/voice-key ", 0) == 0;
    EXPECT_TRUE(asked);
    AliCloudOSS::ResetForTests();
    CircleProxy::allowHttp = false;
}

TEST_F(RoleOperationTest, TheBackgroundsOpenTheCircleAndThePhotoShowsLarge) {
    RoleBaseInfoVO& own = RoleInfoProxy::Current()->roleBaseInfo();
    // The clan must arrive in the request as the text "3", although it is a number here.
    own.clan = 3;
    own.level = 42;
    RoleOperationView& view = Open(Player(5), "Scene");
    CircleContentVO post;
    post.sayInfoVo.words = "图";
    post.sayInfoVo.photos = "g7|1,k7|2";
    view.CheckSayAndSignShowType(6, &post, nullptr);
    // Drops whatever was heard while opening, so the checks below see the taps alone.
    facade->heard.clear();
    // The post's background and the signature's lead to the same request: the target as role 5,
    // the player as role 1, starting from "0".
    for (host::Component* background :
         std::initializer_list<host::Component*>{view.m_clickShowFriendsCircle, view.m_autoBg}) {
        Tap(background);
        ASSERT_FALSE(facade->heard.empty());
        EXPECT_EQ(facade->heard.back().name, N::SHOW_OTHER_CIRCLE);
        const auto& request = std::any_cast<const SendGetSomeOneSaysRequestVO&>(facade->heard.back().body);
        EXPECT_EQ(request.roleId, 5);
        EXPECT_EQ(request.myRoleId, 1);
        EXPECT_EQ(request.myClan, "3");
        EXPECT_EQ(request.begin, "0");
        EXPECT_EQ(request.type, "1");
    }
    // A photo without a picture: nothing.
    facade->heard.clear();
    // The store delivered no picture, so there is nothing to enlarge.
    Tap(view.m_clickShowDetail);
    EXPECT_TRUE(facade->heard.empty());
    // With the picture the photo's bytes give, it shows large under its guid.
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tests/host/capture/pictures/red_blue_16x8.jpg",
                     std::ios::binary);
    const std::vector<std::uint8_t> jpeg{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    const auto sprite = PicturesProcess::BttetoSpriteByByte(jpeg);
    ASSERT_TRUE(sprite);
    // Put in by hand in place of a fetch; the tap reads the sprite from the widget itself.
    view.m_clickShowDetail->sprite = *sprite;
    Tap(view.m_clickShowDetail);
    ASSERT_EQ(facade->heard.size(), 1u);
    EXPECT_EQ(facade->heard[0].name, N::SHOW_PICTUREDISPLAY);
    // The body is a list of two values whose exact types matter to any_cast: a bool, false here,
    // and a map from guid to sprite.
    const auto& body = std::any_cast<const std::vector<std::any>&>(facade->heard[0].body);
    ASSERT_EQ(body.size(), 2u);
    EXPECT_FALSE(std::any_cast<bool>(body[0]));
    const auto& pictures = std::any_cast<const std::map<std::string, host::Sprite>&>(body[1]);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures.begin()->first, "g7");
    // Comparing the pointers shows that the large display shares the texture and makes no copy.
    EXPECT_EQ(pictures.begin()->second.texture, sprite->texture);
    // Another kind only logs.
    facade->heard.clear();
    mediator->OnClickShowFriendsCircle(3, sprite, "g7");
    EXPECT_TRUE(facade->heard.empty());
}

// The query over the loopback: the request's bytes, and the realm's answer opening the menu.
class RoleOperationWire : public RoleOperationTest {
protected:
    void SetUp() override {
        RoleOperationTest::SetUp();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        // Attached before the client connects, so the desk is in place when the first query
        // arrives.
        desk.AttachTo(server);
        // The base fixture filled its own table. Messages from the connection go through the
        // shared manager, so the decoders are needed there as well.
        Message::RoleOperationMessage::RegisterDecoders(CommandManager::Instance());
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
    }
    void TearDown() override {
        // The connection is cut first and the server stopped last; in between the base fixture
        // takes the facade down.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        RoleOperationTest::TearDown();
        server.Stop();
    }
    bool Sent(const realm::Bytes& frame) const {
        // Searches a copy of the whole stream, so the frame may stand anywhere among other
        // messages but must be unbroken.
        const realm::Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
    }
    realm::GameServer server;
    // Knows a single role; an id it does not hold is answered as deleted. Declared after the
    // server, it is destroyed before it, when TearDown has already stopped the server.
    realm::PlayerQueryDesk desk{{{3000101, "剑客", 1, 2, 30, "", 1, 0, 0}}};
};

TEST_F(RoleOperationWire, AQueryIsSentAndItsAnswerOpensTheMenu) {
    // Sent with a type, unlike the plain Say in other tests, so "Scene" travels with the query and
    // brings "发送消息" into the menu.
    facade->SendNotification(N::ROLE_OPERATION_VIEW_SHOW, std::int64_t{3000101}, std::string("Scene"));
    ASSERT_TRUE(FramesUntil([this] { return mediator->View() != nullptr; }));
    // The length 0x0A covers ten bytes: two for the message number and eight for the role id,
    // lowest byte first.
    EXPECT_TRUE(Sent({0, 0, 0, 0x0A, 0x4E, 0x04, 0x25, 0xC7, 0x2D, 0, 0, 0, 0, 0}));
    // Exactly one entry, so a query sent twice would fail here.
    EXPECT_EQ(desk.Queries(), (std::vector<std::int64_t>{3000101}));
    EXPECT_EQ(mediator->View()->Labels(),
              (Labels{"查看装备", "发送消息", "加为好友", "赠送礼物", "加入黑名单", "邀请组队", "申请入帮"}));
}

TEST_F(RoleOperationWire, AnUnknownRoleIsAnsweredAsDeleted) {
    facade->heard.clear();
    // The desk holds role 3000101 alone, so 42 takes the path of an unknown role.
    Say(N::ROLE_OPERATION_VIEW_SHOW, std::int64_t{42});
    // Searches all that was heard, because other notifications may come before the one awaited.
    ASSERT_TRUE(FramesUntil([this] {
        return std::any_of(facade->heard.begin(), facade->heard.end(),
                           [](const auto& h) { return h.name == N::ROLE_OPERATION_VIEW_ROLE_HAS_DELETED; });
    }));
    EXPECT_EQ(mediator->View(), nullptr);
}

TEST(PlayerQueryDeskTest, WritesTheAnswerAndReadsTheQuery) {
    EXPECT_EQ(realm::PlayerQueryDesk::Answer(9, std::nullopt),
              (realm::Bytes{0x4E, 0x04, 9, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The desk reads a message without the four length bytes that precede it on the wire.
    EXPECT_EQ(realm::PlayerQueryDesk::Parse({0x4E, 0x04, 9, 0, 0, 0, 0, 0, 0, 0}), 9);
    // A role id cut short and a different message number both give no value, so such input is not
    // taken for a query.
    EXPECT_EQ(realm::PlayerQueryDesk::Parse({0x4E, 0x04, 9, 0, 0}), std::nullopt);
    EXPECT_EQ(realm::PlayerQueryDesk::Parse({0x4F, 0x04, 9, 0, 0, 0, 0, 0, 0, 0}), std::nullopt);
    // The hero's id and the animation come out as 77 and 2001, the values the emote tests put on
    // the wire; without its last three bytes the same message is refused.
    EXPECT_EQ(realm::PlayerQueryDesk::ParseEmote({0xF6, 0x47, 1, 0, 0, 0, 77, 0, 0, 0, 0xD1, 0x07, 0, 0}),
              (realm::PlayerQueryDesk::Emote{77, 2001}));
    EXPECT_EQ(realm::PlayerQueryDesk::ParseEmote({0xF6, 0x47, 1, 0, 0, 0, 77, 0, 0, 0, 0xD1}), std::nullopt);
}

}  // namespace
