#include <gtest/gtest.h>

#include <memory>

#include "LoginWorld.h"
#include "base/singleton/TestReset.h"
#include "core/facade/ClassCatalog.h"
#include "login/RegisterLoginClasses.h"
#include "login/channels/SDKInterface.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/UserProxy.h"
#include "role/RoleSeams.h"

namespace {

class CountingAdapter : public SDKInterface {
public:
    explicit CountingAdapter(int& upgrades) : upgrades_(upgrades) {}
    void roleUpgrade() override { ++upgrades_; }

private:
    int& upgrades_;
};

class RoleSeamsLogin : public ::testing::Test {
protected:
    void SetUp() override {
        TestReset::All();
        RegisterLoginClasses(ClassCatalog::Instance());
    }
    void TearDown() override {
        MwsdkGameHandler::Sdk.reset();
        TestReset::All();
    }
};

// A level-up reaches the store channel and the account's role list through what the login road
// installs for the role model; without an adapter or an account it reaches nothing and fails not.
TEST_F(RoleSeamsLogin, ALevelUpReachesTheChannelAndTheAccountsRoleList) {
    RoleSeams::RoleUpgrade();
    RoleSeams::ChanageRoleListLv(7, 40);

    LoginFacade facade;
    UserPo po;
    po.listRoleBriefVo.resize(2);
    po.listRoleBriefVo[0].roleId = 7;
    po.listRoleBriefVo[0].roleLv = 39;
    po.listRoleBriefVo[1].roleId = 8;
    po.listRoleBriefVo[1].roleLv = 12;
    facade.RetrieveProxy<UserProxy>()->setUserPo(po);
    int upgrades = 0;
    MwsdkGameHandler::Sdk = std::make_unique<CountingAdapter>(upgrades);

    RoleSeams::RoleUpgrade();
    RoleSeams::ChanageRoleListLv(7, 40);

    EXPECT_EQ(upgrades, 1);
    const UserPo* held = facade.RetrieveProxy<UserProxy>()->userPo();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->listRoleBriefVo[0].roleLv, 40);
    EXPECT_EQ(held->listRoleBriefVo[1].roleLv, 12);
}

}  // namespace
