/*
 * Checks the start-up component: clearing the video folder, and what a released back key leads to.
 * The back key goes to the channel's own exit first and to a quit question only when the channel
 * declines; the tests reach this both by calling the handler and by feeding key presses through
 * frames. Click answers the open question the way a player would, and the result is read from the
 * screen dump, the user lines and the quit flags.
 */
#include "assets/QOVStartup.h"

#include "PatchWorld.h"
#include "host/input/Input.h"
#include "host/scene/GameObject.h"
#include "host/widgets/PointerEvents.h"
#include "support/TestFolder.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

// A click as the toolkit delivers it to a control of the open dialog.
void Click(const std::string& path) {
    MessageBoxView* view = MessageBox::messageBoxView();
    // A failed ASSERT leaves only this function, not the calling test, so the test's own
    // expectations after the click have to show that nothing happened.
    ASSERT_NE(view, nullptr);
    host::GameObject* control = view->GetGameObject().FindChild(path);
    ASSERT_NE(control, nullptr) << path;
    host::PointerEventData event;
    PointerClickListener::Get(*control).OnPointerClick(event);
}

TEST_F(PatchWorld, DeleteVideoKeepsOnlyTheSubFolder) {
    Write(data / "Video" / "a.mp4", "a");
    Write(data / "Video" / "b.mp4", "b");
    Write(data / "Video" / "keep" / "c.mp4", "c");
    QOVStartup::deleteVideo();
    EXPECT_FALSE(std::filesystem::exists(data / "Video" / "a.mp4"));
    EXPECT_FALSE(std::filesystem::exists(data / "Video" / "b.mp4"));
    EXPECT_TRUE(std::filesystem::exists(data / "Video" / "keep" / "c.mp4"));
    // With the whole folder gone the second call covers the other path: it has to create the
    // folder rather than fail on listing it.
    test::RemoveTree(data / "Video");
    QOVStartup::deleteVideo();
    EXPECT_TRUE(std::filesystem::is_directory(data / "Video")) << "a missing folder is made";
}

TEST_F(PatchWorld, TheBackKeyAsksTheChannelOrShowsTheQuitQuestion) {
    QOVStartup& startup = host::GameObject::Create("QOVStartup").AddComponent<QOVStartup>();
    int exits = 0;
    // Returning true tells the start-up that the channel dealt with the exit, so no question may
    // open. The counter shows the channel was asked exactly once.
    seams.Set(StartupSeams::Instance().channelExit, [&] {
        ++exits;
        return true;
    });
    startup.OnBackKeyReleased();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Dump().find("是否确认退出游戏？"), std::string::npos) << "the channel's exit only";
    // The same key with a channel that declines: now the question has to appear. The extra frame
    // lets the dialog reach the screens before they are dumped.
    seams.Set(StartupSeams::Instance().channelExit, [] { return false; });
    startup.OnBackKeyReleased();
    Frame();
    EXPECT_NE(Dump().find("是否确认退出游戏？"), std::string::npos);
}

// The Escape key (the Android back key) counts when it comes up, in the frame after its press; the
// question opens over whatever layer is on top, and its OK ends the game.
TEST_F(PatchWorld, TheReleasedBackKeyAsksOnTheLayerOnTopAndTheOkClosesTheGame) {
    QOVStartup& startup = host::GameObject::Create("QOVStartup").AddComponent<QOVStartup>();
    host::Input::ResetForTests();
    Frame();
    host::Canvas* loading = UIManager::GetCanvasLayer(CanvasLayerOption::Loading);
    ASSERT_NE(loading, nullptr);
    struct Case {
        bool loadingScreenUp;
        CanvasLayerOption layer;
    };
    // The two cases differ only in whether a child of the loading canvas is active. Active puts
    // the question on the Loading layer, inactive on Overlay.
    for (const Case c : {Case{true, CanvasLayerOption::Loading}, Case{false, CanvasLayerOption::Overlay}}) {
        SCOPED_TRACE(c.loadingScreenUp);
        host::GameObject& screen = host::GameObject::Create("LoadingScreen");
        screen.SetParent(&loading->GetGameObject(), false);
        screen.SetActive(c.loadingScreenUp);
        // The press is seen in the first frame and the release in the second, so a question after
        // one frame would mean the handler reacts to the key going down.
        host::Input::PressKey(host::KeyCode::Escape);
        Frame();
        EXPECT_EQ(MessageBox::messageBoxView(), nullptr) << "nothing while the key is down";
        Frame();
        MessageBoxView* question = MessageBox::messageBoxView();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->GetGameObject().Parent(), &UIManager::GetCanvasLayer(c.layer)->GetGameObject());
        EXPECT_NE(Dump().find("是否确认退出游戏？"), std::string::npos);
        EXPECT_FALSE(startup.QuitRequested());
        Frame();
        EXPECT_EQ(MessageBox::messageBoxView(), question) << "one release, one question";
        host::Engine::Destroy(screen);
        // The first question is cancelled to free the dialog for the second case. The second stays
        // open on purpose, because the OK after the loop is clicked on it.
        if (c.loadingScreenUp) {
            Click("BG/BtnCancle");
            Frame();
            EXPECT_FALSE(startup.QuitRequested()) << "the cancel only closes the question";
        }
        Frame();
    }
    // One line per case, two in total; a handler that fired again while a question was open would
    // raise the count.
    EXPECT_EQ(Count("message box: : 是否确认退出游戏？ [确定] [取消]"), 2);
    Click("BG/BtnOK");
    EXPECT_TRUE(startup.QuitRequested());
    EXPECT_TRUE(engine->IsQuitting());
    EXPECT_EQ(Count("start-up: the game closes"), 1);
}

}  // namespace
