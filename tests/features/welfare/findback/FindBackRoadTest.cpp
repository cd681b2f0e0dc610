// The find-back tab over a real socket: the realm's welfare desk tells the list at role entry and
// answers each take, and the tab shows what it answered.

#include <gtest/gtest.h>

#include <map>

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/welfare/window/findback/Welfare_AwardFindItem.h"
#include "features/welfare/window/findback/Welfare_AwardFindView.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "realm/welfare/WelfareDesk.h"
#include "tests/features/welfare/findback/AwardFindFixture.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/UIViewLoader.h"

namespace {

// The desk's script that tells the welfare state at every role entry.
realm::WelfareDesk::Script EntryTells() {
    realm::WelfareDesk::Script script;
    script.entryTells = true;
    return script;
}

using namespace findback_test;

// The desk is a member, so it is built before SetUp runs and outlives every frame the test pumps.
// Its script makes the login answer carry the welfare state without the test asking for it.
class FindBackRoadTest : public AwardFindTest {
protected:
    void SetUp() override {
        AwardFindTest::SetUp();
        // Attached before the test connects, so the desk is already answering when the login
        // request reaches the server.
        desk.AttachTo(server);
    }
    // Loads the view on the first call only. A later call announces the same view again, which
    // makes its mediator rebuild the list, and the two frames let the cells be drawn. EXPECT is
    // used because gtest's fatal ASSERT cannot stand in a function that returns a value.
    Welfare_AwardFindView& Open() {
        if (!view) view = UIViewLoader::LoadUIView<Welfare_AwardFindView>(Welfare_AwardFindView::kPath);
        EXPECT_NE(view, nullptr);
        Say(N::WELFARE_AWARDGTDATA, static_cast<BaseUIView*>(view));
        Frames(2);
        return *view;
    }
    // Skips cells that have no data or are inactive, so a leftover cell that still carries the id
    // is not mistaken for the drawn one. Returns null when nothing matches.
    Welfare_AwardFindItem* Cell(std::int32_t id) {
        for (DynamicInfinityItem* item : view->listRenderere->Items())
            if (auto* cell = dynamic_cast<Welfare_AwardFindItem*>(item);
                cell && cell->GetData() && cell->GetGameObject().ActiveInHierarchy() && cell->id == id)
                return cell;
        return nullptr;
    }
    // Reads the mediator's list rather than the cells, so order and filtering are checked apart
    // from what is drawn.
    std::vector<std::int32_t> Listed() {
        std::vector<std::int32_t> ids;
        for (const auto& e :
             facade->RetrieveMediator<Welfare_AwardFindMediator>(Welfare_AwardFindMediator::NAME)->listData())
            ids.push_back(e->id);
        return ids;
    }
    // A failed ASSERT leaves only this helper; the test itself goes on.
    static void Click(host::Component* widget) {
        ASSERT_NE(widget, nullptr);
        PointerClickListener::Get(widget->GetGameObject()).onClick(&widget->GetGameObject());
    }
    static bool Shown(const host::GameObject* object) { return object && object->ActiveInHierarchy(); }

    realm::WelfareDesk desk{EntryTells()};
    Welfare_AwardFindView* view = nullptr;
};

TEST_F(FindBackRoadTest, TheEntryListIsShownAndEachTakeTheDeskAnswersRedrawsItsCell) {
    Connect();
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_LOGIN, {});
    // The list holds three entries while the tab shows two, so this waits for the raw count.
    ASSERT_TRUE(FramesUntil([&] { return proxy->list.size() == 3; }));
    proxy->AwardInfo();
    EXPECT_EQ(welfare->IsOPenAwardFind, 1);

    Open();
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{7, 9}))
        << "the free take first, the finished entry left out";
    ASSERT_NE(Cell(7), nullptr);
    EXPECT_EQ(Cell(7)->text_Time->text, "1天1小时");

    Click(Cell(7)->btn_FreeFind);
    // The answer comes over the socket, so frames must run until it is drawn. The cell is looked
    // up on each try because a redraw may hand the entry another one.
    ASSERT_TRUE(FramesUntil([&] { return Cell(7) && Shown(Cell(7)->text_ymfzh); }));
    EXPECT_TRUE(Shown(Cell(7)->get)) << "its token take stays open";

    tokens = {{50001, 1}};
    Click(Cell(9)->btn_TokenFind);
    ASSERT_TRUE(FramesUntil([&] { return Cell(9) && Shown(Cell(9)->text_ylpzh); }));
    EXPECT_FALSE(Shown(Cell(9)->get));

    const std::vector<realm::Bytes> sent = Requests(25001, 2);
    ASSERT_EQ(sent.size(), 2u);
    // Length 10 in big-endian order, then little-endian values: A9 61 is 0x61A9, command 25001,
    // followed by the entry id 7 and the way of taking, 1 for free. The next frame carries id 9
    // and 2 for the token.
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0xA9, 0x61, 0x07, 0, 0, 0, 0x01, 0, 0, 0}));
    EXPECT_EQ(sent[1], (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0xA9, 0x61, 0x09, 0, 0, 0, 0x02, 0, 0, 0}));

    // Opened again, the entry taken twice is gone.
    Open();
    // Entry 7 has used only its free take, so it is still listed.
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{7}));
}

}  // namespace
