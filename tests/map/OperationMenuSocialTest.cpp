// The player menu's social entries carried into the friend subsystem's windows: the message entry
// opens the friend window with the menu's player as the first recent contact at once, also for a
// stranger, and the gift entry opens the gift window with the clicked friend first and selected.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "features/friends/FocusParameter.h"
#include "features/friends/FriendsFixture.h"
#include "features/friends/friend/FriendFunctionMediator.h"
#include "features/friends/friend/FriendVO.h"
#include "features/friends/gift/GiftRecipientCellView.h"
#include "features/friends/gift/SendGiftsMediator.h"
#include "features/friends/gift/SendGiftsView.h"
#include "features/friends/social/SocialConnectionsMediator.h"
#include "features/guild/model/GangProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/Resources.h"
#include "map/operation/RoleOperationMediator.h"
#include "map/operation/RoleOperationProxy.h"
#include "map/operation/RoleOperationView.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/screen/UIRoot.h"

namespace {

// SetUp marks this system and 5275 as open before it registers any mediator, so the menu is built
// with both available.
constexpr std::int32_t kFriendSystem = 5220;

class OperationMenuSocialTest : public FriendsTest {
protected:
    void SetUp() override {
        FriendsTest::SetUp();
        WriteTables({{"SystemParam", Records(R"(<R id="1" param="0"/><R id="176" param="0|5|10"/>)"
                                             R"(<R id="185" param="30101"/>)")},
                     {"NewItem", Records(R"(<R id="30101" name="玫瑰" quality="3" type="3" subType="34" )"
                                         R"(useValue="5" useValue2="0"/>)")}});
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIRoot::Build();
        capture->RegisterProxy(std::make_unique<SystemOpenProxy>());
        capture->RegisterProxy(std::make_unique<RoleOperationProxy>());
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<GangProxy>());
        SystemOpenProxy::Current()->updateSystemOpenFromServer(kFriendSystem, true);
        SystemOpenProxy::Current()->updateSystemOpenFromServer(5275, true);
        capture->RegisterMediator(std::make_unique<RoleOperationMediator>());
        capture->RegisterMediator(std::make_unique<SocialConnectionsMediator>());
        capture->RegisterMediator(std::make_unique<FriendFunctionMediator>());
        capture->RegisterMediator(std::make_unique<SendGiftsMediator>());
        // Two online friends; 7003 is the one the menu is opened on.
        Feed(FriendInfo({{.id = 7002, .name = "甲"}, {.id = 7003, .name = "乙"}}));
        // Runs last so that the notifications raised by the setup itself, such as those from the
        // friend list, are not taken for a test's own.
        capture->ClearHeard();
        PopTips::ResetForTests();
    }
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the engine steps, so each step sees the new time; the default
            // three frames cover 0.1 s.
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    template <class M>
    M& Mediator() {
        // M has to be one of the mediators registered in SetUp, because the result of the lookup
        // and cast is dereferenced at once.
        return *dynamic_cast<M*>(capture->RetrieveMediator(M::NAME));
    }
    // The menu on the player, as its query's answer opens it from the world.
    RoleOperationView& Menu(const FriendVO& fv) {
        RoleOperationMediator& menu = Mediator<RoleOperationMediator>();
        // The type and the player id are filled in by hand, standing in for the query, and the
        // answer is then passed straight to GetPlayerInfo. The frames after it give the view time
        // to appear.
        menu.m_type = "Scene";
        menu.m_playerId = fv.id;
        menu.GetPlayerInfo(fv, "Scene");
        Frames();
        // A fatal ASSERT cannot be used here, since it needs a function that returns void and this
        // one returns a reference.
        EXPECT_NE(menu.View(), nullptr);
        return *menu.View();
    }
    // Presses the menu's entry of the label.
    static void Press(RoleOperationView& view, const std::string& label) {
        // Labels and m_ocvList are read as parallel lists, where entry i carries label i, and the
        // loop stops at the shorter one. Only the first match is pressed, and a label that is not
        // found is reported as a test failure instead of passing silently.
        const std::vector<std::string> labels = view.Labels();
        for (std::size_t i = 0; i < labels.size() && i < view.m_ocvList.size(); ++i)
            if (labels[i] == label) return view.m_ocvList[i]->OnClickButton();
        ADD_FAILURE() << "no entry " << label;
    }
    // Builds friends and strangers alike. What makes a player a friend is being in the fed
    // FriendInfo list: 7003 is in it, 9005 is not.
    static FriendVO Player(std::int64_t id, const std::string& name) {
        FriendVO fv;
        fv.id = id;
        fv.name = name;
        fv.isOnline = 1;
        fv.clan = 2;
        fv.lv = 30;
        return fv;
    }
};

TEST_F(OperationMenuSocialTest, TheMessageEntryPutsAStrangerFirstAmongTheRecentContactsAtOnce) {
    RoleOperationView& menu = Menu(Player(9005, "路人"));
    Press(menu, "发送消息");
    Frames();
    // The friend window asks for the lists; their answer shows it.
    Feed(FriendInfo({{.id = 7002, .name = "甲"}, {.id = 7003, .name = "乙"}}));
    Frames(6);
    FriendFunctionMediator& window = Mediator<FriendFunctionMediator>();
    ASSERT_NE(window.view(), nullptr);
    const auto& recent = friends().M_LatelyList();
    ASSERT_FALSE(recent.empty());
    ASSERT_TRUE(recent.front());
    // 9005 is in neither of the fed lists, so the entry can only come from the menu's player, and
    // it has to keep first place after the list answer has arrived.
    EXPECT_EQ(recent.front()->id, 9005) << "no search for the stranger first";
    EXPECT_EQ(recent.front()->name, "路人");
}

TEST_F(OperationMenuSocialTest, TheGiftEntryOpensTheGiftWindowOnTheClickedFriend) {
    RoleOperationView& menu = Menu(Player(7003, "乙"));
    Press(menu, "赠送礼物");
    Frames();
    SendGiftsView* gifts = Mediator<SendGiftsMediator>().view();
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->RecipientCells().size(), 2u);
    // The friend list was fed with 7002 ahead of 7003, so finding 7003 in the first cell shows
    // that the window moved the clicked friend forward and did not just keep the list's order.
    EXPECT_EQ(gifts->RecipientCells()[0]->M_FV()->id, 7003) << "the clicked friend comes first";
    ASSERT_TRUE(gifts->m_selectFv);
    // The selection is held twice, as the view's chosen friend and as the cell's toggle, and the
    // two have to agree.
    EXPECT_EQ(gifts->m_selectFv->id, 7003);
    EXPECT_TRUE(gifts->RecipientCells()[0]->m_toggle->IsOn());
    EXPECT_EQ(gifts->m_tabIndex, 1);
}

}  // namespace
