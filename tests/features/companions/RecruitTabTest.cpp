// The recruit tab and the pool preview on the screens' engine and the manual clock: each half's
// stock, costs and free-recruit line with its live count-down, the counter line, the buttons, and
// the pool's three sections.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/companions/recruit/collection/RecCollectionItem.h"
#include "features/companions/recruit/collection/RecCollectionMediator.h"
#include "features/companions/recruit/collection/RecCollectionPanel.h"
#include "features/companions/recruit/tab/TovanRecContent.h"
#include "features/companions/recruit/tab/TovanRecruitView.h"
#include "features/companions/recruit/tab/TovanRecruitViewMediator.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/screen/UIManager.h"
#include "util/time/ExactTimeRecord.h"

namespace {

using N = NotificationConstant;

class RecruitTabTest : public role_screens_test::RoleScreensTest {
protected:
    // Tables and texts are in place before the facade is built. The pool rows mix their groups out
    // of order, give pool 3 a single row that must not leak into pool 1, and leave pool 2 empty.
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Common: 50001 once and ten; super: 50002 once, 50003 ten at a time. Three free common
        // recruits 10 min apart, a free super one a day.
        WriteTables({{"Taixuanjing", ""},
                     {"SystemParam", R"(<R id="424" param="50001|1"/><R id="425" param="50001|10"/>)"
                                     R"(<R id="426" param="50002|1"/><R id="427" param="50003|10"/>)"
                                     R"(<R id="429" param="3"/><R id="430" param="600"/>)"
                                     R"(<R id="433" param="86400"/>)"},
                     {"NewItem", R"(<R id="50001" name="招募令" quality="3" type="1" subType="0"/>)"
                                 R"(<R id="50002" name="高级招募令" quality="4" type="1" subType="0"/>)"
                                 R"(<R id="50003" name="十连令" quality="5" type="1" subType="0"/>)"},
                     {"HeroChou", R"(<R id="1" Classify="1" Group="1" Item="40001"/>)"
                                  R"(<R id="2" Classify="1" Group="0" Item="30001"/>)"
                                  R"(<R id="3" Classify="1" Group="2" Item="40002"/>)"
                                  R"(<R id="4" Classify="1" Group="9" Item="30002"/>)"
                                  R"(<R id="5" Classify="1" Group="7" Item="40003"/>)"
                                  R"(<R id="6" Classify="1" Group="8" Item="40004"/>)"
                                  R"(<R id="7" Classify="1" Group="-1" Item="30003"/>)"
                                  R"(<R id="8" Classify="3" Group="1" Item="40009"/>)"}});
        // Drops texts left by an earlier test, so that the loader installed next supplies them.
        LocalizationText::ResetForTests();
        // Ignores both arguments and returns the same document for whatever is asked. The lines
        // the tests expect are these texts with {0} filled in, such as 00:00:59后免费.
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            return R"(<Root><Texts><TextKey name="sybcsp"><CN>剩余{0}次必出神品</CN></TextKey>)"
                   R"(<TextKey name="hmsmf"><CN>{0}后免费</CN></TextKey>)"
                   R"(<TextKey name="cmfzmnc"><CN>{0}次免费招募</CN></TextKey>)"
                   R"(<TextKey name="jrmfcsyw"><CN>今日免费次数已用完</CN></TextKey></Texts></Root>)";
        };
        // Proxies come first, then the mediators that show their data. Recording a name does not
        // keep it from its mediator: OPEN_RECCOLLECTION is listed and still opens the preview.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<TovanRecruitProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<TovanRecruitViewMediator>());
                f.RegisterMediator(std::make_unique<RecCollectionMediator>());
            },
            {N::START_DO_NOVICE, N::SHOW_GET_WAY_VIEW, N::OPEN_RECCOLLECTION});
    }
    void TearDown() override {
        // The loader is static and would otherwise stay installed for the tests that follow.
        LocalizationText::loadSync = nullptr;
        LocalizationText::ResetForTests();
        RoleScreensTest::TearDown();
    }

    // Valid once SetUp has registered the proxy; the pointer is not checked.
    static TovanRecruitProxy& Model() { return *TovanRecruitProxy::Current(); }
    static TovanRecruitViewMediator& Tab() {
        return *host::Facade::Current()->RetrieveMediator<TovanRecruitViewMediator>(
            TovanRecruitViewMediator::NAME);
    }
    static RecCollectionMediator& Pool() {
        return *host::Facade::Current()->RetrieveMediator<RecCollectionMediator>(RecCollectionMediator::NAME);
    }
    // Works in two steps: the UI manager creates the view, then the notification hands it to the
    // mediator. The closing frame lets the per-frame refresh run once before a test reads the
    // texts.
    void Open() {
        BaseUIView* view =
            UIManager::ShowUI("UI/TovanView/TovanRecruitView", CanvasLayerOption::Game, false, false, false);
        ASSERT_NE(view, nullptr);
        Say(N::OPEN_TOVAN_RECRUIT_VIEW, view);
        ASSERT_NE(Tab().view(), nullptr);
        Frame();
    }
    // Adds a stack straight to the proxy's list without telling anyone, so a tab that is already
    // open shows it only after UPDATE_PARCEL_ITEM. Indexes start at 1, and a second call with the
    // same id adds a second stack instead of raising the first.
    static void Put(std::int32_t itemId, std::int32_t num) {
        ItemProxy* items = ItemProxy::Current();
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = num;
        item->index = static_cast<std::int32_t>(items->parcel_itemList.size()) + 1;
        items->parcel_itemList.push_back(std::move(item));
    }
    // Both halves hang off the tab's view, so call these only after Open.
    static TovanRecContent& Common() { return *Tab().view()->contentcommon; }
    static TovanRecContent& Super() { return *Tab().view()->contentsuper; }
    static bool Counting(const TovanRecContent& half) { return half.m_GoTimeItem->ActiveSelf(); }
    // The ways-to-obtain requests heard, as {item id, amount}; the screens send an array, the model a
    // list.
    std::vector<std::vector<std::int32_t>> GetWays() const {
        // The pointer form of any_cast gives null on a mismatch instead of throwing, which lets
        // one loop try both body types. A body of neither type is left out of the result.
        std::vector<std::vector<std::int32_t>> asked;
        for (const std::any& body : Heard(N::SHOW_GET_WAY_VIEW)) {
            if (const auto* pair = std::any_cast<std::array<std::int32_t, 2>>(&body))
                asked.emplace_back(pair->begin(), pair->end());
            else if (const auto* list = std::any_cast<std::vector<std::int32_t>>(&body))
                asked.push_back(*list);
        }
        return asked;
    }
    std::vector<std::any> Heard(const std::string& name) const {
        std::vector<std::any> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name) bodies.push_back(h.body);
        return bodies;
    }
};

TEST_F(RecruitTabTest, EachHalfShowsItsFreeRecruitsOrTheCountDownToTheNext) {
    struct Case {
        const char* name;
        // Recruits already used today, out of the three that parameter 429 grants.
        std::int32_t commonUsed;
        // Empty means no timer at all, which differs from one at zero or below that has run out.
        // In both cases a half shows its free recruits, as long as some are left.
        std::optional<float> commonDelay, superDelay;
        const char* common;
        bool commonCounting;
        const char* super;
        bool superCounting;
    } cases[] = {
        {"before any 19140: no timers", 0, std::nullopt, std::nullopt, "3次免费招募", false, "1次免费招募",
         false},
        {"a running common timer hides the count", 1, 3725.6f, std::nullopt, "01:02:05后免费", true,
         "1次免费招募", false},
        {"a running super timer shows only its count-down", 0, 0.0f, 59.5f, "3次免费招募", false,
         "00:00:59后免费", true},
        {"all common recruits used", 3, 300.0f, -5.0f, "今日免费次数已用完", false, "1次免费招募", false},
    };
    Open();
    for (const Case& c : cases) {
        Model().CommonFreeNum = c.commonUsed;
        // Clears what the previous row set; otherwise a row with an empty delay would inherit a
        // running timer.
        Model().RecordCommonTime.reset();
        Model().RecordSuperTime.reset();
        if (c.commonDelay) Model().RecordCommonTime = ExactTimeRecord(*c.commonDelay);
        if (c.superDelay) Model().RecordSuperTime = ExactTimeRecord(*c.superDelay);
        // A step this small triggers the per-frame refresh and hardly moves the timers. Fractions
        // are cut, not rounded: 3725.6 s becomes 3725.59, shown as 01:02:05, and 59.5 s shows as
        // 00:00:59.
        Frame(0.01);
        EXPECT_EQ(Common().FreeLineShown(), c.common) << c.name;
        EXPECT_EQ(Counting(Common()), c.commonCounting) << c.name;
        // Exactly one of the two items may be active, so the free item must be the opposite of the
        // count-down.
        EXPECT_NE(Common().m_GoFreeItem->ActiveSelf(), c.commonCounting) << c.name;
        EXPECT_EQ(Super().FreeLineShown(), c.super) << c.name;
        EXPECT_EQ(Counting(Super()), c.superCounting) << c.name;
        EXPECT_NE(Super().m_GoFreeItem->ActiveSelf(), c.superCounting) << c.name;
    }

    // The count-down goes on every frame, and the super half turns to its free recruit once its
    // timer has run out.
    Model().CommonFreeNum = 0;
    // A common timer at zero with no recruit used keeps that half on its free line, so the super
    // half alone is counting.
    Model().RecordCommonTime = ExactTimeRecord(0);
    Model().RecordSuperTime = ExactTimeRecord(2.5f);
    // The rest after these frames is 2.49 s, then 1.49 s, then below zero, which gives 00:00:02,
    // 00:00:01 and the free recruit.
    Frame(0.01);
    EXPECT_EQ(Super().FreeLineShown(), "00:00:02后免费");
    Frame(1.0);
    EXPECT_EQ(Super().FreeLineShown(), "00:00:01后免费");
    Frame(2.0);
    EXPECT_EQ(Super().FreeLineShown(), "1次免费招募");
    EXPECT_FALSE(Counting(Super()));
}

TEST_F(RecruitTabTest, TheStockCountsTheOnceItemAndTheCounterLineFollowsTheServer) {
    // Stock for the common once-item and for the super ten-item, but none for the super once-item.
    // A half that counted the wrong item would show 4 instead of 0.
    Put(50001, 7);
    Put(50003, 4);
    Open();
    // Opening the tab sends one guide step, 403.
    EXPECT_EQ(Heard(N::START_DO_NOVICE).size(), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(Heard(N::START_DO_NOVICE)[0]), 403);
    EXPECT_EQ(Tab().view()->m_TxtLf->text, "剩余10次必出神品") << "10 before any 19140";
    EXPECT_EQ(Common().m_TxtHasItemcount->text, "7");
    // The costs are the second numbers of the parameters: "50001|1" gives 1 and "50001|10" gives
    // 10.
    EXPECT_EQ(Common().m_Txt1->text, "1");
    EXPECT_EQ(Common().m_Txt2->text, "10");
    EXPECT_EQ(Super().m_TxtHasItemcount->text, "0") << "the once-item 50002, not the ten-item 50003";
    EXPECT_EQ(Super().m_Txt2->text, "10");

    Put(50002, 2);
    // The new stock is read with no frame in between, so handling the notification must refill the
    // half itself.
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_EQ(Super().m_TxtHasItemcount->text, "2");
    // The line shows what is left of ten: 10 - 4 = 6.
    Model().UseCount = 4;
    Say(N::UPDATE_RECINFO);
    EXPECT_EQ(Tab().view()->m_TxtLf->text, "剩余6次必出神品");
}

TEST_F(RecruitTabTest, TheButtonsAskForTheWaysToObtainThePoolPreviewAndTheRecruit) {
    Open();
    // No item was put in the bag, so this tap and the ten-recruit below both lead to a
    // ways-to-obtain request.
    ASSERT_TRUE(host::UiDriver::Click(Super().m_AddItem->GetGameObject().Path()).reached);
    // A ten-recruit without its items asks for the ways to obtain the ten-item.
    Frame(2.5);
    ASSERT_TRUE(host::UiDriver::Click(Super().m_Btn10->GetGameObject().Path()).reached);
    // Requests come in tap order. Both ask for an amount of 1, even though the ten-recruit costs
    // 10 of item 50003.
    EXPECT_EQ(GetWays(), (std::vector<std::vector<std::int32_t>>{{50002, 1}, {50003, 1}}));
    ASSERT_TRUE(host::UiDriver::Click(Common().m_EyeBtn->GetGameObject().Path()).reached);
    ASSERT_EQ(Heard(N::OPEN_RECCOLLECTION).size(), 1u);
    // The body is the pool number, matching Classify 1 in the table. The preview then opens from
    // the tap alone, without a further notification from the test.
    EXPECT_EQ(std::any_cast<std::int32_t>(Heard(N::OPEN_RECCOLLECTION)[0]), 1);
    ASSERT_TRUE(FramesUntil([] { return Pool().view() != nullptr; }));
}

TEST_F(RecruitTabTest, ThePoolPreviewSortsItsRowsIntoTwoCompanionSectionsAndTheItemSection) {
    // The explicit int32_t matters because std::any matches the exact type stored.
    Say(N::OPEN_RECCOLLECTION, std::int32_t{1});
    ASSERT_TRUE(FramesUntil([] { return Pool().view() != nullptr; }));
    RecCollectionPanel& panel = *Pool().view();
    // Groups 1 and 7 land in the first section, 2 and 8 in the second, in table order. Item 40009
    // belongs to pool 3 and must appear in none of the three.
    EXPECT_EQ(panel.m_ItemTovan->Shown(), (std::vector<std::int32_t>{40001, 40003}));
    EXPECT_EQ(panel.m_ItemTovanp->Shown(), (std::vector<std::int32_t>{40002, 40004}));
    EXPECT_EQ(panel.m_Item->Shown(), (std::vector<std::int32_t>{30001, 30002, 30003}))
        << "groups 0, 9 and -1";
    // One child per row shown, so the section builds its cells and leaves no extra one under the
    // root.
    EXPECT_EQ(panel.m_Item->m_Root->ChildCount(), 3u);
    // The group hides a moment and shows again.
    Frame(0.15);
    EXPECT_FALSE(panel.m_GoGroup->ActiveSelf());
    Frame(0.15);
    EXPECT_TRUE(panel.m_GoGroup->ActiveSelf());
    ASSERT_TRUE(host::UiDriver::Click(panel.m_BtnClose->GetGameObject().Path()).reached);
    Frame(0.5);
    EXPECT_EQ(Pool().view(), nullptr);

    // A pool without rows: three empty sections.
    Say(N::OPEN_RECCOLLECTION, std::int32_t{2});
    // The view was seen to be gone before this request, so the wait can end only on a newly opened
    // panel.
    ASSERT_TRUE(FramesUntil([] { return Pool().view() != nullptr; }));
    for (const RecCollectionItem* section :
         {Pool().view()->m_ItemTovan, Pool().view()->m_ItemTovanp, Pool().view()->m_Item}) {
        EXPECT_TRUE(section->Shown().empty());
        EXPECT_EQ(section->m_Root->ChildCount(), 0u);
    }
}

TEST_F(RecruitTabTest, AHalfWhoseCostsTheDataLacksStopsFillingAndTheOtherStillFills) {
    WriteTables(
        {{"Taixuanjing", ""},
         {"SystemParam", R"(<R id="424" param="50001|1"/><R id="425" param="50001|10"/>)"
                         R"(<R id="429" param="3"/><R id="430" param="600"/><R id="433" param="86400"/>)"}});
    // The rows above leave out 426 and 427, the super half's two costs. This stock lets the common
    // half prove that it still fills completely.
    Put(50001, 7);
    Open();
    EXPECT_TRUE(Logged("策划检查配置  抽奖"));
    EXPECT_EQ(Common().m_TxtHasItemcount->text, "7");
    EXPECT_EQ(Common().FreeLineShown(), "3次免费招募");
    EXPECT_EQ(Super().m_Txt1->text, "") << "the super half stops before its costs";
    // Its buttons end in the same logged error instead of leaving the tap half done.
    const std::size_t logged = log.size();
    ASSERT_TRUE(host::UiDriver::Click(Super().m_AddItem->GetGameObject().Path()).reached);
    EXPECT_GT(log.size(), logged);
    // The tap must end before it sends a request, since there is no item id to ask for.
    EXPECT_TRUE(GetWays().empty());
    // The counter line belongs to neither half and still gets its text, so one half's failure does
    // not end the filling of the tab.
    EXPECT_EQ(Tab().view()->m_TxtLf->text, "剩余10次必出神品");
}

// SectionOf is static and needs no screen, so this runs without the fixture.
TEST(RecCollectionSections, GroupsGoToTheirSections) {
    // Pairs of group and section index. From 1 to 8, odd groups go to section 0 and even ones to
    // section 1. Outside that range parity no longer counts: 9, 12, 0 and -1 go to section 2, the
    // items.
    const std::pair<std::int32_t, int> cases[] = {{1, 0}, {3, 0}, {5, 0}, {7, 0}, {2, 1},  {4, 1},
                                                  {6, 1}, {8, 1}, {0, 2}, {9, 2}, {-1, 2}, {12, 2}};
    for (const auto& [group, section] : cases)
        EXPECT_EQ(RecCollectionMediator::SectionOf(group), section) << group;
}

}  // namespace
