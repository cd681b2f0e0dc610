#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/wire/ByteArray.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/RoleInfoProxy.h"
#include "settings/ElfProxy.h"
#include "settings/stored/SettingProxy.h"
#include "settings/unlocks/SystemOpenMessage.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "tests/settings/stored/StoredSettingsFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/cd/GameCDMgr.h"

namespace settings_window_test {

// The unlock rows the window reads (5322 the GM contact tab, 5314 the gift-code tab, 5296 the
// school quick switch) and five rows that a lost challenge recommends at level 30.
inline const char* kOpenSystemRows =
    R"(<R id="5322" name="精灵" openLv="1" isBattleFail="0" battleFailUi="0" battleIcon="" />)"
    R"(<R id="5314" name="礼包" openLv="1" isBattleFail="0" battleFailUi="0" battleIcon="" />)"
    R"(<R id="5296" name="流派快切" openLv="32" isBattleFail="0" battleFailUi="0" battleIcon="" />)"
    R"(<R id="6001" name="武学" openLv="30" isBattleFail="1" battleFailUi="20026" battleIcon="i1" />)"
    R"(<R id="6002" name="强化" openLv="30" isBattleFail="1" battleFailUi="20046" battleIcon="i2" />)"
    R"(<R id="6003" name="伙伴" openLv="30" isBattleFail="1" battleFailUi="20028" battleIcon="i3" />)"
    R"(<R id="6004" name="宝石" openLv="30" isBattleFail="1" battleFailUi="20013" battleIcon="i4" />)"
    R"(<R id="6005" name="技能" openLv="30" isBattleFail="1" battleFailUi="20011" battleIcon="i5" />)";

// The assistant's tables: topic 1 for levels 1 to 100, topic 2 for 10 to 20; question 102 is
// asked by "轻功" and "升级", which question 101 lists first.
inline const char* kElfRows =
    R"(<R id="1" title="入门" type="1|100" cornerMark="hot" subTitlesDes="升级|轻功" subTitles="101;x;102|103" />)"
    R"(<R id="2" title="进阶" type="10|20" cornerMark="" subTitlesDes="进阶" subTitles="104" />)";
inline const char* kElfSubTitleRows =
    R"(<R id="101" name="如何升级" cornerMark="" keys="升级|等级" type="1|100" des="多做任务" />)"
    R"(<R id="102" name="轻功" cornerMark="" keys="轻功|升级" type="1|100" des="点击跳跃" />)"
    R"(<R id="103" name="名字" cornerMark="" keys="名字" type="1|100" des="侠士&lt;href=9.10001&gt;{0}&lt;/href&gt;好" />)"
    R"(<R id="104" name="进阶" cornerMark="" keys="进阶" type="30|40" des="高级" />)"
    R"(<R id="199" name="未知" cornerMark="" keys="未知结果" type="1|100" des="没听懂" />)";

// The screens' engine on the manual clock with the settings, unlock, role and assistant models and
// an ear for what the settings raise.
class SettingWindowTest : public stored_settings_test::StoredSettingsTest {
protected:
    void SetUp() override {
        StoredSettingsTest::SetUp();
        WriteTables({{"OpenSystem", kOpenSystemRows}, {"Elf", kElfRows}, {"ElfSubTitle", kElfSubTitleRows}});
    }
    void Make(login_test::ScreensFacade::Maker mediators = {}) {
        using N = NotificationConstant;
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<SettingProxy>());
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<SystemOpenProxy>());
                f.RegisterProxy(std::make_unique<ElfProxy>());
            },
            std::move(mediators),
            {N::SETTINGUI_CLOSE, N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION, N::CHANGEVIEWOPEN, N::REFLUSHGMDATA,
             N::ROLE_CHANGE_BATTLE_MODE_SEND, N::GameNotice_OPEN, N::CLEAR_ALL_TASKS,
             N::OPEN_TOVAN_SOMEONE_TAB, N::SHOW_SKILLS_UI, N::COMMERCETOTALVIEW_OPEN,
             N::ROLE_ATTRIBUTE_TAB_SHOW, N::FACTION_BONFIRE_START, N::UI_MAIN_DUNGEON_REQUEST_EXIT,
             N::SHOW_STOVE, N::MAIN_UI_CHAT_SHOW});
    }
    // The features the server opened.
    static void Open(const std::vector<std::int32_t>& ids) {
        std::vector<std::uint8_t> bytes;
        const auto put = [&bytes](std::int32_t v) {
            const auto u = static_cast<std::uint32_t>(v);
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<std::uint8_t>(u >> shift));
        };
        put(static_cast<std::int32_t>(ids.size()));
        for (const std::int32_t id : ids) put(id);
        ByteArray msg = ByteArray::Create(bytes);
        Message::SystemOpenMessage::updateSystemOpenList(msg);
    }
    static RoleBaseInfoVO& Role() { return RoleInfoProxy::Current()->roleBaseInfo(); }
    static SettingModel& Model() { return SettingProxy::Current()->settingModel; }
    // A click as the button's listener takes it.
    static void Tap(host::Component* control) {
        host::GameObject& object = control->GetGameObject();
        PointerClickListener::Get(object).onClick(&object);
    }
    // The heard notifications of a name.
    std::vector<std::any> BodiesOf(const std::string& name) const {
        std::vector<std::any> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name) bodies.push_back(h.body);
        return bodies;
    }
    std::size_t Count(const std::string& name) const { return BodiesOf(name).size(); }
    // A frame with the cool-downs ticked, as the scene controller ticks them.
    void Tick(double seconds = 1.0 / 30) {
        Frame(seconds);
        GameCDMgr::getInstance().update();
    }
    void TickFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) Tick();
    }
    bool Tipped(const std::string& text) const {
        for (const std::string& tip : Tips())
            if (tip == text) return true;
        return false;
    }
};

}  // namespace settings_window_test
