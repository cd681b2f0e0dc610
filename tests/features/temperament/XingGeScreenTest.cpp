// The temperament screen and the two screens inside it on the manual clock: the verdict's signs,
// the trait rows with their colours and bars, the equipped buffs' slots and their tips, the
// information panel, the opening animation, the close; the reset screen's toggles, cost line,
// refusals and the reset request as literal bytes; the buff screen's sorted rows and the equip and
// take-off requests as literal bytes.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "XingGeFixture.h"
#include "features/temperament/XingGeSeams.h"
#include "features/temperament/xingge/buff/XingGeBuffItemView.h"
#include "features/temperament/xingge/buff/XingGeBuffView.h"
#include "features/temperament/xingge/change/XingGeChangeView.h"
#include "features/temperament/xingge/screen/XingGeItem.h"
#include "features/temperament/xingge/screen/XingGeView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "realm/net/Frames.h"
#include "ui/screen/UIManager.h"
#include "world/RealmReports.h"

namespace {

using namespace xingge_test;

// Helpers that open the screens by message and find them by asset name. The lookups return null
// while a screen does not exist and are made afresh on each call, so they can be used as the
// condition of a wait.
class XingGeScreenTest : public XingGeTest {
protected:
    static XingGeView* View() { return dynamic_cast<XingGeView*>(UIManager::GetUI(XingGeView::kAssetName)); }
    static XingGeChangeView* ResetView() {
        return dynamic_cast<XingGeChangeView*>(UIManager::GetUI(XingGeChangeView::kAssetName));
    }
    static XingGeBuffView* BuffView() {
        return dynamic_cast<XingGeBuffView*>(UIManager::GetUI(XingGeBuffView::kAssetName));
    }
    bool Open() {
        Say(N::OPEN_XINGGE_VIEW);
        // Waits for the five trait rows as well as for the screen, because the tests index the
        // rows straight away.
        return FramesUntil([] { return View() != nullptr && View()->ItemParent->ChildCount() == 5; });
    }
    // Long enough for the opening animation and every bar.
    void Settle() {
        // 60 frames of 0.05 s make 3 s.
        for (int i = 0; i < 60; ++i) Frame(0.05);
    }
    static XingGeItem& Row(host::GameObject& parent, std::size_t i) {
        // Neither the child nor its component is checked, so i must be below the parent's child
        // count.
        return *parent.GetChild(i).GetComponent<XingGeItem>();
    }
    // Holds every guide step heard since the facade was last cleared, which is why the expected
    // lists grow through a test.
    std::vector<int> Novice() const { return Bodies<int>(N::START_DO_NOVICE); }
    std::vector<std::string> Requests(RealmReports& loopback, std::int32_t id) {
        std::vector<std::string> sent;
        // A static can be used in the lambda without a capture. It is set again on each call, as
        // its initializer runs only once.
        static std::int32_t wanted = 0;
        wanted = id;
        for (const realm::Bytes& payload : loopback.UntilMarker([](std::int32_t i) { return i == wanted; }))
            sent.push_back(realm::Hex(realm::Frame(payload)));
        return sent;
    }
};

TEST_F(XingGeScreenTest, TheScreenShowsTheVerdictAndEveryTraitAsBars) {
    Feed(Values({3, -75, 0, 200, -130}));
    ASSERT_TRUE(Open());
    XingGeView& view = *View();
    EXPECT_EQ(Novice(), std::vector<int>{447});
    // 3 - 75 + 200 - 130 = -2: evil.
    EXPECT_FALSE(Shown(view.ShanIcon_Light));
    EXPECT_TRUE(Shown(view.ShanIcon_Dark));
    EXPECT_TRUE(Shown(view.EIcon_Light));
    EXPECT_FALSE(Shown(view.EIcon_Dark));
    EXPECT_FALSE(Shown(view.CloseInfoBtn));
    Settle();

    // The side a value leans to shows its size without the sign, in blue for the good pole and red
    // for the other; a side at 0 has the pale colour and an empty bar. Fills are the size over
    // 150, at least 0.05 when not 0 and at most 1.
    const struct {
        const char *name1, *value1, *name2, *value2;
        float fill1, fill2;
    } rows[] = {
        {"<color=#00c0ff>热情</color>", "3", "<color=#ffe3ae>冷漠</color>", "0", 0.05f, 0},
        {"<color=#ffe3ae>无私</color>", "0", "<color=#ff0000>自私</color>", "75", 0, 0.5f},
        {"<color=#ffe3ae>谨慎</color>", "0", "<color=#ffe3ae>鲁莽</color>", "0", 0, 0},
        {"<color=#00c0ff>仁慈</color>", "200", "<color=#ffe3ae>残忍</color>", "0", 1, 0},
        {"<color=#ffe3ae>宽容</color>", "0", "<color=#ff0000>狭隘</color>", "130", 0, 130.0f / 150},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        XingGeItem& row = Row(*view.ItemParent, i);
        EXPECT_EQ(row.XingGeName1->text, rows[i].name1) << i;
        EXPECT_EQ(row.XingGeValue1->text, rows[i].value1) << i;
        EXPECT_EQ(row.XingGeName2->text, rows[i].name2) << i;
        EXPECT_EQ(row.XingGeValue2->text, rows[i].value2) << i;
        EXPECT_NEAR(row.XingGeFill1->fillAmount, rows[i].fill1, 1e-5) << i;
        EXPECT_NEAR(row.XingGeFill2->fillAmount, rows[i].fill2, 1e-5) << i;
    }
    EXPECT_FALSE(view.Item->ActiveSelf());

    // Summing to exactly 0 lights the good sign; the open screen redraws on every value message.
    Feed(Values({0, 6, -4, 0, 0}, kDelta));
    EXPECT_TRUE(Shown(view.ShanIcon_Light));
    EXPECT_TRUE(Shown(view.EIcon_Dark));
    EXPECT_FALSE(Shown(view.EIcon_Light));
    Settle();
    EXPECT_EQ(Row(*view.ItemParent, 1).XingGeValue2->text, "69");
    EXPECT_EQ(Row(*view.ItemParent, 2).XingGeName2->text, "<color=#ff0000>鲁莽</color>");
    // The redraw leaves five rows; it does not add another set.
    EXPECT_EQ(view.ItemParent->ChildCount(), 5u);
}

TEST_F(XingGeScreenTest, TheOpeningAnimationEndsWhereTheLayoutWantsItsParts) {
    ASSERT_TRUE(Open());
    XingGeView& view = *View();
    EXPECT_TRUE(view.Effect1->ActiveSelf());
    Settle();
    const auto at = [](host::Component* part) {
        return part->GetGameObject().GetTransform().LocalPosition();
    };
    // glm compares vectors exactly, so the animation has to land on these numbers and not merely
    // near them.
    EXPECT_EQ(at(view.ShanIcon_Light), glm::vec3(-154, 216.5f, 0));
    EXPECT_EQ(at(view.EIcon_Dark), glm::vec3(158, 216.5f, 0));
    EXPECT_EQ(view.TianFu->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(at(view.ShanBg), glm::vec3(-369.8f, 184.5f, 0));
    EXPECT_EQ(at(view.EBg), glm::vec3(355.2f, -161, 0));
}

TEST_F(XingGeScreenTest, SlotsShowTheEquippedBuffsInListOrderAndOpenTheirTips) {
    std::vector<std::int32_t> tipped;
    // Stands in for the real tip and notes which buff was asked for.
    seams.Set(XingGeSeams::Instance().showBuffTip, [&tipped](std::int32_t id, host::GameObject* anchor) {
        tipped.push_back(id);
        EXPECT_NE(anchor, nullptr);
    });
    // No buff has been unlocked here: the slots go by the equipped flag alone.
    Feed(Cat({kEquipped, Text("12,11")}));
    ASSERT_TRUE(Open());
    XingGeView& view = *View();
    ASSERT_EQ(view.BuffBtnList.size(), 3u);
    // The list's order (the table's: 11 before 12), not the message's.
    EXPECT_EQ(view.BuffBtnList[0]->GetGameObject().Name(), "11");
    EXPECT_EQ(view.BuffBtnList[1]->GetGameObject().Name(), "12");
    EXPECT_FALSE(Shown(view.BuffBtnList[2]));
    const host::Image* icon = view.BuffBtnList[0]->GetGameObject().GetComponent<host::Image>();
    EXPECT_EQ(icon->sprite.atlas, "SpriteSheet/xingge");
    EXPECT_EQ(icon->sprite.name, "buff_11");
    Tap(view.BuffBtnList[1]);
    EXPECT_EQ(tipped, std::vector<std::int32_t>{12});

    // More equipped buffs than slots: the first of the list's order.
    WriteTables({{"CharacterEffect",
                  R"(<R id="1" name="a"/><R id="2" name="b"/><R id="3" name="c"/><R id="4" name="d"/>)"}});
    // The list has to be rebuilt from the new table before the message comes, because an id
    // without a buff is skipped. Four buffs are then equipped for three slots, and buff 4 gets
    // none.
    Model().Reset();
    Feed(Cat({kEquipped, Text("4,3,2,1")}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(view.BuffBtnList[i]->GetGameObject().Name(), std::to_string(i + 1));
}

TEST_F(XingGeScreenTest, TheInformationPanelAndTheCloseButton) {
    ASSERT_TRUE(Open());
    XingGeView& view = *View();
    Tap(view.InfoBtn);
    EXPECT_TRUE(Shown(view.CloseInfoBtn));
    EXPECT_FALSE(view.Effect1->ActiveSelf());
    // A data update closes the panel and leaves the effects hidden.
    Feed(Values({1, 0, 0, 0, 0}));
    EXPECT_FALSE(Shown(view.CloseInfoBtn));
    EXPECT_FALSE(view.Effect1->ActiveSelf());
    Tap(view.InfoBtn);
    Tap(view.CloseInfoBtn);
    EXPECT_TRUE(view.Effect1->ActiveSelf());
    EXPECT_FALSE(Shown(view.CloseInfoBtn));
    Tap(view.NoviceBtn);
    EXPECT_EQ(Novice(), (std::vector<int>{447, 448}));

    Tap(view.CloseBtn);
    // The old screen must be gone before the next opening, or Open() would find it and return at
    // once. The reference taken above is not used after this point.
    ASSERT_TRUE(FramesUntil([] { return View() == nullptr; }));
    // Closed: updates only change the model, and the next opening reads it.
    Feed(Values({0, 0, 0, 0, -9}));
    ASSERT_TRUE(Open());
    Settle();
    // Trait 5 is at row index 4, and -9 is shown as 9 on its second side.
    EXPECT_EQ(Row(*View()->ItemParent, 4).XingGeValue2->text, "9");
}

TEST_F(XingGeScreenTest, TheResetScreenCostsTheChosenTraitAndSendsTheReset) {
    RealmReports loopback;
    loopback.Connect(*engine);
    std::int32_t bag = 0;
    // The count is captured by reference, so a later assignment to bag changes what the screen is
    // told. It shows only after the next redraw, hence the message fed after each change.
    seams.Set(XingGeSeams::Instance().bagItemNum,
              [&bag](std::int32_t itemId) { return itemId == 103021 ? bag : 0; });
    std::vector<std::int32_t> cells;
    seams.Set(
        XingGeSeams::Instance().showItemCell,
        [&cells](host::GameObject&, std::int32_t itemId, std::function<void()>) { cells.push_back(itemId); });
    ASSERT_TRUE(Open());
    Tap(View()->ResetBtn);
    ASSERT_TRUE(FramesUntil([] { return ResetView() != nullptr; }));
    XingGeChangeView& reset = *ResetView();
    auto& mediator = Mediator<XingGeChangeMediator>(XingGeChangeMediator::NAME);
    EXPECT_EQ(reset.GetGameObject().GetTransform().Parent(), &View()->childUIParent->GetTransform());
    EXPECT_EQ(mediator.needItem, 103021);
    EXPECT_EQ(mediator.changeOneCount, 3);
    EXPECT_EQ(cells.back(), 103021);
    // All traits at 0: no toggle, nothing to reset; no item in the bag.
    for (int trait = 1; trait <= 5; ++trait) EXPECT_FALSE(Shown(reset.ToggleOf(trait))) << trait;
    EXPECT_TRUE(Shown(reset.AddItemBtn));
    EXPECT_FALSE(Shown(reset.Count));
    // Each press of this button before the last one is refused; the single request expected
    // further down also shows that a refusal sends nothing.
    Tap(reset.ResetXingGeBtn);
    EXPECT_EQ(Tips(), std::vector<std::string>{"请选择性格"});

    bag = 2;
    // Only traits away from 0 can be chosen, on either pole: 2 and 3 get their toggles and 1 stays
    // hidden. With no trait chosen the line shows just the bag's count.
    Feed(Values({0, -7, 4, 0, 0}));
    EXPECT_FALSE(Shown(reset.T1));
    EXPECT_TRUE(Shown(reset.T2));
    EXPECT_TRUE(Shown(reset.T3));
    EXPECT_FALSE(Shown(reset.AddItemBtn));
    EXPECT_EQ(reset.Count->text, "<color=#ffffff>2</color>");

    // -7 at 3 points an item: 3 items, 2 in the bag.
    reset.T2->SetIsOn(true);
    EXPECT_EQ(mediator.type, 2);
    // 7 / 3 is rounded up to 3. The bag's 2 is coloured red because it falls short, and the button
    // for getting more items comes back.
    EXPECT_EQ(reset.Count->text, "<color=#ca0f31>2</color>/<color=#ffffff>3</color>");
    EXPECT_TRUE(Shown(reset.AddItemBtn));
    Tap(reset.AddItemBtn);
    using Pair = std::array<std::int32_t, 2>;
    const std::vector<Pair> ways = Bodies<Pair>(N::SHOW_GET_WAY_VIEW);
    ASSERT_EQ(ways.size(), 1u);
    EXPECT_EQ(ways[0], (Pair{103021, 1}));
    Tap(reset.ResetXingGeBtn);
    EXPECT_EQ(Tips().back(), "重置性格所需道具不足！");

    // A refresh turns the toggles off and keeps the chosen trait with its cost line.
    bag = 3;
    // A change of zeros leaves the traits as they are and serves only to make the screen redraw.
    Feed(Values({0, 0, 0, 0, 0}, kDelta));
    EXPECT_FALSE(reset.T2->IsOn());
    EXPECT_EQ(mediator.type, 2);
    EXPECT_EQ(reset.Count->text, "<color=#ffffff>3</color>/<color=#ffffff>3</color>");
    EXPECT_FALSE(Shown(reset.AddItemBtn));
    Tap(reset.ResetXingGeBtn);
    // The length 6 comes first, high byte first, and covers the id and the body. Then low byte
    // first: CD 44 is 0x44CD = 17613, and 02 00 00 00 is the chosen trait.
    EXPECT_EQ(Requests(loopback, 17613), std::vector<std::string>{"00 00 00 06 CD 44 02 00 00 00"});
    EXPECT_EQ(mediator.type, 0);

    Tap(reset.CloseBtn);
    // The close only hides this screen, so the reference to it stays good for the second opening.
    EXPECT_FALSE(reset.GetGameObject().ActiveSelf());
    EXPECT_TRUE(View()->Effect1->ActiveSelf());
    // Opened again: shown as it was, with no trait chosen.
    reset.T3->SetIsOn(true);
    Tap(View()->ResetBtn);
    Frames(2);
    EXPECT_TRUE(reset.GetGameObject().ActiveSelf());
    EXPECT_EQ(mediator.type, 0);
}

TEST_F(XingGeScreenTest, TheBuffScreenListsEquippedThenUnlockedThenLockedAndSendsEquips) {
    RealmReports loopback;
    loopback.Connect(*engine);
    // Buff 13 is left locked, which gives one buff for each of the three groups.
    Feed(Cat({kUnlocked, Text("12,11")}));
    Feed(Cat({kEquipped, Text("12")}));
    ASSERT_TRUE(Open());
    Tap(View()->ChangeBuffBtn);
    ASSERT_TRUE(FramesUntil([] { return BuffView() != nullptr; }));
    XingGeBuffView& screen = *BuffView();
    EXPECT_EQ(screen.GetGameObject().GetTransform().Parent(), &View()->childUIParent->GetTransform());
    EXPECT_EQ(Novice(), (std::vector<int>{447, 449}));
    // While a screen is open inside, the temperament screen's effects stay hidden.
    Frame();
    EXPECT_FALSE(View()->Effect1->ActiveSelf());

    // Draws each row as its id followed by the buttons it shows: an equipped buff has both, an
    // unlocked one only "use", a locked one none.
    const auto rows = [&screen] {
        std::vector<std::string> drawn;
        for (std::size_t i = 0; i < screen.ItemParent->ChildCount(); ++i) {
            const auto* row = screen.ItemParent->GetChild(i).GetComponent<XingGeBuffItemView>();
            drawn.push_back(std::to_string(row->buffid) + (Shown(row->UseBtn) ? " use" : "") +
                            (Shown(row->UnEquipBtn) ? " off" : ""));
        }
        return drawn;
    };
    EXPECT_EQ(rows(), (std::vector<std::string>{"12 use off", "11 use", "13"}));
    const auto* first = screen.ItemParent->GetChild(0).GetComponent<XingGeBuffItemView>();
    EXPECT_EQ(first->BuffName->text, "舍己为人");
    EXPECT_EQ(first->Condition->text, "无私达到5");
    EXPECT_EQ(first->Description->text, "防御+50");
    EXPECT_EQ(screen.BuffBtnList[0]->GetGameObject().Name(), "12");
    EXPECT_FALSE(Shown(screen.BuffBtnList[1]));

    Tap(first->UseBtn);
    Tap(first->UnEquipBtn);
    // Length 10 covers the id 0x44CC = 17612 and two numbers, low byte first: buff 12, then 1 to
    // equip or 0 to take off.
    EXPECT_EQ(Requests(loopback, 17612),
              (std::vector<std::string>{"00 00 00 0A CC 44 0C 00 00 00 01 00 00 00",
                                        "00 00 00 0A CC 44 0C 00 00 00 00 00 00 00"}));
    EXPECT_EQ(Novice(), (std::vector<int>{447, 449, 450}));
    // Nothing changes before the server's answer; the answer re-sorts the rows.
    EXPECT_EQ(rows(), (std::vector<std::string>{"12 use off", "11 use", "13"}));
    // The message replaces the equipped list, so 12 loses its place to 11 and falls back among the
    // unlocked buffs.
    Feed(Cat({kEquipped, Text("11")}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"11 use off", "12 use", "13"}));
    // Unlocking 13 gives its row the use button; it was last already and stays there.
    Feed(Cat({kAdded, Varint(13)}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"11 use off", "12 use", "13 use"}));

    Tap(screen.GetXingGe);
    EXPECT_EQ(facade->Names().back(), N::OPEN_RUMORV2PANEL);
    Tap(screen.CloseBtn);
    // Closed on its own, the buff screen is only hidden, and the effects behind it come back.
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    EXPECT_EQ(Novice().back(), 451);
    EXPECT_TRUE(View()->Effect1->ActiveSelf());

    // Closing the temperament screen takes the buff screen with it.
    Tap(View()->CloseBtn);
    ASSERT_TRUE(FramesUntil([] { return View() == nullptr && BuffView() == nullptr; }));
}

}  // namespace
