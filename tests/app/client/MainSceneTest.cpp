#include <gtest/gtest.h>

#include "MainScene.h"
#include "assets/QOVStartup.h"
#include "base/singleton/TestReset.h"
#include "core/loop/MainLoop.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "login/flow/MwsdkGameHandler.h"

// A map change or a logout loads the empty scene in place of the loaded ones; the main scene's
// frame loop and start-up component must outlive it, or the network would no longer be pumped.
TEST(MainSceneTest, TheFrameLoopAndStartUpOutliveTheNextSceneLoad) {
    TestReset::All();
    {
        host::ManualClock clock;
        host::Engine engine(clock);
        RegisterMainScene(engine);
        engine.Scenes().RegisterScene("Nothing", [](host::Scene&) {});
        ASSERT_TRUE(engine.Scenes().LoadScene(MwsdkGameHandler::kMainScene));
        engine.Step();
        MainLoop* loop = MainLoop::instance();
        ASSERT_NE(loop, nullptr);

        ASSERT_TRUE(engine.Scenes().LoadScene("Nothing"));
        // The load is carried out at the end of a frame step; a few steps leave it done.
        for (int i = 0; i < 5 && engine.Scenes().GetActiveScene()->Name() != "Nothing"; ++i) engine.Step();
        ASSERT_EQ(engine.Scenes().GetActiveScene()->Name(), "Nothing");

        EXPECT_EQ(MainLoop::instance(), loop);
        host::GameObject* startup = host::GameObject::Find("QOVStartup");
        ASSERT_NE(startup, nullptr);
        EXPECT_NE(startup->GetComponent<QOVStartup>(), nullptr);
    }
    TestReset::All();
}
