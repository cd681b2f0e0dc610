/*
 * Checks that IsHaveWelfare starts at 0, survives the data reset done at logout, and that
 * Current() finds the proxy just as long as its facade lives.
 */
#include "features/welfare/WelfareProxy.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/DataModelManager.h"
#include "core/net/NotificationCapture.h"
#include "role/RoleInfoProxy.h"

namespace {

TEST(WelfareProxyTest, TheQuestionnaireFlagStartsOffAndOutlivesALogout) {
    DataModelManager::ResetForTests();
    {
        // The inner block bounds the facade's life; leaving it destroys the proxies, so the
        // welfare pointer must not be used after it.
        NotificationCapture facade({});
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<WelfareProxy>());
        WelfareProxy* welfare = WelfareProxy::Current();
        ASSERT_NE(welfare, nullptr);
        EXPECT_EQ(welfare, facade.RetrieveProxy<WelfareProxy>());
        EXPECT_EQ(welfare->IsHaveWelfare, 0);
        welfare->IsHaveWelfare = 1;
        DataModelManager::ResetDataModel();
        EXPECT_EQ(welfare->IsHaveWelfare, 1) << "the per-login reset leaves it";
    }
    EXPECT_EQ(WelfareProxy::Current(), nullptr) << "no facade, no proxy";
    DataModelManager::ResetForTests();
}

}  // namespace
