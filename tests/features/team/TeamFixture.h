/*
 * Prepares what the team suites share: small Team, Buff and Scene tables, then a notification
 * capture holding a RoleInfoProxy filled with the local role. Suites that listen for notifications
 * replace the capture in their own SetUp, and must then register and fill the proxy again, because
 * it belongs to the capture.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/net/NotificationCapture.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"

// The team's tables and a facade with the local role (id 2, level 40).
class TeamTest : public RoleTestBase {
protected:
    static constexpr std::int64_t kSelf = 2;

    void SetUp() override {
        RoleTestBase::SetUp();
        // The tables are written before any proxy is registered, so code that reads them finds
        // these rows.
        WriteTables(
            {{"Team", Records(kTargets)},
             {"Buff", Records(R"(<R id="1" name="毒" shortType="102"/><R id="2" name="盾" shortType="3"/>)"
                              R"(<R id="3" name="隐" shortType="0"/>)")},
             {"Scene", Records(R"(<R id="1001" name="江南"/>)")}});
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        role()->roleBaseInfo().roleid = kSelf;
        role()->roleBaseInfo().level = 40;
    }
    void TearDown() override {
        // The capture and its proxies go while the base's environment still stands.
        capture.reset();
        RoleTestBase::TearDown();
    }
    // Looks the proxy up on each call, so it follows a replaced capture; a pointer kept from
    // before the replacement would dangle. It needs a capture to exist.
    RoleInfoProxy* role() { return capture->RetrieveProxy<RoleInfoProxy>(); }

    // Group 2 of team targets with an activity of two variants, group 0 on both platforms, and
    // group 6 (camp) on both platforms with one activity mixing the two.
    static constexpr const char* kTargets =
        R"(<R id="101" targetName="禁地精英" targetGroup="2" targetActiveId="101" targetActive="禁地" tagName="精英" showMinLv="50" showMaxLv="60" PlatformType="1"/>)"
        R"(<R id="102" targetName="禁地别名" targetGroup="2" targetActiveId="101" targetActive="禁地" tagName="普通" showMinLv="1" showMaxLv="100" PlatformType="1"/>)"
        R"(<R id="0" targetName="全部" targetGroup="0" targetActiveId="0" targetActive="全部" tagName="" showMinLv="1" showMaxLv="100" PlatformType="1"/>)"
        R"(<R id="601" targetName="阵营活动" targetGroup="6" targetActiveId="601" targetActive="阵营战" tagName="" showMinLv="30" showMaxLv="40" PlatformType="1"/>)"
        R"(<R id="1000" targetName="全部" targetGroup="0" targetActiveId="1000" targetActive="全部" tagName="" showMinLv="1" showMaxLv="100" PlatformType="2"/>)"
        R"(<R id="602" targetName="阵营团战" targetGroup="6" targetActiveId="601" targetActive="阵营战" tagName="团" showMinLv="40" showMaxLv="100" PlatformType="2"/>)";

    std::unique_ptr<NotificationCapture> capture;
};
