// The comprehension on the manual clock: the pattern board's table of moves (the graph, the pick-up
// radius, the lines, the ten seconds alone), the camera stage and its standalone flight before a
// skill book's use, and the panel over its scene "5802" from the opening to the draw and the exit.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facade/ClassCatalog.h"
#include "features/companions/RegisterCompanionsClasses.h"
#include "features/companions/island/KnightIslandProxy.h"
#include "features/companions/island/canwu/CameraPath_CanWu.h"
#include "features/companions/island/canwu/Panel_Body_KnightIsland.h"
#include "features/companions/island/canwu/Panel_CanWu_KnightIsland.h"
#include "features/companions/island/canwu/Panel_CanWu_Mediator.h"
#include "features/companions/island/map/Panel_Message_KnightIsland.h"
#include "features/companions/island/map/Panel_Record_KnightIsland.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/quickuse/QuickUseSeams.h"
#include "host/anim/SceneData.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"
#include "host/timeline/CameraPathAnimator.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/screen/UIManager.h"
#include "ui/util/Util_ZADSeams.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
namespace fs = std::filesystem;

// Gives each test the item tables, the three proxies and the panel's mediator, with helpers to
// fill the bag, show a bare board or open the whole panel. Server answers are played by writing
// into KnightIslandProxy and saying the matching OUT notification.
class ComprehensionTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The two ids in the parameter are the token kinds in order: kind 0 is 103020, kind 1 is
        // 103025. The tests' expected draws depend on that order.
        WriteTables({{"SystemParam", R"(<R id="182" param="103020|103025"/>)"},
                     {"NewItem", R"(<R id="103020" name="银参悟符" type="1" quality="3" icon="item_103020"/>)"
                                 R"(<R id="103025" name="金参悟符" type="1" quality="4" icon="item_103025"/>)"
                                 R"(<R id="5001" name="武学残卷" type="1" subType="33" quality="4"/>)"}});
        // The names in the last argument are the ones the tests look up with Count and Last.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<KnightIslandProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<Panel_CanWu_Mediator>());
            },
            {N::KNIGHTISLAND_CANWU_FINISHCAMEARPATH, N::CMD_KNIGHT_ISLAND_DRAW_IN,
             N::CMD_KNIGHT_ISLAND_MESSAGE_BOARD_IN, N::CMD_KNIGHT_ISLAND_PRIZE_BOARD_IN});
        // Routes the item count to this test's ItemProxy, so that what Put adds is what the panel
        // counts.
        seams.Set(Util_ZADSeams::Instance().getParcelItemNumByID,
                  [](std::int32_t id) { return ItemProxy::Current()->GetParcelItemNumByID(id); });
    }

    // Each call adds a stack of its own, even for an id already there, and the panel has to sum
    // them. The slot index starts at 1. Nothing is announced, so an open panel shows the new count
    // after a GET_ITEM_ZAD.
    void Put(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = num;
        item->index = static_cast<std::int32_t>(ItemProxy::Current()->parcel_itemList.size()) + 1;
        ItemProxy::Current()->parcel_itemList.push_back(std::move(item));
    }

    // A board of the default layout on the game layer, shown with an action that counts its runs.
    Panel_Body_KnightIsland& Board() {
        host::GameObject* layer = host::GameObject::Find("UIRoot/CanvasLayers/Game");
        host::GameObject& object = host::GameObject::Create("Board", layer);
        object.AddComponent<host::RectTransform>().SetSizeDelta({500, 400});
        auto& board = object.AddComponent<Panel_Body_KnightIsland>();
        board.Bind();
        // Completing the board clears this action, so a test that shows the board again has to set
        // it again before ShowView.
        board.Action_Success = [this] { ++completions; };
        // Starts the ten seconds. The frame that follows already counts towards them.
        board.ShowView();
        Frame();
        return board;
    }
    // A point's local position, in the form DragAt takes. The index is not checked and must name
    // an existing point.
    static glm::vec2 At(const Panel_Body_KnightIsland& board, int point) {
        const glm::vec3 p =
            board.List_Points[static_cast<std::size_t>(point)]->GetTransform().LocalPosition();
        return {p.x, p.y};
    }
    static std::vector<bool> LinesShown(const Panel_Body_KnightIsland& board) {
        std::vector<bool> shown;
        for (const auto& line : board.List_Line) shown.push_back(line->ActiveSelf());
        return shown;
    }
    // Adds the comparison's result, 1 for a match and 0 otherwise.
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    // Searches from the end, so the newest body wins. The pointer leads into the recorded entry
    // and is null if the name was never heard.
    const std::any* Last(const std::string& name) const {
        for (auto it = facade->heard.rbegin(); it != facade->heard.rend(); ++it)
            if (it->name == name) return &it->body;
        return nullptr;
    }

    // The comprehension scene as the package carries it, and a hero standing in the world.
    void SceneAndHero() {
        // An unreadable file gives an empty text, which the parse check below reports. That ASSERT
        // leaves just this helper, and the test itself runs on.
        std::ifstream in(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "scenes" / "5802.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const auto scene = host::SceneData::Parse(text.str(), error);
        ASSERT_TRUE(scene) << error;
        scene->Register(engine->Scenes(), Panel_CanWu_Mediator::kScene);
        // The stage copies the hero that SceneController holds, so this has to be in place before
        // a stage is shown.
        Hero& hero = host::GameObject::Create("hero").AddComponent<Hero>();
        hero.characterVo = std::make_shared<CharacterVo>();
        hero.characterVo->clanId = 1;
        host::GameObject::Create("SceneController").AddComponent<SceneController>().setHero(&hero);
    }
    // Dereferences the lookup at once, so it needs the mediator that SetUp registers.
    static Panel_CanWu_Mediator& Panel() {
        return *host::Facade::Current()->RetrieveMediator<Panel_CanWu_Mediator>(Panel_CanWu_Mediator::NAME);
    }
    // Opens the panel and runs frames until it is filled over its scene.
    void Open() {
        // The scene loads over several frames, so the view and the stage need not be there when
        // this call returns. Waiting for both is what lets the tests dereference them.
        Say(N::KNIGHTISLAND_CANWU_OPEN);
        ASSERT_TRUE(FramesUntil([] { return Panel().view() && Panel().cameraPath(); }));
    }
    // Takes a path below the panel. A click that does not reach its target is reported here, and
    // the test goes on.
    static void Click(const std::string& path) {
        EXPECT_TRUE(host::UiDriver::Click("UIRoot/CanvasLayers/Game/Panel_CanWu/" + path).reached) << path;
    }

    int completions = 0;
};

// The board's table of moves, each row a drag from the first point through the others, in the
// board's own space.
TEST_F(ComprehensionTest, ThePatternFollowsThePointGraphWithinTheRadius) {
    Panel_Body_KnightIsland& board = Board();
    // OnDragEnter starts an empty pattern, so the rows do not influence each other.
    auto drag = [&](const std::vector<int>& points) {
        board.OnDragEnter();
        for (int point : points) board.DragAt(At(board, point));
    };
    // The edges have a direction: 0 leads to 1, 1 to 5 and 5 to 9, but not back. A refused point
    // is skipped and the drag goes on with what it had. A pattern may also start away from point
    // 0, as the rows from 1, 5 and 9 show.
    const struct {
        const char* what;
        std::vector<int> through;
        std::vector<std::int32_t> joined;
    } table[] = {
        {"0, 1, 5, 9 in one drag", {0, 1, 5, 9}, {0, 1, 5, 9}},
        {"0 once only", {0, 1, 0}, {0, 1}},
        {"1 to 0 is no edge", {1, 0}, {1}},
        {"9 after 5 is allowed", {5, 9}, {5, 9}},
        {"5 after 9 is refused", {9, 5}, {9}},
        {"a point no edge leads to", {0, 2}, {0}},
    };
    for (const auto& row : table) {
        drag(row.through);
        EXPECT_EQ(board.List_Int, row.joined) << row.what;
        // Holds for the first row too, although it joins four points: completion waits for one
        // more step, and the next row's OnDragEnter comes first.
        EXPECT_EQ(completions, 0) << row.what;
    }
    // The pick-up radius is strict.
    board.OnDragEnter();
    // A distance of exactly 16 does not count, 15.9 does. The miss doesn't spoil the drag, as the
    // same drag then picks the point up.
    board.DragAt(At(board, 0) + glm::vec2(16, 0));
    EXPECT_TRUE(board.List_Int.empty()) << "16 units out";
    board.DragAt(At(board, 0) + glm::vec2(0, 15.9f));
    EXPECT_EQ(board.List_Int, std::vector<std::int32_t>{0}) << "15.9 units in";
    // The foreground image marks a joined point, so it is on for 0 and off for 1.
    EXPECT_TRUE(board.List_Points[0]->FindChild(std::string("Image_Point_FG"))->ActiveSelf());
    EXPECT_FALSE(board.List_Points[1]->FindChild(std::string("Image_Point_FG"))->ActiveSelf());
}

TEST_F(ComprehensionTest, FourPointsAndAFurtherMoveCompleteTheBoardOnce) {
    Panel_Body_KnightIsland& board = Board();
    board.OnDragEnter();
    for (int point : {0, 1, 5, 9}) board.DragAt(At(board, point));
    EXPECT_EQ(completions, 0) << "the check runs at the start of a step";
    // The move of (3, 3) stays about 4.2 units from point 9, so it adds nothing to the pattern; it
    // just provides the step in which the four points are noticed.
    board.DragAt(At(board, 9) + glm::vec2(3, 3));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(board.bFinish);
    // Completing closes the board in one go: it is hidden, Back no longer reacts and the action is
    // dropped, which leaves nothing to run a second time.
    EXPECT_FALSE(board.GetGameObject().ActiveSelf());
    EXPECT_FALSE(board.Btn_Back->interactable);
    EXPECT_FALSE(board.Action_Success);
    board.DragAt(At(board, 9));
    // 400 frames go well past the ten seconds, so a timer still running after the pattern was
    // solved would add a second completion.
    Frames(400);
    EXPECT_EQ(completions, 1) << "once per showing";

    // Lifting the finger on the fourth point, without a further move, empties the pattern.
    board.GetGameObject().SetActive(true);
    board.Action_Success = [this] { ++completions; };
    board.ShowView();
    board.OnDragEnter();
    for (int point : {0, 1, 5, 9}) board.DragAt(At(board, point));
    // Clears the pattern before the step that would have checked it, so four joined points alone
    // do not complete the board.
    board.OnDragExit();
    EXPECT_TRUE(board.List_Int.empty());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(board.List_Points[9]->FindChild(std::string("Image_Point_FG"))->ActiveSelf());
}

TEST_F(ComprehensionTest, LinesJoinThePointsAndFollowTheFingerUntilTheLast) {
    Panel_Body_KnightIsland& board = Board();
    board.OnDragEnter();
    board.DragAt(At(board, 0));
    Frame();
    EXPECT_EQ(LinesShown(board), (std::vector<bool>{false, false, false, false})) << "one point, no line";
    board.DragAt(At(board, 1));
    // 40 units below point 1 is outside its radius of 16, so the finger joins nothing, and the
    // line to it points straight down.
    const glm::vec2 finger = At(board, 1) + glm::vec2(0, -40);
    board.DragAt(finger);
    Frame();
    // Two points: the fixed line and the one to the finger, which the frame keeps as it is drawn
    // again at every step.
    board.DragAt(finger);
    EXPECT_EQ(LinesShown(board), (std::vector<bool>{true, true, false, false}));
    const auto& fixed = board.List_Line[0];
    // A fixed line starts at the first of its two points and is as wide as the distance between
    // them. That is why its position is that of point 0 and not the middle.
    EXPECT_FLOAT_EQ(fixed->GetComponent<host::RectTransform>()->SizeDelta().x,
                    glm::distance(At(board, 0), At(board, 1)));
    EXPECT_EQ(fixed->GetTransform().LocalPosition(), glm::vec3(At(board, 0), 0));
    // Straight down is -90 degrees, read back as 270.
    EXPECT_NEAR(board.List_Line[1]->GetTransform().LocalEulerAngles().z, 270, 0.01) << "pointing down";
    board.DragAt(At(board, 5));
    board.DragAt(At(board, 9));
    board.GetGameObject().SetActive(true);
    board.Action_Success = nullptr;  // a further step completes nothing
    board.DragAt(At(board, 9));
    Frame();
    // Four joined points need three fixed lines. With the pattern full there is no next point to
    // look for, so the fourth line stays off.
    EXPECT_EQ(LinesShown(board), (std::vector<bool>{true, true, true, false}))
        << "three fixed, none to the finger";
}

TEST_F(ComprehensionTest, ABoardLeftAloneCompletesAfterTenSecondsUnlessItWasLeft) {
    Panel_Body_KnightIsland& board = Board();
    // With the frame run in Board this makes 300, which is about ten seconds here. The board must
    // still be waiting, and three more frames take it over the edge.
    Frames(299);
    EXPECT_EQ(completions, 0);
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(board.GetGameObject().ActiveSelf());

    // Back hides the board: its ten seconds do not run out.
    board.GetGameObject().SetActive(true);
    board.Action_Success = [this] { ++completions; };
    board.ShowView();
    int backs = 0;
    // Back goes through its own callback and must not count as a completion.
    board.onBack = [&backs] { ++backs; };
    EXPECT_TRUE(host::UiDriver::Click("UIRoot/CanvasLayers/Game/Board/Btn_Back").reached);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(board.GetGameObject().ActiveSelf());
    // More than the 300 frames the ten seconds take, so a timer that survived hiding the board
    // would show up as a second completion.
    Frames(400);
    EXPECT_EQ(completions, 1);
}

TEST_F(ComprehensionTest, AFingerOnTheBoardTracesThePattern) {
    Panel_Body_KnightIsland& board = Board();
    const std::string path = "UIRoot/CanvasLayers/Game/Board";
    // Goes through the pointer input instead of calling DragAt, so it also checks that the board
    // receives drags and converts the finger's place to its own space.
    ASSERT_TRUE(host::UiDriver::Press(path, At(board, 0)).reached);
    // A first small move, after which the pattern holds point 0: half a unit is well inside the
    // radius. The later moves are differences between points, so the finger passes each one half a
    // unit off.
    host::UiDriver::DragPressed({0.5f, 0}, 1);
    host::UiDriver::DragPressed(At(board, 1) - At(board, 0), 1);
    host::UiDriver::DragPressed(At(board, 5) - At(board, 1), 1);
    host::UiDriver::DragPressed(At(board, 9) - At(board, 5), 1);
    EXPECT_EQ(board.List_Int, (std::vector<std::int32_t>{0, 1, 5, 9}));
    // The extra step that completes the board, as in the direct test.
    host::UiDriver::DragPressed({2, 0}, 1);
    EXPECT_EQ(completions, 1);
    host::UiDriver::Release(path);
}

// The stage alone: its camera's masks, and each showing's further copy of the hero.
TEST_F(ComprehensionTest, TheStageCameraKeepsItsMaskAndEachShowingCopiesTheHero) {
    SceneAndHero();
    CameraPath_CanWu& stage = CameraPath_CanWu::Instantiate();
    // The mask set here has to last: the three frames show that the stage's own update does not
    // set it back.
    stage.SetCameraNothing();
    Frames(3);
    EXPECT_EQ(stage.mCamera->cullingMask, 0u);
    stage.SetCameraCharactor();
    // 1024 has a single bit set, so the camera draws one layer and nothing else.
    EXPECT_EQ(stage.mCamera->cullingMask, 1024u);
    // Show brings the stage back to its starting state, whatever mask was set before: all layers,
    // effect off and the camera at its first place.
    stage.Show();
    EXPECT_EQ(stage.mCamera->cullingMask, 0xFFFFFFFFu);
    EXPECT_FALSE(stage.GO_Effect->ActiveSelf());
    EXPECT_EQ(stage.mCamera->GetTransform().LocalPosition(), stage.Pos_Camera);
    stage.SetCameraPos_2();
    EXPECT_EQ(stage.mCamera->GetTransform().LocalPosition(), stage.Pos_Camera_02);
    // A second showing without closing the first. The list grows to two copies, and go moves on to
    // the newest one.
    stage.Show();
    Frames(2);
    ASSERT_EQ(stage.Copies().size(), 2u);
    EXPECT_TRUE(stage.Copies()[0]) << "the earlier copy stays";
    EXPECT_TRUE(stage.Copies()[1]);
    EXPECT_EQ(stage.go.Get(), stage.Copies()[1].Get());
    // The copy has a Hero component of its own. Were it the world's hero, switching it off would
    // stop the player's character.
    EXPECT_NE(stage.Copies()[0]->GetComponent<Hero>(), SceneController::instance()->hero());
    EXPECT_FALSE(stage.Copies()[0]->GetComponent<Hero>()->IsEnabled()) << "the copy does not act";
}

TEST_F(ComprehensionTest, AStandaloneFlightEndsWithOneFinishAndTheStageGone) {
    SceneAndHero();
    // Through quick use's entry, as the bag reaches it.
    ClassCatalog catalog;
    // Has to come before the call below, which goes through the entry that quick use has for the
    // comprehension.
    RegisterCompanionsClasses(catalog);
    QuickUseSeams::Instance().startComprehension(5001, 12);
    EXPECT_EQ(UIManager::uiCamera()->cullingMask, 0u) << "the screen camera draws nothing";
    host::GameObject* stageObject = host::GameObject::Find(CameraPath_CanWu::kObjectName);
    ASSERT_NE(stageObject, nullptr);
    CameraPath_CanWu* stage = stageObject->GetComponent<CameraPath_CanWu>();
    EXPECT_EQ(stage->mCamera->cullingMask, 1024u);
    // Handles turn false when their object is destroyed, so they can still be asked after the
    // flight, when the plain pointers no longer may be used.
    host::Handle<host::GameObject> copy = stage->go;
    EXPECT_TRUE(copy);
    host::Handle<host::GameObject> alive(stageObject);
    // 200 frames are enough for the whole flight and leave room for a second finish to show.
    Frames(200);
    EXPECT_EQ(Count(N::KNIGHTISLAND_CANWU_FINISHCAMEARPATH), 1);
    // The pointer form of any_cast gives null for a missing body or another type, which the ASSERT
    // below catches. The body returns the two numbers given to startComprehension, in the same
    // order.
    const auto* body = std::any_cast<std::vector<std::int32_t>>(Last(N::KNIGHTISLAND_CANWU_FINISHCAMEARPATH));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(*body, (std::vector<std::int32_t>{5001, 12}));
    EXPECT_FALSE(alive) << "the stage is gone";
    EXPECT_FALSE(copy) << "its copy of the hero with it";
}

TEST_F(ComprehensionTest, ThePanelFillsOverItsSceneAndAsksForTheDrawAfterTheFlight) {
    SceneAndHero();
    Put(103020, 7);
    Put(103025, 3);
    Say(N::GET_ITEM_ZAD, std::vector<std::int32_t>{103020});  // before any opening: nothing
    Open();
    Panel_CanWu_KnightIsland& view = *Panel().view();
    EXPECT_NE(engine->Scenes().GetSceneByName("5802"), nullptr);
    // Opened as a panel, the stage is the one that came with the loaded scene, not one made by
    // Instantiate as in the standalone flight.
    EXPECT_EQ(Panel().cameraPath()->GetGameObject().GetScene().Name(), "5802") << "the scene's own stage";
    EXPECT_FALSE(CharacterMgr::isShowOtherRoles);
    // The money list shows the whole bag, the choice shows what one go would spend, at most five.
    // 7 tokens give 7 and 5, 3 tokens give 3 and 3.
    EXPECT_EQ(view.List_Money[0].count->text, "7");
    EXPECT_EQ(view.List_CanWu[0].count->text, "5");
    EXPECT_EQ(view.List_Money[1].count->text, "3");
    EXPECT_EQ(view.List_CanWu[1].count->text, "3");
    EXPECT_FALSE(view.Panel_BodyObject->ActiveSelf());
    EXPECT_GE(Count(N::CMD_KNIGHT_ISLAND_MESSAGE_BOARD_IN), 1);
    // A second stack of 4 beside the 3 makes 7, so the shown count must sum the stacks, and the
    // choice reaches its cap of five.
    Put(103025, 4);
    Say(N::GET_ITEM_ZAD, std::vector<std::int32_t>{103025});
    EXPECT_EQ(view.List_Money[1].count->text, "7") << "the bag's change is counted";
    EXPECT_EQ(view.List_CanWu[1].count->text, "5");
    // Takes the extra stack out again; the last draw below counts on 3 tokens of this kind.
    ItemProxy::Current()->parcel_itemList.pop_back();

    Click("Panel_Main/List_CanWu/CanWu_0");
    EXPECT_FALSE(view.Panel_Main->ActiveSelf());
    EXPECT_TRUE(view.Panel_BodyObject->ActiveSelf());
    // The camera draws nothing while the pattern is traced over it.
    EXPECT_EQ(Panel().cameraPath()->mCamera->cullingMask, 0u);
    EXPECT_EQ(KnightIslandProxy::Current()->CurMoneyType, 0);
    // Left alone, the board completes after ten seconds and the camera flies.
    Frames(305);
    // 305 frames are the ten seconds and a few more, so the board has just completed and the
    // flight has begun. The draw isn't asked for yet, because it waits for the camera to arrive.
    EXPECT_FALSE(view.Panel_BodyObject->ActiveSelf());
    EXPECT_EQ(Panel().cameraPath()->mCamera->cullingMask, 1024u);
    EXPECT_TRUE(Panel().cameraPath()->GO_Effect->ActiveSelf());
    EXPECT_EQ(Count(N::CMD_KNIGHT_ISLAND_DRAW_IN), 0);
    Frames(200);
    ASSERT_EQ(Count(N::CMD_KNIGHT_ISLAND_DRAW_IN), 1);
    // The body is the token id and the number to spend, here min(7, 5).
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(*Last(N::CMD_KNIGHT_ISLAND_DRAW_IN)),
              (std::vector<std::int32_t>{103020, 5}));

    // The draw's reply and the again button: one more draw, of the three tokens of kind 1.
    KnightIslandProxy::Current()->List_Draw_Id_Num = {{103025, 2}};
    // Stands in for an earlier choice of the second token; the again button reuses the kind kept
    // here.
    KnightIslandProxy::Current()->CurMoneyType = 1;
    Say(N::CMD_KNIGHT_ISLAND_DRAW_OUT);
    EXPECT_TRUE(view.Panel_Reward->ActiveSelf());
    EXPECT_TRUE(view.List_Reward[0].root->ActiveSelf());
    EXPECT_EQ(view.List_Reward[0].name->text, "金参悟符");
    // One prize in the reply fills one slot, and an unused slot must be hidden.
    EXPECT_FALSE(view.List_Reward[1].root->ActiveSelf());
    EXPECT_EQ(view.Text_Num_Panel_Reward->text, "3");
    Click("Panel_Reward/Btn_Again");
    EXPECT_FALSE(view.Panel_Reward->ActiveSelf());
    EXPECT_TRUE(view.Panel_BodyObject->ActiveSelf());
    // A further draw goes the full way again: the board's ten seconds, then the flight.
    Frames(305 + 200);
    ASSERT_EQ(Count(N::CMD_KNIGHT_ISLAND_DRAW_IN), 2) << "the second flight asks once";
    // Fewer than five tokens are spent as they are, so the number is 3.
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(*Last(N::CMD_KNIGHT_ISLAND_DRAW_IN)),
              (std::vector<std::int32_t>{103025, 3}));
}

TEST_F(ComprehensionTest, NoTokenIsRefusedAndTheBoardsBackReturnsToTheFirstView) {
    SceneAndHero();
    Put(103020, 2);
    Open();
    Panel_CanWu_KnightIsland& view = *Panel().view();
    // The bag holds none of kind 1. The choice is refused before any group is switched, so the
    // player sees a tip and the same view.
    Click("Panel_Main/List_CanWu/CanWu_1");
    EXPECT_EQ(Tips(), std::vector<std::string>{"货币不足"});
    EXPECT_TRUE(view.Panel_Main->ActiveSelf());
    EXPECT_FALSE(view.Panel_BodyObject->ActiveSelf());

    // Two tokens are enough: five is the most a go spends, not a minimum.
    Click("Panel_Main/List_CanWu/CanWu_0");
    Click("Panel_Body/Btn_Back");
    EXPECT_FALSE(view.Panel_BodyObject->ActiveSelf());
    EXPECT_TRUE(view.Panel_Main->ActiveSelf());
    CameraPath_CanWu& stage = *Panel().cameraPath();
    // Choosing the token had blanked the camera, so Back must restore the mask as well as the
    // group, or the stage would stay empty.
    EXPECT_EQ(stage.mCamera->cullingMask, 0xFFFFFFFFu);
    EXPECT_EQ(stage.mCamera->GetTransform().LocalPosition(), stage.Pos_Camera);
    // More than board time and flight together (305 + 200), so a timer left running by Back would
    // have led to a draw by now.
    Frames(600);
    EXPECT_EQ(Count(N::CMD_KNIGHT_ISLAND_DRAW_IN), 0) << "no draw follows";
}

TEST_F(ComprehensionTest, AnEmoticonReachesTheMessageInputOnlyWhileItIsShown) {
    SceneAndHero();
    Open();
    Panel_CanWu_KnightIsland& view = *Panel().view();
    const std::pair<std::int32_t, std::string> emoticon{1, "#12"};
    // The first number is the kind of input the emoticon is meant for, the second part the text to
    // insert. While the panel is hidden the text is dropped, not kept for later, as the final
    // "#12" shows.
    Say(N::EXTENDED_CHAT_KNIGHT_SET_INPUT_TEXT, emoticon);
    EXPECT_EQ(view.Panel_Message->InputField_Des->GetText(), "") << "the message panel is hidden";
    // Whatever its name suggests, this button opens the message panel.
    Click("Panel_Main/Btn_CloseBulletScreen");
    EXPECT_TRUE(view.Panel_MessageObject->ActiveSelf());
    Say(N::EXTENDED_CHAT_KNIGHT_SET_INPUT_TEXT, emoticon);
    Say(N::EXTENDED_CHAT_KNIGHT_SET_INPUT_TEXT, std::pair<std::int32_t, std::string>{0, "#13"});
    EXPECT_EQ(view.Panel_Message->InputField_Des->GetText(), "#12") << "kind 1 only";
    Click("Panel_Message/Btn_Close");
    EXPECT_FALSE(view.Panel_MessageObject->ActiveSelf());
    EXPECT_TRUE(view.Panel_Main->ActiveSelf());
    EXPECT_EQ(Panel().cameraPath()->mCamera->cullingMask, 0xFFFFFFFFu);
}

TEST_F(ComprehensionTest, TheBoardsAnswersFillTheRecordPanelAndTheMessagePanelClosesBackToTheMainGroup) {
    // Before the panel was ever opened the answers have nowhere to go.
    Say(N::CMD_KNIGHT_ISLAND_PRIZE_BOARD_OUT);
    Say(N::CMD_KNIGHT_ISLAND_MESSAGE_BOARD_OUT);
    SceneAndHero();
    Open();
    Panel_CanWu_KnightIsland& view = *Panel().view();
    Panel_Record_KnightIsland& record = *view.Panel_Record;
    EXPECT_FALSE(view.Panel_RecordObject->ActiveSelf());
    // The lines show an age, so the entries are dated relative to the panel's own clock, in
    // seconds.
    const auto now = static_cast<std::int32_t>(Panel_Record_KnightIsland::ConvertDateTimeToInt());
    KnightIslandProxy::Data_Prize_Board draw;
    draw.roleName = "剑客";
    // 120 seconds ago has to read as 2 minutes.
    draw.sec = now - 120;
    draw.List_ItemID_Num = {{103020, 1}, {103025, 2}};
    KnightIslandProxy::Current()->List_Data_Prize_Board.push_back(draw);
    // Five seconds ago is under a minute and reads as "刚刚" instead of a count of minutes.
    KnightIslandProxy::Current()->List_Data_Message_Board.emplace_back(now - 5, "路人", "同去");

    // The click sends the request; the lines come with the answer said below.
    Click("Panel_Main/Btn_Record");
    EXPECT_EQ(Count(N::CMD_KNIGHT_ISLAND_PRIZE_BOARD_IN), 1);
    Say(N::CMD_KNIGHT_ISLAND_PRIZE_BOARD_OUT);
    EXPECT_TRUE(view.Panel_RecordObject->ActiveSelf());
    EXPECT_EQ(record.Text_Title->text, "抽奖记录");
    // The single draw won two items, and each gets its own line with time and player repeated.
    ASSERT_EQ(record.List_Text.size(), 2u) << "one line per won item";
    EXPECT_EQ(record.List_Text[1]->text,
              "<color=#1f64f6>2分钟前</color>刚刚玩家<color=#ff7800>剑客</color>"
              "通过参悟获得了<color=#941ff7>金参悟符</color>");
    EXPECT_FALSE(record.Text_Template->GetGameObject().ActiveSelf());
    // Both boards share this panel. The second answer replaces the title and the lines, so two
    // lines become one instead of three.
    Say(N::CMD_KNIGHT_ISLAND_MESSAGE_BOARD_OUT);
    EXPECT_EQ(record.Text_Title->text, "留言板");
    ASSERT_EQ(record.List_Text.size(), 1u);
    EXPECT_EQ(record.List_Text[0]->text,
              "<color=#1f64f6>刚刚</color>玩家<color=#ff7800>路人</color>说：同去");
    Click("Panel_Record/Btn_Close");
    EXPECT_FALSE(view.Panel_RecordObject->ActiveSelf());

    // The message panel opens on typing, also after a voice clip left it on the voice group.
    Panel_Message_KnightIsland& message = *view.Panel_Message;
    Click("Panel_Main/Btn_CloseBulletScreen");
    EXPECT_TRUE(view.Panel_MessageObject->ActiveSelf());
    EXPECT_TRUE(message.GO_Keyboard->ActiveSelf());
    EXPECT_FALSE(message.GO_Voice->ActiveSelf());
    // Leaves the panel on the voice group before it is closed, so that the next opening has
    // something to set back.
    Click("Panel_Message/GO_Keyboard/Btn_Voice_Keyboard");
    EXPECT_TRUE(message.GO_Voice->ActiveSelf());
    Click("Panel_Message/Btn_Close");
    EXPECT_FALSE(view.Panel_MessageObject->ActiveSelf());
    EXPECT_TRUE(view.Panel_Main->ActiveSelf());

    // After a draw the reward panel's confirm leads to the message panel; its close brings back the
    // main group the token choice hid, with the stage's effect off.
    Put(103020, 2);
    Click("Panel_Main/List_CanWu/CanWu_0");
    Frames(305 + 200);
    ASSERT_EQ(Count(N::CMD_KNIGHT_ISLAND_DRAW_IN), 1);
    KnightIslandProxy::Current()->List_Draw_Id_Num = {{103020, 1}};
    Say(N::CMD_KNIGHT_ISLAND_DRAW_OUT);
    // An ASSERT, as the final check that the effect is off proves nothing if it was never on.
    ASSERT_TRUE(Panel().cameraPath()->GO_Effect->ActiveSelf());
    Click("Panel_Reward/Btn_Sure");
    EXPECT_FALSE(view.Panel_Reward->ActiveSelf());
    EXPECT_TRUE(view.Panel_MessageObject->ActiveSelf());
    EXPECT_TRUE(message.GO_Keyboard->ActiveSelf());
    EXPECT_FALSE(message.GO_Voice->ActiveSelf());
    // Confirming the reward does not bring the main group back; closing the message panel has to
    // do that.
    EXPECT_FALSE(view.Panel_Main->ActiveSelf());
    Click("Panel_Message/Btn_Close");
    EXPECT_FALSE(view.Panel_MessageObject->ActiveSelf());
    EXPECT_TRUE(view.Panel_Main->ActiveSelf());
    EXPECT_FALSE(Panel().cameraPath()->GO_Effect->ActiveSelf());
}

TEST_F(ComprehensionTest, OneSceneLoadPerOpeningAndNoneLeftWhenThePlayerLeavesFirst) {
    SceneAndHero();
    // Makes a load last five frames, so that the second request, and later the exit, arrive while
    // it is still running.
    engine->Scenes().SetAsyncLoadFrames(5);
    Say(N::KNIGHTISLAND_CANWU_OPEN);
    Say(N::KNIGHTISLAND_CANWU_OPEN);
    Frames(20);
    // The second request finds a load under way and must not start another, or a scene would be
    // left over after the exit.
    EXPECT_EQ(engine->Scenes().SceneCount(), 2u) << "the world and one comprehension scene";
    Panel().OnClickBtn_Exit();
    Frames(5);
    EXPECT_EQ(engine->Scenes().GetSceneByName("5802"), nullptr);

    // Leaving while the scene still loads: it goes once it is in.
    Say(N::KNIGHTISLAND_CANWU_OPEN);
    Frame();
    // Makes sure the exit really falls into the load: one frame of five has passed.
    ASSERT_TRUE(Panel().SceneLoading());
    Panel().OnClickBtn_Exit();
    // Enough frames for the load to end and the scene to be unloaded. The stage must not have been
    // taken up in between.
    Frames(20);
    EXPECT_EQ(engine->Scenes().GetSceneByName("5802"), nullptr);
    EXPECT_EQ(Panel().cameraPath(), nullptr);
}

TEST_F(ComprehensionTest, LeavingRestoresTheCharactersAndUnloadsTheScene) {
    SceneAndHero();
    Open();
    // Handles on the stage and its hero copy, to see after the exit whether both were destroyed
    // with the scene.
    host::Handle<host::GameObject> stage(&Panel().cameraPath()->GetGameObject());
    ASSERT_EQ(Panel().cameraPath()->Copies().size(), 1u);
    host::Handle<host::GameObject> copy = Panel().cameraPath()->Copies()[0];
    Click("Panel_Main/Btn_Exit");
    Frames(20);
    // The flag is static and applies to the whole world, so missing it on the way out would keep
    // the other characters hidden.
    EXPECT_TRUE(CharacterMgr::isShowOtherRoles);
    EXPECT_EQ(engine->Scenes().GetSceneByName("5802"), nullptr);
    EXPECT_FALSE(stage);
    EXPECT_FALSE(copy) << "the hero copy goes with the stage";
    // The view is hidden but not destroyed, so it can still be dereferenced here.
    EXPECT_FALSE(Panel().view()->GetGameObject().ActiveSelf());

    // The view stays bound: the next opening loads the scene again and fills the panel once more.
    Open();
    EXPECT_NE(engine->Scenes().GetSceneByName("5802"), nullptr);
    EXPECT_FALSE(CharacterMgr::isShowOtherRoles);
}

}  // namespace
