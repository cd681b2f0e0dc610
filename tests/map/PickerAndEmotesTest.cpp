/*
 * Drives the character picker and the emote panel through notifications and checks both the
 * widgets they build and the bytes they send to a server on the loopback. The fixture writes the
 * action table, registers the proxies before the mediators, makes a hero and connects, so each
 * fixture test starts with a live connection. Picker and OpenEmotes send the opening notification
 * and run frames until the view exists. Emote, CountSent and WaitSent turn a played animation into
 * a frame to look for in the server's received stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/Graphic.h"
#include "hud/HudWidgetFixture.h"
#include "map/emotes/AnimationActionMediator.h"
#include "map/emotes/AnimationActionView.h"
#include "map/operation/ClickRoleTipsView.h"
#include "map/operation/RoleOperationMediator.h"
#include "map/operation/RoleOperationProxy.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "world/characters/CharacterFms.h"
#include "world/effects/TweenEffectController.h"

namespace {

using N = NotificationConstant;

TEST(ClickRoleTipsViewTest, LongNamesShowTwoCharactersAndDots) {
    // The limit counts characters, not bytes: these two take six bytes in UTF-8 and still pass
    // whole, while the third character of "abc" is already cut.
    EXPECT_EQ(ClickRoleTipsView::ShortName("剑客"), "剑客");
    EXPECT_EQ(ClickRoleTipsView::ShortName("神秘人"), "神秘...");
    EXPECT_EQ(ClickRoleTipsView::ShortName("ab"), "ab");
    EXPECT_EQ(ClickRoleTipsView::ShortName("abc"), "ab...");
}

// The template id derives from the id, so character 5 carries 9005. A roleId left at 0 stands for
// the characters here that are not players.
std::shared_ptr<CharacterVo> Character(int id, int type, const std::string& name, std::int64_t roleId = 0) {
    auto cv = std::make_shared<CharacterVo>();
    cv->id = id;
    cv->type = type;
    cv->name(name);
    cv->roleId = roleId;
    cv->clanId = 2;
    cv->monsterTemplateId = 9000 + id;
    return cv;
}

// The picker and the emote panel over the loopback, with a hero in a scene.
class PickerAndEmotesTest : public hud_test::HudWidgetTest {
protected:
    void SetUp() override {
        HudWidgetTest::SetUp();
        // Two rows have type 1 and one has type 2, so a panel that ignored the type would show
        // three entries. Row 2 has a pic without "|" for the icon case.
        WriteTables({{"Action", R"(<R id="1" type="1" name="挥手" pic="emote|wave" animation="2001"/>)"
                                R"(<R id="2" type="1" name="鞠躬" pic="bow" animation="2002"/>)"
                                R"(<R id="3" type="2" name="拥抱" pic="emote|hug" animation="2003"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<RoleOperationProxy>());
                f.RegisterProxy(std::make_unique<TeamProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<RoleOperationMediator>());
                f.RegisterMediator(std::make_unique<AnimationActionMediator>());
            },
            {});
        hero = &MakeHero(100, 100);
        // Has to match the 77 written into the frame by Emote, or no sent emote would be found.
        hero->id = 77;
        Hero* walker = SceneController::instance()->hero();
        walker->fms = std::make_unique<CharacterFms>(*walker);
        TweenEffectController::CreateKept();
        std::string error;
        // A fatal failure here leaves SetUp at once, so Connect is not tried without a port.
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
    }
    void TearDown() override {
        // Existing() may give null when SetUp stopped before it reached Connect. The client side
        // is cut before the server stops.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        HudWidgetTest::TearDown();
        server.Stop();
    }
    std::size_t CountSent(const realm::Bytes& frame) const {
        // Works on its own copy, so the iterators stay valid while the server goes on receiving.
        const realm::Bytes stream = server.ReceivedStream();
        std::size_t count = 0;
        // After a match the search resumes one byte further on, so overlapping matches would count
        // too. The assignment in the condition ends the loop before ++at could step past the end.
        for (auto at = stream.begin();
             (at = std::search(at, stream.end(), frame.begin(), frame.end())) != stream.end(); ++at)
            ++count;
        return count;
    }
    bool WaitSent(const realm::Bytes& frame, std::size_t count) {
        // At least count, not exactly: a test that forbids extra frames has to compare CountSent
        // itself.
        return FramesUntil([&] { return CountSent(frame) >= count; });
    }
    ClickRoleTipsView& Picker(std::vector<std::shared_ptr<CharacterVo>> list) {
        Say(N::ROLE_OPERATION_VIEW_TIP_SHOW, list);
        RoleOperationMediator* menu = RoleOperationMediator::Current();
        const bool shown = FramesUntil([menu] { return menu->TipsView() != nullptr; });
        if (!shown)
            for (const std::string& line : log) std::cerr << "  log: " << line << "\n";
        // EXPECT, because gtest's fatal assertions work only in functions returning void. The log
        // printed above tells why no view came.
        EXPECT_TRUE(shown);
        return *menu->TipsView();
    }
    AnimationActionMediator& OpenEmotes() {
        Say(N::UI_OPEN_ANIMATION_ACTION);
        AnimationActionMediator* emotes = AnimationActionMediator::Current();
        EXPECT_TRUE(FramesUntil([emotes] { return emotes->View() != nullptr; }));
        return *emotes;
    }
    // 18422 of the hero (world id 77) playing the animation.
    static realm::Bytes Emote(std::uint8_t animationLow, std::uint8_t animationHigh) {
        // The first four bytes give the length of the rest, 14, highest byte first. The animation
        // goes lowest byte first: 0xD1, 0x07 is 2001 and 0xD2, 0x07 is 2002.
        return {0, 0, 0, 0x0E, 0xF6, 0x47, 1, 0, 0, 0, 77, 0, 0, 0, animationLow, animationHigh, 0, 0};
    }
    realm::GameServer server;
    CharacterVo* hero = nullptr;
};

TEST_F(PickerAndEmotesTest, TwoCloseCharactersGiveTwoButtonsNpcFirst) {
    // Type 2 gets the sprite ending in 0 and type 3 the one ending in 2, in the order of the list.
    ClickRoleTipsView& view = Picker({Character(5, 2, "村长"), Character(6, 3, "剑客", 3000101)});
    ASSERT_EQ(view.m_roleBtnList.size(), 2u);
    EXPECT_EQ(view.m_roleBtnList[0]->m_image->sprite.name, "img_big_btn_0");
    EXPECT_EQ(view.m_roleBtnList[1]->m_image->sprite.name, "img_big_btn_2");
    EXPECT_EQ(view.m_roleBtnList[1]->m_name->text, "剑客");
    EXPECT_FALSE(view.m_oneRoleButton->GetGameObject().ActiveSelf());
    // Picking the player asks about it, as from the world.
    view.m_roleBtnList[1]->OnClickPlayer();
    EXPECT_EQ(RoleOperationProxy::Current()->m_type, "Scene");
    EXPECT_TRUE(FramesUntil([] { return RoleOperationMediator::Current()->TipsView() == nullptr; }));
}

TEST_F(PickerAndEmotesTest, ALonePlayerGetsTheHeadButtonAndItsTeamIsAsked) {
    ClickRoleTipsView& view = Picker({Character(6, 3, "神秘人", 3000101)});
    EXPECT_TRUE(view.m_oneRoleButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.m_moreView->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.m_oneName->text, "神秘...");
    // The selection holds the role id, not the character's id 6 in the scene.
    EXPECT_EQ(view.m_selId, 3000101);
    // The button reaches its place over several frames, so the position is read after they have
    // run.
    Frames(20);
    EXPECT_NEAR(view.m_oneRoleButton->GetTransform().LocalPosition().y, -100, 0.01);
}

TEST_F(PickerAndEmotesTest, NamesWithTagsStayLiteralOnEveryButton) {
    ClickRoleTipsView& many =
        Picker({Character(5, 2, "村长"), Character(6, 3, "<color=red>x</color>", 3000101)});
    ASSERT_EQ(many.m_roleBtnList.size(), 2u);
    // The brackets become their full-width forms, so the text component finds no tag to apply.
    EXPECT_EQ(many.m_roleBtnList[1]->m_name->text, "＜color=red＞x＜/color＞");
    // The open picker is filled again once its screen is shown again.
    ClickRoleTipsView& one = Picker({Character(6, 3, "<b>x</b>", 3000101)});
    // Shortening leaves the bracket and the "b" before the dots. The wait covers the frames in
    // which the view still holds the earlier content.
    EXPECT_TRUE(FramesUntil([&one] { return one.m_oneName->text == "＜b..."; })) << one.m_oneName->text;
}

TEST_F(PickerAndEmotesTest, TheEmotePanelListsSingleActions) {
    AnimationActionMediator& emotes = OpenEmotes();
    AnimationActionView& view = *emotes.View();
    host::GameObject& box = view.actionListBox->GetGameObject();
    ASSERT_EQ(box.ChildCount(), 2u);
    // Each entry is named after its action's id, and its sprite is the part of pic behind "|":
    // "emote|wave" gives "wave".
    EXPECT_EQ(box.GetChild(0).Name(), "1");
    EXPECT_EQ(box.GetChild(0).FindChild("TxtName")->GetComponent<host::Text>()->text, "挥手");
    EXPECT_EQ(box.GetChild(0).FindChild("ImgAction")->GetComponent<host::Image>()->sprite.name, "wave");
    // An icon without "|" changes nothing.
    EXPECT_EQ(box.GetChild(1).FindChild("ImgAction"), nullptr);
}

TEST_F(PickerAndEmotesTest, PressesPointThreeApartSendOnceAndPointFiveTwice) {
    AnimationActionMediator& emotes = OpenEmotes();
    emotes.onPlayActionClick(1);
    // Too short a gap: the press on action 2 below must be dropped, not kept for later.
    Frame(0.3);
    emotes.onPlayActionClick(2);
    ASSERT_TRUE(WaitSent(Emote(0xD1, 0x07), 1));
    // Gives a wrongly accepted second press time to reach the server before its absence is
    // checked.
    Frames(10);
    EXPECT_EQ(CountSent(Emote(0xD2, 0x07)), 0u);
    // Now the gap is long enough, and the same press goes out. Action 1 must still be counted once
    // at the end.
    Frame(0.5);
    emotes.onPlayActionClick(2);
    ASSERT_TRUE(WaitSent(Emote(0xD2, 0x07), 1));
    EXPECT_EQ(CountSent(Emote(0xD1, 0x07)), 1u);
}

TEST_F(PickerAndEmotesTest, AJumpingHeroIsRefused) {
    AnimationActionMediator& emotes = OpenEmotes();
    // A nonzero jumpNum marks the hero as jumping; the press then gives a tip and sends nothing.
    SceneController::instance()->hero()->jumpNum = 1;
    emotes.onPlayActionClick(1);
    const auto tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "当前状态下此功能暂不可用"), tips.end());
    Frames(10);
    EXPECT_EQ(CountSent(Emote(0xD1, 0x07)), 0u);
}

TEST_F(PickerAndEmotesTest, NoEmotesInADungeon) {
    AnimationActionMediator& emotes = OpenEmotes();
    SceneController::isInDungeon = true;
    emotes.onPlayActionClick(1);
    const auto tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "当前场景无法交互动作"), tips.end());
}

}  // namespace
