// The market's filter panel: its value lists and the guide steps, choosing values, the reset, and
// the searches by conditions that reach the server only when some item could pass them.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/shops/market/FilterconditionVO.h"
#include "features/shops/market/SetFilterMediator.h"
#include "features/shops/market/SetFilterView.h"
#include "features/shops/market/StallProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"
#include "ui/toggle/TwoTabParts.h"

namespace {

using N = NotificationConstant;

// Drives the market's filter panel through its toggles, list entries and buttons, and checks the
// condition record, the labels and the notifications that come out. Each test starts from a fresh
// item table, facade and panel; Open hands the panel to the mediator, Toggle opens a value list
// and Choose picks an entry from it. The chosen values gather in one shared FilterconditionVO,
// which a confirm or another feature's request turns into a search. Heard and Novice read the same
// facade record, so tests clear it just before the step they measure.
class SetFilterPanelTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Type 2: sub-types 7, 3 (twice) and 5 in table order; type 16: sub-type 2; a row without a
        // sub-type.
        WriteTables(
            {{"NewItem", R"(<R id="1" name="剑" type="2" auctionType="2" auctionSubType="7|剑" lv="40"/>)"
                         R"(<R id="2" name="刀" type="2" auctionType="2" auctionSubType="3|刀" lv="50"/>)"
                         R"(<R id="3" name="魂石" type="16" auctionType="16" auctionSubType="2|魂石"/>)"
                         R"(<R id="4" name="长刀" type="2" auctionType="2" auctionSubType="3|刀"/>)"
                         R"(<R id="5" name="枪" type="2" auctionType="2" auctionSubType="5|枪"/>)"
                         R"(<R id="6" name="杂物" type="1" auctionType="5" lv="100"/>)"}});
        // Only the names in this last list end up in facade->heard. STALL_ONCLICK_FILTER, for one,
        // is sent by a test below but is not listed, so it is absent from the expected sequences.
        // A notification that a test should notice, or prove silent, has to be added here.
        MakeFacade(
            [](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<StallProxy>()); },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<SetFilterMediator>()); },
            {N::PRE_UPDATE_FILTERCONDITION, N::STALL_FILTER_ONCLICK, N::SEND_STALLS_SEARCHBYCONDITION,
             N::STALL_STALLSEARCH_UPDATE, N::STALL_SEARHCMORETITLE_SHOW, N::START_DO_NOVICE});
        // A plain pointer to a component of a scene object: the panel does not belong to the
        // facade, so it can still be clicked after facade.reset().
        panel = &host::GameObject::Create("SetFilterView").AddComponent<SetFilterView>();
    }
    static SetFilterMediator& Filter() {
        return *host::Facade::Current()->RetrieveMediator<SetFilterMediator>(SetFilterMediator::NAME);
    }
    void Open() { Say(N::STALL_FILTER_OPEN, panel); }
    // Conditions count from 1 as in condition1 to condition6, while the widget arrays count from
    // 0, hence the minus one.
    void Toggle(std::int32_t condition, bool on = true) {
        host::Toggle* toggle = panel->toggles[static_cast<std::size_t>(condition - 1)];
        // Puts the toggle in the opposite state silently first, so that SetIsOn is a real change
        // and notifies even when the toggle was already on. Without this, pressing the same toggle
        // twice would test nothing the second time.
        toggle->SetIsOnWithoutNotify(!on);
        toggle->SetIsOn(on);
    }
    // Reads the entries from the scene at each call. Fetch them anew after a toggle or a choice
    // rather than keeping the pointers, since the column is filled per list.
    std::vector<TwoTabParts*> Entries() const {
        std::vector<TwoTabParts*> entries;
        host::GameObject& content = panel->TwoTabContent->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i)
            entries.push_back(content.GetChild(i).GetComponent<TwoTabParts>());
        return entries;
    }
    void Choose(std::int32_t id) {
        for (TwoTabParts* entry : Entries())
            if (entry->conditionIndex == id) {
                // Runs the entry's own callback with its own type and index, as a click would, and
                // leaves the loop at once because the choice closes the list being walked.
                entry->chooseTwoTabParts(entry->conditionType, entry->conditionIndex);
                return;
            }
        // A missing id marks the test as failed but does not stop it, so later expectations may
        // fail as a consequence.
        ADD_FAILURE() << "no entry " << id;
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& h : facade->heard) names.push_back(h.name);
        return names;
    }
    // The guide steps in the order they were announced. The body must hold exactly an int32; any
    // other type makes any_cast throw.
    std::vector<std::int32_t> Novice() const {
        std::vector<std::int32_t> steps;
        for (const auto& h : facade->heard)
            if (h.name == N::START_DO_NOVICE) steps.push_back(std::any_cast<std::int32_t>(h.body));
        return steps;
    }
    float ArrowZ(std::size_t i) const {
        // Brings the angle into 0 to 360 whichever sign it is read with: -90 gives 270, and 90
        // gives 450, then 90 again.
        return std::fmod(panel->toggleArrows[i]->GetTransform().LocalEulerAngles().z + 360.0f, 360.0f);
    }
    bool TwoTabShown() const { return panel->TwoTab->GetGameObject().ActiveSelf(); }
    SetFilterView* panel = nullptr;
};

TEST_F(SetFilterPanelTest, SettingUpShowsTheDefaultsAndTheTitlesWithTheColumnClosed) {
    Open();
    EXPECT_EQ(panel->TitleOne->text, "Filter_Type");
    EXPECT_EQ(panel->TitleTwo->text, "Filter_QualityOrLevel");
    EXPECT_EQ(panel->TitleThree->text, "Filter_Publicity");
    EXPECT_EQ(panel->TwoTabText->text, "Filter_ChooseType");
    const std::vector<std::string> names{"Filter_AllType",    "Filter_AllType",  "Filter_AllClan",
                                         "Filter_AllQuality", "Filter_AllLevel", "Filter_AllProp"};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(panel->toggleNames[i]->text, names[i]) << i;
    EXPECT_FALSE(TwoTabShown());
    // -1 stands for no list opened yet; toggle indices start at 0.
    EXPECT_EQ(Filter().lastToogelIndex, -1);
    EXPECT_EQ(Novice(), std::vector<std::int32_t>{253});
    // The rows of the table use just three market types, so the 26 entries do not come from the
    // items, unlike the sub-types.
    EXPECT_EQ(Filter().filterTypeList.size(), 26u);
    EXPECT_EQ(Filter().filterClanList.size(), 7u);
    EXPECT_EQ(Filter().filterQualityList.size(), 6u);
    EXPECT_EQ(Filter().filterLevelList.size(), 9u);
    EXPECT_EQ(Filter().filterPublicityList.size(), 3u);
    // The publicity list begins at -1 where the sub-types begin at 0; -1 is also the status an
    // unfiltered search sends.
    EXPECT_EQ(Filter().filterPublicityList[0].conditionId, -1);
}

TEST_F(SetFilterPanelTest, SubTypesStartWithAllInTheOrderTheyFirstAppear) {
    Open();
    const auto& subTypes = Filter().filterConditionListByType.at(2);
    std::vector<std::int32_t> ids;
    for (const auto& entry : subTypes) ids.push_back(entry.conditionId);
    // Rows 1, 2, 4 and 5 give 7, 3, 3, 5: the second 3 is dropped, nothing is sorted, and 0 for
    // all goes in front.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{0, 7, 3, 5}));
    EXPECT_EQ(subTypes[0].conditionName, "Filter_AllType");
    EXPECT_EQ(subTypes[2].conditionName, "刀");
    // Type 0 has a list, but an empty one. Type 5 has no key at all, as its only row names no
    // sub-type, so at(5) would throw.
    EXPECT_TRUE(Filter().filterConditionListByType.at(0).empty());
    EXPECT_EQ(Filter().filterConditionListByType.count(5), 0u);
    // An id missing from the list falls back to the name for all.
    EXPECT_EQ(Filter().SubTypeName(2, 9), "Filter_AllType");
}

TEST_F(SetFilterPanelTest, TheSubTypeListWaitsForAType) {
    Open();
    // Drops earlier tips so that the comparison sees only the one from this toggle.
    PopTips::ResetForTests();
    Toggle(2);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Filter_PleaseOneType"});
    EXPECT_FALSE(TwoTabShown());
    // The refused toggle is not remembered as the last one, so no list counts as open.
    EXPECT_EQ(Filter().lastToogelIndex, -1);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(SetFilterPanelTest, ATypeListSlidesOutOnceAndChoosingAValueClosesIt) {
    Open();
    facade->heard.clear();
    // Taken before the first opening, as the slide moves the column away from this place.
    const glm::vec3 rest = panel->TwoTab->GetTransform().LocalPosition();
    Toggle(1);
    EXPECT_TRUE(TwoTabShown());
    EXPECT_EQ(Entries().size(), 26u);
    EXPECT_EQ(Novice(), std::vector<std::int32_t>{254});
    // -90 degrees about z reads back as 270.
    EXPECT_NEAR(ArrowZ(0), 270.0f, 0.01f);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_NEAR(ArrowZ(i), 90.0f, 0.01f) << i;
    // The slide runs over frames; thirty are enough for it to reach its end, 70 to the right.
    Frames(30);
    EXPECT_FLOAT_EQ(panel->TwoTab->GetTransform().LocalPosition().x, rest.x + 70);
    // The same toggle again: nothing happens.
    facade->heard.clear();
    Toggle(1);
    EXPECT_TRUE(Novice().empty());
    // Choosing type 2: the list closes and the browser gets the record.
    Choose(2);
    EXPECT_FALSE(TwoTabShown());
    EXPECT_EQ(Filter().filterconditionVo->condition1, 2);
    EXPECT_EQ(panel->toggleNames[0]->text, "FilterType2");
    ASSERT_EQ(Heard(), std::vector<std::string>{N::PRE_UPDATE_FILTERCONDITION});
    // Compares pointers, not contents: the receiver holds the mediator's own record and sees later
    // changes to it.
    EXPECT_EQ(std::any_cast<std::shared_ptr<FilterconditionVO>>(facade->heard[0].body),
              Filter().filterconditionVo);
    // The same toggle opens its list again, at its resting place.
    Toggle(1);
    EXPECT_TRUE(TwoTabShown());
    // No frame has run since the reopening. A column left where the first slide ended would read
    // rest.x + 70.
    EXPECT_FLOAT_EQ(panel->TwoTab->GetTransform().LocalPosition().x, rest.x);
}

TEST_F(SetFilterPanelTest, AnotherTypeSetsTheSubTypeBackToAll) {
    Open();
    Toggle(1);
    Choose(2);
    Toggle(2);
    // All, 7, 3 and 5: the sub-types of the chosen type 2 only.
    ASSERT_EQ(Entries().size(), 4u);
    Choose(7);
    EXPECT_EQ(Filter().filterconditionVo->condition2, 7);
    EXPECT_EQ(panel->toggleNames[1]->text, "剑");
    Toggle(1);
    Choose(3);
    EXPECT_EQ(Filter().filterconditionVo->condition1, 3);
    // Sub-type 7 belongs to type 2; kept under type 3 it would narrow the search by a value of
    // another type.
    EXPECT_EQ(Filter().filterconditionVo->condition2, 0);
    EXPECT_EQ(Filter().filterconditionVo->condition2Name, "Filter_AllType");
    // The career list is a guide step of its own.
    facade->heard.clear();
    Toggle(3);
    EXPECT_EQ(Novice(), std::vector<std::int32_t>{255});
    Choose(4);
    EXPECT_EQ(Filter().filterconditionVo->condition3Name, "Clan4");
}

TEST_F(SetFilterPanelTest, ResetSwitchesTheBrowserAndUpdatesOnlyChangedConditionsKeepingTheirNames) {
    Open();
    facade->heard.clear();
    panel->ResetBtn->onClick.Invoke();
    // With everything at its default there is no change to report, so the record is not sent.
    EXPECT_EQ(Heard(), std::vector<std::string>{N::STALL_SEARHCMORETITLE_SHOW});
    Toggle(4);
    Choose(3);
    // Keeps the pointer to show that the reset changes the record in place; whoever received it
    // earlier still holds the current one.
    const std::shared_ptr<FilterconditionVO> shared = Filter().filterconditionVo;
    facade->heard.clear();
    panel->ResetBtn->onClick.Invoke();
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{N::STALL_SEARHCMORETITLE_SHOW, N::PRE_UPDATE_FILTERCONDITION}));
    EXPECT_EQ(Filter().filterconditionVo, shared);
    EXPECT_TRUE(shared->IsDefault());
    // The conditions go back to their defaults; the names stay those of the values chosen.
    EXPECT_EQ(shared->condition4Name, "Blue");
    EXPECT_EQ(panel->toggleNames[3]->text, "Blue");
    EXPECT_EQ(panel->toggleNames[0]->text, "Filter_AllType");
}

// The panel stays up after its mediator is gone (the facade torn down and another one made): its
// buttons call nobody, so the new facade hears nothing.
TEST_F(SetFilterPanelTest, AFilterPanelWhoseMediatorIsGoneCallsNobody) {
    Open();
    facade.reset();
    // This facade has neither proxy nor mediator, but it listens for the notifications the two
    // buttons lead to. Without these names Heard would be empty whatever the buttons did.
    MakeFacade([](login_test::ScreensFacade&) {}, [](login_test::ScreensFacade&) {},
               {N::STALL_SEARHCMORETITLE_SHOW, N::STALL_FILTER_ONCLICK});
    panel->ResetBtn->onClick.Invoke();
    panel->Complete->onClick.Invoke();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SetFilterPanelTest, ConfirmSearchesByTheConditionsWhenAnItemCanPassThem) {
    Open();
    Toggle(1);
    Choose(2);
    Toggle(5);
    // Band 2 covers levels 40 to 49. Of the type 2 rows the sword at 40 lies inside and the blade
    // at 50 outside, so one item is enough to let the search go.
    Choose(2);  // level 40: the sword
    facade->heard.clear();
    panel->Complete->onClick.Invoke();
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::STALL_FILTER_ONCLICK, N::SEND_STALLS_SEARCHBYCONDITION,
                                                 N::STALL_SEARHCMORETITLE_SHOW, N::START_DO_NOVICE}));
    // Index 1 is the search, behind STALL_FILTER_ONCLICK; the order checked above is what makes
    // this cast valid.
    const auto sent = std::any_cast<SendFilterBoothByConditionVO>(facade->heard[1].body);
    EXPECT_EQ(sent.auctionType, 2);
    EXPECT_EQ(sent.auctionSubType, 0);
    EXPECT_EQ(sent.minLv, 40);
    EXPECT_EQ(sent.maxLv, 49);
    EXPECT_EQ(sent.status, -1);
    EXPECT_EQ(sent.page, 1);
    EXPECT_EQ(sent.stallCountPerPage, 6);
    EXPECT_EQ(Novice(), std::vector<std::int32_t>{256});
}

TEST_F(SetFilterPanelTest, AnotherFeaturesSearchByConditionsSendsOnlyWhatTheItemTableCanMeet) {
    struct Case {
        std::vector<std::int32_t> values;
        bool sent;
    };
    // The six values are type, sub-type, career, quality, level band and publicity. Row 3 meets 16
    // with 2; no row has 16 with 3; the only type 5 row has level 100 and no sub-type, and that
    // case must send nothing either.
    for (const Case& c : {Case{{16, 2, 0, 0, 0, -1}, true}, Case{{16, 3, 0, 0, 0, -1}, false},
                          Case{{5, 0, 0, 0, 8, -1}, false}}) {
        facade->heard.clear();
        // A leftover result from an earlier search: when nothing is sent, the total must drop from
        // 13 to 0, which a fresh proxy could not show.
        StallProxy::Current()->stallSearch.totalNum = 13;
        Say(N::STALL_ONCLICK_FILTER, c.values);
        // The panel was never opened here, so the search works without it. Only the second place
        // differs: a request to the server, or a local update announcing the emptied result.
        std::vector<std::string> expected{
            N::PRE_UPDATE_FILTERCONDITION,
            c.sent ? N::SEND_STALLS_SEARCHBYCONDITION : N::STALL_STALLSEARCH_UPDATE,
            N::STALL_SEARHCMORETITLE_SHOW, N::START_DO_NOVICE};
        EXPECT_EQ(Heard(), expected) << c.values[0] << "," << c.values[1];
        EXPECT_EQ(Filter().filterconditionVo->condition1, c.values[0]);
        if (c.sent) {
            const auto sent = std::any_cast<SendFilterBoothByConditionVO>(facade->heard[1].body);
            EXPECT_EQ(sent.auctionType, 16);
            EXPECT_EQ(sent.auctionSubType, 2);
            EXPECT_EQ(sent.career, 0);
            EXPECT_EQ(sent.quality, 0);
            EXPECT_EQ(sent.minLv, 0);
            // Level band 0 means no limit and is sent as the range 0 to 101.
            EXPECT_EQ(sent.maxLv, 101);
            EXPECT_EQ(sent.status, -1);
            EXPECT_EQ(sent.sort, 0);
            EXPECT_EQ(sent.page, 1);
            EXPECT_EQ(sent.stallCountPerPage, 6);
        } else {
            EXPECT_EQ(StallProxy::Current()->stallSearch.totalNum, 0);
            EXPECT_EQ(StallProxy::Current()->stallSearch.page, 1);
            EXPECT_TRUE(StallProxy::Current()->stallSearchMap.empty());
        }
    }
    // Other than six values: refused, nothing changes.
    const std::shared_ptr<FilterconditionVO> before = Filter().filterconditionVo;
    facade->heard.clear();
    // Three values and seven, one list on each side of the required six.
    Say(N::STALL_ONCLICK_FILTER, std::vector<std::int32_t>{16, 2, 0});
    Say(N::STALL_ONCLICK_FILTER, std::vector<std::int32_t>{16, 2, 0, 0, 0, -1, 9});
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Filter().filterconditionVo, before);
}

TEST_F(SetFilterPanelTest, AnItemSearchPutsTheConditionsBackToTheirDefaults) {
    Open();
    Toggle(4);
    Choose(5);
    Say(N::STALL_SEARCHONETITLE_SHOW, std::int32_t{200011});
    EXPECT_TRUE(Filter().filterconditionVo->IsDefault());
    // Here the label goes back too, whereas the reset button leaves the name of the value chosen
    // last.
    EXPECT_EQ(panel->toggleNames[3]->text, "Filter_AllQuality");
}

}  // namespace
