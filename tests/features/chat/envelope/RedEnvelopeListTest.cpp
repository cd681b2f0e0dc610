// The list, take and detail screens over the screen manager: the order and connectors of the
// cells, what a tap on each state does, the word check of a key envelope, and the detail's text.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/seam/SeamOverride.h"
#include "features/chat/envelope/RedEnvelopeDetailMediator.h"
#include "features/chat/envelope/RedEnvelopeDetailView.h"
#include "features/chat/envelope/RedEnvelopeMediator.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/chat/envelope/RedEnvelopeSeams.h"
#include "features/chat/envelope/RedEnvelopeTakeMediator.h"
#include "features/chat/envelope/RedEnvelopeTakeView.h"
#include "features/chat/envelope/RedEnvelopeType.h"
#include "features/chat/envelope/RedEnvelopeView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"

namespace red_envelope_list_test {
namespace {

using N = NotificationConstant;

// Builds a test envelope whose defaults are world, normal and untaken, so a test names only what
// matters to it. The sums are chosen for the detail screen: 1234567 needs two separators, the
// worst is 0, and one player has a negative amount.
RedEnvelopeVO Envelope(std::int32_t id, std::int32_t sendType = RedEnvelopeSendType::WORLD,
                       std::int32_t redType = RedEnvelopeType::NORMAL,
                       std::int32_t status = RedEnvelopeStateType::UNTAKE, const std::string& key = "") {
    RedEnvelopeVO vo;
    vo.id = id;
    vo.sendType = sendType;
    vo.redType = redType;
    vo.status = status;
    vo.key = key;
    vo.ownName = "侠" + std::to_string(id);
    vo.content = "恭喜发财";
    vo.owner = {vo.ownName, 1234567};
    vo.best = {"甲", 300};
    vo.worst = {"乙", 0};
    // Copies of the envelope share this one list through the pointer, and it is const so that no
    // holder can change it for the others. Its three entries are the three rows the detail screen
    // must show.
    vo.listPlayer = std::make_shared<const std::vector<PersonMoney>>(
        std::vector<PersonMoney>{{"甲", 300}, {"乙", 0}, {"丙", -5}});
    return vo;
}

// Puts the list, take and detail mediators on one facade with a shared proxy, so a tap in the list
// can be followed into the screen it opens. Data goes in through the proxy or an update
// notification and comes out through the cells and widgets of the views.
class RedEnvelopeListTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<RedEnvelopeProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<RedEnvelopeMediator>());
                f.RegisterMediator(std::make_unique<RedEnvelopeTakeMediator>());
                f.RegisterMediator(std::make_unique<RedEnvelopeDetailMediator>());
            },
            {N::RED_ENVELOPE_SEND_UI_OPEN, N::RED_ENVELOPE_TAKE_UI_OPEN, N::RED_ENVELOPE_DETAIL_UI_OPEN});
        // Every test here has a guild, so the guild tab and the guild button can be used.
        seams.Set(RedEnvelopeSeams::Instance().haveGuild, [] { return true; });
        // Fetched after MakeFacade, since the proxy is registered there. The facade owns it and
        // this pointer just borrows it.
        proxy = RedEnvelopeProxy::Current();
    }
    // Shows the list on the tab of the given type and waits for its view. It uses EXPECT because
    // the ASSERT macros work only in functions that return nothing.
    RedEnvelopeView& Open(std::int32_t type) {
        Say(N::RED_ENVELOPE_UI_OPEN, type);
        EXPECT_TRUE(FramesUntil([&] { return List() != nullptr; }));
        PopTips::ResetForTests();
        return *List();
    }
    // Null until the screen is shown; Take and Detail behave the same way, and the tests use this
    // to tell open from closed.
    RedEnvelopeView* List() {
        return facade->RetrieveMediator<RedEnvelopeMediator>(RedEnvelopeMediator::NAME)->view();
    }
    RedEnvelopeTakeView* Take() {
        return facade->RetrieveMediator<RedEnvelopeTakeMediator>(RedEnvelopeTakeMediator::NAME)->view();
    }
    RedEnvelopeDetailView* Detail() {
        return facade->RetrieveMediator<RedEnvelopeDetailMediator>(RedEnvelopeDetailMediator::NAME)->view();
    }
    // The ids in cell order. For a long list these are the envelopes now bound to cells, not the
    // whole list.
    std::vector<std::int32_t> Ids() {
        std::vector<std::int32_t> ids;
        for (RedEnvelopeItemView* cell : List()->Cells()) ids.push_back(cell->id);
        return ids;
    }
    // Takes any component and uses the click listener on its object, so no position or visibility
    // comes into it.
    static void Tap(host::Component* widget) {
        host::PointerEventData tap;
        widget->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
    }
    std::size_t Count(const std::string& name) {
        const std::vector<std::string> names = facade->Names();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    RedEnvelopeProxy* proxy = nullptr;
    SeamOverride seams;
};

TEST_F(RedEnvelopeListTest, SixEnvelopesShowNewestFirstFourToARow) {
    std::vector<RedEnvelopeVO> list;
    for (std::int32_t id = 1; id <= 6; ++id) list.push_back(Envelope(id));
    // The seventh envelope belongs to the guild and must not appear on the world tab, although it
    // is the last in the list.
    list.push_back(Envelope(7, RedEnvelopeSendType::GUILD));
    proxy->updatelistRedEnvelope(list);
    RedEnvelopeView& view = Open(RedEnvelopeSendType::WORLD);
    EXPECT_TRUE(view.tgWorld->IsOn());
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{6, 5, 4, 3, 2, 1}));
    std::vector<bool> joints;
    for (RedEnvelopeItemView* cell : view.Cells())
        joints.push_back(cell->joint->GetGameObject().ActiveSelf());
    // A cell has its connector unless it starts a row, that is, when its place modulo 4 is not 0.
    // For six cells the places 0 and 4 are without one.
    EXPECT_EQ(joints, (std::vector<bool>{false, true, true, true, false, true}));

    // A guild envelope's change leaves the world tab as it is; the guild tab shows only guild ones.
    RedEnvelopeVO grabbed = Envelope(7, RedEnvelopeSendType::GUILD, RedEnvelopeType::NORMAL, 1);
    // This update arrives while the world tab is in front and concerns an envelope that tab does
    // not show.
    Say(N::RED_ENVELOPE_UPDATE_ONE, grabbed);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{6, 5, 4, 3, 2, 1}));
    // Turning one toggle on turns the other off and redraws the cells for the new tab, with no new
    // opening of the screen.
    view.tgGuild->SetIsOn(true);
    EXPECT_FALSE(view.tgWorld->IsOn());
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{7}));

    // One envelope's update redraws its cell in place.
    Say(N::RED_ENVELOPE_UPDATE_ONE, grabbed);
    // The update must find the existing cell by the envelope's id; adding another would make two.
    ASSERT_EQ(view.Cells().size(), 1u);
    EXPECT_EQ(view.Cells()[0]->txtState->text, "已领取");
    EXPECT_TRUE(view.Cells()[0]->tranOpen->GetGameObject().ActiveSelf());
}

// A long list draws the rows in view only, into cells it reuses: scrolling binds the cells to the
// envelopes coming into view, with the connectors of their places, and an envelope that changed
// while out of view shows its change when it comes back.
TEST_F(RedEnvelopeListTest, ALongListDrawsTheRowsInViewAndScrollingReusesTheCells) {
    std::vector<RedEnvelopeVO> list;
    for (std::int32_t id = 1; id <= 1000; ++id) list.push_back(Envelope(id));
    proxy->updatelistRedEnvelope(list);
    RedEnvelopeView& view = Open(RedEnvelopeSendType::WORLD);
    // The view knows all 1000 envelopes even though it makes cells for just a few of them.
    EXPECT_EQ(view.EnvelopeCount(), 1000u);
    std::vector<std::int32_t> ids = Ids();
    // With four cells to a row, 8 to 16 cells are two to four rows.
    ASSERT_GE(ids.size(), 8u) << "at least two rows in view";
    ASSERT_LE(ids.size(), 16u) << "no more than the rows in view and one more";
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], 1000 - static_cast<std::int32_t>(i));
    // Taken before scrolling, to be compared afterwards: the count stays the same only if cells
    // are reused.
    const std::size_t cellsMade = view.content->GetGameObject().ChildCount();

    // The oldest envelope, out of view, is grabbed; then the list scrolls to its end.
    Say(N::RED_ENVELOPE_UPDATE_ONE,
        Envelope(1, RedEnvelopeSendType::WORLD, RedEnvelopeType::NORMAL, RedEnvelopeStateType::ALREADYTAKE));
    auto* content = view.content->GetGameObject().GetComponent<host::RectTransform>();
    ASSERT_TRUE(view.scrrRedEnvelop->viewport);
    // Content height less viewport height is the farthest the content can move, so the last row
    // comes to rest at the bottom of the view. The position is set directly, without a drag.
    content->SetAnchoredPosition({0, content->Size().y - view.scrrRedEnvelop->viewport->Size().y});
    // The cells are bound anew by the time this frame has run, so they are fetched again after it;
    // pointers to cells taken earlier would by now show other envelopes.
    Frame();
    const std::vector<RedEnvelopeItemView*> cells = view.Cells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.back()->id, 1);
    // No cell showed envelope 1 when its update came, so the state must have been kept in the list
    // and read from there on binding.
    EXPECT_EQ(cells.back()->txtState->text, "已领取");
    EXPECT_TRUE(cells.back()->tranOpen->GetGameObject().ActiveSelf());
    // Envelope 1 stands at place 999, the fourth of its row: a connector. Place 996 starts a row.
    EXPECT_TRUE(cells.back()->joint->GetGameObject().ActiveSelf());
    // The newest, id 1000, has place 0, so the place is 1000 - id. Id 996 has place 4 and starts a
    // row without a connector; id 1 has place 999, and 999 % 4 = 3 gives it one.
    for (RedEnvelopeItemView* cell : cells)
        EXPECT_EQ(cell->joint->GetGameObject().ActiveSelf(), (1000 - cell->id) % 4 != 0) << cell->id;
    EXPECT_EQ(view.content->GetGameObject().ChildCount(), cellsMade) << "no cell made for scrolling";

    // A tap goes to the envelope the cell shows now.
    Tap(cells.back()->btnDetail.Get());
    EXPECT_EQ(Count(N::RED_ENVELOPE_DETAIL_UI_OPEN), 1u);
}

TEST_F(RedEnvelopeListTest, OpeningOnTheGuildShowsItsTabAndAnEmptyListShowsNothing) {
    proxy->updatelistRedEnvelope({Envelope(1), Envelope(2, RedEnvelopeSendType::GUILD)});
    RedEnvelopeView& view = Open(RedEnvelopeSendType::GUILD);
    EXPECT_TRUE(view.tgGuild->IsOn());
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{2});
    // The screen is open while the list is emptied, so this also checks that the proxy's update
    // reaches the view and clears the cells.
    proxy->updatelistRedEnvelope({});
    EXPECT_TRUE(Ids().empty());
    Tap(view.btnGuild);
    // The button stores the target in the proxy as well as asking for the sending screen, because
    // that screen takes the send type from there.
    EXPECT_EQ(proxy->sendType, RedEnvelopeSendType::GUILD);
    EXPECT_EQ(Count(N::RED_ENVELOPE_SEND_UI_OPEN), 1u);
}

TEST_F(RedEnvelopeListTest, ShowingTheListRefreshesTheOwnGuildsRecord) {
    std::vector<std::pair<std::int32_t, bool>> asked;
    // Records the calls in place of sending a query; the vector is captured by reference and
    // outlives the use in this test.
    seams.Set(RedEnvelopeSeams::Instance().queryGuild,
              [&](std::int32_t guildId, bool own) { asked.emplace_back(guildId, own); });
    // Set before opening, since showing the list is what triggers the query and it uses the guild
    // id of that moment. Exactly one query is expected.
    RoleInfoProxy::Current()->roleBaseInfo().guildId = 88;
    Open(RedEnvelopeSendType::GUILD);
    EXPECT_EQ(asked, (std::vector<std::pair<std::int32_t, bool>>{{88, true}}));
}

TEST_F(RedEnvelopeListTest, ATapGrabsAsksTheWordShowsDetailsOrTellsItIsEmpty) {
    // The newest comes first, so the cells run opposite to this list: cells[0] is the key envelope
    // 3, cells[1] the taken envelope 2 and cells[2] the empty envelope 1.
    proxy->updatelistRedEnvelope(
        {Envelope(1, 0, RedEnvelopeType::NORMAL, RedEnvelopeStateType::EMPTY),
         Envelope(2, 0, RedEnvelopeType::NORMAL, RedEnvelopeStateType::ALREADYTAKE),
         Envelope(3, 0, RedEnvelopeType::KEY, RedEnvelopeStateType::UNTAKE, "芝麻开门")});
    RedEnvelopeView& view = Open(RedEnvelopeSendType::WORLD);
    const std::vector<RedEnvelopeItemView*> cells = view.Cells();
    ASSERT_EQ(cells.size(), 3u);
    // The closed key envelope shows its marker, not its word.
    EXPECT_TRUE(cells[0]->key->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cells[0]->Content->GetGameObject().ActiveSelf());

    // An empty envelope gives just the tip and opens no screen.
    Tap(cells[2]->btnTake.Get());
    EXPECT_EQ(Tips(), std::vector<std::string>{"红包已抢光"});
    // For an envelope already taken the take button leads to the details instead of another grab.
    Tap(cells[1]->btnTake.Get());
    ASSERT_TRUE(FramesUntil([&] { return Detail() != nullptr; }));
    EXPECT_EQ(Detail()->txtOwnerValue->text, "1,234,567");
    EXPECT_EQ(Detail()->txtK->text, "红包寄语");
    // A normal envelope shows its content under the greeting caption; a key envelope puts its word
    // in the same field under another caption.
    EXPECT_EQ(Detail()->txtKey->text, "恭喜发财");
    // A worst amount of 0 must be written out as "0" and not left blank.
    EXPECT_EQ(Detail()->txtWorstValue->text, "0");
    EXPECT_EQ(Detail()->RowCount(), 3u);

    // A key envelope is not grabbed at once: the tap opens the take screen, where the word is
    // checked first.
    Tap(cells[0]->btnTake.Get());
    ASSERT_TRUE(FramesUntil([&] { return Take() != nullptr; }));
    EXPECT_EQ(Take()->inputKey->GetText(), "芝麻开门") << "the word stands ready";
    PopTips::ResetForTests();
    // The first half of the right word, so a check for a matching beginning would wrongly accept
    // it.
    Take()->inputKey->SetText("芝麻");
    Tap(Take()->btnTake);
    EXPECT_EQ(Tips(), std::vector<std::string>{"输入的口令不对"});
    ASSERT_NE(Take(), nullptr) << "a wrong word leaves the screen open";
    Take()->inputKey->SetText("芝麻开门");
    Tap(Take()->btnTake);
    // The right word closes the screen in the same call, so no frames are needed before the check.
    EXPECT_EQ(Take(), nullptr);
}

TEST_F(RedEnvelopeListTest, TheDetailOfAKeyEnvelopeCaptionsItsWord) {
    RedEnvelopeVO keyed = Envelope(4, 0, RedEnvelopeType::KEY, RedEnvelopeStateType::ALREADYTAKE, "口令");
    // The detail is opened directly by its notification, which shows that it needs no list on
    // screen. Of turns the envelope into the body the mediator expects.
    Say(N::RED_ENVELOPE_DETAIL_UI_OPEN, RedEnvelopDetailVo::Of(keyed));
    ASSERT_TRUE(FramesUntil([&] { return Detail() != nullptr; }));
    EXPECT_EQ(Detail()->txtK->text, "红包口令");
    EXPECT_EQ(Detail()->txtKey->text, "口令");
    // Separators are set every three digits from the right. The sign does not count as a digit, so
    // -12345 becomes "-12,345" and -5 stays as it is; 999 and 1000 mark the point where the first
    // separator appears.
    const std::pair<std::int32_t, const char*> amounts[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-5, "-5"}, {-12345, "-12,345"}};
    for (const auto& [value, text] : amounts) EXPECT_EQ(RedEnvelopeDetailView::Amount(value), text);
    Tap(Detail()->btnClose);
    EXPECT_EQ(Detail(), nullptr);
}

}  // namespace
}  // namespace red_envelope_list_test
