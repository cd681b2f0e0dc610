#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/wire/ByteArray.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenMessage.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "tests/settings/stored/StoredSettingsFixture.h"
#include "util/cd/GameCDMgr.h"

namespace unlocks_test {

// The unlock table's rows the tests read: 5223 announced, 5209 the market, 5216 a growth button
// with a group word, 5286 without a HUD button, 9001 with two '-'; three level rewards.
// Every row names the same attributes in the same order, as the tables do.
inline const char* kOpenSystemRows =
    R"(<R id="5223" name="战斗-自动战斗" isNotice="1" des="自动战斗" icon="i5223" openLv="1" trigger="99" isBattleFail="0" />)"
    R"(<R id="5209" name="摆摊" isNotice="0" des="" icon="" openLv="1" trigger="1" isBattleFail="0" />)"
    R"(<R id="5216" name="成长-武学" isNotice="1" des="武学" icon="i5216" openLv="20" trigger="1" isBattleFail="1" />)"
    R"(<R id="5286" name="擂台" isNotice="1" des="擂台" icon="" openLv="5" trigger="2" isBattleFail="1" />)"
    R"(<R id="5215" name="角色" isNotice="1" des="角色" icon="" openLv="30" trigger="1" isBattleFail="1" />)"
    R"(<R id="9001" name="a-b-c" isNotice="0" des="" icon="" openLv="1" trigger="0" isBattleFail="0" />)";
inline const char* kSystemNoticeRows =
    R"(<R id="3" name="帮派" needLv="40" award="" shortDes="40|帮派" />)"
    R"(<R id="1" name="坐骑" needLv="10" award="1001|1,1002|5" shortDes="10|坐骑" />)"
    R"(<R id="2" name="伙伴" needLv="30" award="1003|2,x|1,7" shortDes="30|伙伴" />)";

// Little-endian int32 bytes.
inline std::vector<std::uint8_t> Int32(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
            static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
}
inline std::vector<std::uint8_t> IdList(const std::vector<std::int32_t>& ids) {
    std::vector<std::uint8_t> bytes = Int32(static_cast<std::int32_t>(ids.size()));
    for (const std::int32_t id : ids) {
        const auto one = Int32(id);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

// The screens' engine on the manual clock, the unlock tables, the unlock model and a role model,
// with an ear for the unlock notifications.
class UnlocksTest : public stored_settings_test::StoredSettingsTest {
protected:
    void SetUp() override {
        StoredSettingsTest::SetUp();
        WriteTables({{"OpenSystem", kOpenSystemRows}, {"SystemNotice", kSystemNoticeRows}});
    }
    void Make(login_test::ScreensFacade::Maker mediators = {}) {
        using N = NotificationConstant;
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<SystemOpenProxy>());
            },
            std::move(mediators),
            {N::SYSTEM_OPEN_TRIGGER, N::START_DO_NOVICE, N::MAINUI_SYSTEM_OPEN_SHOW, N::SEND_STALL,
             N::GET_LEVEL_REWARD, N::LV_REWARD_UPDATE, N::MAINUI_SYSTEM_OPEN_ANIM_START,
             N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK});
        proxy = SystemOpenProxy::Current();
    }
    void Level(std::int32_t level) { RoleInfoProxy::Current()->roleBaseInfo().level = level; }
    static void Opened(std::int32_t id, std::int32_t isOpen) {
        std::vector<std::uint8_t> bytes = Int32(id);
        const auto open = Int32(isOpen);
        bytes.insert(bytes.end(), open.begin(), open.end());
        ByteArray msg = ByteArray::Create(bytes);
        Message::SystemOpenMessage::updateSystemOpen(msg);
    }
    static void OpenList(const std::vector<std::int32_t>& ids) {
        ByteArray msg = ByteArray::Create(IdList(ids));
        Message::SystemOpenMessage::updateSystemOpenList(msg);
    }
    static void CloseList(const std::vector<std::int32_t>& ids) {
        ByteArray msg = ByteArray::Create(IdList(ids));
        Message::SystemOpenMessage::closeSystemOpenList(msg);
    }
    // The heard notifications of a name, with their int bodies (-1 for none).
    std::vector<std::int32_t> Bodies(const std::string& name) const {
        std::vector<std::int32_t> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name) {
                const auto* value = std::any_cast<std::int32_t>(&h.body);
                bodies.push_back(value ? *value : -1);
            }
        return bodies;
    }
    // A frame with the cool-downs ticked, as the scene controller ticks them.
    void Tick(double seconds = 1.0 / 30) {
        Frame(seconds);
        GameCDMgr::getInstance().update();
    }
    void TickFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) Tick();
    }

    SystemOpenProxy* proxy = nullptr;
};

}  // namespace unlocks_test
