/*
 * Drives the guild window from both ends without a real server: notifications and clicks go in,
 * and the requests they cause are read back from a loopback realm. Answers do not travel over that
 * socket but are fed to the decoders directly, so a test decides when each one arrives. SetUp
 * prepares tables, resources and the UI root before it connects and registers the window's
 * mediator. Time stands still until Frame advances the clock, steps the engine and runs the
 * timers, so changes that need a later pass show after a frame has run.
 */
#pragma once

// The main guild window over the guild model: requests are read as the loopback realm receives
// them; answers are fed as bytes through the guild decoders on the manual clock.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "features/guild/GuildFixture.h"
#include "features/guild/GuildSeams.h"
#include "features/guild/window/GangFuLiInfo.h"
#include "features/guild/window/GangView.h"
#include "features/guild/window/GangViewMediator.h"
#include "host/log/UserLines.h"
#include "host/mvc/Mediator.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Resources.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "tests/world/RealmReports.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "util/timer/TimerController.h"

inline bool IsGuildOrChat(std::int32_t id) { return (id >= 22000 && id <= 22028) || id == 20000; }
inline std::int32_t IdOf(const std::vector<std::uint8_t>& payload) { return RealmReports::IdOf(payload); }
// A null widget counts as not shown, so a check for "not shown" also passes when the widget was
// never bound; assert the pointer first where that matters.
inline bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

// Monday 2026-12-28 12:00 UTC, in server milliseconds.
inline constexpr std::int64_t kMonday = 1798459200000;

class GangViewTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        // Written before the window's mediator exists, so that whatever the window reads later
        // comes from these rows.
        Tables(true);
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        realm.Connect(engine_);
        const CommandManager::Registration decoders[] = {&Message::GangMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        GameApp::SetCurrentTime(kMonday);
        role().guildId = 5;
        role().guild = "青云阁";
        role().camp = 2;
        capture->RegisterMediator(std::make_unique<GangViewMediator>());
        // The facade owns the mediator; the fixture keeps a plain pointer to it for the tests.
        mediator = capture->RetrieveMediator<GangViewMediator>(GangViewMediator::NAME);
    }
    // The tables the window reads; without the cap, building 2 has no row.
    void Tables(bool memberCap) {
        const std::string buildings =
            std::string(memberCap ? R"(<R id="2" name="厢房" effectParam="10|20|30|40"/>)" : "") +
            R"(<R id="3" name="金库" effectParam="100|200|300|4000"/>)";
        WriteTables({{"SystemParam", Records(R"(<R id="29" param="16|300|2|86400"/>)"
                                             R"(<R id="31" param="1000|2000|3000|4000"/>)")},
                     {"GuildBuilding", Records(buildings)},
                     {"GuildPower", Records(R"(<R id="999" name="帮主"/><R id="10" name="帮众"/>)")},
                     {"MaskWord", Records(R"(<R id="1" name="坏" content="坏话"/>)")},
                     {"Chat", Records(R"(<R id="1011" chatName="世界" interval="0" lv="1"/>)"
                                      R"(<R id="1015" chatName="当前" interval="0" lv="1"/>)")}});
        // Runs after the files are written, so that rows loaded from an earlier set of tables are
        // not served again. This lets a test change the tables halfway.
        StaticDataManager::ResetForTests();
    }
    void TearDown() override {
        realm.Disconnect();
        GuildTest::TearDown();
    }

    // The clock moves first, then the engine steps, then the timers run, so both see the new time.
    void Frame(double seconds = 0.05) {
        clock_.Advance(seconds);
        engine_.Step();
        TimerController::Instance().update();
    }
    // Two times are at work: each round moves the manual clock by 0.02 seconds, while the limit is
    // real time, as loading and sockets need. The condition is read once more at the end, so
    // success in the last frame still counts.
    template <class Condition>
    bool FramesUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Frame(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    std::vector<Bytes> Sent() { return realm.UntilMarker(&IsGuildOrChat); }
    std::vector<std::int32_t> SentIds() {
        std::vector<std::int32_t> ids;
        for (const Bytes& payload : Sent()) ids.push_back(IdOf(payload));
        return ids;
    }
    GangView* View() { return mediator->viewUI(); }
    // Without an id the notification goes out with no body, which is the way the player's own
    // guild is opened. A timeout ends this helper and not the test that called it.
    void Open(std::optional<std::int32_t> guildId = std::nullopt) {
        if (guildId)
            NotifyFacade(N::GANG_VIEW_OPEN_GANG_UI, *guildId);
        else
            NotifyFacade(N::GANG_VIEW_OPEN_GANG_UI);
        ASSERT_TRUE(FramesUntil([&] { return View() != nullptr; }));
    }
    // Hands the click straight to the listener with no hit test, so a disabled button gets it too.
    // Tests rely on this to show that such a button ignores it.
    static void Click(host::Component* widget) {
        ASSERT_NE(widget, nullptr);
        host::PointerEventData click;
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(click);
    }
    // Reads the waiting tips without taking them away. A test that runs several cases must reset
    // PopTips between them, or old tips are counted again.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // The player's established guild: him as its leader or a plain member and one other member.
    Record Established(std::int32_t selfPosition = 999) {
        Record r;
        r.positions = {{999, {1, 2, 6, 7, 8}}, {10, {3}}};
        // The other member takes position 10 when the player is leader and 999 otherwise, so the
        // record has exactly one leader either way.
        r.members = {Member{kSelf, "我", selfPosition},
                     Member{7001, "<b>帮主</b>", selfPosition == 999 ? 10 : 999}};
        return r;
    }
    Record Founding() {
        Record r;
        r.valid = 0;
        r.memberAmount = 1;
        r.members = {Member{kSelf, "我", 999}};
        return r;
    }

    RealmReports realm;
    GangViewMediator* mediator = nullptr;
};
