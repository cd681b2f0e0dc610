// The older sworn screen's management and naming panels: the checks a rename and a name pass
// in order, the member-count word, and what they send, pinned as the realm receives it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/items/widgets/ItemCellView.h"
#include "features/sworn/SwornLegacyPanelsFixture.h"
#include "features/sworn/legacy/Bottom_Manage_Sworn.h"
#include "features/sworn/legacy/Bottom_Name_Sworn.h"
#include "host/widgets/Selectable.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/util/Util_ZADSeams.h"

namespace sworn_screens_test {
namespace sworn_manage_and_name_panels_test {
namespace {

SwornProxy& Legacy() { return *SwornProxy::Current(); }

// A string as the realm receives it: a two-byte length, then the bytes. The length counts UTF-8
// bytes, not characters: 桃园|双|义 is four characters of three bytes plus two bars, 14. The high byte
// is fixed at 0, so this serves texts under 256 bytes.
Bytes Text(const std::string& text) {
    Bytes out = {static_cast<std::uint8_t>(text.size()), 0x00};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// 6453: the group, the name and the flag.
Bytes RenameBytes(std::int32_t group, const std::string& name, std::uint8_t state) {
    // 6453 is 0x1935, written low byte first. For group 12 the message starts 35 19 0C 00 00 00;
    // the flag at the end is 0 for a preview and 1 for a confirmed name.
    Bytes out = {0x35, 0x19};
    const Bytes g = realm::Int32LE(group);
    out.insert(out.end(), g.begin(), g.end());
    const Bytes t = Text(name);
    out.insert(out.end(), t.begin(), t.end());
    out.push_back(state);
    return out;
}

class SwornManagePanelTest : public SwornLegacyPanelsTest {
protected:
    void SetUp() override {
        SwornLegacyPanelsTest::SetUp();
        // Both seams ignore the id they are asked for and read the fixture's fields at each call,
        // so a test can change items or copper while a panel is open.
        seams.Set(Util_ZADSeams::Instance().getParcelItemNumByID, [this](std::int32_t) { return items; });
        seams.Set(Util_ZADSeams::Instance().getPoint, [this](std::int32_t) { return copper; });
    }
    // Group 12 of these members in seniority order.
    void Group(std::vector<std::int64_t> ids, const std::string& name) {
        SwornProxy::SwornData data;
        data.id = 12;
        data.name = name;
        // Seniority counts from 1 in the order given, so the first id is the eldest: {7001, 7002}
        // becomes (7001, 1), (7002, 2).
        for (std::size_t i = 0; i < ids.size(); ++i) data.List_RoleID_Index.emplace_back(ids[i], i + 1);
        Legacy().Dic_GroupID_SwornData[12] = data;
    }
    // Plays the whole rename through the widgets: show group 12, open the rename box, fill both
    // fields, confirm. Each call makes a new panel, so items must be set before it.
    Bottom_Manage_Sworn& TryRename(const std::string& prefix, const std::string& suffix) {
        Bottom_Manage_Sworn& panel = Make<Bottom_Manage_Sworn>("Bottom_Manage_Sworn");
        panel.ShowUI(12);
        Click(panel.Btn_ModifyName);
        panel.InputField_Prefix->SetText(prefix);
        panel.InputFiedl_Suffix->SetText(suffix);
        Click(panel.Btn_Comfirm);
        return panel;
    }

    // The defaults are just enough for both costs, one rename item and exactly the price of
    // leaving, so a test lowers only the one it wants to fail.
    std::int32_t items = 1;
    std::int32_t copper = 30000;
};

TEST_F(SwornManagePanelTest, TheMembersShowWithTheirFriendlinessAndThePlayerAsHimself) {
    Friend(7002, "友7002");
    // Friend has just appended its entry, so back() is the friend whose friendliness is set here.
    facade->RetrieveProxy<FriendFunctionProxy>()->m_friendDataList.back()->friendly = 950;
    Group({kSelf, 7002}, "桃园|双|义");
    Bottom_Manage_Sworn& panel = Make<Bottom_Manage_Sworn>("Bottom_Manage_Sworn");
    panel.ShowUI(12);
    EXPECT_TRUE(panel.IsCaptain);
    EXPECT_TRUE(panel.Btn_ModifyName->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel.Btn_Upgrade->interactable);
    EXPECT_FALSE(panel.Panel_ModifyName->ActiveSelf());
    // The stored name keeps its bars as separators; the field shows the parts joined without them.
    EXPECT_EQ(panel.InputField->GetText(), "桃园双义");
    EXPECT_EQ(TextAt(*panel.List_Role[0], "Text_Degree").text, "");
    EXPECT_EQ(TextAt(*panel.List_Role[1], "Text_Name").text, "友7002");
    EXPECT_EQ(TextAt(*panel.List_Role[1], "Text_Degree").text, "好友度：950");
    EXPECT_FALSE(panel.List_Role[2]->ActiveSelf());

    Legacy().Dic_GroupID_SwornData[12].name = "结义|双|情";
    panel.ShowUI(12);
    EXPECT_EQ(panel.InputField->GetText(), "桃园双义") << "a filled name field keeps its text";
}

TEST_F(SwornManagePanelTest, OnlyTheEldestRenames) {
    Group({7002, kSelf}, "桃园|双|义");
    Bottom_Manage_Sworn& panel = Make<Bottom_Manage_Sworn>("Bottom_Manage_Sworn");
    panel.ShowUI(12);
    // Calls the handler directly and not through the button, so the refusal is shown to lie in the
    // handler itself.
    panel.OnClickBtn_ModifyName();
    EXPECT_FALSE(panel.Panel_ModifyName->ActiveSelf());
    EXPECT_EQ(Tips(), std::vector<std::string>{"只有老大才能更改称谓"});
}

TEST_F(SwornManagePanelTest, ARenameIsCheckedInOrder) {
    struct Case {
        std::string prefix, suffix;
        std::int32_t items;
        const char* tip;
    };
    // Each row is meant to stop at one check. "ab" has a valid length, so only the Chinese check
    // can refuse it, and the bar in 桃|园 fails there too, which keeps the separator out of names.
    // The row without an item uses the name the group already has, yet its tip is about the item:
    // that check comes before the one for an existing name.
    const Case cases[] = {
        {"ab", "义", 1, "前缀必须全部为中文"},
        {"桃", "义", 1, "前缀必须全部2-3个中文"},
        {"桃园结义", "义", 1, "前缀必须全部2-3个中文"},
        {"桃园", "x", 1, "称号必须全部为中文"},
        {"桃园", "义气情", 1, "称号必须全部1-2个中文"},
        {"桃|园", "义", 1, "前缀必须全部为中文"},
        {"桃园", "义", 0, "易名简不足"},
        {"桃园", "义", 1, "此称谓已存在"},
    };
    Group({kSelf, 7002}, "桃园|双|义");
    for (const Case& c : cases) {
        items = c.items;
        Bottom_Manage_Sworn& panel = TryRename(c.prefix, c.suffix);
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip}) << c.prefix << " " << c.suffix;
        EXPECT_TRUE(Sent().empty()) << c.prefix << " " << c.suffix;
        EXPECT_TRUE(Raised().empty());
        panel.GetGameObject().SetActive(false);
        // The tips stay until they are reset; the next case compares the whole list and would
        // otherwise find this case's tip in it too.
        PopTips::ResetForTests();
    }
}

TEST_F(SwornManagePanelTest, FiveMembersRenameWithTheWordFive) {
    Group({kSelf, 7002, 7003, 7004, 7005}, "桃园|五|义");
    Bottom_Manage_Sworn& panel = TryRename("结义", "情");
    EXPECT_EQ(panel.Text_Num->text, "五");
    EXPECT_TRUE(Tips().empty());
    // The panel puts the count word between the two typed parts itself: 结义 and 情 with five members
    // give 结义|五|情.
    EXPECT_EQ(Sent(), std::vector<Bytes>{RenameBytes(12, "结义|五|情", 1)});
    EXPECT_EQ(Raised(), std::vector<std::string>{N::CMD_SWORNSHIP1});
    EXPECT_TRUE(panel.Panel_ModifyName->ActiveSelf()) << "the rename stays open for the answer";
    // No answer from the realm is fed in; the test calls SwornShowNameUI itself, and the main
    // field then shows the new name.
    panel.SwornShowNameUI(12);
    EXPECT_EQ(panel.InputField->GetText(), "结义五情");
}

TEST_F(SwornManagePanelTest, WithoutTheRenameItemTheCostCellOffersQuickBuy) {
    items = 0;
    Group({kSelf, 7002}, "桃园|双|义");
    Bottom_Manage_Sworn& panel = Make<Bottom_Manage_Sworn>("Bottom_Manage_Sworn");
    panel.ShowUI(12);
    Click(panel.Btn_ModifyName);
    host::GameObject& mark = CellObject(panel.CoseItem->GetGameObject(), "Select (1)");
    EXPECT_TRUE(mark.ActiveSelf());
    Click(&WidgetOn<host::Button>(mark));
    // The tip is the visible proof of the click: it names item 103006, so the quick buy was
    // reached with that id.
    EXPECT_EQ(Tips(), std::vector<std::string>{"不能快捷购买！请策划检查物品ID：103006的getways属性"})
        << "quick buy of the rename item was asked";
    // The count is read again on UpdateUI, so the mark goes away without the panel being opened
    // anew.
    items = 1;
    panel.UpdateUI();
    EXPECT_FALSE(mark.ActiveSelf());
}

TEST_F(SwornManagePanelTest, TheWordsForTheMemberCount) {
    // Two is 双, the word used in names, and not the counting word 二. Numbers outside the single
    // digits, such as 10 and -1, come back as plain digits.
    const std::pair<int, const char*> words[] = {{0, "零"}, {1, "一"}, {2, "双"},  {3, "三"},
                                                 {5, "五"}, {9, "九"}, {10, "10"}, {-1, "-1"}};
    for (const auto& [count, word] : words) EXPECT_EQ(Bottom_Manage_Sworn::NumToCN(count), word) << count;
    EXPECT_EQ(Bottom_Manage_Sworn::SplitName("桃园|双|义"), (std::vector<std::string>{"桃园", "双", "义"}));
    // A name without bars gives a single part, so a caller has to check the number of parts before
    // it reads the second or third.
    EXPECT_EQ(Bottom_Manage_Sworn::SplitName("桃园"), std::vector<std::string>{"桃园"});
}

TEST_F(SwornManagePanelTest, LeavingCostsThirtyThousandCopperAndUpgradingSendsTheEldestsGroup) {
    Group({kSelf, 7002}, "桃园|双|义");
    Bottom_Manage_Sworn& panel = Make<Bottom_Manage_Sworn>("Bottom_Manage_Sworn");
    panel.ShowUI(12);
    // One coin short is refused and exactly 30000 passes, which pins the limit as inclusive.
    copper = 29999;
    Click(panel.Btn_Quit);
    EXPECT_EQ(Tips(), std::vector<std::string>{"货币不足"});
    PopTips::ResetForTests();
    copper = 30000;
    Click(panel.Btn_Quit);
    EXPECT_TRUE(Tips().empty());
    // The box is looked for only after three frames have run; the ASSERT stops the test before the
    // null view would be used.
    Frames(3);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_EQ(MessageBox::messageBoxView()->ShownCaptions(), (std::vector<std::string>{"确定", "取消"}));
    host::PointerEventData press;
    PointerClickListener::Get(MessageBox::messageBoxView()->btnOk->GetGameObject()).OnPointerClick(press);
    // 0x1936 is 6454, the request to leave, with group 12. It is checked after the press on the
    // box's first button, 确定.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x36, 0x19, 0x0C, 0x00, 0x00, 0x00}}));

    Click(panel.Btn_Upgrade);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x3B, 0x19, 0x0C, 0x00, 0x00, 0x00}}));
}

class SwornNamePanelTest : public SwornLegacyPanelsTest {
protected:
    // Sets the legacy model by hand to the state in which naming starts. The ids serve as the team
    // and as the seniority order, so the first is both captain and eldest.
    void Forming(std::vector<std::int64_t> ids, const std::string& name, bool create) {
        Team(ids);
        Legacy().InitDic_RoleID_SwornRoleData();
        Legacy().ifCreate = create;
        Legacy().List_RoleID_Temp = ids;
        SwornProxy::SwornData data;
        // A group being created has no id yet and takes 0; a growing one is group 12, the id its
        // rename requests carry.
        data.id = create ? 0 : 12;
        data.name = name;
        for (std::size_t i = 0; i < ids.size(); ++i) data.List_RoleID_Index.emplace_back(ids[i], i + 1);
        Legacy().mData = data;
    }
};

TEST_F(SwornNamePanelTest, TheCaptainsTypingIsPreviewedAndTheConfirmChecksTheName) {
    Forming({kSelf, 7002}, "", true);
    Bottom_Name_Sworn& name = Make<Bottom_Name_Sworn>("Bottom_Name_Sworn");
    name.ShowUI(true);
    EXPECT_EQ(name.Text_Num->text, "双");
    EXPECT_TRUE(name.Btn_Confirm->GetGameObject().ActiveSelf());
    EXPECT_FALSE(name.Text_Des_3->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextAt(*name.List_Role[1], "Text_Name").text, "成员7002");
    EXPECT_FALSE(name.List_Role[2]->ActiveSelf());
    // Throws away whatever showing the panel sent, so the next check sees only what the typing
    // causes. The same bare call is used below after each edit.
    Sent();

    name.InputField_Prefix->SetText("桃园结义");  // too long, yet a preview
    // Each edit is sent with flag 0 even if the name could not be confirmed. The suffix is still
    // empty, so the text ends in a bar.
    EXPECT_EQ(Sent(), std::vector<Bytes>{Create({kSelf, 7002}, "桃园结义|双|", 0)});
    name.InputField_Suffix->SetText("x");
    Sent();
    Click(name.Btn_Confirm);
    // The prefix is too long as well at this point, but the tip is about the Chinese characters:
    // the check of the whole name comes before the length checks.
    EXPECT_EQ(Tips(), std::vector<std::string>{"结义名字必须全部为中文！"});
    PopTips::ResetForTests();
    name.InputField_Suffix->SetText("义");
    Sent();
    Click(name.Btn_Confirm);
    EXPECT_EQ(Tips(), std::vector<std::string>{"前缀必须全部2-3个中文"});
    PopTips::ResetForTests();
    name.InputField_Prefix->SetText("桃园");
    name.InputField_Suffix->SetText("义气情");
    Sent();
    Click(name.Btn_Confirm);
    EXPECT_EQ(Tips(), std::vector<std::string>{"称号必须全部1-2个中文"});
    // A refused confirm sends nothing, neither the final name nor another preview.
    EXPECT_TRUE(Sent().empty());
    name.InputField_Suffix->SetText("义");
    EXPECT_EQ(Sent(), std::vector<Bytes>{Create({kSelf, 7002}, "桃园|双|义", 0)});
    Click(name.Btn_Confirm);
    // The confirmed name byte by byte: 0x1933 is 6451, then the count 2, the ids 7001 (0x1B59) and
    // 7002 (0x1B5A) in eight bytes each, the length 0x0E for 14 bytes of text with 0x7C as the
    // bars, and the flag 1.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x33, 0x19, 0x02, 0x00, 0x59, 0x1B, 0x00, 0x00, 0x00, 0x00,
                                           0x00, 0x00, 0x5A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                           0x0E, 0x00, 0xE6, 0xA1, 0x83, 0xE5, 0x9B, 0xAD, 0x7C, 0xE5,
                                           0x8F, 0x8C, 0x7C, 0xE4, 0xB9, 0x89, 0x01}}));
}

TEST_F(SwornNamePanelTest, ATypedSeparatorIsNeverSent) {
    Forming({kSelf, 7002}, "", true);
    Bottom_Name_Sworn& name = Make<Bottom_Name_Sworn>("Bottom_Name_Sworn");
    name.ShowUI(true);
    // The suffix is filled first, so the bar in the prefix is the only thing left that can hold
    // the name back.
    name.InputField_Suffix->SetText("义");
    Sent();
    name.InputField_Prefix->SetText("桃|园");
    EXPECT_TRUE(Sent().empty());
    Click(name.Btn_Confirm);
    EXPECT_TRUE(Sent().empty());
    // The bar separates the parts of a name: 桃|园|双|义 would split into four parts in place of three
    // and put 园 where the count word belongs. GetName therefore returns an empty string.
    EXPECT_EQ(name.GetName(), "");
}

TEST_F(SwornNamePanelTest, AnOfflineMemberRefusesTheName) {
    Forming({kSelf, 7002}, "", true);
    Bottom_Name_Sworn& name = Make<Bottom_Name_Sworn>("Bottom_Name_Sworn");
    name.ShowUI(true);
    name.InputField_Prefix->SetText("桃园");
    name.InputField_Suffix->SetText("义");
    Sent();
    // The members go offline after the name is typed and before the confirm, so the panel has to
    // look at their state when the button is pressed.
    for (auto& member : facade->RetrieveProxy<TeamProxy>()->GetMyTeam()->Members)
        member->IsOnLine = member->RoleID == kSelf;
    Click(name.Btn_Confirm);
    EXPECT_EQ(Tips(), std::vector<std::string>{"有玩家不在线，结义失败！"});
    // In place of the name the confirm sends 6457 with 0, the same bytes as a refused
    // verification.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x39, 0x19, 0x00, 0x00, 0x00, 0x00, 0x00}}));
}

TEST_F(SwornNamePanelTest, AGrowingGroupKeepsItsNameAndMembersSeeTheCaptainsTyping) {
    Forming({kSelf, 7002, 7003}, "桃园|双|义", false);
    Bottom_Name_Sworn& name = Make<Bottom_Name_Sworn>("Bottom_Name_Sworn");
    name.ShowUI(true);
    // The stored name still says 双 for two, while the order now has three members; the word is
    // worked out from the members and not taken from the name.
    EXPECT_EQ(name.Text_Num->text, "三");
    EXPECT_EQ(name.InputField_Prefix->GetText(), "桃园");
    EXPECT_EQ(name.InputField_Suffix->GetText(), "义");
    EXPECT_TRUE(name.InputField_Prefix->readOnly);
    EXPECT_TRUE(name.InputField_Suffix->readOnly);
    // Only the last message is compared, since showing the panel may send more than one. It is a
    // rename with flag 0 and not a create, as the group already has an id.
    EXPECT_EQ(Sent().back(), RenameBytes(12, "桃园|三|义", 0));
    Click(name.Btn_Confirm);
    EXPECT_EQ(Sent(), std::vector<Bytes>{RenameBytes(12, "桃园|三|义", 1)});

    // The second panel works on the same legacy record as the captain's, so changing mData and
    // calling UpdateUI plays the part of the captain's typing.
    Bottom_Name_Sworn& member = Make<Bottom_Name_Sworn>("Bottom_Name_Sworn_Member");
    member.ShowUI(false);
    EXPECT_FALSE(member.InputField_Prefix->interactable);
    EXPECT_TRUE(member.Text_Des_4->GetGameObject().ActiveSelf());
    EXPECT_FALSE(member.Btn_Confirm->GetGameObject().ActiveSelf());
    Legacy().mData->name = "结义|三|情";
    member.UpdateUI();
    EXPECT_EQ(member.InputField_Prefix->GetText(), "结义");
    EXPECT_EQ(member.InputField_Suffix->GetText(), "情");
    // Without bars the name has one part only; the panel then clears the prefix and does not show
    // the lone part in it.
    Legacy().mData->name = "结义";
    member.UpdateUI();
    EXPECT_EQ(member.InputField_Prefix->GetText(), "");
    EXPECT_TRUE(Sent().empty()) << "a member's fields send nothing";
}

}  // namespace
}  // namespace sworn_manage_and_name_panels_test
}  // namespace sworn_screens_test
