// The guild model's answers and queries: membership, the pending fields matched by arrival,
// leaving the guild and the invitation dialog.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "features/guild/GuildFixture.h"
#include "features/guild/model/GangParams.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/RichText.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/UIRoot.h"

namespace {

// Calls the guild model's answer methods directly, without the wire, and checks the records, the
// pending fields and the notifications. Answers carry little more than a result, so a request
// first stores what it is about in fields such as curGuildId, curRoleId or curPosition, and the
// answer reads them from there; request and answer therefore have to come in that order. Members
// and list entries are shared with the model, so a test sees a change through the pointer it kept.
class GangProxyTest : public GuildTest {
protected:
    GangProxy::Member AddMember(std::int64_t roleId, std::int32_t position) {
        auto member = std::make_shared<GangMemberVO>(GangMemberVO{.roleId = roleId, .position = position});
        gang().gangMemberList.push_back(member);
        return member;
    }
    GangProxy::Entry AddEntry(std::int32_t id, const std::string& name, std::int32_t amount) {
        auto entry =
            std::make_shared<GangSimpleVO>(GangSimpleVO{.id = id, .name = name, .memberAmount = amount});
        gang().gangInfoList.push_back(entry);
        return entry;
    }
    // Reads the waiting tips without removing them, so they add up over a test, whereas Heard()
    // gives just what came since its last call.
    std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
};

TEST_F(GangProxyTest, InAGuildNeedsTheRolesGuildIdAndAnEstablishedRecord) {
    struct Case {
        std::int32_t guildId;
        // No value means no guild record at all, as opposed to a record that is not established
        // yet.
        std::optional<std::int32_t> valid;
        bool in;
    };
    for (const Case& c :
         {Case{5, 1, true}, Case{5, 0, false}, Case{0, 1, false}, Case{5, std::nullopt, false}}) {
        role().guildId = c.guildId;
        gang().gangVO = c.valid ? std::make_shared<GangVO>(GangVO{.valid = *c.valid}) : nullptr;
        EXPECT_EQ(gang().haveGuild(), c.in) << c.guildId << " " << c.valid.value_or(-1);
    }
}

TEST_F(GangProxyTest, AMemberIsOnlineFromTheSecondOfHisLastLogoff) {
    EXPECT_TRUE((GangMemberVO{.lastLoginDttm = 50, .lastLogoffDttm = 50}).IsOnline());
    EXPECT_TRUE((GangMemberVO{.lastLoginDttm = 51, .lastLogoffDttm = 50}).IsOnline());
    EXPECT_FALSE((GangMemberVO{.lastLoginDttm = 49, .lastLogoffDttm = 50}).IsOnline());
}

TEST_F(GangProxyTest, TheFoundingRowsFieldsAndTheGuildWarMaps) {
    struct Case {
        const char* text;
        std::int32_t needed;
        std::optional<std::int32_t> period;
    };
    // The needed count is the third field and the period is the last one. "16|300" thus has no
    // count but a period of 300, and in "16|300|x|" the third field is no number and the last is
    // empty, so neither is found.
    for (const Case& c : {Case{"16|300|2|86400", 2, 86400}, Case{"16|300", 0, 300},
                          Case{"16|300|x|", 0, std::nullopt}, Case{"", 0, std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GangParams::FoundingNeeded(c.text).value_or(0), c.needed);
        EXPECT_EQ(GangParams::ResponsePeriod(c.text), c.period);
    }
    // Levels count from 1: level 2 is the second field, and 0 and 4 lie outside the three fields.
    EXPECT_EQ(GangParams::Maintenance("100|200|300", 2), 200);
    EXPECT_EQ(GangParams::Maintenance("100|200|300", 0), std::nullopt);
    EXPECT_EQ(GangParams::Maintenance("100|200|300", 4), std::nullopt);
    // War maps are listed from index 7 on. The zeros before it are not maps, and a ninth field is
    // a further map.
    EXPECT_TRUE(GangParams::IsGuildWarScene("0|0|0|0|0|0|0|7001", 7001)) << "eight fields: field 7";
    EXPECT_FALSE(GangParams::IsGuildWarScene("0|0|0|0|0|0|0|7001", 0));
    EXPECT_TRUE(GangParams::IsGuildWarScene("0|0|0|0|0|0|0|7001|7002", 7002));
    EXPECT_FALSE(GangParams::IsGuildWarScene("0|0|0|0|0|0|7001", 7001)) << "seven fields: none";
    EXPECT_EQ(GangParams::SevenDaysRaid("3001|x"), 3001);
    EXPECT_EQ(GangProxy::getCreateMaxNum(), 2);
}

TEST_F(GangProxyTest, ACreationAnswerRaisesTheRealSuccessOnlyWhenTheNeededCountIsKnown) {
    gang().ResponseGuildCreate(1, 2);
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{N::GANG_VIEW_CREATE_SUCCESSED, N::GANG_VIEW_REAL_CREATE_SUVVESSED}));
    gang().ResponseGuildCreate(1, 1);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::GANG_VIEW_CREATE_SUCCESSED});
    // The new row has no third field, so the needed count is unknown. The loaded tables must be
    // dropped after the write, or the old count of 2 would still be used.
    WriteTables({{"SystemParam", Records(R"(<R id="29" param="16|300"/>)")}});
    StaticDataManager::ResetForTests();
    EXPECT_EQ(GangProxy::getCreateMaxNum(), 0);
    // Five members would pass a plain comparison with 0, so an unknown count has to be told apart
    // from one that is reached.
    gang().ResponseGuildCreate(1, 5);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::GANG_VIEW_CREATE_SUCCESSED});
    gang().ResponseGuildCreate(0, 5);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(GangProxyTest, ApplicationsAndResponsesAreBookedOnTheirListEntry) {
    struct Case {
        const char* name;
        std::int32_t isApply;
        bool cancel;
        std::int32_t inApply, inResponse, amount;
        std::vector<std::string> heard;
    };
    // The amount starts at 3. A response counts as a member, so it goes to 4, and withdrawing one
    // makes it 2; applications leave it alone. Withdrawing a response also raises a notification
    // of its own, ahead of the common one.
    const Case cases[] = {
        {"apply", 1, false, 1, 0, 3, {N::GANG_VIEW_REFRESH_APPLY_OR_RESPONSE_INFO}},
        {"withdraw an application", 1, true, 0, 0, 3, {N::GANG_VIEW_REFRESH_APPLY_OR_RESPONSE_INFO}},
        {"respond", 0, false, 0, 1, 4, {N::GANG_VIEW_REFRESH_APPLY_OR_RESPONSE_INFO}},
        {"withdraw a response",
         0,
         true,
         0,
         0,
         2,
         {N::GANG_VIEW_REFRESH_RESPONSE_INFO, N::GANG_VIEW_REFRESH_APPLY_OR_RESPONSE_INFO}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gang().gangInfoList.clear();
        const GangProxy::Entry entry = AddEntry(5, "青云阁", 3);
        entry->inApply = c.cancel && c.isApply ? 1 : 0;
        entry->inResponse = c.cancel && !c.isApply ? 1 : 0;
        // Set by hand in place of the request: the answer's single argument is its result, so
        // guild and kind come from these fields.
        gang().curGuildId = 5;
        gang().curIsApply = c.isApply;
        if (c.cancel)
            gang().ResponseGuildGiveUpApplication(1);
        else
            gang().ResponseGuildApply(1);
        EXPECT_EQ(entry->inApply, c.inApply);
        EXPECT_EQ(entry->inResponse, c.inResponse);
        EXPECT_EQ(entry->memberAmount, c.amount);
        EXPECT_EQ(Heard(), c.heard);
    }
    // A guild missing from the list: the answer changes nothing and raises nothing.
    gang().curGuildId = 77;
    gang().ResponseGuildApply(1);
    EXPECT_EQ(gang().gangInfoList.size(), 1u);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(GangProxyTest, AHandoverMakesTheLeaderPosition20AndTheNewLeader999) {
    const GangProxy::Member self = AddMember(kSelf, 999);
    const GangProxy::Member heir = AddMember(7002, 40);
    role().position = 999;
    // The last argument marks a handover. The answer then also moves the current leader from 999
    // to 20, in his member record and on the role alike, and shows no tip.
    gang().GuildChangePosition(5, 7002, 999, true);
    gang().ResponseGuildChangePosition(1);
    EXPECT_EQ(self->position, 20);
    EXPECT_EQ(role().position, 20);
    EXPECT_EQ(heir->position, 999);
    // The pending member and position are cleared, so a repeated answer finds nobody to change.
    EXPECT_EQ(gang().curRoleId, 0);
    EXPECT_EQ(gang().curPosition, -1);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::GANG_VIEW_CHANGE_POSITION_SUCCESSED});
    EXPECT_TRUE(Tips().empty());
    // An appointment shows its tip; a second answer without a pending member only does that.
    gang().GuildChangePosition(5, 7002, 30, false);
    gang().ResponseGuildChangePosition(1);
    gang().ResponseGuildChangePosition(1);
    EXPECT_EQ(heir->position, 30);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::GANG_VIEW_CHANGE_POSITION_SUCCESSED});
    // Both answers left a tip, though only the first raised a notification.
    EXPECT_EQ(Tips().size(), 2u);
}

TEST_F(GangProxyTest, LeaveAnswersNeedTheirPendingRequest) {
    const GangProxy::Member self = AddMember(kSelf, 10);
    const GangProxy::Member mate = AddMember(7002, 10);
    gang().ResponseGuildOff(1);
    EXPECT_TRUE(Heard().empty()) << "no leave asked";
    // Stores the asked state; the answer copies it to the own member record and puts the field
    // back to -1.
    gang().GuildOff(5, 1);
    gang().ResponseGuildOff(1);
    EXPECT_EQ(self->off, 1);
    EXPECT_EQ(gang().qingJiaState, -1);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::GANG_VIEW_REFRESH_QINGJIA_STATE});
    // The pending role here is the other member, whose off becomes 2 on success; the field is then
    // cleared to -1, not to 0 as after a change of position.
    gang().GuildDealwithOffing(5, 7002, 1);
    gang().ResponseGuildDealwithOffing(1);
    EXPECT_EQ(mate->off, 2);
    EXPECT_EQ(gang().curRoleId, -1);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::GANG_VIEW_HANDLE_QINGJIA_SUCCESSED});
}

TEST_F(GangProxyTest, TheFirstJoinRewardMarksTheOwnRecord) {
    gang().ResponseGuildJoinPrize(1);
    EXPECT_TRUE(Heard().empty()) << "no own record";
    const GangProxy::Member self = AddMember(kSelf, 10);
    gang().ResponseGuildJoinPrize(1);
    EXPECT_EQ(self->getReward, 1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::GANG_VIEW_GET_FIRST_REWARD_SUCCESSED,
                                                 N::GANG_VIEW_REFRESH_RED_POINT_DATA}));
}

TEST_F(GangProxyTest, EditsChangeTheRecordsOfTheEditedGuild) {
    gang().gangVO = std::make_shared<GangVO>(GangVO{.id = 5});
    gang().otherGangVO = std::make_shared<GangVO>(GangVO{.id = 6});
    // Each edit keeps the guild id and text until its answer, which writes to whichever held
    // record has that id: 5 is the own guild, 6 the other one. The remaining record stays as it
    // was.
    gang().GuildEditDeclaration(5, "新宣言");
    gang().ResponseGuildEditDeclaration(1);
    gang().GuildEditNotice(6, "新公告");
    gang().ResponseGuildEditNotice(1);
    EXPECT_EQ(gang().gangVO->declaration, "新宣言");
    EXPECT_EQ(gang().otherGangVO->declaration, "");
    EXPECT_EQ(gang().otherGangVO->notice, "新公告");
    EXPECT_EQ(gang().gangVO->notice, "");
}

TEST_F(GangProxyTest, ARefusalNoticeForAGuildNotListedShowsNoTip) {
    const GangProxy::Entry entry = AddEntry(5, "青云阁", 3);
    entry->inApply = 1;
    // The notice names the guild by its name, so that is what the list is searched for. The
    // refresh is raised whether or not it is found; the tip and the cleared application need a
    // match.
    gang().ResponseGuildRefuseNotice("黑风寨");
    EXPECT_EQ(entry->inApply, 1);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Heard(), std::vector<std::string>{N::GANG_VIEW_REFRESH_APPLY_OR_RESPONSE_INFO});
    gang().ResponseGuildRefuseNotice("青云阁");
    EXPECT_EQ(entry->inApply, 0);
    EXPECT_EQ(Tips().size(), 1u);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::GANG_VIEW_REFRESH_APPLY_OR_RESPONSE_INFO});
}

TEST_F(GangProxyTest, ResetEmptiesTheRecordsAndKeepsThePendingFields) {
    gang().gangVO = std::make_shared<GangVO>();
    gang().otherGangVO = std::make_shared<GangVO>();
    AddMember(kSelf, 10);
    AddEntry(5, "青云阁", 1);
    gang().gangApplyMemberList.push_back(std::make_shared<GangMemberVO>());
    gang().curGuildId = 5;
    gang().Reset();
    EXPECT_FALSE(gang().gangVO);
    EXPECT_FALSE(gang().otherGangVO);
    EXPECT_TRUE(gang().gangMemberList.empty());
    EXPECT_TRUE(gang().gangInfoList.empty());
    EXPECT_TRUE(gang().gangApplyMemberList.empty());
    // An answer may still be on its way when the records are emptied, and it is matched through
    // this field.
    EXPECT_EQ(gang().curGuildId, 5);
}

// Adds the interface that the message box needs: the resource root is set before the screen is
// built from it, and one engine step follows before a test looks for a dialog.
class GangDialogTest : public GangProxyTest {
protected:
    void SetUp() override {
        GangProxyTest::SetUp();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIRoot::Build();
        engine_.Step();
    }
    static MessageBoxView* Dialog() {
        MessageBoxView* view = MessageBox::messageBoxView();
        // A hidden box may still exist as an object, so one that is not active counts as no
        // dialog.
        return view && view->GetGameObject().ActiveInHierarchy() ? view : nullptr;
    }
};

TEST_F(GangDialogTest, LeavingWithoutTheOwnRecordDoesNothing) {
    role().guildId = 5;
    gang().gangVO = std::make_shared<GangVO>();
    // The list holds another member but not the role itself, and without that record leaving stops
    // before it touches anything.
    AddMember(7002, 10);
    gang().IsKickOffGang();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(role().guildId, 5);
    EXPECT_TRUE(gang().gangVO);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(GangDialogTest, LeavingEmptiesTheGuildAndOffersTheGuildList) {
    role().guildId = 5;
    role().guild = "青云阁";
    gang().gangVO = std::make_shared<GangVO>();
    gang().otherGangVO = std::make_shared<GangVO>();
    gang().isSelfQuitGang = true;
    AddMember(kSelf, 10);
    AddEntry(5, "青云阁", 1);
    gang().gangApplyMemberList.push_back(std::make_shared<GangMemberVO>());
    gang().GangDiss();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetGameObject().Parent()->Name(), "System");
    EXPECT_EQ(role().guildId, 0);
    EXPECT_EQ(role().guild, "");
    EXPECT_FALSE(gang().isSelfQuitGang);
    EXPECT_FALSE(gang().gangVO);
    EXPECT_TRUE(gang().gangMemberList.empty());
    EXPECT_TRUE(gang().gangInfoList.empty());
    // Unlike Reset, leaving keeps the applicants and the other guild's record.
    EXPECT_EQ(gang().gangApplyMemberList.size(), 1u);
    EXPECT_TRUE(gang().otherGangVO);
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{N::GANG_VIEW_CLOSE_GANG_UI, N::GANG_VIEW_REFRESH_RED_POINT_DATA,
                                        N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE}));
    // The box is reached through static calls, so it is closed here and not left open for what
    // runs next.
    MessageBox::Hide();
}

TEST_F(GangDialogTest, ASecondInvitationReplacesTheFirstAndItsOkAcceptsItAlone) {
    LocalizationText::ResetForTests();
    // Supplies one template, with {0} for the inviter and {1} for the guild, so that the whole
    // message can be spelled out below.
    LocalizationText::loadSync = [](const std::string&, const std::string&) -> std::optional<std::string> {
        return R"(<Root><Texts><TextKey name="Gang_xyqnjrxbhsfjsyq"><CN>{0}邀请你加入{1}</CN></TextKey></Texts></Root>)";
    };
    gang().ResponseGuildReceiveJoinInvitation(5, "剑客", 111, "青云阁");
    gang().ResponseGuildReceiveJoinInvitation(6, "<color=red>刀客</color>", 222, "黑风寨");
    MessageBoxView* box = Dialog();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetGameObject().Parent()->Name(), "Overlay");
    ASSERT_NE(box->txtDetailMsg, nullptr);
    // The inviter's name is escaped, so tags inside it show as plain text and the colour around it
    // comes from the client alone.
    EXPECT_EQ(box->txtDetailMsg->text, "<color=#00ff00>" + host::RichText::Escape("<color=red>刀客</color>") +
                                           "</color>邀请你加入<color=#00ff00>黑风寨</color>");
    ASSERT_TRUE(box->okOnClick);
    // Accepting makes the second invitation's guild the pending one; the role joins it only when
    // the answer below arrives, which then clears both pending fields.
    box->okOnClick();
    LocalizationText::ResetForTests();
    EXPECT_EQ(gang().curGuildId, 6);
    EXPECT_EQ(gang().curGuildName, "黑风寨");
    gang().ResponseGuildAcceptJoinInvitation(1);
    EXPECT_EQ(role().guildId, 6);
    EXPECT_EQ(role().guild, "黑风寨");
    EXPECT_EQ(gang().curGuildId, -1);
    EXPECT_EQ(gang().curGuildName, "");
}

}  // namespace
