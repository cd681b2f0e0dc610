// The stove's model as its messages fill it: the state, the materials, the rewards and the
// experience, the two red points with the notifications that keep the HUD's and the bag window's
// red points true, and the market's answer to the one-key fill.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "StoveFixture.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/items/stove/CaiLiaoView.h"
#include "features/items/stove/StoveMessage.h"
#include "features/items/stove/StovePo.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"

namespace stove_test {
namespace {

using Message::StoveMessage;
using Names = std::vector<std::string>;

ByteArray Bytes(std::vector<std::uint8_t> bytes) { return ByteArray::Create(std::move(bytes)); }

// 7053: level 3, experience 40, no resets, 5 a round, 1 opening, round item 105148 × 2, and the
// phase byte last.
std::vector<std::uint8_t> State(std::uint8_t isOpen, std::uint8_t openings = 1, std::uint8_t level = 3) {
    // The item id goes out in groups of seven bits, lowest first, with the high bit set on all but
    // the last byte: 0xBC 0xB5 0x06 is 60 + 53 × 128 + 6 × 16384 = 105148. The smaller numbers
    // here fit one byte.
    return {level, 0x28, 0x00, 0x05, openings, 0xBC, 0xB5, 0x06, 0x02, isOpen};
}

// One cell is filled three times over, so the second SetData has to take back the red text and the
// two marks the first one set. Held equal to needed is already enough: 1 of 3 lacks, 3 of 3 and 5
// of 3 do not.
TEST_F(StoveTest, AMaterialCellShowsTheQualityFrameAndMarksACountBelowTheNeed) {
    host::Resources::Instance().Add("Sprites/quality_bg_2",
                                    R"({"name": "q", "sprite": "common_ui:quality_bg_2"})");
    host::GameObject& root = host::GameObject::Create("CaiLiao");
    auto image = [&root](const char* name) {
        return &host::GameObject::Create(name, &root).AddComponent<host::Image>();
    };
    CaiLiaoView& cell = root.AddComponent<CaiLiaoView>();
    cell.Quality = image("Quality");
    cell.Icon = image("Icon");
    cell.AddPic = image("AddPic");
    cell.GrayPic = image("GrayPic");
    cell.text = &host::GameObject::Create("Text", &root).AddComponent<host::Text>();
    NewItemPo po;
    po.quality = 2;
    struct Case {
        std::int32_t held, needed;
        const char* text;
        bool lacking;
    };
    for (const Case c : {Case{1, 3, "<color=#ca0f31ff>1 </color>/3", true}, Case{3, 3, "3/3", false},
                         Case{5, 3, "5/3", false}}) {
        cell.SetData(po, c.held, c.needed);
        EXPECT_EQ(cell.text->text, c.text);
        EXPECT_EQ(cell.AddPic->GetGameObject().ActiveSelf(), c.lacking) << c.text;
        EXPECT_EQ(cell.GrayPic->GetGameObject().ActiveSelf(), c.lacking) << c.text;
        EXPECT_FALSE(cell.Icon->GetGameObject().ActiveSelf());
        EXPECT_EQ(cell.Quality->sprite, (host::Sprite{"common_ui", "quality_bg_2"}));
    }
    host::Engine::DestroyImmediate(root);
}

TEST_F(StoveTest, AStateInItsMaterialPhaseWaitsForTheListAndAnEmptyListLightsTheRedPoint) {
    ByteArray state = Bytes(State(1));
    StoveMessage::StoveBaseInfo(state);
    // A reference into the proxy, so what the later list message changes is seen through vo
    // without fetching the state again.
    const StoveVO& vo = stove->StoveBaseInfo;
    EXPECT_EQ(vo.StoveLevel, 3);
    EXPECT_EQ(vo.StoveEXP, 40);
    EXPECT_EQ(vo.stepPerCount, 5);
    EXPECT_EQ(vo.StoveCount, 1);
    EXPECT_EQ(vo.RoundItemId, 105148);
    EXPECT_EQ(vo.RoundItemQuantity, 2);
    EXPECT_EQ(vo.isOpen, 1);
    EXPECT_FALSE(vo.needItemList.has_value());
    EXPECT_FALSE(StoveProxy::showRedPoint);
    // The red point is told it stays out, so one lit before goes out.
    EXPECT_EQ(Heard(), (Names{N::STOVE_UPDATE, N::STOVE_REDPOINT}));

    // The single byte is the count of entries. A list that was told and is empty differs from one
    // not told yet: with isOpen 1 the missing list keeps the red point out, while the empty one
    // lacks nothing and lights it.
    ByteArray empty = Bytes({0x00});
    StoveMessage::OpenStoveNeedMaterail(empty);
    ASSERT_TRUE(vo.needItemList.has_value());
    EXPECT_TRUE(vo.needItemList->empty());
    EXPECT_TRUE(StoveProxy::showRedPoint);
    EXPECT_EQ(Heard(), (Names{N::STOVE_NEEDMATERAIL, N::STOVE_REDPOINT}));
}

TEST_F(StoveTest, TheStateAndTheExperienceLeaveWhatTheyDoNotCarry) {
    Hold(1, 200011, 5);
    ByteArray needs = Bytes({0x01, 0xCB, 0x9A, 0x0C, 0x05});  // 200011 × 5
    StoveMessage::OpenStoveNeedMaterail(needs);
    // Two rewards, 105148 × 1 and 200011 × 3, and then the won place, 1. The need list above and
    // this message fill parts of the state that 7053 does not carry, which the state sent below
    // must leave alone.
    ByteArray rewards = Bytes({0x02, 0xBC, 0xB5, 0x06, 0x01, 0xCB, 0x9A, 0x0C, 0x03, 0x01});
    StoveMessage::OpenStoveRewardMaterail(rewards);
    const StoveVO& vo = stove->StoveBaseInfo;
    ASSERT_TRUE(vo.rewardItemList.has_value());
    EXPECT_EQ(vo.rewardItemList->size(), 2u);
    EXPECT_EQ((*vo.rewardItemList)[1].itemId, 200011);
    EXPECT_EQ((*vo.rewardItemList)[1].itemCount, 3);
    EXPECT_EQ(vo.index, 1);
    // Heard hands over the names gathered so far and starts afresh, so this call drops those of
    // the two lists and the next check sees later ones alone.
    Heard();

    // Level 4, experience 10, 2 resets, 5 a round, 3 openings, a round item of 0 × 0 and the
    // material phase. The bag still holds the five 200011 asked for, so the red point stays lit.
    ByteArray state = Bytes({0x04, 0x0A, 0x02, 0x05, 0x03, 0x00, 0x00, 0x01});
    StoveMessage::StoveBaseInfo(state);
    EXPECT_EQ(vo.ResetTimes, 2);
    ASSERT_TRUE(vo.needItemList.has_value());
    EXPECT_EQ(vo.needItemList->size(), 1u);
    EXPECT_EQ(vo.rewardItemList->size(), 2u);
    EXPECT_EQ(vo.index, 1);
    EXPECT_TRUE(StoveProxy::showRedPoint);
    Heard();

    // 7051: level 5 and 70 experience, two numbers not used; the rest stays and the red point is
    // not recomputed.
    role->roleBaseInfo().level = 1;
    ByteArray exp = Bytes({0x05, 0x46, 0x07, 0x08});
    StoveMessage::StoveExp(exp);
    EXPECT_EQ(vo.StoveLevel, 5);
    EXPECT_EQ(vo.StoveEXP, 70);
    EXPECT_EQ(vo.ResetTimes, 2);
    EXPECT_EQ(vo.StoveCount, 3);
    EXPECT_EQ(vo.needItemList->size(), 1u);
    // The role was put at level 1 just before the message. A recomputation would clear the flag
    // there, so a lit flag shows that the experience message left it alone, as does the missing
    // STOVE_REDPOINT below.
    EXPECT_TRUE(StoveProxy::showRedPoint);
    EXPECT_EQ(Heard(), (Names{N::STOVE_UPDATE}));
}

// A handler has to read its body to the end before it writes to the proxy. The first state sets
// level 3; the short one starts with level 4, so a field stored as it is read would show up in the
// checks at the end.
TEST_F(StoveTest, AMessageCutShortHandsNothingOn) {
    ByteArray state = Bytes(State(1));
    StoveMessage::StoveBaseInfo(state);
    Heard();
    const std::vector<std::vector<std::uint8_t>> cut = {{0x04, 0x0A}, {}, {0x02, 0x01}};
    ByteArray shortState = Bytes(cut[0]);
    EXPECT_THROW(StoveMessage::StoveBaseInfo(shortState), WireFormatError);
    ByteArray shortExp = Bytes(cut[1]);
    EXPECT_THROW(StoveMessage::StoveExp(shortExp), WireFormatError);
    ByteArray shortNeeds = Bytes(cut[2]);
    EXPECT_THROW(StoveMessage::OpenStoveNeedMaterail(shortNeeds), WireFormatError);
    ByteArray shortRewards = Bytes({0x01, 0x01, 0x01});  // no index
    EXPECT_THROW(StoveMessage::OpenStoveRewardMaterail(shortRewards), WireFormatError);
    EXPECT_EQ(stove->StoveBaseInfo.StoveLevel, 3);
    EXPECT_FALSE(stove->StoveBaseInfo.needItemList.has_value());
    EXPECT_FALSE(stove->StoveBaseInfo.rewardItemList.has_value());
    EXPECT_TRUE(Heard().empty());
}

// The stove red point, one case a row; each starts with the flag lit, so a case that clears it
// shows it tells so.
TEST_F(StoveTest, TheStoveRedPointByLevelPhaseMaterialsAndOpenings) {
    struct Case {
        const char* what;
        std::int32_t roleLevel;
        std::int32_t isOpen;
        bool withList;
        std::int32_t held;  // potions in the bag; the list asks 5
        std::int32_t openings;
        bool lit;
    };
    // Rows stand on both sides of a limit: role level 24 and 25, four and five potions, 9 and 10
    // openings. The idle rows carry a list the empty bag cannot meet, and the one with openings
    // left is lit all the same, since materials count in the material phase alone.
    const Case cases[] = {
        {"below the unlock level", 24, 1, true, 5, 0, false},
        {"at the unlock level, materials held", 25, 1, true, 5, 0, true},
        {"one material short", 30, 1, true, 4, 0, false},
        {"material phase without a list", 30, 1, false, 5, 0, false},
        {"idle, openings left", 30, 0, true, 0, 9, true},
        {"idle, every opening made", 30, 0, true, 0, 10, false},
        {"idle below the unlock level", 10, 0, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        role->roleBaseInfo().level = c.roleLevel;
        items->parcel_itemList.clear();
        items->m_itemList.clear();
        if (c.held) Hold(7, 200011, c.held);
        stove->StoveBaseInfo.isOpen = c.isOpen;
        stove->StoveBaseInfo.StoveCount = c.openings;
        if (c.withList)
            stove->StoveBaseInfo.needItemList = std::vector<StoveIDandCount>{{200011, 5}};
        else
            stove->StoveBaseInfo.needItemList.reset();
        // Set after the bag is filled and followed by Heard, so that both the flag and the names
        // checked below come from checkRedPoint alone.
        StoveProxy::showRedPoint = true;
        Heard();
        stove->checkRedPoint();
        EXPECT_EQ(StoveProxy::showRedPoint, c.lit);
        EXPECT_EQ(Heard(), (Names{N::STOVE_REDPOINT}));
    }
}

TEST_F(StoveTest, TheCultureRedPointByLevelBandStoveLevelAndExperienceItems) {
    struct Case {
        const char* what;
        std::int32_t roleLevel;
        std::int32_t stoveLevel;
        std::int32_t stoveExp;
        std::int32_t held;  // experience items, 50 each
        bool lit;
    };
    // Level 3 takes 300 experience: 100 and four items of 50 fill it, three leave it at 250. The
    // last three rows have the 300 already and hold no item, so the role's level alone decides
    // between them, with 60 still inside the band.
    const Case cases[] = {
        {"items fill level 3 exactly", 30, 3, 100, 4, true},
        {"one item short", 30, 3, 100, 3, false},
        {"no state yet", 30, 0, 0, 99, false},
        {"at the top level", 30, 15, 0, 999, false},
        {"below the unlock level", 24, 3, 300, 0, false},
        {"above the band", 61, 3, 300, 0, false},
        {"at the band's top", 60, 3, 300, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        role->roleBaseInfo().level = c.roleLevel;
        items->parcel_itemList.clear();
        items->m_itemList.clear();
        if (c.held) Hold(9, kExpItem, c.held);
        stove->StoveBaseInfo.StoveLevel = c.stoveLevel;
        stove->StoveBaseInfo.StoveEXP = c.stoveExp;
        StoveProxy::CultureStoveRedPoint = true;
        Heard();
        stove->checkCultureStoveRedPoint();
        EXPECT_EQ(StoveProxy::CultureStoveRedPoint, c.lit);
        EXPECT_EQ(Heard(), (Names{N::CULTURE_STOVE_REDPOINT}));
    }
}

TEST_F(StoveTest, EitherFlagLightsTheBagButtonAndTheFlagsOutliveALogout) {
    // The flags are static and shared by the tests of the process, so both are set here instead of
    // relying on a start value.
    StoveProxy::showRedPoint = false;
    StoveProxy::CultureStoveRedPoint = true;
    EXPECT_TRUE(StoveProxy::AnyRedPoint());
    stove->StoveBaseInfo.StoveLevel = 7;
    // Reset keeps the state as well as the flags: level 7 and the lit culture flag are both still
    // there.
    stove->Reset();
    EXPECT_EQ(stove->StoveBaseInfo.StoveLevel, 7);
    EXPECT_TRUE(StoveProxy::CultureStoveRedPoint);
    StoveProxy::CultureStoveRedPoint = false;
    EXPECT_FALSE(StoveProxy::AnyRedPoint());
}

// 8039: n entries of item id, have byte and, with have 1, the booth and its goods.
TEST_F(StoveTest, TheMarketAnswerEmptiesTheListThenKeepsWhatItReadWhole) {
    // An entry left from before, so that the empty answer has something to clear. The entry count
    // takes two bytes, and an answer of none still raises its notification once.
    stove->StallCanBuyList.push_back({1, false, std::nullopt});
    ByteArray none = Bytes({0x00, 0x00});
    StoveMessage::OneKeyAddResponse(none);
    EXPECT_TRUE(stove->StallCanBuyList.empty());
    EXPECT_EQ(Heard(), (Names{N::ONEKEYADD_RESPONSE}));

    // 200011 not on sale (the next entry starts right after its byte 0), then 105148 on booth
    // 77 "A" (status 1, closes at 1000, 8 places) with one good of flag 0 and one with a record.
    const std::vector<std::uint8_t> answer = {
        0x02, 0x00,                                                       // two entries
        0xCB, 0x9A, 0x0C, 0x00,                                           // 200011, none
        0xBC, 0xB5, 0x06, 0x01,                                           // 105148, a booth
        0x4D, 0,    0,    0,    0,    0,    0,    0,    0x01, 0x00, 'A',  // role 77, "A"
        0x01, 0xE8, 0x03, 0x00, 0x00, 0x08, 0x02, 0x00,  // status, close, capacity, two goods
        0x01, 0xBC, 0xB5, 0x06, 0x03, 0xA3, 0x8D, 0x06, 0x0A, 0x05, 0x00, 0x00, 0x00,
        0x00, 0x02, 0xBC, 0xB5, 0x06, 0x01, 0xA3, 0x8D, 0x06, 0x0C, 0x06, 0x01, 0x00,
        0x00, 0x00, 0x05, 0xBC, 0xB5, 0x06, 0x01, 0x00, 0x00, 0x00,  // the record: cell 5, 105148 × 1
    };
    ByteArray two = Bytes(answer);
    StoveMessage::OneKeyAddResponse(two);
    ASSERT_EQ(stove->StallCanBuyList.size(), 2u);
    const StallCanBuyVo& first = stove->StallCanBuyList[0];
    EXPECT_EQ(first.itemId, 200011);
    EXPECT_FALSE(first.have);
    EXPECT_FALSE(first.stallVo.has_value());
    const StallCanBuyVo& second = stove->StallCanBuyList[1];
    EXPECT_EQ(second.itemId, 105148);
    ASSERT_TRUE(second.have && second.stallVo);
    EXPECT_EQ(second.stallVo->roleId, 77);
    EXPECT_EQ(second.stallVo->name, "A");
    EXPECT_EQ(second.stallVo->closeSec, 1000);
    EXPECT_EQ(second.stallVo->capacity, 8);
    ASSERT_EQ(second.stallVo->stallPropList.size(), 2u);
    const StallPropVO& plain = second.stallVo->stallPropList[0];
    EXPECT_EQ(plain.quantity, 3);
    EXPECT_EQ(plain.priceItemId, 100003);
    EXPECT_EQ(plain.price, 10);
    EXPECT_EQ(plain.itemVo, nullptr);
    const StallPropVO& withRecord = second.stallVo->stallPropList[1];
    ASSERT_NE(withRecord.itemVo, nullptr);
    EXPECT_EQ(withRecord.itemVo->index, 5);
    EXPECT_EQ(withRecord.itemVo->itemId, 105148);
    EXPECT_EQ(Heard(), (Names{N::ONEKEYADD_RESPONSE}));

    // Cut inside the second entry: the first is kept, nothing is raised.
    std::vector<std::uint8_t> cut(answer.begin(), answer.begin() + 14);
    // Fourteen bytes are the count (2), the whole first entry (4), the head of the second (4) and
    // half of its eight-byte role id, where the reading runs out.
    ByteArray shortAnswer = Bytes(cut);
    EXPECT_THROW(StoveMessage::OneKeyAddResponse(shortAnswer), WireFormatError);
    // The list held two entries before this answer and holds one now: it is emptied at the start
    // and gains an entry once that entry is read whole, so unlike the other messages a cut one
    // does change the proxy.
    ASSERT_EQ(stove->StallCanBuyList.size(), 1u);
    EXPECT_EQ(stove->StallCanBuyList[0].itemId, 200011);
    EXPECT_TRUE(Heard().empty());
}

// The row whose reward cannot be read is kept, with 0 × 0 as its reward, instead of being dropped
// or stopping the load; the count of two rows shows it.
TEST_F(StoveTest, TheStoveRowsReadTheirRoundRewardAndABadOneReadsAsNone) {
    const std::vector<StovePo>& rows = StaticDataManager::Instance().GetStaticData<StovePo>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].roundAwardList.id, 105148);
    EXPECT_EQ(rows[0].roundAwardList.value, 2);
    EXPECT_EQ(rows[0].resetCost, 2000);
    EXPECT_EQ(rows[1].roundAwardList.id, 0);
    EXPECT_EQ(rows[1].roundAwardList.value, 0);
}

}  // namespace
}  // namespace stove_test
