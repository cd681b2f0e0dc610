// The skill slots from the server's slot messages, and the skill model's answers the HUD asks for.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NotificationCapture.h"
#include "core/records/IdValueVO.h"
#include "core/wire/WireErrors.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillSeatPo.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleTestSupport.h"
#include "util/cd/GameCDMgr.h"

namespace {

using N = NotificationConstant;

// Raw message bytes go through the registered decoders into the skill proxy, and the capture,
// which serves as the facade, records the four notifications named in SetUp. Tests then compare
// the proxy's slots with the names heard, in order.
class SkillMessageTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables(
            {{"NewSkill",
              Records(
                  R"(<R id="10101" skillCd="3000" isFreeCast="0" descrip="造成{0}点伤害，持续{1}秒" descripParam="ff0000|3|120,ffffff|3|3"/>)"
                  R"(<R id="10103" skillCd="1500" isFreeCast="1" descrip="" descripParam=""/>)")},
             {"SkillSeat", Records(R"(<R id="1" career="1" seat="2" needLv="1"/>)"
                                   R"(<R id="2" career="1" seat="2" needLv="9"/>)"
                                   R"(<R id="3" career="4" seat="2" needLv="3"/>)")}});
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::EVENT_UPDATE_SKILLSEAT, N::EVENT_SLOT_EQUIP_SKILL,
                                     N::EVENT_SKILL_SLOT_UPGRADED, N::MAINUI_UPDATE_SKILL_CD});
        // The capture owns the proxy; the raw pointer fetched next is valid only as long as the
        // capture lives.
        capture->RegisterProxy(std::make_unique<SkillProxy>());
        skills = capture->RetrieveProxy<SkillProxy>();
        Message::SkillMessage::RegisterDecoders(table);
    }
    void TearDown() override {
        // Goes before the base teardown, so the proxy is destroyed while the base fixture is still
        // up.
        capture.reset();
        RoleTestBase::TearDown();
    }
    // The first two bytes are the message id, low byte first: A3 0F is 0x0FA3, or 4003. Skill ids
    // come seven bits to a byte, low bits first: F7 4E is 119 + 78 * 128 = 10103.
    void Feed(std::vector<std::uint8_t> bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        return names;
    }

    CommandManager table;
    std::unique_ptr<NotificationCapture> capture;
    SkillProxy* skills = nullptr;
};

TEST_F(SkillMessageTest, TheFullSlotListFillsTheMissingSlotsAndSortsThem) {
    // 4003: three slots out of order: (3, lv 2, 10103), (1, lv 1, 100), (2, lv 1, 10101).
    Feed({0xA3, 0x0F, 0x03, 0x00, 0x03, 0x02, 0xF7, 0x4E, 0x01, 0x01, 0x64, 0x02, 0x01, 0xF5, 0x4E});
    ASSERT_TRUE(skills->listSkills);
    std::vector<std::int32_t> ids, skillIds;
    for (const SkillSlotVo& slot : *skills->listSkills) {
        ids.push_back(slot.id);
        skillIds.push_back(slot.skillId);
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(skillIds, (std::vector<std::int32_t>{100, 10101, 10103, 0, 0, 0}));
    // The first list raises no upgrade although its slots have levels, as there is no earlier list
    // to compare with.
    EXPECT_EQ(Heard(), std::vector<std::string>{N::EVENT_UPDATE_SKILLSEAT});
    EXPECT_EQ(skills->getSkillIDByBehaviour(0), 100);
    // Behaviours count from 0 and slots from 1, so behaviour 2 is slot 3. An empty slot and a
    // behaviour past the sixth both answer 0.
    EXPECT_EQ(skills->getSkillIDByBehaviour(2), 10103);
    EXPECT_EQ(skills->getSkillIDByBehaviour(5), 0);
    EXPECT_EQ(skills->getSkillIDByBehaviour(7), 0);

    // Again with slot 3 a level higher: the upgrade is told before the new list.
    capture->ClearHeard();
    Feed({0xA3, 0x0F, 0x01, 0x00, 0x03, 0x03, 0xF7, 0x4E});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::EVENT_SKILL_SLOT_UPGRADED, N::EVENT_UPDATE_SKILLSEAT}));
    // A full list replaces the old one instead of merging: this message names slot 3 alone, so
    // slot 2 loses its skill.
    EXPECT_EQ(skills->getSkillIDByBehaviour(1), 0);
}

TEST_F(SkillMessageTest, OneSlotChangesInPlaceAndAnUnknownSlotIsDropped) {
    // A list of zero slots still yields the six empty ones, which gives the single-slot message
    // below something to change.
    Feed({0xA3, 0x0F, 0x00, 0x00});
    capture->ClearHeard();
    // 4002: slot 2, level 1 (from 0), skill 10101.
    Feed({0xA2, 0x0F, 0x02, 0x01, 0xF5, 0x4E});
    EXPECT_EQ(skills->getSkillIDByBehaviour(1), 10101);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::EVENT_SLOT_EQUIP_SKILL, N::EVENT_SKILL_SLOT_UPGRADED,
                                                 N::EVENT_UPDATE_SKILLSEAT}));
    // The equip notification carries the slot's id, not the skill's.
    EXPECT_EQ(std::any_cast<std::int32_t>(capture->Heard().front().Body()), 2);
    // Slot 9 is not listed.
    Feed({0xA2, 0x0F, 0x09, 0x01, 0xF5, 0x4E});
    EXPECT_EQ(skills->listSkills->size(), 6u);
    // A malformed slot message is refused by the reader, not half applied.
    EXPECT_THROW(Feed({0xA2, 0x0F, 0x02}), std::exception);
    EXPECT_EQ(skills->getSkillIDByBehaviour(1), 10101);
    // So is a level no table has, alone (4002) or in the list (4003): the windows count past it.
    capture->ClearHeard();
    // FF FF FF FF 07 decodes to 2147483647, the largest 32-bit level. Adding one to it would
    // overflow.
    EXPECT_THROW(Feed({0xA2, 0x0F, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0xF5, 0x4E}), WireFormatError);
    // With 0F as its last byte the level has all 32 bits set, which is -1 as a signed number.
    EXPECT_THROW(Feed({0xA3, 0x0F, 0x01, 0x00, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0xF5, 0x4E}),
                 WireFormatError);
    // Both refusals come before anything is written or told: the level stays 1 and nothing is
    // heard.
    EXPECT_EQ(skills->GetSeatData(2)->lv, 1);
    EXPECT_TRUE(capture->Heard().empty());
}

TEST_F(SkillMessageTest, TheTablesAnswers) {
    EXPECT_EQ(SkillProxy::getSkillCD(10101), 3);
    EXPECT_EQ(SkillProxy::getSkillCD(10103), 1);  // 1500 ms: whole seconds
    EXPECT_EQ(SkillProxy::getSkillCD(4), 0);
    EXPECT_FALSE(SkillProxy::CheckSkillIgnoreAbnormalState(10101));
    EXPECT_TRUE(SkillProxy::CheckSkillIgnoreAbnormalState(10103));
    // Each comma-separated part of the parameters fills one placeholder, with its first field as
    // the colour and its last as the value: ff0000|3|120 turns {0} into a red 120.
    EXPECT_EQ(SkillProxy::createSkillDes(10101),
              "造成<color=#ff0000>120</color>点伤害，持续<color=#ffffff>3</color>秒");
    // The last row of a career and seat wins.
    ASSERT_NE(SkillProxy::GetSkillSeat(1, 2), nullptr);
    // Rows 1 and 2 share career 1 and seat 2, so the later one's level 9 replaces 1. A pair
    // without a row gives null, which callers must check.
    EXPECT_EQ(SkillProxy::GetSkillSeat(1, 2)->needLv, 9);
    EXPECT_EQ(SkillProxy::GetSkillSeat(4, 2)->needLv, 3);
    EXPECT_EQ(SkillProxy::GetSkillSeat(2, 2), nullptr);
}

TEST_F(SkillMessageTest, ACoolDownNamesTheBehaviourOfTheSlotHoldingTheSkill) {
    skills->listSkills = std::vector<SkillSlotVo>{{1, 1, 100}, {2, 1, 10101}, {3, 1, 10103}};
    struct Case {
        std::int32_t skill;
        std::int32_t seconds;
        std::int32_t behaviour;
        float length;
    };
    // Skill 10103 sits in slot 3 and so reports behaviour 2. Skill 555 is in no slot and reports
    // 0, the same as slot 1, so a listener has to look at the skill id too. Its -3 seconds are
    // raised to a length of 0.
    for (const Case c : {Case{10103, 1, 2, 1}, Case{100, 2, 0, 2}, Case{555, -3, 0, 0}}) {
        capture->ClearHeard();
        skills->updateSkillCD(c.skill, c.seconds);
        ASSERT_EQ(capture->Heard().size(), 1u);
        const auto& body =
            std::any_cast<const IdValueVO<std::int32_t, std::int32_t>&>(capture->Heard()[0].Body());
        EXPECT_EQ(body.id, c.behaviour) << c.skill;
        EXPECT_EQ(body.value, c.skill);
        EXPECT_FLOAT_EQ(GameCDMgr::getInstance().getGameCD(c.skill)->cd, c.length);
        EXPECT_FLOAT_EQ(GameCDMgr::getInstance().getGameCD(c.skill)->rate, 0.05f);
    }
    // No time passes in this test, so the cool-downs of 1 and 2 seconds started in the loop are
    // still running.
    EXPECT_TRUE(skills->isSkillInCD());
}

}  // namespace
