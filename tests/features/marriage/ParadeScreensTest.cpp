// The wedding list screen and the parade's candy and query windows on the manual clock: the
// cells rebuilt from each list, a chosen wedding closed before it is entered, the candy window
// filled from the parade start and closed at its end, and the query's count-down.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <algorithm>
#include <functional>
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/marriage/parade/MarryWeddingMessage.h"
#include "features/marriage/parade/candy/MarryDemonstrationCandyMediator.h"
#include "features/marriage/parade/query/MarryDemonstrationQueryMediator.h"
#include "features/marriage/weddinglist/MarryWeddingMediator.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "tests/features/marriage/ParadeFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "util/string/StringUtil.h"

namespace parade_screens_test {
namespace {

using N = NotificationConstant;
using Message::MarryWeddingMessage;
using Bytes = realm::Bytes;

// For each partner an eight-byte role id, a name with a two-byte length and a one-byte clan; the
// last eight bytes are the start time, 0x6553F100 in little-endian order.
const Bytes kParade{0x89, 0x13, 0,    0,    0,    0,    0,    0,    0x06, 0x00, 0xE9, 0x98, 0xBF, 0xE9,
                    0x83, 0x8E, 0x02, 0x8A, 0x13, 0,    0,    0,    0,    0,    0,    0x06, 0x00, 0xE5,
                    0xB0, 0x8F, 0xE5, 0xA8, 0x98, 0x03, 0x00, 0xF1, 0x53, 0x65, 0,    0,    0,    0};
// The same moment as the last eight bytes of the record above; the two must be changed together.
constexpr std::int64_t kStart = 1700000000;

Bytes Join2(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// A list of n weddings, ids 1 to n, the names "郎k" and "娘k" (clan 2 and 3, level 40).
std::vector<WeddingListVO> Weddings(int n) {
    std::vector<WeddingListVO> list;
    for (int k = 1; k <= n; ++k) {
        WeddingListVO w;
        w.WeddingId = k;
        w.HusbandId = 100 + k;
        w.HusbandClan = 2;
        w.HusbandLv = 40;
        w.HusbandName = "郎" + std::to_string(k);
        w.WifeId = 200 + k;
        w.WifeClan = k == 2 ? 9 : 3;  // a school the portraits do not know
        w.WifeLv = 40;
        w.WifeName = "娘" + std::to_string(k);
        list.push_back(w);
    }
    return list;
}

class ParadeScreensTest : public ParadeFixture {
protected:
    // The base comes first because it creates the capture on which the mediators are registered.
    // The resource root and the UI root are set up before any mediator exists.
    void SetUp() override {
        ParadeFixture::SetUp();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        capture->RegisterMediator(std::make_unique<MarryWeddingMediator>());
        capture->RegisterMediator(std::make_unique<MarryDemonstrationCandyMediator>());
        capture->RegisterMediator(std::make_unique<MarryDemonstrationQueryMediator>());
    }
    // The reverse of the set-up: the UI is reset while the capture still holds the mediators, and
    // the base then destroys the capture.
    void TearDown() override {
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        ParadeFixture::TearDown();
    }
    void Frames(double seconds) {
        // The half rounds to the nearest whole frame, so 1.0 / 30 makes one frame even if the
        // product falls just under 1. Frames(0.1) makes three and Frames(1) thirty.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    template <class M>
    M& Mediator() {
        // The mediator must have been registered in SetUp, as the result of the cast is used
        // without a check.
        return *dynamic_cast<M*>(capture->RetrieveMediator(M::NAME));
    }
    // Sends the notification and steps up to thirty frames until the view is there, then three
    // more to let it settle. The view is asked for again at the end, so null means that it did not
    // open or did not stay.
    template <class V>
    V* OpenBy(const std::string& name, const std::function<V*()>& view) {
        NotifyFacade(name);
        for (int i = 0; i < 30 && !view(); ++i) Frames(1.0 / 30);
        Frames(0.1);
        return view();
    }
    MarryWeddingMediator& list() { return Mediator<MarryWeddingMediator>(); }
    MarryDemonstrationCandyMediator& candy() { return Mediator<MarryDemonstrationCandyMediator>(); }
    MarryDemonstrationQueryMediator& query() { return Mediator<MarryDemonstrationQueryMediator>(); }
    // Calls the button's listener directly, without a pointer position, so nothing lying over the
    // button can get in the way. A button without a handler fails the test.
    static void Click(host::Component* button) {
        ASSERT_NE(button, nullptr);
        PointerClickListener& listener = PointerClickListener::Get(button->GetGameObject());
        ASSERT_TRUE(listener.onClick);
        listener.onClick(&button->GetGameObject());
    }
    // A closed view may be kept and hidden, so a pointer that is not null does not mean that it is
    // on screen.
    static bool Shown(BaseUIView* view) { return view && view->GetGameObject().ActiveInHierarchy(); }
};

TEST_F(ParadeScreensTest, TheListShowsOneCellPerWeddingAndAPickedOneIsEnteredAfterClosing) {
    Connect();
    MarryWeddingView* view =
        OpenBy<MarryWeddingView>(N::MARRY_WEDDING_VIEW_SHOW, [this] { return list().view(); });
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(SentSince(), (std::vector<Bytes>{{0, 0, 0, 2, 0x3D, 0x5A}, {0, 0, 0, 2, 0x3D, 0x5A}}))
        << "the first showing binds (one request) and asks again";
    // The list is sent twice so that cells left over from the first filling would show up as six.
    model().ReceiveMarryingList(Weddings(3));
    model().ReceiveMarryingList(Weddings(3));
    std::vector<WeddingCellView*> cells = list().Cells();
    ASSERT_EQ(cells.size(), 3u) << "a refill leaves one cell per wedding";
    EXPECT_EQ(cells[0]->m_textHusName->text, "新郎：郎1");
    EXPECT_EQ(cells[2]->m_textWifeName->text, "新娘：娘3");
    // The portrait hangs under the head node as one child. Wedding 2 has a wife of clan 9, so that
    // node stays without a child.
    EXPECT_EQ(cells[0]->m_roleHeadHus->GetGameObject().ChildCount(), 1u);
    EXPECT_EQ(cells[1]->m_roleHeadWife->GetGameObject().ChildCount(), 0u)
        << "no portrait for an unknown school";
    EXPECT_EQ(cells[0]->GetGameObject().Parent(), &view->m_weddingParentNode->GetGameObject());

    // Names from the server stay text.
    std::vector<WeddingListVO> tagged = Weddings(1);
    tagged[0].HusbandName = "<color=red>x</color>";
    model().ReceiveMarryingList(tagged);
    ASSERT_EQ(list().Cells().size(), 1u);
    EXPECT_EQ(list().Cells()[0]->m_textHusName->text,
              "新郎：" + StringUtil::EscapeRichText("<color=red>x</color>"));

    model().ReceiveMarryingList(Weddings(2));
    // The second cell belongs to wedding 2, and that id is the body of the request expected next.
    Click(list().Cells()[1]->m_btnGoTo);
    // No frame is stepped between the click and this check, so the request is made by the click
    // itself and does not wait for the window to finish closing.
    EXPECT_EQ(SentSince(), (std::vector<Bytes>{{0, 0, 0, 6, 0x47, 0x5A, 2, 0, 0, 0}}));
    // Thirty frames, time enough for the window to close.
    Frames(1);
    EXPECT_FALSE(Shown(list().view())) << "closed, kept cached";

    model().ReceiveMarryingList({});
    EXPECT_TRUE(list().Cells().empty()) << "an empty list removes the cells, also while hidden";
    // A second showing asks once.
    ASSERT_NE(OpenBy<MarryWeddingView>(N::MARRY_WEDDING_VIEW_SHOW,
                                       [this] { return Shown(list().view()) ? list().view() : nullptr; }),
              nullptr);
    // The view was kept, so it is not bound a second time and the extra request of the first
    // showing does not come again.
    EXPECT_EQ(SentSince(), (std::vector<Bytes>{{0, 0, 0, 2, 0x3D, 0x5A}}));
}

TEST_F(ParadeScreensTest, TheCandyWindowShowsTheStartsCandyAndClosesAtTheEnd) {
    Connect();
    // Written before the start is fed, because the start takes the candy and prices from the
    // tables. These rows add icons, and an item row for 100004, the resource type in which both
    // candies are priced.
    WriteTables(
        {{"SystemParam", Records(R"(<R id="339" param="210101|1"/><R id="340" param="210102|1"/>)")},
         {"NewItem", Records(R"(<R id="210101" name="喜糖" icon="300101"/>)"
                             R"(<R id="210102" name="高级喜糖" icon="300102"/>)"
                             R"(<R id="100004" name="元宝" icon="300101"/>)")},
         {"CommerceShop", Records(R"(<R id="50" itemId="210101" resourceType="100004" price="10"/>)"
                                  R"(<R id="51" itemId="210102" resourceType="100004" price="60"/>)")}});
    EnterScene(MarryWeddingProxy::kParadeScene);
    Feed(MarryWeddingMessage::responseDemonstrationStart, kParade);
    MarryDemonstrationCandyView* v = OpenBy<MarryDemonstrationCandyView>(
        N::MARRY_DEMONSTRATION_CANDY_VIEW_SHOW, [this] { return candy().marryDemonstrationCandyView(); });
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->txtCandy1->text, "喜糖");
    EXPECT_EQ(v->txtCandy2->text, "高级喜糖");
    EXPECT_EQ(v->txtCandy1Cost->text, "10");
    EXPECT_EQ(v->txtCandy2Cost->text, "60");
    EXPECT_EQ(v->candy1Icon->sprite.name, "300101");
    EXPECT_EQ(v->candy2Icon->sprite.name, "300102");
    EXPECT_EQ(v->candy1CostType->sprite.name, "300101") << "the price's currency";
    // The second candy's own icon is 300102, so 300101 here can only come from the currency's row.
    EXPECT_EQ(v->candy2CostType->sprite.name, "300101");

    Put(kNormalCandy, 2);
    // Drops the requests sent since connecting, so that the click's request stands alone in the
    // next check.
    SentSince();
    Click(v->btnUseNormalCandy);
    EXPECT_EQ(SentSince(), (std::vector<Bytes>{{0, 0, 0, 0x0A, 0xAF, 0x5A, 1, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_TRUE(Shown(candy().marryDemonstrationCandyView())) << "the window stays after a throw";

    // The query window opened meanwhile stays when the parade ends; the candy window closes.
    Feed(MarryWeddingMessage::responseDemonstrationQuery, Join2({0x01, 0x00}, kParade));
    ASSERT_NE(OpenBy<MarryDemonstrationQueryView>(N::MARRY_DEMONSTRATION_QUERY_VIEW_SHOW,
                                                  [this] { return query().MarryDemonstrationQueryView_(); }),
              nullptr);
    Feed(MarryWeddingMessage::responseDemonstrationEnd,
         {0x89, 0x13, 0, 0, 0, 0, 0, 0, 0x8A, 0x13, 0, 0, 0, 0, 0, 0});
    // One second for the candy window to close.
    Frames(1);
    // This view is gone after closing, while the wedding list's view was only hidden.
    EXPECT_EQ(candy().marryDemonstrationCandyView(), nullptr);
    EXPECT_TRUE(Shown(query().MarryDemonstrationQueryView_()));
}

TEST_F(ParadeScreensTest, TheQueryCountsDownToTenMinutesAfterTheStart) {
    // 3 min 20 s after the start.
    GameApp::serverSecond = static_cast<double>(kStart + 200);
    Feed(MarryWeddingMessage::responseDemonstrationQuery, Join2({0x01, 0x00}, kParade));
    MarryDemonstrationQueryView* v = OpenBy<MarryDemonstrationQueryView>(
        N::MARRY_DEMONSTRATION_QUERY_VIEW_SHOW, [this] { return query().MarryDemonstrationQueryView_(); });
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->txtHusband->text, "阿郎");
    EXPECT_EQ(v->txtWife->text, "小娘");
    // The end is 600 s after the start: 600 - 200 = 400 s, or 6 min 40 s. One second later 399 s
    // are left.
    EXPECT_EQ(v->txtTimeLeft->text, "06:40");
    GameApp::serverSecond = static_cast<double>(kStart + 201);
    Frames(1);
    EXPECT_EQ(v->txtTimeLeft->text, "06:39");
    Click(v->btnClose);
    // Half a second is enough for this window to close, and its view is then null.
    Frames(0.5);
    EXPECT_EQ(query().MarryDemonstrationQueryView_(), nullptr);

    // Minutes and seconds are formatted separately. Whole hours drop out, so 3725 s, or 62 min 5
    // s, reads 02:05. Below zero each part carries its own sign: -65 s is -1 min and -5 s, and at
    // -5 s the minutes are 0 and show none.
    const struct {
        std::int64_t ms;
        const char* text;
    } spans[] = {{400000, "06:40"},           {0, "00:00"},    {-5000, "00:-05"}, {-65000, "-01:-05"},
                 {3600000 + 125000, "02:05"}, {59000, "00:59"}};
    for (const auto& span : spans)
        EXPECT_EQ(MarryDemonstrationQueryView::FormatTimeLeft(span.ms), span.text) << span.ms;
}

TEST_F(ParadeScreensTest, AStartTimeOfZeroLeavesTheTimeAsTheViewShowsIt) {
    GameApp::serverSecond = static_cast<double>(kStart);
    Bytes zero = kParade;
    // The start time is the last eight bytes of the record, so the names and ids before it stay
    // valid.
    std::fill(zero.end() - 8, zero.end(), 0);
    Feed(MarryWeddingMessage::responseDemonstrationQuery, Join2({0x01, 0x00}, zero));
    MarryDemonstrationQueryView* v = OpenBy<MarryDemonstrationQueryView>(
        N::MARRY_DEMONSTRATION_QUERY_VIEW_SHOW, [this] { return query().MarryDemonstrationQueryView_(); });
    ASSERT_NE(v, nullptr);
    // A text that the count-down would never write; were it running, two seconds of frames would
    // replace it.
    v->txtTimeLeft->text = "as drawn";
    Frames(2);
    EXPECT_EQ(v->txtTimeLeft->text, "as drawn");
}

}  // namespace
}  // namespace parade_screens_test
