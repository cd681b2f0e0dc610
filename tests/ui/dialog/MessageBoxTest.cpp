/*
 * Shows message boxes, clicks their controls and lets their time run, then checks the displayed
 * parts, the callbacks run, the sounds requested and the line told to the user. The fixture resets
 * shared state, puts recorders in place of the sound seams, builds the UI root and steps a manual
 * clock at 30 frames a second, so waits are counted in exact frames. Callbacks append a word to
 * one list, which shows both which of them ran and in what order. Some effects are there when Show
 * or a click returns and others are looked for a frame later, so the place of each Frame call is
 * part of what a test states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/seam/SeamOverride.h"
#include "host/log/UserLines.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/UiDriver.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "util/sound/SoundSeams.h"
#include "util/sound/SoundUtil.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    // The root is built after the template folder and the sound seams are in place, and one frame
    // runs before a test shows its first dialog.
    void SetUp() override {
        host::Resources::ResetForTests();
        // The built-in resources as the client lays them out, the dialogs' templates among them.
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        TestReset::All();
        // A default Settings value keeps the sound checks independent of whatever settings the
        // client would supply.
        seams.Set(SoundSeams::Instance().settings, [] { return SoundUtil::Settings{}; });
        // Notes the name of the requested clip and never calls the callback, so the tests see that
        // a sound was asked for, not that it was played.
        seams.Set(SoundSeams::Instance().loadTemplateAsync,
                  [this](const std::string&, SoundUtil::AssetType, const std::string& name,
                         const std::string&, SoundUtil::ClipCallback) { sounds.push_back(name); });
        UIRoot::Build();
        Frame();
    }
    void TearDown() override { TestReset::All(); }

    // Time moves before the engine steps, so the step already sees the new time.
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
    // Adding a half before the cast rounds to the nearest whole frame: 1.0 gives 30 frames and 2.0
    // / 30 gives 2, even when the floating-point product falls just below the whole number.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Frame();
    }
    // A click as the toolkit delivers it to the control at the path below the open dialog.
    void Click(const std::string& path) {
        // A failed ASSERT_ leaves only this helper, so the calling test goes on with the failure
        // recorded. The click goes straight to the listener and skips the hit test, so a covered
        // control would answer here too.
        MessageBoxView* view = MessageBox::messageBoxView();
        ASSERT_NE(view, nullptr);
        host::GameObject* control = view->GetGameObject().FindChild(path);
        ASSERT_NE(control, nullptr) << path;
        host::PointerEventData event;
        PointerClickListener::Get(*control).OnPointerClick(event);
    }
    std::string Text(const std::string& path) {
        host::GameObject* object = MessageBox::messageBoxView()->GetGameObject().FindChild(path);
        return object ? object->GetComponent<host::Text>()->text : "<none>";
    }
    // Looks at the object's own switch and not at its parents'. A missing object reads as false,
    // just as a hidden one does.
    bool Active(const std::string& path) {
        host::GameObject* object = MessageBox::messageBoxView()->GetGameObject().FindChild(path);
        return object && object->ActiveSelf();
    }

    // Declared before the engine, which is constructed from it; members are destroyed in reverse
    // order, so the clock also outlives the engine.
    host::ManualClock clock;
    host::Engine engine{clock};
    SeamOverride seams;
    // Clip names in the order they were requested.
    std::vector<std::string> sounds;
    // Words pushed by the dialogs' callbacks, in the order they ran; tests clear it between
    // dialogs to look at one at a time.
    std::vector<std::string> ran;
};

// The kind selects the template and the layer argument the parent object. BtnClose is hidden with
// these arguments, while an OK dialog shown with the defaults has it active, as the test of each
// kind's layout requires.
TEST_F(MessageBoxTest, OkDialogOnItsLayerRunsOkAndCloses) {
    MessageBox::Show(
        "提示", "您的网络断开连接，点击确定回到登录界面！", [this] { ran.push_back("ok"); },
        MessageBoxStyleType::OK, {}, {}, 0, "", "", CanvasLayerOption::Loading, true);
    MessageBoxView* view = MessageBox::messageBoxView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->uiAssetName(), "MessageBoxView-OK");
    EXPECT_EQ(view->GetGameObject().Parent()->Name(), "Loading");
    EXPECT_EQ(Text("BG/CommonTitle/Title"), "提示");
    EXPECT_EQ(Text("BG/Scroll View/Viewport/Content/Msg"), "您的网络断开连接，点击确定回到登录界面！");
    EXPECT_TRUE(Active("BG/Style01"));
    EXPECT_FALSE(Active("BG/Style02"));
    EXPECT_FALSE(Active("BG/CommonTitle/BtnClose"));
    Frame();
    EXPECT_EQ(sounds, (std::vector<std::string>{"ui_tankuang"}));
    sounds.clear();
    Click("BG/Style01/BtnOK");
    EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
    // The current view is already null when the click returns; the UI manager's entry is looked
    // for one frame later, which leaves that frame for the removal.
    Frame();
    EXPECT_EQ(UIManager::GetUI("MessageBoxView-OK"), nullptr);
}

// Replacing a dialog is not a cancel: neither callback of the first one runs. The second call
// names no kind and is answered through Style01, so the default is the one-button layout.
TEST_F(MessageBoxTest, ShowReplacesTheOpenDialogWithoutItsActions) {
    MessageBox::Show(
        "a", "first", [this] { ran.push_back("first ok"); }, MessageBoxStyleType::OK_CANCLE,
        [this] { ran.push_back("first cancel"); });
    // Kept only to compare addresses; it must not be dereferenced after the second Show, which
    // replaces this view.
    MessageBoxView* first = MessageBox::messageBoxView();
    MessageBox::Show("b", "second", [this] { ran.push_back("second ok"); });
    EXPECT_NE(MessageBox::messageBoxView(), first);
    EXPECT_TRUE(ran.empty());
    Frame();
    Click("BG/Style01/BtnOK");
    EXPECT_EQ(ran, (std::vector<std::string>{"second ok"}));
}

// The action opens a second dialog while the click on the first is still being handled. Closing
// after the action must therefore spare the new dialog; if it closed whichever one is current, the
// second would vanish before the user could answer it.
TEST_F(MessageBoxTest, DialogOpenedByAButtonActionStaysOpen) {
    MessageBox::Show("提示", "重试？", [this] {
        ran.push_back("retry");
        MessageBox::Show("提示", "第二个", [this] { ran.push_back("second ok"); });
    });
    Frame();
    Click("BG/Style01/BtnOK");
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_EQ(Text("BG/Scroll View/Viewport/Content/Msg"), "第二个");
    Frame();
    Click("BG/Style01/BtnOK");
    EXPECT_EQ(ran, (std::vector<std::string>{"retry", "second ok"}));
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
}

// With 5 seconds the caption reads 4 as soon as Show returns, then 3, 2 and 1 after one, two and
// three seconds. In the fourth second the dialog closes, so the null check in the loop skips the
// caption and the list stays at four. The time-out action runs in place of cancel, not along with
// it.
TEST_F(MessageBoxTest, CountDownOnTheCancelCaptionEndsInTheTimeOut) {
    MessageBox::Show(
        "提示", "组队邀请", {}, MessageBoxStyleType::OK_CANCLE, [this] { ran.push_back("cancel"); },
        [this] { ran.push_back("timeout"); }, 5, "同意", "拒绝");
    EXPECT_EQ(Text("BG/Style02/BtnOK/Text"), "同意");
    std::vector<std::string> captions{Text("BG/Style02/BtnCancle/Text")};
    for (int second = 1; second <= 4; ++second) {
        Seconds(1.0);
        if (MessageBox::messageBoxView()) captions.push_back(Text("BG/Style02/BtnCancle/Text"));
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"拒绝（4）", "拒绝（3）", "拒绝（2）", "拒绝（1）"}));
    EXPECT_EQ(ran, (std::vector<std::string>{"timeout"}));
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
}

// A count-down of n seconds runs out n - 1 seconds after the dialog opens, and not a frame
// earlier; with n = 1 that is at once, inside Show.
TEST_F(MessageBoxTest, CountDownOfNSecondsTimesOutNMinusOneSecondsAfterOpening) {
    for (const int n : {1, 2, 3, 5}) {
        SCOPED_TRACE("remainTime " + std::to_string(n));
        ran.clear();
        MessageBox::Show(
            "提示", "组队邀请", {}, MessageBoxStyleType::OK_CANCLE, [this] { ran.push_back("cancel"); },
            [this] { ran.push_back("timeout"); }, n, "同意", "拒绝");
        if (n > 1) {
            ASSERT_NE(MessageBox::messageBoxView(), nullptr);
            // Stops two frames short of the end: for n = 3 that is 58 of 60 frames, with nothing
            // run yet, and the two frames after it reach the limit. n = 1 skips this block because
            // its dialog has already closed inside Show.
            Seconds(n - 1.0 - 2.0 / 30);
            EXPECT_TRUE(ran.empty()) << "timed out early";
            EXPECT_NE(MessageBox::messageBoxView(), nullptr);
            Seconds(2.0 / 30);
        }
        EXPECT_EQ(ran, (std::vector<std::string>{"timeout"}));
        EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
        // Two further seconds show that the action is not repeated once the dialog is gone.
        Seconds(2);
        EXPECT_EQ(ran, (std::vector<std::string>{"timeout"})) << "ran once";
    }
}

// The 5 is passed without a time-out action, so it starts nothing: six seconds later the dialog is
// still open, though a count-down of 5 would have ended after four, and the caption carries no
// count.
TEST_F(MessageBoxTest, NoCountDownWithoutATimeOutAction) {
    MessageBox::Show("提示", "x", {}, MessageBoxStyleType::OK_CANCLE, {}, {}, 5, "", "取消");
    Seconds(6);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_NE(Text("BG/Style02/BtnCancle/Text"), "取消（4）");
}

// Three dialogs tell the last argument's effect apart. Left at its default, the close button runs
// the cancel action; set to true, the close button closes the dialog and runs nothing; and with it
// still true, BtnCancle runs cancel as before. The flag thus changes what the close button does
// and not what BtnCancle does.
TEST_F(MessageBoxTest, CloseButtonCancelsUnlessOnlyHiding) {
    MessageBox::Show("提示", "x", {}, MessageBoxStyleType::OK_CANCLE, [this] { ran.push_back("cancel"); });
    Frame();
    Click("BG/CommonTitle/BtnClose");
    EXPECT_EQ(ran, (std::vector<std::string>{"cancel"}));

    ran.clear();
    MessageBox::Show(
        "提示", "x", {}, MessageBoxStyleType::OK_CANCLE, [this] { ran.push_back("cancel"); }, {}, 0, "", "",
        CanvasLayerOption::Overlay, false, true);
    Frame();
    Click("BG/CommonTitle/BtnClose");
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);

    MessageBox::Show(
        "提示", "x", {}, MessageBoxStyleType::OK_CANCLE, [this] { ran.push_back("cancel"); }, {}, 0, "", "",
        CanvasLayerOption::Overlay, false, true);
    Frame();
    Click("BG/Style02/BtnCancle");
    EXPECT_EQ(ran, (std::vector<std::string>{"cancel"}));
}

// This template keeps its message directly under BG and has no title object, so the title given to
// Show appears nowhere on it. The clickable close control sits one level deeper than in the other
// kinds, at BtnClose/Close.
TEST_F(MessageBoxTest, SpecialKindHasNoTitleAndItsCloseControlCancels) {
    MessageBox::Show("标题", "内容", {}, MessageBoxStyleType::OK_CANCLE_SPECIAL_0,
                     [this] { ran.push_back("cancel"); });
    EXPECT_EQ(MessageBox::messageBoxView()->uiAssetName(), "MessageBoxView-OK_CANCLE_SPECIAL_0");
    EXPECT_EQ(Text("BG/Msg"), "内容");
    EXPECT_EQ(Text("BG/CommonTitle/Title"), "<none>");
    Frame();
    Click("BG/CommonTitle/BtnClose/Close");
    EXPECT_EQ(ran, (std::vector<std::string>{"cancel"}));
}

}  // namespace

namespace {

// The same dialog clicked the way a player does: through the hit test, where the button's own
// handler and the click listener beside it both hear the click.
TEST_F(MessageBoxTest, OkButtonAnswersAPointerClickThroughTheHitTest) {
    MessageBox::Show(
        "提示", "您的网络断开连接，点击确定回到登录界面！", [this] { ran.push_back("ok"); },
        MessageBoxStyleType::OK, {}, {}, 0, "", "", CanvasLayerOption::Loading, true);
    Frame();
    host::GameObject* ok = MessageBox::messageBoxView()->GetGameObject().FindChild("BG/Style01/BtnOK");
    ASSERT_NE(ok, nullptr);
    // The click is aimed at the button's scene path; reached turns false when something else takes
    // the touch, and hitPath then names it in the failure text.
    const host::UiDriver::Outcome outcome = host::UiDriver::Click(ok->Path());
    EXPECT_TRUE(outcome.found);
    EXPECT_TRUE(outcome.reached) << "covered by " << outcome.hitPath;
    // Two handlers hear this one click, so a single "ok" shows that the action is not run twice.
    EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
}

// The reconnect check shows its dialog again each second while the connection stays down: the user
// is told once when it opens, again when its text changes, and again when it opens after closing.
TEST_F(MessageBoxTest, ADialogShownAgainIsSaidOnceUntilItsTextChangesOrItCloses) {
    // The sink captures this vector by reference and so must not outlive the test, which is why
    // the user lines are reset at the end.
    std::vector<std::string> said;
    host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    const std::string lost = "您的网络断开连接，点击确定回到登录界面！";
    const auto showLost = [&] {
        MessageBox::Show("提示", lost, {}, MessageBoxStyleType::OK, {}, {}, 0, "", "",
                         CanvasLayerOption::Loading, true);
    };
    // Fifty-eight identical dialogs, a second apart, must leave one line and one sound.
    for (int check = 0; check < 58; ++check) {
        showLost();
        Seconds(1);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"message box: 提示: " + lost + " [确定]"}));
    EXPECT_EQ(sounds, std::vector<std::string>{"ui_tankuang"}) << "the same dialog again sounds no more";
    // Text is compared with the dialog just before, not with all earlier ones: the new wording is
    // the second line, and going back to the first wording is the third.
    MessageBox::Show("提示", "您的网络断开连接，点击确定重新连接！");
    Frame();
    showLost();
    Frame();
    EXPECT_EQ(said.size(), 3u) << "each change of text is said";
    EXPECT_EQ(sounds.size(), 3u) << "and sounds";
    // Closing forgets the text, so the wording that was on show a moment ago is said and sounded a
    // fourth time.
    Click("BG/Style01/BtnOK");
    Frame();
    showLost();
    Frame();
    EXPECT_EQ(said.size(), 4u) << "a dialog opened after the last one closed is said";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ui_tankuang"), 4) << "and sounds";
    // Hide forgets the text just as the button does. No frame is stepped before the check, so the
    // fifth line must be said within Show itself.
    MessageBox::Hide();
    showLost();
    EXPECT_EQ(said.size(), 5u);
    EXPECT_EQ(said.back(), "message box: 提示: " + lost + " [确定]");
    host::UserLines::ResetForTests();
}

}  // namespace

namespace {

// Each kind's template: its title, message and buttons on rectangles of their own, every button
// reachable by a touch at its centre, and the buttons captioned by the template unless the caller
// names them.
TEST_F(MessageBoxTest, EachKindLaysItsPartsApartWithCaptionedButtons) {
    // One row per kind: parts are compared pairwise for overlap, buttons are probed at their
    // centres, and captions must equal ShownCaptions in the same order.
    struct Case {
        MessageBoxStyleType kind;
        std::vector<std::string> parts;    // title and message first, then the buttons
        std::vector<std::string> buttons;  // what a touch reaches
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {MessageBoxStyleType::OK,
         {"BG/CommonTitle/Title", "BG/Scroll View/Viewport/Content/Msg", "BG/Style01/BtnOK",
          "BG/CommonTitle/BtnClose"},
         {"BG/Style01/BtnOK", "BG/CommonTitle/BtnClose"},
         {"确定"}},
        {MessageBoxStyleType::OK_CANCLE,
         {"BG/CommonTitle/Title", "BG/Scroll View/Viewport/Content/Msg", "BG/Style02/BtnOK",
          "BG/Style02/BtnCancle", "BG/CommonTitle/BtnClose"},
         {"BG/Style02/BtnOK", "BG/Style02/BtnCancle", "BG/CommonTitle/BtnClose"},
         {"确定", "取消"}},
        {MessageBoxStyleType::OK_CANCLE_SPECIAL_0,
         {"BG/Msg", "BG/BtnOK", "BG/BtnCancle", "BG/CommonTitle/BtnClose/Close"},
         {"BG/BtnOK", "BG/BtnCancle", "BG/CommonTitle/BtnClose/Close"},
         {"确定", "取消"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MessageBoxStyleName(c.kind));
        MessageBox::Show("提示", "代码已经更新,是否确认退出游戏？", {}, c.kind, {});
        Frame();
        MessageBoxView* view = MessageBox::messageBoxView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ShownCaptions(), c.captions);
        // Filled in the order of c.parts, so one index serves both the rectangle and the name in
        // the failure text.
        std::vector<host::Rect> rects;
        for (const std::string& part : c.parts) {
            host::GameObject* object = view->GetGameObject().FindChild(part);
            ASSERT_NE(object, nullptr) << part;
            ASSERT_TRUE(object->ActiveInHierarchy()) << part;
            rects.push_back(object->GetComponent<host::RectTransform>()->WorldRect());
        }
        for (std::size_t i = 0; i < rects.size(); ++i) {
            // Checked apart from the overlap, because two empty rectangles at the same point would
            // count as lying apart.
            EXPECT_GT(rects[i].size.x * rects[i].size.y, 0) << c.parts[i];
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                // Two rectangles are apart when, on either axis, one ends before the other begins.
                // The <= allows touching edges: spans of 0 to 10 and 10 to 20 do not overlap.
                const bool apart = rects[i].max().x <= rects[j].min.x || rects[j].max().x <= rects[i].min.x ||
                                   rects[i].max().y <= rects[j].min.y || rects[j].max().y <= rects[i].min.y;
                EXPECT_TRUE(apart) << c.parts[i] << " overlaps " << c.parts[j];
            }
        }
        for (const std::string& button : c.buttons) {
            host::GameObject* object = view->GetGameObject().FindChild(button);
            const std::vector<host::Graphic*> hits = host::EventSystem::RaycastAll(
                object->GetComponent<host::RectTransform>()->WorldRect().center());
            ASSERT_FALSE(hits.empty()) << button;
            // The front hit is the one that takes the touch. It may be the button itself or a
            // graphic beneath it in the tree, such as its caption; any other object there covers
            // the button.
            host::GameObject& hit = hits.front()->GetGameObject();
            EXPECT_TRUE(&hit == object || hit.IsChildOf(*object))
                << button << " is covered by " << hit.Path();
        }
        // Captions the caller names replace the template's.
        MessageBox::Show("提示", "x", {}, c.kind, {}, {}, 0, "同意", "拒绝");
        // The one-button kind shows no cancel caption, so the second name passed to it must not
        // turn up in the list.
        const std::vector<std::string> named = c.captions.size() == 1
                                                   ? std::vector<std::string>{"同意"}
                                                   : std::vector<std::string>{"同意", "拒绝"};
        EXPECT_EQ(MessageBox::messageBoxView()->ShownCaptions(), named);
        // Closes this kind's dialog and lets a frame pass before the next row opens its own.
        MessageBox::Hide();
        Frame();
    }
}

// What the user is told of a dialog names its buttons as they read.
TEST_F(MessageBoxTest, TheLineSaidOfADialogEndsWithItsButtons) {
    std::vector<std::string> said;
    host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    // An empty title keeps its place in the line, hence the two colons in the first expected text.
    MessageBox::Show("", "代码已经更新,是否确认退出游戏？", {}, MessageBoxStyleType::OK_CANCLE, {});
    // The time-out action is needed for the count-down to start. The line then ends in the count 4
    // and not the bare caption, so it is composed after the count-down has written to the button.
    // Both lines are said without a frame in between.
    MessageBox::Show(
        "提示", "组队邀请", {}, MessageBoxStyleType::OK_CANCLE_SPECIAL_0, [] {}, [] {}, 5, "同意", "拒绝");
    EXPECT_EQ(said, (std::vector<std::string>{"message box: : 代码已经更新,是否确认退出游戏？ [确定] [取消]",
                                              "message box: 提示: 组队邀请 [同意] [拒绝（4）]"}));
    host::UserLines::ResetForTests();
}

}  // namespace
