#include <gtest/gtest.h>

#if !CLIENT_DEV_TOOLS

#include <memory>

#include "base/log/DevSwitch.h"
#include "base/log/KeyboardManager.h"
#include "base/singleton/TestReset.h"
#include "map/devtools/GMMediator.h"
#include "map/devtools/GMProxy.h"
#include "map/devtools/PerformanceControllerMediator.h"
#include "map/devtools/PerformanceControllerProxy.h"
#include "map/devtools/SendRequestViewMediator.h"
#include "map/devtools/SendRequestViewProxy.h"
#include "tests/core/net/NotificationCapture.h"

// A build without the developer tools: the GM tool's and the test windows' rows hold classes with
// no shortcut, no interest (so no window) and no request, and the switch cannot be turned on.
TEST(DevToolsInert, ReleaseBuildHasNoShortcutWindowOrSwitch) {
    TestReset::All();
    {
        NotificationCapture facade({});
        facade.RegisterProxy(std::make_unique<GMProxy>());
        facade.RegisterProxy(std::make_unique<SendRequestViewProxy>());
        facade.RegisterProxy(std::make_unique<PerformanceControllerProxy>());
        facade.RegisterMediator(std::make_unique<GMMediator>());
        facade.RegisterMediator(std::make_unique<SendRequestViewMediator>());
        facade.RegisterMediator(std::make_unique<PerformanceControllerMediator>());
        EXPECT_TRUE(KeyboardManager::m_dict().empty());
        EXPECT_TRUE(GMMediator::Interests().empty());
        EXPECT_TRUE(SendRequestViewMediator::Interests().empty());
        EXPECT_TRUE(PerformanceControllerMediator::Interests().empty());
        auto* gm = facade.RetrieveMediator<GMMediator>(GMMediator::NAME);
        ASSERT_NE(gm, nullptr);
        EXPECT_NE(gm->gmProxy, nullptr);
    }
    DevSwitch::Set(true);
    EXPECT_FALSE(DevSwitch::On());
    TestReset::All();
}

#endif
