/*
 * Extends the guild fixture so that a test can watch both ends of the guild activities: the
 * notifications raised inside the client and the request frames that reach the realm. SetUp
 * registers the proxies, decoders and a listener before it connects the realm, and TearDown
 * disconnects before the base fixture goes. The listener appends what it hears to one shared list,
 * which Notes() reads and empties and NotesWithBodies() only exposes. Sent() filters requests
 * through a pair of static bounds that it sets just before reading.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/guildwar/boss/GangLingZhuMediator.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingzhuMessage.h"
#include "features/guildwar/escort/CashCarrierMessage.h"
#include "features/guildwar/escort/CashCarrierProxy.h"
#include "features/guildwar/tasks/GangTaskMediator.h"
#include "features/guildwar/tasks/GangTaskMessage.h"
#include "features/guildwar/tasks/GangTaskProxy.h"
#include "host/mvc/Mediator.h"
#include "host/widgets/Resources.h"
#include "realm/net/Frames.h"
#include "tests/features/guild/GuildFixture.h"
#include "tests/world/RealmReports.h"
#include "ui/screen/UIRoot.h"

// The guild fixture with the guild activities' models, their decoders in the fixture's table,
// and the realm that hears what they send.
class GuildActivitiesTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        capture->RegisterProxy(std::make_unique<GangLingZhuProxy>());
        capture->RegisterProxy(std::make_unique<CashCarrierProxy>());
        capture->RegisterProxy(std::make_unique<GangTaskProxy>());
        Message::GangLingzhuMessage::RegisterDecoders(table);
        Message::CashCarrierMessage::RegisterDecoders(table);
        Message::GangTaskMessage::RegisterDecoders(table);
        auto listener = std::make_unique<Listener>(heard_);
        // Filled before the listener is moved into the facade, since no pointer to it is kept
        // afterwards. A notification that is not named here never shows up in Notes(), so a test
        // for another one has to add it.
        listener->names = {N::GANG_BOSS_RECORD,
                           N::GANG_REFRESH_TRAGET,
                           N::GANGLINGZHU_OPEN,
                           N::GANG_INSPIRE_REFRESH,
                           N::GANGLINGZHU_TIPS_HIDE,
                           N::GANG_CHALLENGEVIEW,
                           N::GANG_BOSS_RANK_UPDATE,
                           N::GANG_BOSS_RESULT,
                           N::GANG_BOXNUM_UPFATE,
                           N::SHOW_CASH_CARRIER_VIEW,
                           N::CLOSE_CASH_CARRIER_VIEW,
                           N::CASH_CARRIER_START,
                           N::CASH_CARRIER_END,
                           N::SYSTEM_BRAODCAST_UI_SHOW,
                           N::FACTION_GANG_TASK_VALUE_RECEIVED,
                           N::HORN_UI_SHOW};
        capture->RegisterMediator(std::move(listener));
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIRoot::Build();
        realm.Connect(engine_);
    }
    // Frames on the manual clock: the screens' loads and clicks land.
    void Frames(int count = 3) {
        // Each pass moves the clock before the engine step, so the default of 3 covers 0.1 s. A
        // count of zero or less does nothing.
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    void TearDown() override {
        realm.Disconnect();
        GuildTest::TearDown();
    }

    GangLingZhuProxy& lord() { return *GangLingZhuProxy::Current(); }
    CashCarrierProxy& carts() { return *CashCarrierProxy::Current(); }
    GangTaskProxy& tasks() { return *GangTaskProxy::Current(); }

    // The frames of the requests in [from, to] sent since the last call.
    std::vector<Bytes> Sent(std::int32_t from, std::int32_t to) {
        // InRange goes to UntilMarker as a plain function and cannot capture, so the bounds travel
        // in statics that must be set before the call. Both ends are inclusive.
        from_ = from;
        to_ = to;
        std::vector<Bytes> frames;
        for (const realm::Bytes& payload : realm.UntilMarker(&InRange))
            frames.push_back(realm::Frame(payload));
        return frames;
    }
    static std::vector<std::string> TipTexts() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    // The guild activities' notifications heard since the last call, by name.
    std::vector<std::string> Notes() {
        // Calling this and dropping the result discards what was heard so far, so that the next
        // call reports only later notifications.
        std::vector<std::string> names;
        for (const host::Notification& n : heard_) names.push_back(n.Name());
        heard_.clear();
        return names;
    }
    // The reference is to the live list: later notifications extend it and Notes() empties it, so
    // copy whatever has to last.
    const std::vector<host::Notification>& NotesWithBodies() const { return heard_; }

    RealmReports realm;

private:
    class Listener : public host::Mediator {
    public:
        explicit Listener(std::vector<host::Notification>& into)
            : host::Mediator("GuildActivitiesListener"), into_(into) {}
        std::vector<std::string> ListNotificationInterests() const override { return names; }
        void HandleNotification(const host::Notification& notification) override {
            into_.push_back(notification);
        }
        std::vector<std::string> names;

    private:
        std::vector<host::Notification>& into_;
    };
    std::vector<host::Notification> heard_;
    static bool InRange(std::int32_t id) { return id >= from_ && id <= to_; }
    static inline std::int32_t from_ = 0;
    static inline std::int32_t to_ = 0;
};
