/*
 * Sets up the novice guide for tests: a step table, the proxy and mediator on a facade, and a tree
 * of widgets that the steps' paths lead to. A test can send saved progress with Progress, raise a
 * trigger with Start and then read the result from the view, the collected lines or the click
 * counter. The table and the tree belong together, since the object names in the tree have to
 * match the paths in the table. The line sink and the main UI state are static, so TearDown puts
 * them back.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/constants/NotificationConstant.h"
#include "core/records/MainUIAddtionType.h"
#include "core/wire/ByteArray.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "settings/novice/NoviceMediator.h"
#include "settings/novice/NoviceMessage.h"
#include "settings/novice/NoviceProxy.h"
#include "settings/novice/NoviceView.h"
#include "tests/settings/stored/StoredSettingsFixture.h"
#include "ui/screen/UIManager.h"
#include "util/timer/TimerController.h"

namespace novice_test {

// The guide's steps: group 1 a HalfForce step on the auto-battle button and a step without a mask
// on the social button, group 2 a Force step on a toggle, group 3 a NoForce step whose tracking id
// is 0, group 4 a step whose target does not exist.
inline const char* const kSteps =
    R"(<R id="1" type="2" newbie_group="1" newbie_step="1" triggering="7" )"
    R"(click_coordinate="CenterBottom/Scroll View/BG/BtnAutoAttack" desc_txt="点这里" isshow_effect="1" buriedPointId="101"/>)"
    R"(<R id="2" type="0" newbie_group="1" newbie_step="2" triggering="8" )"
    R"(click_coordinate="CenterBottom/Scroll View/BG/BtnSocial" buriedPointId="102"/>)"
    R"(<R id="3" type="1" newbie_group="2" newbie_step="1" triggering="9" )"
    R"(click_coordinate="Panel/ToggleMusic" desc_txt="打开音乐" isshow_effect="1" buriedPointId="201"/>)"
    R"(<R id="4" type="3" newbie_group="3" newbie_step="1" triggering="10" )"
    R"(click_coordinate="CenterBottom/Scroll View/BG/BtnGuild" buriedPointId="0"/>)"
    R"(<R id="5" type="1" newbie_group="4" newbie_step="1" triggering="11" )"
    R"(click_coordinate="CenterBottom/Scroll View/BG/BtnNoSuchButton" buriedPointId="401"/>)";

// The guide's model and flow on the screens' engine, a HUD-like set of targets on the game layer,
// and the main HUD on screen.
class NoviceTest : public stored_settings_test::StoredSettingsTest {
protected:
    void SetUp() override {
        StoredSettingsTest::SetUp();
        WriteTables({{"Newbie", kSteps}});
        MakeFacade(
            [](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<NoviceProxy>()); },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<NoviceMediator>()); },
            {NotificationConstant::START_DO_NOVICE, NotificationConstant::RESUME_TASK_AUTOEXEC,
             NotificationConstant::MAIN_UI_FORCE_OPEN});
        proxy = facade->RetrieveProxy<NoviceProxy>();
        mediator = facade->RetrieveMediator<NoviceMediator>(NoviceMediator::NAME);
        // The sink captures this, so TearDown has to take it out before the fixture is gone.
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
        MainUIAddtionType::mainUIState = MainUIState::IN_SCREEN;
        // The targets hang on the Game canvas layer, which has to exist by now.
        BuildTargets();
    }
    void TearDown() override {
        MainUIAddtionType::mainUIState = MainUIState::NONE;
        host::UserLines::ResetForTests();
        StoredSettingsTest::TearDown();
    }

    static host::GameObject& Widget(host::GameObject& parent, const std::string& name, glm::vec2 at,
                                    glm::vec2 size = {80, 80}) {
        host::GameObject& object = host::GameObject::Create(name, &parent);
        auto& rect = object.AddComponent<host::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return object;
    }
    void BuildTargets() {
        host::GameObject& game = UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject();
        // This root is not part of the paths in kSteps, which begin at CenterBottom or Panel. The
        // containers share one size and a zero offset, so they add no shift of their own to a
        // button's position.
        host::GameObject& hud = Widget(game, "HudForTest", {0, 0}, {1280, 720});
        // Renaming an object on the chain from here to BG would leave steps 1, 2 and 4 without
        // their targets, and they would behave like step 5, whose button is not built.
        host::GameObject& bottom = Widget(hud, "CenterBottom", {0, 0}, {1280, 720});
        host::GameObject& scroll = Widget(bottom, "Scroll View", {0, 0}, {1280, 720});
        host::GameObject& bg = Widget(scroll, "BG", {0, 0}, {1280, 720});
        autoAttack = &Widget(bg, "BtnAutoAttack", {0, -300});
        autoAttack->AddComponent<host::Image>();
        autoButton = &autoAttack->AddComponent<host::Button>();
        // Shows whether a click reached the button itself.
        autoButton->onClick.AddListener([this] { ++autoClicks; });
        host::GameObject& social = Widget(bg, "BtnSocial", {-400, -300});
        social.AddComponent<host::Image>();
        socialButton = &social.AddComponent<host::Button>();
        host::GameObject& guild = Widget(bg, "BtnGuild", {400, 0});
        guild.AddComponent<host::Image>();
        guild.AddComponent<host::Button>();
        host::GameObject& panel = Widget(hud, "Panel", {0, 0}, {1280, 720});
        host::GameObject& music = Widget(panel, "ToggleMusic", {-400, 0});
        music.AddComponent<host::Image>();
        toggle = &music.AddComponent<host::Toggle>();
    }

    // 20400 as the server sends it: the count, then each group and its saved step.
    void Progress(const std::vector<std::pair<std::int32_t, std::int32_t>>& groups) {
        // For {{1, 2}} the bytes are 01 00 00 00, 01 00 00 00, 02 00 00 00; an empty list gives
        // four zero bytes.
        std::vector<std::uint8_t> bytes;
        auto put = [&bytes](std::int32_t value) {
            // Lowest byte first. The shift works on the unsigned value, so -1 comes out as FF FF
            // FF FF.
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        };
        put(static_cast<std::int32_t>(groups.size()));
        for (const auto& [group, step] : groups) {
            put(group);
            put(step);
        }
        // No command id is put in front, because the decoder is called directly and starts at the
        // count.
        ByteArray message = ByteArray::Create(bytes);
        Message::NoviceMessage::GetCurNoviceStep(message);
    }
    // The trigger raised, and the frames until the step is on screen.
    void Start(std::int32_t trigger) {
        // The numbers come from the triggering column: 7 to 11 for steps 1 to 5, so 7 stands for
        // the first step of group 1.
        Say(NotificationConstant::START_DO_NOVICE, trigger);
        Frames(3);
    }
    // Call it while the view exists, as after a Start that shows a step; the mediator's pointer
    // can be null otherwise.
    NoviceView& View() { return *mediator->View(); }
    bool SaidLine(const std::string& text) const {
        for (const std::string& line : said)
            if (line == text) return true;
        return false;
    }
    // Compares whole lines, and tells a line said twice from one said once, which SaidLine cannot.
    int SaidCount(const std::string& text) const {
        int count = 0;
        for (const std::string& line : said) count += line == text ? 1 : 0;
        return count;
    }
    // A frame on the clock and a pass of the numbered timers, which the world's frame runs.
    void Tick(double seconds) {
        Frame(seconds);
        TimerController::getInstance().update();
    }
    static glm::vec2 CentreOf(const host::GameObject& object) {
        // The object needs a RectTransform, as those made by Widget have.
        return object.GetComponent<host::RectTransform>()->WorldRect().center();
    }

    // Borrowed pointers: the facade owns the proxy and the mediator, the scene the widgets. They
    // are null before SetUp and are meant for use until TearDown.
    NoviceProxy* proxy = nullptr;
    NoviceMediator* mediator = nullptr;
    std::vector<std::string> said;
    host::GameObject* autoAttack = nullptr;
    host::Button* autoButton = nullptr;
    host::Button* socialButton = nullptr;
    host::Toggle* toggle = nullptr;
    int autoClicks = 0;
};

}  // namespace novice_test
