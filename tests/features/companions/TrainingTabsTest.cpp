// The fostering and devour tabs of the companion window on the manual clock, against the model
// alone: prices, counts and aptitude rows of the foster panel, the breakthrough panel's raised caps
// and fragments, the awakening preview with its cap, picks one by one and all at once, and what the
// devour button says or sends.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "TovanFixture.h"
#include "base/log/Debuger.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/companions/model/HeroTrainPo.h"
#include "features/companions/model/TovanMessage.h"
#include "features/companions/window/TovanHeadItem.h"
#include "features/companions/window/TovanSkillItem.h"
#include "features/companions/window/culture/TovanCultureViewMediator.h"
#include "features/companions/window/devour/AwakeningPreview.h"
#include "features/companions/window/devour/TovanDevourViewMediator.h"
#include "features/companions/window/devour/TovanHeadCell.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "role/VipProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using Mode = TovanCultureViewMediator::AptitudeMode;

// Shared ground for both tabs: each test sets up companions in the model, opens a tab by
// notification and then reads the view's widgets. Requests and openings the tabs send out are read
// back from `capture`.
class TrainingTabs : public TovanTest {
protected:
    void SetUp() override {
        TovanTest::SetUp();
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        PopTips::ResetForTests();
        // The tables have to be written before CreateConfigs below reads the VIP rows. VipRows is
        // virtual, and as this runs in SetUp and not in a constructor, a derived fixture's rows
        // are used.
        Tables(VipRows());
        // Replaces the base fixture's capture, so the proxies and mediators have to be registered
        // anew on this one. The names listed are the notifications the tests read back through
        // Heard().
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::START_DO_NOVICE, N::SHOW_GET_WAY_VIEW, N::OPEN_TOVAN_SOMEONE_TAB,
                                     N::SELECT_DEVOUR_TOVAN, N::SHOW_TOVAN_SKILLTIPS});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<TovanProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<VipProxy>());
        capture->RetrieveProxy<VipProxy>()->CreateConfigs();
        capture->RetrieveProxy<VipProxy>()->UpdateCurrentVip(0);
        capture->RegisterMediator(std::make_unique<TovanCultureViewMediator>());
        capture->RegisterMediator(std::make_unique<TovanDevourViewMediator>());
        // The callback holds `this`, so TearDown must unsubscribe before the fixture is destroyed.
        logged = host::Log::Subscribe(
            [this](const std::string& line, const std::string&, host::LogType) { log.push_back(line); });
    }
    // VIP 0 grants the one-key pick.
    virtual std::string VipRows() const { return R"(<R id="1" level="0" exp="10" function="9|1"/>)"; }
    void TearDown() override {
        host::Log::Unsubscribe(logged);
        // A static flag that one test turns on, put back here so that it does not leak into the
        // next one.
        Debuger::EnableLog = false;
        PopTips::ResetForTests();
        host::Resources::ResetForTests();
        TovanTest::TearDown();
    }

    // The tables of these tests. 1001 (quality 3) awakens skill 1301 at level 1 into slot 1, 50
    // growth at level 2 and skill 13 at level 3 into slot 2; the training rows walk awakening
    // levels 0 to 10 of 100 each.
    void Tables(const std::string& vip) {
        // The place of an entry in ActiveSkill is its awakening level, and its first field is the
        // kind: 2 names a skill, 1 a growth amount, 3 a skill in its last field. ActiveSkillClient
        // pairs a skill with its slot, counted from 1. Its order matters: CellOfSkill matches by
        // containment, so with 13 listed before 1301 the longer id would land in 13's slot. In
        // HeroBreak, Cost2 is the price of one foster: 2 of item 106001 and 100 of resource
        // 100002.
        WriteTables(
            {{"Hero",
              Records(
                  R"(<R id="1001" name="甲" quality="3" Piece="2001" EatExp="100" attackAptitudeMin="800" defendAptitudeMin="700" fireAptitudeMin="600" lifeAptitudeMin="500" preciseAptitudeMin="400" tenacityAptitudeMin="300" ActiveSkill="0|0,2|1301,1|50,3|0|13" ActiveSkillClient="1301|1,13|2"/>)"
                  R"(<R id="1002" name="乙" quality="4" Piece="2002" EatExp="150" attackAptitudeMin="800" defendAptitudeMin="700" fireAptitudeMin="600" lifeAptitudeMin="500" preciseAptitudeMin="400" tenacityAptitudeMin="300" ActiveSkill="" ActiveSkillClient=""/>)"
                  R"(<R id="1003" name="丙" quality="2" Piece="2003" EatExp="50" attackAptitudeMin="500" defendAptitudeMin="500" fireAptitudeMin="500" lifeAptitudeMin="500" preciseAptitudeMin="500" tenacityAptitudeMin="500"/>)")},
             {"HeroTrain", Records(TrainRows())},
             {"HeroBreak", Records(R"(<R id="1" Break="0" Cost1="5" Up="1000" Cost2="106001|2,100002|100"/>)"
                                   R"(<R id="2" Break="1" Cost1="3" Up="1000" Cost2="106001|2,100002|100"/>)"
                                   R"(<R id="3" Break="2" Cost1="9" Up="2000" Cost2="106001|0,100002|0"/>)")},
             {"HeroSkill",
              Records(
                  R"(<R id="11" name="横扫" type="3" skillLv="1"/><R id="12" name="铁壁" type="1" skillLv="1"/>)"
                  R"(<R id="13" name="金身" type="1" skillLv="2"/><R id="1301" name="金身二" type="1" skillLv="3"/>)")},
             {"NewItem", Records(R"(<R id="106001" name="培养丹" type="1" quality="3" icon="item_106001"/>)"
                                 R"(<R id="2001" name="甲碎片" type="1" quality="3" icon="item_2001"/>)"
                                 R"(<R id="2100" name="万能碎片" type="1" quality="3" icon="item_2100"/>)")},
             {"NewLvConfig", Records(R"(<R id="40" usePet="3"/>)")},
             {"Vip", Records(vip)},
             {"SystemParam", Records(R"(<R id="443" param="3|5,4|8"/>)")}});
        // Comes after the write, so that rows held from earlier tables are not used in place of
        // these.
        StaticDataManager::ResetForTests();
    }
    // The rows are looked up in two ways: by Quality for Break and Common, and by Eat for the
    // experience of an awakening level. The first two serve both, while the generated ones have
    // Quality 0 so that they match no companion of these tables.
    static std::string TrainRows() {
        std::string rows = R"(<R id="1" Quality="3" Break="2" Common="2100" Eat="0" EatExp="100"/>)"
                           R"(<R id="2" Quality="4" Break="3" Common="2100" Eat="1" EatExp="100"/>)";
        // Ids run one ahead of the level, so levels 2 to 10 get ids 3 to 11 and do not collide
        // with the two rows above.
        for (int eat = 2; eat <= 10; ++eat)
            rows += "<R id=\"" + std::to_string(eat + 1) + "\" Quality=\"0\" Eat=\"" + std::to_string(eat) +
                    "\" EatExp=\"100\"/>";
        return rows;
    }

    // A companion at the given aptitudes and caps (the same six of each).
    TovanProxy::Tovan Fostered(std::int64_t id, std::int32_t templateId, std::int32_t cur, std::int32_t cap) {
        TovanProxy::Tovan vo = Add(id, templateId);
        // The id in the name keeps companions of one template apart.
        vo->name = "甲" + std::to_string(id);
        // Pointers to members let one loop set all six fields, so no aptitude is left at its
        // default.
        for (std::int32_t TovanVO::*field :
             {&TovanVO::attackApCur, &TovanVO::defenceApCur, &TovanVO::fireApCur, &TovanVO::lifeApCur,
              &TovanVO::preciseApCur, &TovanVO::tenacityApCur})
            (*vo).*field = cur;
        for (std::int32_t TovanVO::*field :
             {&TovanVO::attackApMax, &TovanVO::defenceApMax, &TovanVO::fireApMax, &TovanVO::lifeApMax,
              &TovanVO::preciseApMax, &TovanVO::tenacityApMax})
            (*vo).*field = cap;
        return vo;
    }
    // An untrained companion: level 1 at its template's minimum aptitudes.
    TovanProxy::Tovan Untrained(std::int64_t id, std::int32_t templateId) {
        // The figures repeat the aptitude minimums of the Hero rows in Tables: 500 throughout for
        // 1003, and 800 down to 300 for 1001 and 1002. They have to change together, or the
        // companion no longer stands at its minimum.
        TovanProxy::Tovan vo = Add(id, templateId);
        const std::int32_t least = templateId == 1003 ? 500 : 0;
        vo->attackApCur = templateId == 1003 ? least : 800;
        vo->defenceApCur = templateId == 1003 ? least : 700;
        vo->fireApCur = templateId == 1003 ? least : 600;
        vo->lifeApCur = templateId == 1003 ? least : 500;
        vo->preciseApCur = templateId == 1003 ? least : 400;
        vo->tenacityApCur = templateId == 1003 ? least : 300;
        return vo;
    }

    TovanCultureView& OpenCulture() {
        auto& tab = host::GameObject::Create("TovanCultureView").AddComponent<TovanCultureView>();
        // std::any gives a value back under its exact stored type, so the pointer is cast to the
        // base view before it goes in. A TovanCultureView* would not come out as a BaseUIView*.
        capture->SendNotification(N::OPEN_TOVAN_CULTURE_VIEW, static_cast<BaseUIView*>(&tab));
        return tab;
    }
    TovanDevourView& OpenDevour() {
        auto& tab = host::GameObject::Create("TovanDevourView").AddComponent<TovanDevourView>();
        capture->SendNotification(N::OPEN_TOVAN_DEVOUR_VIEW, static_cast<BaseUIView*>(&tab));
        return tab;
    }
    static TovanCultureViewMediator& Culture() { return *capture_mediator<TovanCultureViewMediator>(); }
    template <class M>
    static M* capture_mediator() {
        // Gives null when the mediator is not registered or is of another type. Culture() and
        // Devour() dereference the result at once, so they need a finished SetUp.
        return dynamic_cast<M*>(host::Facade::Current()->RetrieveMediator(M::NAME));
    }
    static TovanDevourViewMediator& Devour() { return *capture_mediator<TovanDevourViewMediator>(); }
    // Writes the balance of 100002, the resource that the foster price in Cost2 names.
    void Gold(std::int32_t amount) { ResourcePointProxy::Current()->SetNumById(100002, amount, amount); }
    static void Press(host::Button* button) {
        // A failed ASSERT leaves Press but not the test that called it, so a null button is
        // reported without being dereferenced and the test goes on.
        ASSERT_NE(button, nullptr);
        PointerClickListener::Get(button->GetGameObject()).onClick(&button->GetGameObject());
    }
    // Sends what a tap on a candidate cell sends: the new state, the companion and the cell. The
    // cell may be null when a test does not look at its tick.
    void Pick(bool picked, const TovanProxy::Tovan& vo, TovanHeadCell* cell = nullptr) {
        capture->SendNotification(N::SELECT_DEVOUR_TOVAN, std::vector<std::any>{picked, vo, cell});
    }
    // Keeps the order of the model's list, which is the order of picking.
    static std::vector<std::int64_t> Picks() {
        std::vector<std::int64_t> ids;
        for (const auto& vo : TovanProxy::Current()->TempDevourList) ids.push_back(vo->id);
        return ids;
    }
    std::vector<std::string> log;
    // The handle of the log subscription, needed to end it.
    int logged = 0;
};

// Whole divisions, then the smaller: 9 / 2 = 4 by items and 250 / 100 = 2 by gold make 2 fosters.
// A divisor of 0 on either side gives 0, not an unlimited count. PriceText turns red when the
// balance is not above the price, so an equal balance and 0 against 0 are red.
TEST(TovanCultureCount, TheAffordableCountIsTheSmallerQuotientAndAPriceOfZeroPaysForNone) {
    struct Case {
        std::int32_t owned, each, gold, price, times;
    } cases[] = {
        {4, 2, 300, 100, 2}, {9, 2, 250, 100, 2}, {1, 2, 1000, 100, 0},
        {4, 0, 300, 100, 0}, {4, 2, 300, 0, 0},   {4, 2, 100, 100, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TovanCultureViewMediator::TimesAffordable(c.owned, c.each, c.gold, c.price), c.times)
            << c.owned << "/" << c.each << " and " << c.gold << "/" << c.price;
    EXPECT_EQ(TovanCultureViewMediator::PriceText(100, 100), "<color=#ca0f31>100</color>") << "equal is red";
    EXPECT_EQ(TovanCultureViewMediator::PriceText(101, 100), "<color=#17334b>100</color>");
    EXPECT_EQ(TovanCultureViewMediator::PriceText(0, 0), "<color=#ca0f31>0</color>");
}

// A full bar is 162 wide: 795 of 1200 gives 107.325. AfterFoster writes the change against `last`,
// but at the cap it falls back to the plain text. BreakPreview takes `max` as the raised cap and
// shows its rise over the current value, 1280 - 1200 = 80, while the bar shrinks to 1200 / 1280 of
// 162 = 151.875. Caps of 0 and -1 both draw width 0.
TEST_F(TrainingTabs, EachAptitudeModeWritesItsTextSpritesAndBarAndACapOfZeroDrawsAnEmptyBar) {
    struct Case {
        Mode mode;
        std::int32_t cur, last, max;
        std::string text;
        const char* bar;
        const char* background;
        float width;
    } cases[] = {
        {Mode::BeforeFoster, 600, 0, 1200, "600/1200", "expBar_h", "prograssBg", 81},
        {Mode::BeforeFoster, 1200, 0, 1200, "1200/1200", "expBar_zi", "prograssBg", 162},
        {Mode::AfterFoster, 795, 800, 1200, "<color=#ca0f31>795(-5)</color>/1200", "expBar_h", "prograssBg",
         107.325f},
        {Mode::AfterFoster, 800, 800, 1200, "<color=#15b22b>800(+0)</color>/1200", "expBar_h", "prograssBg",
         108},
        {Mode::AfterFoster, 805, 800, 1200, "<color=#15b22b>805(+5)</color>/1200", "expBar_h", "prograssBg",
         108.675f},
        {Mode::AfterFoster, 1200, 1190, 1200, "1200/1200", "expBar_zi", "prograssBg", 162},
        {Mode::BreakPreview, 1200, 0, 1280, "1200/<color=#15b22b>1280(+80)</color>", "expBar_zi", "expBar_lv",
         151.875f},
        {Mode::BeforeFoster, 300, 0, 0, "300/0", "expBar_h", "prograssBg", 0},
        {Mode::AfterFoster, 300, 200, -1, "<color=#15b22b>300(+100)</color>/-1", "expBar_h", "prograssBg", 0},
    };
    for (const Case& c : cases) {
        host::GameObject& row = host::GameObject::Create("row");
        auto& text = host::GameObject::Create("text", &row).AddComponent<host::Text>();
        auto& bar = host::GameObject::Create("bar", &row).AddComponent<host::Image>();
        auto& background = host::GameObject::Create("bg", &row).AddComponent<host::Image>();
        auto& rect = bar.GetGameObject().GetOrAddComponent<host::RectTransform>();
        // `last` matters in the AfterFoster mode alone, so the other cases pass 0.
        TovanCultureViewMediator::SetAptitude(&text, &bar, &background, c.cur, c.last, c.max, c.mode);
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(bar.sprite.name, c.bar) << c.text;
        EXPECT_EQ(background.sprite.name, c.background) << c.text;
        // Stated apart from the width, so that a division of zero by zero is named for what it is.
        EXPECT_FALSE(std::isnan(rect.SizeDelta().x)) << c.text;
        EXPECT_NEAR(rect.SizeDelta().x, c.width, 0.01) << c.text;
        EXPECT_FLOAT_EQ(rect.SizeDelta().y, 11);
    }
}

TEST_F(TrainingTabs, TheFosterPanelShowsPricesCountsAndAfterAFosterTheChangeOfEachAptitude) {
    TovanProxy::Tovan vo = Fostered(5001, 1001, 800, 1200);
    vo->power = 4321;
    model().curTovanVO = vo;
    Put(106001, 4);
    // Four items would pay for two fosters and the gold for one, so the panel must show 1. The
    // one-key price is count times price, here 1 * 100.
    Gold(100);  // the price of one foster, to the coin
    TovanCultureView& tab = OpenCulture();
    // The following checks read `tab` directly, so it must be the view that the mediator draws on.
    ASSERT_EQ(Culture().view(), &tab);
    EXPECT_TRUE(tab.Content->ActiveSelf());
    EXPECT_TRUE(tab.CultureInfo->ActiveSelf());
    EXPECT_FALSE(tab.BreachInfo->ActiveSelf());
    EXPECT_FALSE(tab.SaveIcon->ActiveSelf());
    EXPECT_EQ(tab.Title->text, LocalizationText::GetText("培养前"));
    EXPECT_EQ(tab.CultureCount->text, LocalizationText::GetText("可培养：<color=#15b22b>1</color>次"));
    EXPECT_EQ(tab.CultureOnePrice->text, "<color=#ca0f31>100</color>") << "an equal balance is red";
    EXPECT_EQ(tab.OneKeyCulturePrice->text, "<color=#ca0f31>100</color>");
    EXPECT_EQ(tab.MaterialCount->text, "<color=#15b22b>4</color>/2");
    EXPECT_FALSE(tab.AddBtn->GetGameObject().ActiveSelf());
    EXPECT_EQ(tab.txt_zl_value->text, "4321");
    EXPECT_EQ(Culture().costItemId, 106001);
    EXPECT_EQ(tab.values[0]->text, "800/1200");

    // The server's foster: attack falls by 5, defence stays, the others rise.
    capture->ClearHeard();
    // After the id come the six aptitudes, seven bits to a byte with the low part first: 0x9B,
    // 0x06 is 27 + 6 * 128 = 795, and 0xBC, 0x05 is 60 + 5 * 128 = 700. Against 800 that makes -5
    // for attack and -100 for each of the others.
    ByteArray foster =
        Message(Cat({Long(5001), {0x9B, 0x06, 0xBC, 0x05, 0xBC, 0x05, 0xBC, 0x05, 0xBC, 0x05, 0xBC, 0x05}}));
    // 795, then 700 for the other five of a companion whose five stood at 800.
    Message::TovanMessage::HeroFoster(foster);
    EXPECT_EQ(tab.Title->text, LocalizationText::GetText("培养后"));
    EXPECT_TRUE(tab.SaveIcon->ActiveSelf());
    EXPECT_EQ(tab.values[0]->text, "<color=#ca0f31>795(-5)</color>/1200");
    EXPECT_EQ(tab.values[1]->text, "<color=#ca0f31>700(-100)</color>/1200");

    // A bag change redraws the prices only: the aptitude rows keep the after-foster texts.
    ItemProxy::Current()->parcel_itemList.clear();
    Gold(1000);
    capture->SendNotification(N::UPDATE_PARCEL_ITEM);
    EXPECT_EQ(tab.MaterialCount->text, "<color=#ca0f31>0</color>/2");
    EXPECT_TRUE(tab.AddBtn->GetGameObject().ActiveSelf());
    EXPECT_EQ(tab.CultureCount->text, LocalizationText::GetText("可培养：<color=#17334b>0</color>次"));
    EXPECT_EQ(tab.OneKeyCulturePrice->text, "<color=#17334b>0</color>");
    EXPECT_EQ(tab.values[0]->text, "<color=#ca0f31>795(-5)</color>/1200");

    // The get-more button asks for the foster item's ways, and a new power is shown.
    Press(tab.AddBtn);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(capture->Heard().empty());
    EXPECT_EQ(capture->Heard().back().Name(), N::SHOW_GET_WAY_VIEW);
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(capture->Heard().back().Body()),
              (std::vector<std::int32_t>{106001, 1}));
    // `vo` and curTovanVO share one object, so the new power is in the model at once and the
    // notification just triggers the drawing.
    vo->power = 5000;
    capture->SendNotification(N::UPDATE_TOVAN_POWER);
    EXPECT_EQ(tab.txt_zl_value->text, "5000");
}

// The allowed number is the Break of the quality's training row plus the rebirth count: 2 + 0, or
// 2 + 1 after a rebirth. With every aptitude at its cap, a companion at exactly that number falls
// back to the foster panel.
TEST_F(TrainingTabs, AFullCompanionWithABreakthroughLeftGetsTheBreakthroughPanelWithRaisedCaps) {
    struct Case {
        const char* name;
        // The count 3 has no HeroBreak row, which is why the last case shows a cost of 0 and a
        // rise of 0.
        std::int32_t breaktrough, rebirth;
        bool breach;
        std::string count, fragments, attack;
    } cases[] = {
        // Next count 1: Cost1 3 and Up 1000, a tenth of attack's minimum of 800 raises it by 80.
        {"first breakthrough", 0, 0, true, "当前突破次数：0/2", "<color=#15b22b>3</color>/3",
         "1200/<color=#15b22b>1280(+80)</color>"},
        {"all done", 2, 0, false, "", "", "1200/1200"},
        // Next count 2: Cost1 9 and Up 2000.
        {"a rebirth allows one more", 1, 1, true, "当前突破次数：1/3", "<color=#ca0f31>3</color>/9",
         "1200/<color=#15b22b>1360(+160)</color>"},
        // Above the allowed number the cost row is the current count's.
        {"above the allowed", 3, 0, true, "当前突破次数：3/2", "<color=#15b22b>3</color>/0",
         "1200/<color=#15b22b>1200(+0)</color>"},
    };
    // Universal fragments count towards the cost like the companion's own, so 3 of them meet a
    // cost of 3 in green and miss a cost of 9 in red.
    Put(2100, 3);  // universal fragments only
    TovanCultureView& tab = OpenCulture();
    for (const Case& c : cases) {
        // Every case adds id 5001 again, so the former one has to go first.
        model().tovanVOList.clear();
        TovanProxy::Tovan vo = Fostered(5001, 1001, 1200, 1200);
        vo->breaktrough = c.breaktrough;
        vo->rebirthCount = c.rebirth;
        model().curTovanVO = vo;
        capture->SendNotification(N::UPDATE_TOVAN_INFO);
        EXPECT_EQ(tab.BreachInfo->ActiveSelf(), c.breach) << c.name;
        EXPECT_EQ(tab.CultureInfo->ActiveSelf(), !c.breach) << c.name;
        EXPECT_EQ(tab.values[0]->text, c.attack) << c.name;
        // The case with all breakthroughs done shows the foster panel, and the widgets below
        // belong to the other one.
        if (!c.breach) continue;
        EXPECT_EQ(tab.Title->text, LocalizationText::GetText("突破")) << c.name;
        EXPECT_EQ(tab.BreachCount->text, c.count) << c.name;
        EXPECT_EQ(tab.BreachsMaterialCount->text, c.fragments) << c.name;
        // Each fragment kind shows either its count or its get-more button: the own kind stands at
        // 0 and offers the button, the universal kind shows 3.
        EXPECT_FALSE(tab.count1->GetGameObject().ActiveSelf()) << "no own fragment";
        EXPECT_TRUE(tab.AddNormalFragmetn->GetGameObject().ActiveSelf());
        EXPECT_EQ(tab.count2->text, "3");
        EXPECT_TRUE(tab.count2->GetGameObject().ActiveSelf());
        EXPECT_FALSE(tab.AddUniversalFragment->GetGameObject().ActiveSelf());
        EXPECT_EQ(Culture().heroTrainPo->Common, 2100);
    }
    // The get-more buttons of both fragment kinds.
    capture->ClearHeard();
    Press(tab.AddNormalFragmetn);
    Press(tab.AddUniversalFragment);
    std::vector<std::vector<std::int32_t>> asked;
    for (const auto& n : capture->Heard())
        if (n.Name() == N::SHOW_GET_WAY_VIEW)
            asked.push_back(std::any_cast<std::vector<std::int32_t>>(n.Body()));
    // 2001 is the Piece of template 1001 and 2100 the Common of the row for quality 3. The
    // requests come in the order of the presses.
    EXPECT_EQ(asked, (std::vector<std::vector<std::int32_t>>{{2001, 1}, {2100, 1}}));
}

TEST_F(TrainingTabs, AFosterOfACountWithoutABreakRowLogsItAndKeepsTheTexts) {
    TovanProxy::Tovan vo = Fostered(5001, 1001, 800, 1200);
    model().curTovanVO = vo;
    // The log line is expected further down, so logging has to be on before the notification that
    // provokes it.
    Debuger::EnableLog = true;
    TovanCultureView& tab = OpenCulture();
    const std::string before = tab.CultureCount->text;
    ASSERT_FALSE(before.empty());
    // HeroBreak has rows for 0, 1 and 2. The aptitudes stay below their caps, so the foster panel
    // is still the one to draw, and its price lookup is what fails.
    vo->breaktrough = 7;
    capture->SendNotification(N::UPDATE_TOVAN_DATA);
    EXPECT_EQ(tab.CultureCount->text, before);
    EXPECT_NE(std::find(log.begin(), log.end(), "id=7的Tovan突破表数据不存在"), log.end());
    EXPECT_EQ(tab.values[0]->text, "800/1200") << "the rows are drawn all the same";
}

TEST_F(TrainingTabs, NothingIsDrawnBeforeTheTabHoldsAViewAndTheOpenGuideComesOnce) {
    model().curTovanVO = Fostered(5001, 1001, 800, 1200);
    capture->SendNotification(N::TOVAN_CULTURE_SUC);
    capture->SendNotification(N::UPDATE_PARCEL_ITEM);
    // Neither notification may do work without a view. The cost item would be 106001 if the prices
    // had been worked out.
    EXPECT_EQ(Culture().costItemId, 0);
    OpenCulture();
    // Opens the same view a second time, and the guide must not be sent again.
    capture->SendNotification(N::OPEN_TOVAN_CULTURE_VIEW, static_cast<BaseUIView*>(Culture().view()));
    int guides = 0;
    for (const auto& n : capture->Heard())
        if (n.Name() == N::START_DO_NOVICE && std::any_cast<std::int32_t>(n.Body()) == 407) ++guides;
    EXPECT_EQ(guides, 1);
    // Takes the mediator back to its state before the first opening, where the cost item is 0.
    Culture().Reset();
    EXPECT_EQ(Culture().costItemId, 0);
}

// BaseCap reads "quality|cap" entries. A later entry for the same quality overrides an earlier
// one, so 4 gets 6 and not 8 in the second list. A quality that is not listed or a cap that does
// not read gives 0.
TEST(TovanAwakening, TheBaseCapIsTheLastEntryOfTheQualityAndTheGrowthAndSlotsFollowTheColumns) {
    EXPECT_EQ(AwakeningPreview::BaseCap("3|5,4|8", 4), 8);
    EXPECT_EQ(AwakeningPreview::BaseCap("3|5,4|8,4|6", 4), 6);
    EXPECT_EQ(AwakeningPreview::BaseCap("3|5,4|8", 2), 0);
    EXPECT_EQ(AwakeningPreview::BaseCap("3|x,4", 3), 0);
    EXPECT_EQ(AwakeningPreview::BaseCap("", 3), 0);

    // Entries are numbered by level: growth 20 at level 1, 50 at level 2, skills after that.
    // GrowthBonus adds the amounts above `from` up to and including `to`, so 1 to 2 gives 50
    // without the 20, and a `to` beyond the last entry ends with the list.
    const auto active = TovanDevourViewMediator::ActiveEntries("0|0,1|20,1|50,2|13,3|0|1301");
    struct Growth {
        std::int32_t from, to, bonus;
    } growth[] = {{1, 2, 50}, {0, 2, 70}, {2, 4, 0}, {0, 0, 0}, {0, 9, 70}};
    for (const Growth& g : growth)
        EXPECT_EQ(TovanDevourViewMediator::GrowthBonus(active, g.from, g.to), g.bonus)
            << g.from << "-" << g.to;

    // The slots in the column count from 1 and the returned cells from 0, so slot 2 is cell 1. A
    // skill that matches nothing also gives 0, the same as the first cell, so callers cannot tell
    // the two apart.
    const auto client = TovanDevourViewMediator::ClientEntries("13|2,77|3");
    EXPECT_EQ(TovanDevourViewMediator::CellOfSkill(client, "13"), 1);
    EXPECT_EQ(TovanDevourViewMediator::CellOfSkill(client, "1301"), 1) << "a leading part of a longer id";
    EXPECT_EQ(TovanDevourViewMediator::CellOfSkill(client, "977"), 2) << "a containment, not an equality";
    EXPECT_EQ(TovanDevourViewMediator::CellOfSkill(client, "42"), 0);
}

TEST(TovanAwakening, ThePreviewWalksTheLevelsToTheCapAndAFullBarStopsThePicks) {
    // One row for each level from 0 to 10. The walk needs the row of a level to know what that
    // level costs.
    std::vector<HeroTrainPo> rows(11);
    for (int eat = 0; eat <= 10; ++eat) {
        rows[eat].Eat = eat;
        rows[eat].EatExp = 100;
    }
    // The picked amount is added to the experience at hand and paid out level by level: level 1
    // with 40 and 150 picked is 190, so 100 go into level 2 and 90 remain. At the cap, or in the
    // table's last level, what is left is held at the level's own amount, so 450 against a cap of
    // 3 shows 100 and not 150. allowsMore turns false on reaching the cap, even with a progress of
    // 0.
    struct Case {
        const char* name;
        std::int32_t devourLv, devourExp, rebirth, base;
        std::int64_t picked;
        std::int32_t tempLv;
        float progress;
        bool more;
    } cases[] = {
        {"nothing picked", 1, 40, 0, 5, 0, 1, 40, true},
        {"inside the level", 1, 40, 0, 5, 50, 1, 90, true},
        {"into the next", 1, 40, 0, 5, 150, 2, 90, true},
        {"exactly a level", 0, 0, 0, 5, 100, 1, 0, true},
        {"to the cap", 0, 0, 0, 3, 300, 3, 0, false},
        {"beyond the cap", 0, 0, 0, 3, 450, 3, 100, false},
        {"a rebirth raises the cap", 0, 0, 1, 3, 350, 3, 50, true},
        {"the table ends", 9, 0, 0, 20, 500, 10, 100, false},
    };
    for (const Case& c : cases) {
        TovanVO vo;
        vo.devourLv = c.devourLv;
        vo.devourExp = c.devourExp;
        vo.rebirthCount = c.rebirth;
        const AwakeningPreview p = AwakeningPreview::Compute(vo, c.base, c.picked, rows);
        EXPECT_EQ(p.cap, c.base + c.rebirth) << c.name;
        EXPECT_EQ(p.tempLv, c.tempLv) << c.name;
        EXPECT_FLOAT_EQ(p.tempProgress, c.progress) << c.name;
        EXPECT_EQ(p.allowsMore, c.more) << c.name;
        // nowTrain is the row of the companion's present level, not of the previewed one, and is
        // dereferenced next.
        ASSERT_NE(p.nowTrain, nullptr) << c.name;
        EXPECT_EQ(p.nowTrain->Eat, c.devourLv) << c.name;
    }
    // A cap and a rebirth count at an int's ends hold the cap at the end instead of wrapping.
    for (const auto& [base, rebirth, cap] :
         {std::tuple{std::numeric_limits<std::int32_t>::max(), 5, std::numeric_limits<std::int32_t>::max()},
          std::tuple{-5, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::min()}}) {
        TovanVO vo;
        vo.rebirthCount = rebirth;
        // Plain int addition would overflow here, which is undefined in C++, so the sum has to
        // saturate: max + 5 stays max, and -5 + min stays min.
        EXPECT_EQ(AwakeningPreview::Compute(vo, base, 0, rows).cap, cap) << base << " + " << rebirth;
    }
    // A level of no experience gives an empty bar, not a bar of no number.
    HeroTrainPo empty;
    EXPECT_FLOAT_EQ(AwakeningPreview::Fill(40, &empty), 0);
    EXPECT_FLOAT_EQ(AwakeningPreview::Fill(40, nullptr), 0);
    EXPECT_FLOAT_EQ(AwakeningPreview::Fill(40, &rows[0]), 0.4f);
    // Without any rows there is no level to walk, so further picks are refused and nothing is
    // dereferenced.
    EXPECT_EQ(AwakeningPreview::Compute(TovanVO{}, 5, 100, {}).allowsMore, false);
}

TEST_F(TrainingTabs, TheDevourTabShowsTheCapCandidatesAndSkillsAndPicksUpToTheCap) {
    // Quality 4 with one rebirth: 8 + 1.
    TovanProxy::Tovan big = Fostered(6001, 1002, 900, 900);
    // The base cap for quality 4 is 8 in parameter 443, and the rebirth adds 1.
    big->rebirthCount = 1;
    big->growth = 1200;
    model().curTovanVO = big;
    TovanDevourView& tab = OpenDevour();
    EXPECT_EQ(tab.AwakenMax->text, LocalizationText::GetText("觉醒上限Lv9"));
    EXPECT_TRUE(tab.NoDevour->ActiveSelf());
    EXPECT_FALSE(tab.candidateScrollList->GetGameObject().ActiveSelf());
    // The sole companion is the one on show, which cannot feed itself, so the one-key pick finds
    // nobody.
    Press(tab.OneKeyAddBtn);
    EXPECT_TRUE(Picks().empty());
    Press(tab.DevourBtn);
    EXPECT_EQ(PopTips::waiting().back().text, "当前没有选择传功的Tovan!");

    // Quality 3 (cap 5), awakening level 1 with 40: the kind-1 amount 50 at level 2.
    model().tovanVOList.clear();
    TovanProxy::Tovan vo = Fostered(5001, 1001, 900, 900);
    vo->devourLv = 1;
    vo->devourExp = 40;
    vo->growth = 1000;
    vo->skillListZ = {12};
    model().curTovanVO = vo;
    TovanProxy::Tovan low = Untrained(5004, 1003);   // 50
    TovanProxy::Tovan mid = Untrained(5003, 1001);   // 100
    TovanProxy::Tovan high = Untrained(5005, 1002);  // 150
    Untrained(5006, 1001)->isLock = 1;               // not a candidate
    capture->SendNotification(N::UPDATE_TOVAN_DATA);
    EXPECT_FALSE(tab.NoDevour->ActiveSelf());
    EXPECT_TRUE(tab.candidateScrollList->GetGameObject().ActiveSelf());
    // Three and not four or five: the locked companion and the one on show are left out.
    ASSERT_EQ(tab.candidateScrollList->GetDataProvider()->size(), 3u);
    EXPECT_EQ(tab.AwakenMax->text, LocalizationText::GetText("觉醒上限Lv5"));
    EXPECT_EQ(tab.Level->text, "<color=#17334b>1</color>");
    EXPECT_EQ(tab.GrowthRate->text, "成长率：<color=#17334b>1000</color>");
    EXPECT_FALSE(tab.ExpTemp->GetGameObject().ActiveSelf()) << "nothing picked";
    EXPECT_FLOAT_EQ(tab.Exp->fillAmount, 0.4f);
    // Cell 0 held the active skill 12 until the reached level 1 put 1301 there in green; cell 1
    // waits for level 3, masked.
    ASSERT_GE(tab.skillCells.size(), 3u);
    EXPECT_EQ(tab.skillCells[0]->skillId, 1301);
    EXPECT_TRUE(tab.skillCells[0]->LvText->GetGameObject().ActiveSelf());
    // The 3 is the skillLv of 1301 in the skill table, not the awakening level.
    EXPECT_EQ(tab.skillCells[0]->LvText->text, "<color=#00FF24FF>LV3</color>");
    EXPECT_FALSE(tab.skillTexts[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(tab.skillCells[1]->skillId, 13);
    EXPECT_TRUE(tab.skillCells[1]->Mask->ActiveSelf());
    // 13 comes of a kind-3 entry, and only kind 2 names an activation level.
    EXPECT_EQ(tab.skillTexts[1]->text, LocalizationText::GetText("觉醒1级激活"));
    EXPECT_TRUE(tab.skillTexts[1]->GetGameObject().ActiveSelf());
    // The companion has no skill for a third slot, so the cell is hidden and not just masked.
    EXPECT_FALSE(tab.skillCells[2]->GetGameObject().ActiveSelf());
    // A tap on a skill opens its tip beside the cell, with the companion's level, bone and strength.
    vo->real_bone = 608;
    vo->real_zlqd = 300;
    capture->ClearHeard();
    // An empty std::function would throw when called, so its presence is asserted first.
    ASSERT_TRUE(tab.skillCells[0]->OnClickAction);
    tab.skillCells[0]->OnClickAction(*tab.skillCells[0]);
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(capture->Heard()[0].Name(), N::SHOW_TOVAN_SKILLTIPS);
    EXPECT_EQ(std::any_cast<std::string>(capture->Heard()[0].Body()), "-360,-177|1301|1|608|300");

    // One pick of 150 reaches level 2 with 90: growth +50; skill 13 still waits.
    Pick(true, high);
    EXPECT_EQ(Picks(), (std::vector<std::int64_t>{5005}));
    EXPECT_EQ(tab.Level->text, "<color=#15b22b>2</color>");
    EXPECT_EQ(tab.GrowthRate->text, "成长率：<color=#15b22b>1050(+50)</color>");
    EXPECT_TRUE(tab.ExpTemp->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tab.Exp->GetGameObject().ActiveSelf()) << "the preview stands a level higher";
    EXPECT_FLOAT_EQ(tab.ExpTemp->fillAmount, 0.9f);
    EXPECT_TRUE(tab.skillCells[1]->Mask->ActiveSelf());

    // 50 more reach level 3: skill 13 lands in slot 2 in green, its text hidden.
    Pick(true, low);
    EXPECT_EQ(tab.Level->text, "<color=#15b22b>3</color>");
    EXPECT_FLOAT_EQ(tab.ExpTemp->fillAmount, 0.4f);
    EXPECT_EQ(tab.skillCells[1]->skillId, 13);
    EXPECT_TRUE(tab.skillCells[1]->LvText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tab.skillTexts[1]->GetGameObject().ActiveSelf());
    Pick(true, mid);
    // Repeats the same companion, and the list must not grow, or it would be counted and sent
    // twice.
    Pick(true, mid);
    EXPECT_EQ(Picks(), (std::vector<std::int64_t>{5005, 5004, 5003})) << "a companion is picked once";
    Pick(false, mid);
    EXPECT_EQ(Picks(), (std::vector<std::int64_t>{5005, 5004}));

    // The devour sends the picks in pick order; the reply redraws the tab and empties them.
    Press(tab.DevourBtn);
    // After the id come level 3, experience 0x28 = 40 and growth 0xE8, 0x07 = 104 + 7 * 128 =
    // 1000. Near the end, 0x02 counts the companions used up, whose ids follow in the order they
    // were picked.
    ByteArray reply =
        Message(Cat({Long(5001), {0x03, 0x28, 0xE8, 0x07, 0x01, 0x0D, 0x02}, Long(5005), Long(5004)}));
    Message::TovanMessage::HeroDevour(reply);
    EXPECT_TRUE(Picks().empty());
    // 5005 and 5004 are gone from the model, so 5003 is the one candidate left. The level now
    // shows in the plain colour because it is the real one and no preview.
    EXPECT_EQ(tab.candidateScrollList->GetDataProvider()->size(), 1u);
    EXPECT_EQ(tab.Level->text, "<color=#17334b>3</color>");
}

TEST_F(TrainingTabs, PicksStopAtTheCapOneByOneAndAllAtOnceTakingTheHighestQualityFirst) {
    // Quality 3 at level 3 of 5 with 20: 280 more fill the cap.
    TovanProxy::Tovan vo = Fostered(5001, 1001, 900, 900);
    // From level 3 with 20, level 5 is 180 away: 80 to finish this level and 100 for the next.
    vo->devourLv = 3;
    vo->devourExp = 20;
    model().curTovanVO = vo;
    // Added before the better ones, so an order by arrival would pick them first and fail the
    // check.
    for (std::int64_t id = 7001; id <= 7004; ++id) Untrained(id, 1003);  // 50 each
    TovanProxy::Tovan first = Untrained(7010, 1002);                     // 150
    TovanProxy::Tovan second = Untrained(7011, 1002);                    // 150
    TovanDevourView& tab = OpenDevour();

    // One-key: the two of quality 4 first; after them the preview stands at the cap.
    Press(tab.OneKeyAddBtn);
    EXPECT_EQ(Picks(), (std::vector<std::int64_t>{7010, 7011}));
    EXPECT_EQ(tab.Level->text, "<color=#15b22b>5</color>");
    EXPECT_FLOAT_EQ(tab.ExpTemp->fillAmount, 1.0f) << "the last pick carries more than the cap needs";
    // Clears earlier tips, so the one found below must come from the second press.
    PopTips::ResetForTests();
    Press(tab.OneKeyAddBtn);
    ASSERT_FALSE(PopTips::waiting().empty());
    EXPECT_EQ(PopTips::waiting().back().text, "已达觉醒等级上限");

    // A pick at the cap is refused and its cell's tick goes off.
    auto& cell = host::GameObject::Create("cell").AddComponent<TovanHeadCell>();
    // Puts the tick on beforehand, as a tap would, so that its going off shows the refusal reached
    // the cell.
    cell.UpdateDecomposeCell(true);
    TovanProxy::Tovan extra = model().GetTovanVO(7001);
    Pick(true, extra, &cell);
    EXPECT_EQ(Picks(), (std::vector<std::int64_t>{7010, 7011}));
    EXPECT_FALSE(cell.chooseItem->GetGameObject().ActiveSelf());

    // Taking one back allows one more.
    Pick(false, second);
    Pick(true, extra);
    EXPECT_EQ(Picks(), (std::vector<std::int64_t>{7010, 7001}));
    (void)first;
}

// Only VIP 1 grants the one-key pick, and the player has VIP 0.
class TrainingTabsBelowTheVip : public TrainingTabs {
protected:
    // Takes effect through the virtual call in the base SetUp, which also sets the player to VIP
    // 0. The function "9|1" now stands in the row of level 1, out of that player's reach.
    std::string VipRows() const override {
        return R"(<R id="1" level="0" exp="10" function=""/><R id="2" level="1" exp="20" function="9|1"/>)";
    }
};

TEST_F(TrainingTabsBelowTheVip, OneKeyNeedsTheVipFunctionAndTheRecruitButtonOpensTheRecruitTab) {
    TovanProxy::Tovan vo = Fostered(5001, 1001, 900, 900);
    model().curTovanVO = vo;
    // A candidate is there to be picked, so the empty result below can be put down to the VIP
    // level.
    Untrained(7001, 1003);
    TovanDevourView& tab = OpenDevour();
    Press(tab.OneKeyAddBtn);
    EXPECT_TRUE(Picks().empty());
    Press(tab.GoGetBtn);
    ASSERT_FALSE(capture->Heard().empty());
    const auto& opened = capture->Heard().back();
    EXPECT_EQ(opened.Name(), N::OPEN_TOVAN_SOMEONE_TAB);
    // The body is a vector of two: an int32 and an empty any. any_cast demands the exact type, so
    // a sender that stored another integer type would make it throw.
    const auto body = std::any_cast<std::vector<std::any>>(opened.Body());
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(body[0]), 4);
    EXPECT_FALSE(body[1].has_value());
}

TEST_F(TrainingTabs, TwoTapsOnACandidateCellPickAndTakeBackTheSameCompanion) {
    TovanProxy::Tovan vo = Untrained(7001, 1003);
    auto& cell = host::GameObject::Create("cell").AddComponent<TovanHeadCell>();
    // Has to come before the taps, as the cell's parts and their handlers are used right after it.
    cell.Bind();
    cell.tovanHeadItem->UpdateTovanVo(vo, 1);
    cell.itemvo = vo;
    capture->ClearHeard();
    // The first tap goes through the head item and the second through the tick that now covers it.
    // Both must end in the same notification, with the state turned round.
    cell.tovanHeadItem->OnClickAction(vo);
    EXPECT_TRUE(cell.chooseItem->GetGameObject().ActiveSelf());
    cell.chooseItem->onClick.Invoke();
    EXPECT_FALSE(cell.chooseItem->GetGameObject().ActiveSelf());
    std::vector<bool> picked;
    for (const auto& n : capture->Heard()) {
        if (n.Name() != N::SELECT_DEVOUR_TOVAN) continue;
        const auto body = std::any_cast<std::vector<std::any>>(n.Body());
        picked.push_back(std::any_cast<bool>(body[0]));
        EXPECT_EQ(std::any_cast<std::shared_ptr<TovanVO>>(body[1])->id, 7001);
        // The cell travels along so that the receiver can switch its tick off when it refuses the
        // pick.
        EXPECT_EQ(std::any_cast<TovanHeadCell*>(body[2]), &cell);
    }
    EXPECT_EQ(picked, (std::vector<bool>{true, false}));
}

}  // namespace
