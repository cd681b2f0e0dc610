// The management panel of the sworn screen: the members it lists, who may rename, and what a
// rename sends, pinned as the realm receives it.

#include "features/sworn/manage/NewSwornManage.h"

#include <gtest/gtest.h>

#include "SwornFixture.h"
#include "features/items/model/ItemProxy.h"
#include "features/sworn/manage/SwornManageRole.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "world/RealmReports.h"

namespace sworn_test {
namespace {

// Both ends count as sworn. The tests pass this to the realm's log so that other traffic cannot
// disturb an exact comparison.
bool IsSworn(std::int32_t id) { return id >= 6450 && id <= 6460; }

class SwornManageTest : public SwornTest {
protected:
    void SetUp() override {
        SwornTest::SetUp();
        WriteTables(
            {{"Career", Records(R"(<R id="1" name="雪山" sex="1"/><R id="2" name="唐门" sex="2"/>)")},
             {"NewItem", Records(R"(<R id="103006" name="易名简" quality="2" icon="item_103006"/>)")}});
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        host::GameObject& root = host::GameObject::Create("SwornManage");
        // The five Role children exist before the panel component is added below them; the first
        // test expects exactly five entries in m_Roles.
        host::GameObject& roles = host::GameObject::Create("Roles", &root);
        for (int i = 0; i < 5; ++i) host::GameObject::Create("Role" + std::to_string(i + 1), &roles);
        panel = &root.AddComponent<NewSwornManage>();
        realm.Connect(engine_);
    }
    // Undoes SetUp in reverse: the realm lets go before the base fixture tears down.
    void TearDown() override {
        realm.Disconnect();
        SwornTest::TearDown();
    }
    // Takes pairs of role id and seniority for group 12. The model gets the record first, then the
    // panel is told to redraw, so the order of the two calls matters.
    void Form(std::vector<std::pair<std::int64_t, std::int32_t>> members, std::string name) {
        model().UpdateSworn(Group(12, std::move(members), true, std::move(name)));
        panel->UpdateSworn();
    }

    NewSwornManage* panel = nullptr;
    RealmReports realm;
};

TEST_F(SwornManageTest, TheMembersShowInSeniorityWithThePlayerAsHimself) {
    Friend(7002, 1);
    // Sets the clan on the friend just added, hence back() right after its Friend call. Clan 1
    // matches the Career row of sex 1 and gives 二弟; clan 2 matches sex 2 and gives 三妹.
    friends().m_friendDataList.back()->clan = 1;
    Friend(7003, 2, 950);
    friends().m_friendDataList.back()->clan = 2;
    // The members go in as places 3, 1, 2 and must come out in rows as 1, 2, 3.
    Form({{7003, 3}, {kSelf, 1}, {7002, 2}}, "桃园|三|义");
    ASSERT_EQ(panel->m_Roles.size(), 5u);
    EXPECT_EQ(panel->m_Roles[0]->m_TxtSort->text, "本人");
    EXPECT_EQ(panel->m_Roles[0]->m_TxtFriendValue->text, "");
    EXPECT_EQ(panel->m_Roles[1]->m_TxtSort->text, "二弟");
    EXPECT_EQ(panel->m_Roles[2]->m_TxtSort->text, "三妹");
    EXPECT_EQ(panel->m_Roles[2]->m_TxtName->text, "友7003");
    EXPECT_EQ(panel->m_Roles[2]->m_TxtFriendValue->text, "好友度：950");
    // Three members fill rows 0 to 2, so the fourth row is hidden.
    EXPECT_FALSE(panel->m_Roles[3]->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->m_TxtNum->text, "三");
    EXPECT_EQ(panel->m_InputField->GetText(), "桃园 三 义");
    EXPECT_TRUE(panel->m_BtnModify->interactable);
}

TEST_F(SwornManageTest, OnlyTheEldestOpensTheRenamePanel) {
    Form({{7002, 1}, {kSelf, 2}}, "桃园|双|义");
    EXPECT_FALSE(panel->m_BtnModify->interactable);
    // Invoke fires the handler although the button is not interactable, so this pins the handler's
    // own check of seniority.
    panel->m_BtnModify->onClick.Invoke();
    EXPECT_FALSE(panel->m_GoModifyPanel->ActiveSelf());
    EXPECT_EQ(Tips(), std::vector<std::string>{"您没有权限操作"});
}

// The expected name takes 14 bytes in UTF-8, four characters of three bytes and two separators,
// which gives the length 0x0E, 0x00. The id 0x35, 0x19 is 0x1935, or 6453, low byte first.
TEST_F(SwornManageTest, ARenameIsCheckedInOrderAndSendsTheMemberCountsWord) {
    Form({{kSelf, 1}, {7002, 2}, {7003, 3}, {7004, 4}, {7005, 5}}, "桃园|五|义");
    panel->m_BtnModify->onClick.Invoke();
    ASSERT_TRUE(panel->m_GoModifyPanel->ActiveSelf());
    // Unchanged, even without a rename item: the same name first.
    panel->OnClickOk();
    EXPECT_EQ(Tips().back(), "称号相同，请重新输入");
    panel->m_InputSuffix->SetText("侠");
    panel->OnClickOk();
    EXPECT_EQ(Tips().back(), "道具不足");
    EXPECT_TRUE(panel->m_GoModifyPanel->ActiveSelf()) << "a refused rename keeps the panel open";
    // Neither refusal may have reached the realm, so the message compared at the end comes from
    // the accepted rename.
    EXPECT_TRUE(realm.UntilMarker(&IsSworn).empty());

    // One rename item in the parcel lifts the second refusal; the changed suffix already lifted
    // the first.
    auto item = std::make_shared<ItemVO>();
    item->index = 1;
    item->itemId = NewSwornManage::ITEMID;
    item->num = 1;
    capture->RetrieveProxy<ItemProxy>()->parcel_itemList.push_back(item);
    panel->OnClickOk();
    // The tip and the closing follow the click at once: the test feeds no answer from the realm.
    EXPECT_EQ(Tips().back(), "修改成功");
    EXPECT_FALSE(panel->m_GoModifyPanel->ActiveSelf());
    // 6453: group 12, "桃园|五|侠", final.
    EXPECT_EQ(
        realm.UntilMarker(&IsSworn),
        (std::vector<realm::Bytes>{{0x35, 0x19, 0x0C, 0x00, 0x00, 0x00, 0x0E, 0x00, 0xE6, 0xA1, 0x83, 0xE5,
                                    0x9B, 0xAD, 0x7C, 0xE4, 0xBA, 0x94, 0x7C, 0xE4, 0xBE, 0xA0, 0x01}}));
}

}  // namespace
}  // namespace sworn_test
