// The skill window's practice page on the screens' engine: points placed with the buttons and the
// keypad within the free points and the group caps, the locks of groups 2 and 3, the confirm and
// the reset as the realm's practice desk receives and answers them over the loopback socket, and
// the level-up window's uses.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/SystemParamPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/TrainSkillsPo.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/SkillRootView.h"

#include "features/skills/window/practice/SkillPracticeItemView.h"
#include "features/skills/window/practice/SkillPracticeLevelUpView.h"
#include "features/skills/window/practice/SkillPracticeMaxLevelTip.h"
#include "features/skills/window/practice/SkillPracticeView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "host/widgets/WidgetDump.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/skills/PracticeDesk.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/press/UIScale.h"
#include "ui/tips/PopTips.h"

namespace practice_page_test {
namespace {

using N = NotificationConstant;

constexpr const char* kPage = "UIRoot/CanvasLayers/Game/SkillRoot/PagePractice/SkillPracticePage";
constexpr const char* kContent =
    "UIRoot/CanvasLayers/Game/SkillRoot/PagePractice/SkillPracticePage/Scroll View/Viewport/Content";
constexpr const char* kLevelUp =
    "UIRoot/CanvasLayers/Game/SkillRoot/PagePractice/SkillPracticePage/SkillTrainLevelUp";

// Two group-1 rows, a group-2 row that opens at 3 group-1 points and a group-3 row that opens at 5
// points of groups 1 and 2; caps 5, 4 and 4 below role level 50.
const std::vector<std::pair<std::string, std::string>> kTables = {
    {"TrainSkills", R"(<R id="1" step="1" atbId="1" addAtb="100" stepNeedPoint="0"/>)"
                    R"(<R id="2" step="1" atbId="2" addAtb="50" stepNeedPoint="0"/>)"
                    R"(<R id="3" step="2" atbId="3" addAtb="100" stepNeedPoint="3"/>)"
                    R"(<R id="4" step="3" atbId="4" addAtb="200" stepNeedPoint="5"/>)"
                    R"(<R id="9" step="4" atbId="4" addAtb="200" stepNeedPoint="0"/>)"},
    {"Attribute", R"(<R id="1" name="臂力" isPercent="0"/><R id="2" name="悟性" isPercent="0"/>)"
                  R"(<R id="3" name="身法" isPercent="0"/><R id="4" name="内息" isPercent="0"/>)"},
    {"SystemParam",
     R"(<R id="8" param="1|5,50|8"/><R id="9" param="1|4"/><R id="10" param="1|4"/>)"
     R"(<R id="11" param="1|10,50|50"/><R id="22" param="110001|110002|110003"/>)"
     R"(<R id="23" param="100006|100,100002|2000"/><R id="24" param="5"/><R id="25" param="20"/>)"},
    {"NewLvConfig", R"(<R id="10" trainSkillExp="500"/>)"},
    {"NewItem", R"(<R id="110001" name="小修炼果" quality="2" type="1" subType="1" packTab="2"/>)"
                R"(<R id="110002" name="中修炼果" quality="3" type="1" subType="1" packTab="2"/>)"
                R"(<R id="110003" name="大修炼果" quality="4" type="1" subType="1" packTab="2"/>)"},
};

class PracticePageTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables(kTables);
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<SkillProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<SkillRootMediator>()); },
            {N::START_DO_NOVICE, N::OPEN_NAVIGATION, N::SHOW_GET_WAY_VIEW, N::SMALL_KEYBOARD_VIEW_SHOW});

        RoleBaseInfoVO& role = RoleInfoProxy::Current()->roleBaseInfo();
        role.level = 3;
        role.clan = 1;
        Copper(100000);
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        RoleScreensTest::TearDown();
    }
    static void Copper(std::int32_t copper) {
        ResourcePointProxy::Current()->SetNumById(ResourcePointType::COPPER, copper, copper);
    }
    static TrainVO& Train() { return SkillProxy::Current()->trainSkillsVO; }
    // The practice state before the page opens: the level, and the committed points.
    static void Practice(std::int32_t level, std::vector<TrainVO::Pair> committed = {}) {
        Train().m_trainLevel = level;
        Train().curTrainSkillList = std::move(committed);
    }
    std::size_t Heard(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    // Opens the window on the practice page (code 4) and waits until it has chosen its page.
    bool Open() {
        const std::size_t before = Heard(N::OPEN_NAVIGATION);
        Say(N::SHOW_SKILLS_UI, std::vector<std::int32_t>{4});
        return FramesUntil([&] { return Heard(N::OPEN_NAVIGATION) > before; });
    }
    static SkillRootMediator& Window() {
        return *host::Facade::Current()->RetrieveMediator<SkillRootMediator>(SkillRootMediator::NAME);
    }
    static SkillPracticeView& Page() {
        return *dynamic_cast<SkillPracticeView*>(Window().View()->skillPracticeView);
    }
    // The cell of the practice row as the last rebuild made it.
    static SkillPracticeItemView& Cell(std::int32_t row) {
        host::GameObject* object = host::GameObject::Find(std::string(kContent) + "/" + std::to_string(row));
        EXPECT_NE(object, nullptr) << "no cell of row " << row;
        return *object->GetComponent<SkillPracticeItemView>();
    }
    static bool Press(std::int32_t row, const char* button) {
        return host::UiDriver::Click(std::string(kContent) + "/" + std::to_string(row) + "/Edit/" + button)
            .reached;
    }
    static bool Active(const std::string& path) {
        const host::GameObject* object = host::GameObject::Find(path);
        return object && object->ActiveInHierarchy();
    }
    static std::int32_t Pending(std::int32_t row) {
        for (const TrainVO::Pair& pair : Train().tempTrainSkillList)
            if (pair.id == row) return pair.value;
        return -1;
    }
    void Key(std::int32_t key, const std::string& source = "TrainSkill") {
        facade->SendNotification(N::SMALL_KEYBOARD_VIEW_SEND, key, source);
    }
    static std::size_t TipCount(const std::string& text) {
        const std::vector<std::string> tips = Tips();
        return static_cast<std::size_t>(std::count(tips.begin(), tips.end(), text));
    }
    static void ClickDialogOk() {
        MessageBoxView* view = MessageBox::messageBoxView();
        ASSERT_NE(view, nullptr);
        host::PointerEventData event;
        PointerClickListener::Get(view->btnOk->GetGameObject()).OnPointerClick(event);
    }
    void Connect() {
        CommandManager::ResetForTests();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(
            1, std::chrono::duration_cast<std::chrono::milliseconds>(login_test::kPatience)));
        const CommandManager::Registration decoders[] = {&Message::SkillMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        desk.AttachTo(server);
    }
    // The framed practice requests the desk recorded, once count of them arrived.
    std::vector<realm::Bytes> Requests(std::size_t count) {
        FramesUntil([&] { return desk.Requests().size() >= count; });
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : desk.Requests()) framed.push_back(realm::Frame(payload));
        return framed;
    }

    realm::GameServer server;
    realm::PracticeDesk desk;
};

std::ostream& operator<<(std::ostream& out, const glm::vec4& v) {
    return out << "(" << v.r << "," << v.g << "," << v.b << "," << v.a << ")";
}

// Every state of an object tree that the page or a player could tell apart: the widget dump
// (names, active flags, texts, disabled buttons, rectangles) and, per object, each component with
// its enabled flag, colour and interactable state, and the scale.
void Describe(const host::GameObject& object, std::ostream& out, int depth = 0) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.Name() << " scale=("
        << object.GetTransform().LocalScale().x << "," << object.GetTransform().LocalScale().y << ")";
    for (const auto& component : object.Components()) {
        const host::Component& part = *component;
        out << " " << typeid(part).name() << (component->IsEnabled() ? "" : "[off]");
        if (const auto* graphic = dynamic_cast<const host::Graphic*>(component.get())) out << graphic->color;
        if (const auto* selectable = dynamic_cast<const host::Selectable*>(component.get()))
            out << (selectable->interactable ? "" : "[disabled]");
    }
    out << "\n";
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Describe(object.GetChild(i), out, depth + 1);
}

// The practice page as it shows after a rebuild: the scroll content, the cells' own fields, the
// free points and the bars, the keypad target, the selection, the practice record's totals and
// pending points.
std::string Picture(SkillPracticeView& page) {
    host::GameObject& content = page.m_content->GetGameObject();
    // The frame lays the list out after the rebuild; new children stand at their template's place
    // until then.
    if (auto* layout = content.GetComponent<host::LayoutGroup>()) layout->Apply();
    std::ostringstream out;
    host::DumpWidgetTree(content, out);
    Describe(content, out);
    for (const host::Handle<SkillPracticeItemView>& handle : page.Cells()) {
        const SkillPracticeItemView& cell = *handle.Get();
        out << "cell " << cell.m_skillId << " grade=" << cell.m_attrGrade << " step=" << cell.m_stepPoint
            << " per=" << cell.m_percentPerPoint << " count=" << cell.Count()
            << " change=" << cell.m_changeColor << " ini=" << cell.m_iniColor
            << " clicked=" << static_cast<bool>(cell.m_actClicked) << "\n";
    }
    const TrainVO& train = SkillProxy::Current()->trainSkillsVO;
    out << "free=" << page.FreePoint() << " text=" << page.m_freePoint->text
        << " confirm=" << page.m_confirmBar->GetGameObject().ActiveSelf()
        << " level=" << page.m_levelPanel->GetGameObject().ActiveSelf() << " " << page.m_levelText->text
        << " pressed=" << (host::EventSystem::PressedObject() != nullptr)
        << " totals=" << train.m_firstTrainSkillsPoint << "," << train.m_secondTrainSkillsPoint
        << " pending=";
    for (const TrainVO::Pair& pair : train.tempTrainSkillList) out << pair.id << ":" << pair.value << " ";
    return out.str();
}

// A rebuild fills the cells of the last one again; what it shows must be what cells made anew
// show, whatever the last rebuild and the player left in them: counts and rows growing and
// shrinking, locks opening and closing, the editable part giving way, the keypad open on a cell,
// a selected input box, a press held on a button. Only the keypad's target, the selection and the
// typed number stay with a cell filled again, which new cells do not have.
TEST_F(PracticePageTest, ARebuildInPlaceShowsWhatNewCellsShow) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::vector<TrainVO::Pair> committed;
        // What the player does on the page after it opened.
        std::function<void()> play;
        // What changes before the rebuild: the server's answers, the tables.
        std::function<void()> change;
        // The steps of the practice rows while the case runs (row id, step).
        std::vector<std::pair<std::int32_t, std::int32_t>> steps;
    };
    const auto press = [](std::int32_t row, const char* button, int times) {
        return [row, button, times] {
            for (int i = 0; i < times; ++i) ASSERT_TRUE(Press(row, button));
        };
    };
    const Case cases[] = {
        {"pending points grow",
         10,
         {{1, 2}},
         press(1, "BtnIncrease", 2),
         [] {
             Train().tempTrainSkillList = {{1, 3}, {2, 4}};
         },
         {}},
        {"committed points grow",
         20,
         {{1, 2}},
         press(1, "BtnIncrease", 3),
         [] {
             Train().curTrainSkillList = {{1, 5}, {3, 2}};
             Train().tempTrainSkillList.clear();
         },
         {}},
        {"counts shrink to nothing",
         20,
         {{1, 4}, {3, 1}},
         press(1, "BtnIncrease", 1),
         [] {
             Train().curTrainSkillList.clear();
             Train().tempTrainSkillList.clear();
         },
         {}},
        {"a group-2 lock opens",
         20,
         {},
         press(1, "BtnIncrease", 2),
         [] {
             Train().tempTrainSkillList = {{1, 3}, {3, 2}};
         },
         {}},
        {"a group-2 lock closes and takes group 3 along",
         20,
         {},
         [] {
             for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press(1, "BtnIncrease"));
             for (int i = 0; i < 2; ++i) ASSERT_TRUE(Press(3, "BtnIncrease"));
             ASSERT_TRUE(Press(4, "BtnIncrease"));
         },
         [] {
             Train().tempTrainSkillList = {{1, 1}, {3, 2}, {4, 1}};
         },
         {}},
        {"the free points run out",
         10,
         {{1, 2}},
         press(2, "BtnIncrease", 2),
         [] {
             Train().curTrainSkillList = {{1, 5}, {2, 4}};
             Train().tempTrainSkillList.clear();
         },
         {}},
        {"free points come", 3, {{1, 2}}, {}, [] { Train().m_trainLevel = 12; }, {}},
        {"rows grow at the end",
         20,
         {},
         press(1, "BtnIncrease", 3),
         [] { StaticDataManager::Instance().GetStaticData<TrainSkillsPo>(9)->step = 3; },
         {}},
        {"a row moves from group 1 to group 2",
         20,
         {},
         press(2, "BtnIncrease", 2),
         [] { StaticDataManager::Instance().GetStaticData<TrainSkillsPo>(2)->step = 2; },
         {}},
        {"group 2 loses its row",
         20,
         {},
         press(1, "BtnIncrease", 3),
         [] { StaticDataManager::Instance().GetStaticData<TrainSkillsPo>(3)->step = 4; },
         {}},
        {"rows shrink",
         20,
         {},
         press(4, "BtnIncrease", 1),
         [] { StaticDataManager::Instance().GetStaticData<TrainSkillsPo>(9)->step = 4; },
         {{9, 3}}},
        {"the keypad is open on a cell",
         20,
         {{1, 2}},
         [] {
             ASSERT_TRUE(Press(1, "Input"));
             host::Facade::Current()->SendNotification(N::SMALL_KEYBOARD_VIEW_SEND, std::int32_t{4},
                                                       SkillPracticeView::kKeyboardSource);
             ASSERT_EQ(Cell(1).m_keyboard, 4);
             ASSERT_NE(host::EventSystem::CurrentSelected(), nullptr);
         },
         [] {},
         {}},
        {"a press is held on a button",
         20,
         {},
         [] {
             ASSERT_TRUE(host::UiDriver::Press(std::string(kContent) + "/1/Edit/BtnIncrease").found);
             ASSERT_NE(host::EventSystem::PressedObject(), nullptr);
         },
         [] {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TrainSkillsPo>& rows = StaticDataManager::Instance().GetStaticData<TrainSkillsPo>();
        std::vector<std::int32_t> steps;
        for (TrainSkillsPo& row : rows) steps.push_back(row.step);
        for (const auto& [id, step] : c.steps)
            StaticDataManager::Instance().GetStaticData<TrainSkillsPo>(id)->step = step;
        Practice(c.level, c.committed);
        ASSERT_TRUE(Open());
        Frames(2);
        if (c.play) c.play();
        c.change();
        const TrainVO before = Train();
        // A handle, not the address: a cell made anew may take the freed cell's memory.
        const host::Handle<SkillPracticeItemView> first(&Cell(1));
        const host::Handle<host::GameObject> target(Page().KeyboardTarget());
        const host::Handle<host::GameObject> selected(host::EventSystem::CurrentSelected());
        const std::int64_t typed = Cell(1).m_keyboard;
        Page().UpdateView();
        const bool pressed = host::EventSystem::PressedObject() != nullptr;
        const std::string refilled = Picture(Page());
        // The first cell is kept unless a press held on it asks for a new one.
        EXPECT_EQ(first && first.Get() == &Cell(1), std::string(c.name) != "a press is held on a button");
        EXPECT_FALSE(pressed);
        // The keypad's target and the selected input box stay while their objects do (a cell
        // filled again), and the first cell's typed number with it.
        EXPECT_EQ(Page().KeyboardTarget(), target.Get());
        EXPECT_EQ(host::EventSystem::CurrentSelected(), selected.Get());
        if (first && first.Get() == &Cell(1)) {
            EXPECT_EQ(Cell(1).m_keyboard, typed);
        }

        Train() = before;
        host::GameObject& content = Page().m_content->GetGameObject();
        while (content.ChildCount() > 0) host::Engine::DestroyImmediate(content.GetChild(0));
        Page().UpdateView();
        EXPECT_EQ(refilled, Picture(Page()));
        EXPECT_EQ(Page().KeyboardTarget(), nullptr);
        EXPECT_EQ(Cell(1).m_keyboard, 0);

        // Keys after the rebuild go nowhere; a released press clicks nothing.
        const std::vector<TrainVO::Pair> pending = Train().tempTrainSkillList;
        Key(5);
        host::EventSystem::ReleasePressed();
        EXPECT_EQ(Train().tempTrainSkillList.size(), pending.size());
        for (std::size_t i = 0; i < pending.size() && i < Train().tempTrainSkillList.size(); ++i)
            EXPECT_EQ(Train().tempTrainSkillList[i].value, pending[i].value);

        Window().CloseUI();
        Frames(20);
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].step = steps[i];
    }
}

// Without free points every cell shows its read-only part and the level panel stands in for the
// confirm bar; with them the cells are editable. Rows of another group are left out.
TEST_F(PracticePageTest, FreePointsChooseTheEditablePartsAndTheConfirmBar) {
    struct Case {
        std::int32_t level;
        std::vector<TrainVO::Pair> committed;
        bool editable;
        const char* free;
    };
    const Case cases[] = {
        {1, {}, false, "0"},
        {3, {{1, 2}}, false, "0"},
        {4, {{1, 2}}, true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Practice(c.level, c.committed);
        ASSERT_TRUE(Open());
        Frames(2);
        EXPECT_EQ(Page().m_freePoint->text, c.free);
        EXPECT_EQ(Active(std::string(kPage) + "/ConfirmBar"), c.editable);
        EXPECT_EQ(Active(std::string(kPage) + "/LevelPanel"), !c.editable);
        EXPECT_EQ(Page().m_levelText->text, "修炼等级：" + std::to_string(c.level) + "级");
        for (std::int32_t row : {1, 2, 3, 4}) {
            EXPECT_EQ(Cell(row).m_edit->GetGameObject().ActiveSelf(), c.editable) << row;
            EXPECT_EQ(Cell(row).m_readOnly->GetGameObject().ActiveSelf(), !c.editable) << row;
        }
        EXPECT_EQ(host::GameObject::Find(std::string(kContent) + "/9"), nullptr);
        EXPECT_EQ(Page().Cells().size(), 4u);
        // Committed points show as the count; the read-only count in parentheses.
        EXPECT_EQ(Cell(1).m_readOnlyCount->text, c.committed.empty() ? "(0)" : "(2)");
        // At no free point an increase does nothing and says nothing; the button gets taps
        // whatever its part shows.
        Cell(1).IncreaseBtnOnClick();
        EXPECT_EQ(Pending(1), c.editable ? 1 : -1);
        EXPECT_EQ(TipCount("加点已达上限"), 0u);
        Window().CloseUI();
        Frames(20);
    }
}

// Code 4 opens the practice page whatever the practice system's state, its tab hidden or not.
TEST_F(PracticePageTest, CodeFourOpensThePracticePageWhilePracticeIsClosed) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        seams.Set(SharedFactsSeams::Instance().isSystemOpen, [open](std::int32_t) { return open; });
        Practice(4);
        ASSERT_TRUE(Open());
        Frames(15);
        EXPECT_TRUE(Active(kPage));
        EXPECT_EQ(Window().View()->selectIndex, 3);
        EXPECT_EQ(Window().View()->m_Title->text, "修炼");
        Window().CloseUI();
        Frames(20);
    }
}

// Increase adds a pending point up to the group's cap; decrease takes back pending points only.
TEST_F(PracticePageTest, IncreaseStopsAtTheGroupCapAndDecreaseKeepsCommittedPoints) {
    Practice(10, {{1, 2}});
    ASSERT_TRUE(Open());
    Frames(2);
    EXPECT_EQ(Page().FreePoint(), 7);
    const std::size_t novice = Heard(N::START_DO_NOVICE);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press(1, "BtnIncrease"));
    EXPECT_EQ(Pending(1), 3);
    EXPECT_EQ(Cell(1).m_count->text, "5");
    EXPECT_EQ(Cell(1).m_value->text, "3.0%");
    EXPECT_EQ(Cell(1).m_readOnlyValue->text, "3.0%");
    EXPECT_EQ(Page().m_freePoint->text, "4");
    EXPECT_EQ(Train().m_firstTrainSkillsPoint, 5);
    EXPECT_EQ(Heard(N::START_DO_NOVICE), novice + 3);
    ASSERT_TRUE(Press(1, "BtnIncrease"));
    EXPECT_EQ(TipCount("加点已达上限"), 1u);
    EXPECT_EQ(Pending(1), 3);

    ASSERT_TRUE(Press(1, "BtnDecrease"));
    EXPECT_EQ(Pending(1), 2);
    EXPECT_EQ(Cell(1).m_value->text, "2.0%");
    EXPECT_EQ(Page().FreePoint(), 5);
    // Row 2 holds nothing pending: nothing to take back.
    ASSERT_TRUE(Press(2, "BtnDecrease"));
    EXPECT_EQ(Pending(2), -1);
    EXPECT_EQ(Page().FreePoint(), 5);
    // The rebuild on the 30th frame shows the pending points again.
    Frames(31);
    EXPECT_EQ(Cell(1).m_count->text, "2");
    EXPECT_EQ(Cell(1).m_value->text, "2.0%");
    EXPECT_EQ(Page().FreePoint(), 5);
}

// Keypad keys reach the cell whose input box was tapped last, through the window; each typed
// number is checked against the free points, the cap and the committed points.
TEST_F(PracticePageTest, KeypadDigitsAreCheckedAgainstTheCapAndTheCommittedPoints) {
    Practice(10, {{1, 2}});
    ASSERT_TRUE(Open());
    Frames(2);
    ASSERT_TRUE(Press(1, "Input"));
    EXPECT_EQ(Heard(N::SMALL_KEYBOARD_VIEW_SHOW), 1u);
    EXPECT_EQ(Page().KeyboardTarget(), &Cell(1).m_inputBtn->GetGameObject());
    struct Step {
        std::int32_t key;
        const char* source;
        std::int64_t typed;
        const char* tip;
        std::int32_t pending;
    };
    const Step steps[] = {
        // A first digit not above the committed 2 is refused, the typed number back to 0.
        {1, "TrainSkill", 0, "已到达点数下限", -1},
        {2, "TrainSkill", 0, "已到达点数下限", -1},
        {4, "TrainSkill", 4, nullptr, 2},
        // 40 is above the cap 5: the typed number falls back to 4.
        {0, "TrainSkill", 4, "已到达点数上限", 2},
        // Back to 0 lies below the committed points: refused, the typed number 0.
        {10, "TrainSkill", 0, "已到达点数下限", 2},
        {5, "TrainSkill", 5, nullptr, 3},
        // Another keypad's keys, and keys above back, are not the page's.
        {3, "QuickBuy", 5, nullptr, 3},
        {11, "TrainSkill", 5, nullptr, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.key) + " " + step.source);
        PopTips::ResetForTests();
        Key(step.key, step.source);
        EXPECT_EQ(Cell(1).m_keyboard, step.typed);
        EXPECT_EQ(TipCount("已到达点数上限") + TipCount("已到达点数下限"), step.tip ? 1u : 0u);
        if (step.tip) {
            EXPECT_EQ(TipCount(step.tip), 1u);
        }
        EXPECT_EQ(Pending(1), step.pending);
    }
    EXPECT_EQ(Cell(1).m_count->text, "5");
    EXPECT_EQ(Cell(1).m_value->text, "3.0%");
    EXPECT_EQ(Page().FreePoint(), 4);
    // The rebuild of the thirtieth frame fills the cells again: the keypad target and the typed
    // number stay with the cell, so the next key goes on typing (53 is above the cap).
    Frames(31);
    EXPECT_EQ(Page().KeyboardTarget(), &Cell(1).m_inputBtn->GetGameObject());
    PopTips::ResetForTests();
    Key(3);
    EXPECT_EQ(TipCount("已到达点数上限"), 1u);
    EXPECT_EQ(Cell(1).m_keyboard, 5);
    EXPECT_EQ(Pending(1), 3);
}

// A group-2 row locks once group 1 falls below its points: its pending points come back as free
// points and the group-2 total drops to 0, which locks the group-3 row in the same pass.
TEST_F(PracticePageTest, AGroupTwoLockCascadesIntoGroupThree) {
    Practice(20);
    ASSERT_TRUE(Open());
    Frames(2);
    // Locked at first: group 1 holds nothing.
    EXPECT_FALSE(Cell(3).m_increaseBtn->interactable);
    EXPECT_FALSE(Cell(4).m_increaseBtn->interactable);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press(1, "BtnIncrease"));
    EXPECT_TRUE(Cell(3).m_increaseBtn->interactable);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Press(3, "BtnIncrease"));
    ASSERT_TRUE(Cell(4).m_increaseBtn->interactable);
    EXPECT_TRUE(Cell(4).m_increaseBtn->GetGameObject().GetComponent<UIScale>()->IsEnabled());
    ASSERT_TRUE(Press(4, "BtnIncrease"));
    EXPECT_EQ(Pending(4), 1);
    EXPECT_EQ(Page().FreePoint(), 13);

    ASSERT_TRUE(Press(1, "BtnDecrease"));
    EXPECT_EQ(Pending(1), 2);
    for (std::int32_t row : {3, 4}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Pending(row), 0);
        EXPECT_EQ(Cell(row).m_count->text, "0");
        EXPECT_EQ(Cell(row).m_value->text, "0.0%");
        EXPECT_EQ(Cell(row).m_readOnlyValue->text, "0.0%");
        EXPECT_FALSE(Cell(row).m_increaseBtn->interactable);
        EXPECT_FALSE(Cell(row).m_decreaseBtn->interactable);
        EXPECT_FALSE(Cell(row).m_inputBtn->interactable);
        EXPECT_FALSE(Cell(row).m_increaseBtn->GetGameObject().GetComponent<UIScale>()->IsEnabled());
    }
    EXPECT_EQ(Train().m_secondTrainSkillsPoint, 0);
    EXPECT_EQ(Page().FreePoint(), 17);
    // A tap on a locked cell is taken back by the gating that ends it.
    ASSERT_TRUE(Press(3, "BtnIncrease"));
    EXPECT_EQ(Pending(3), 0);
    EXPECT_EQ(Page().FreePoint(), 17);
}

// Caps from parameter 8 past its list (no grade for the role) read 0: the cell refuses at once.
TEST_F(PracticePageTest, AGroupCapPastItsListRefusesEveryPoint) {
    StaticDataManager::Instance().GetStaticData<SystemParamPo>(8)->param = "";
    Practice(10);
    ASSERT_TRUE(Open());
    Frames(2);
    ASSERT_TRUE(Press(1, "BtnIncrease"));
    EXPECT_EQ(TipCount("加点已达上限"), 1u);
    EXPECT_EQ(Pending(1), -1);
    ASSERT_TRUE(Press(1, "Input"));
    Key(1);
    EXPECT_EQ(TipCount("已到达点数上限"), 1u);
    EXPECT_EQ(Page().FreePoint(), 9);
}

// Confirm sends the pending distribution (4042) and clears it; the realm's answer tells its tip
// and the page shows the committed points 0.1 s later. A zero distribution is not sent.
TEST_F(PracticePageTest, ConfirmingThreePointsReachesTheRealmAndComesBackCommitted) {
    Connect();
    Practice(10, {{1, 2}});
    ASSERT_TRUE(Open());
    Frames(2);
    ASSERT_TRUE(Press(2, "BtnIncrease"));
    ASSERT_TRUE(Press(2, "BtnDecrease"));
    ASSERT_TRUE(host::UiDriver::Click(std::string(kPage) + "/ConfirmBar/BtnOK").reached);
    EXPECT_EQ(TipCount("分配方案无改变"), 1u);
    EXPECT_EQ(Pending(2), 0);
    Train().tempTrainSkillList.clear();

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press(1, "BtnIncrease"));
    ASSERT_TRUE(host::UiDriver::Click(std::string(kPage) + "/ConfirmBar/BtnOK").reached);
    EXPECT_TRUE(Train().tempTrainSkillList.empty());
    const std::vector<realm::Bytes> sent = Requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0xCA, 0x0F, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00,
                                     0x03, 0x00}));
    ASSERT_TRUE(FramesUntil([] { return TipCount("加点成功") == 1u; }));
    ASSERT_TRUE(FramesUntil([] {
        const TrainVO& train = Train();
        return !train.curTrainSkillList.empty() && train.curTrainSkillList[0].value == 5;
    }));
    Frames(4);
    EXPECT_EQ(Cell(1).m_count->text, "5");
    EXPECT_EQ(Page().FreePoint(), 4);
}

// The reset asks first; without 50000 copper it refuses, otherwise 4043 goes out and the realm's
// reset list comes back as the pending distribution the cells show.
TEST_F(PracticePageTest, AResetBringsThePreviousDistributionBackAsPending) {
    Connect();
    Practice(10, {{1, 2}});
    ASSERT_TRUE(Open());
    Frames(2);
    Copper(49999);
    ASSERT_TRUE(host::UiDriver::Click(std::string(kPage) + "/BtnReset").reached);
    ASSERT_TRUE(FramesUntil([] { return MessageBox::messageBoxView() != nullptr; }));
    bool asked = false;
    for (const host::Text* text :
         MessageBox::messageBoxView()->GetGameObject().GetComponentsInChildren<host::Text>())
        asked = asked || text->text == "是否愿意花费50000铜钱进行重置？";
    EXPECT_TRUE(asked);
    ClickDialogOk();
    EXPECT_EQ(TipCount("当前铜钱不足"), 1u);
    Frames(3);
    EXPECT_TRUE(desk.Requests().empty());

    Copper(50000);
    ASSERT_TRUE(host::UiDriver::Click(std::string(kPage) + "/BtnReset").reached);
    ASSERT_TRUE(FramesUntil([] { return MessageBox::messageBoxView() != nullptr; }));
    ClickDialogOk();
    const std::vector<realm::Bytes> sent = Requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x02, 0xCB, 0x0F}));
    ASSERT_TRUE(FramesUntil([] { return TipCount("重置成功") == 1u; }));
    // The realm's demo state held item 1 at 2 points; they come back pending, free again.
    ASSERT_TRUE(FramesUntil([] { return Pending(1) == 2 && Train().curTrainSkillList.empty(); }));
    Frames(4);
    EXPECT_EQ(Cell(1).m_count->text, "2");
    EXPECT_EQ(Cell(1).m_value->text, "2.0%");
    EXPECT_EQ(Page().FreePoint(), 7);
    EXPECT_FALSE(Message::SkillMessage::isReset);
}

// The level-up window: resource uses once or ten times within the uses left, fruits that the bag
// lacks ask for the ways to obtain them, the prices of ten uses are ten times those of one.
TEST_F(PracticePageTest, TheLevelUpWindowSpendsUsesWithinWhatIsLeft) {
    Connect();
    Practice(10);
    ASSERT_TRUE(Open());
    Frames(2);
    // The level panel shows only without free points; the button is pressed as the page's own.
    Page().UpLevelOnClick();
    SkillPracticeLevelUpView* window = Page().LevelUpView();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Active(kLevelUp));
    EXPECT_EQ(window->m_bangGongNumOne->text, "100");
    EXPECT_EQ(window->m_bangGongNumTen->text, "1000");
    EXPECT_EQ(window->m_yinLiangNumOne->text, "2000");
    EXPECT_EQ(window->m_yinLiangNumTen->text, "20000");
    EXPECT_EQ(window->m_trainExp->text, "0/500");
    EXPECT_EQ(window->m_maxLevel->text, "10");
    EXPECT_EQ(window->materials[0].curCount->text, "<color=#FF3232>0/1</color>");
    EXPECT_TRUE(window->materials[0].plus->GetGameObject().ActiveSelf());
    // Below practice level 40 the middle fruit is described, not offered.
    EXPECT_FALSE(window->materials[1].toggle->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->materials[1].text->GetGameObject().ActiveSelf());

    // No small fruit in the bag: the ways to obtain it, nothing sent.
    ASSERT_TRUE(host::UiDriver::Click(std::string(kLevelUp) + "/UseXiuLianGuo/BtnMake").reached);
    ASSERT_EQ(Heard(N::SHOW_GET_WAY_VIEW), 1u);
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(facade->heard.back().body),
              (std::vector<std::int32_t>{110001, 1}));

    struct Case {
        std::int32_t left;
        bool tenSends;
    };
    const Case cases[] = {{1, false}, {9, false}, {10, true}};
    std::size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        PopTips::ResetForTests();
        Train().m_expPointCount = Train().m_expPointAllCount - c.left;
        window->AddTrainExpUseResourceTenOnClick();
        if (c.tenSends) ++expected;
        EXPECT_EQ(TipCount("次数不足"), c.tenSends ? 0u : 1u);
        window->AddTrainExpUseResourceOneOnClick();
        ++expected;
        EXPECT_EQ(Requests(expected).size(), expected);
    }
    const std::vector<realm::Bytes> sent = Requests(expected);
    const realm::Bytes once{0x00, 0x00, 0x00, 0x08, 0xC9, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00};
    const realm::Bytes ten{0x00, 0x00, 0x00, 0x08, 0xC9, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00};
    EXPECT_EQ(sent, (std::vector<realm::Bytes>{once, once, ten, once}));
    ASSERT_TRUE(FramesUntil([] { return TipCount("使用成功") >= 1u; }));

    // The tip lists the level caps once, however often it is shown.
    window->ShowLevelTipOnClick();
    window->Tip()->CloseOnClick();
    window->ShowLevelTipOnClick();
    EXPECT_EQ(window->Tip()->m_content->GetGameObject().ChildCount(), 2u);
    window->CloseOnClick();
    EXPECT_FALSE(Active(kLevelUp));
}

}  // namespace
}  // namespace practice_page_test
