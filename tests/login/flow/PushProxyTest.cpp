/*
 * Two device proxies enter the shared model list as they are constructed, in that order, and are
 * gone from it once their scope ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/PhoneInforProxy.h"
#include "base/singleton/TestReset.h"
#include "core/model/DataModelManager.h"
#include "login/flow/PushProxy.h"

namespace {

TEST(PushProxyTest, BothDeviceProxiesJoinThePerLoginResetInTheOrderMade) {
    // The list outlives a test, so models left in it would break the exact comparison below.
    TestReset::All();
    {
        PhoneInforProxy phone;
        PushProxy push;
        EXPECT_EQ(
            DataModelManager::DataModels(),
            (std::vector<IDataModel*>{static_cast<IDataModel*>(&phone), static_cast<IDataModel*>(&push)}));
        push.ReceivePushDataFromServer(std::string("x"));
        DataModelManager::ResetDataModel();
    }
    EXPECT_TRUE(DataModelManager::DataModels().empty()) << "a destroyed model leaves the list";
    TestReset::All();
}

}  // namespace
