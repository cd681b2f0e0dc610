/*
 * Extends the guild activities' fixture so that guild war tests can feed in messages and see what
 * the client announces. SetUp replaces the text loader, registers the two models and the decoders,
 * and hands capture a listener that copies notifications into warHeard_. Kill and Status build raw
 * messages for the decoders, while WarNotes, WarNotesWithBodies and Tips return what has gathered
 * since the last call and empty their list. TearDown takes the text loader out again before the
 * base fixture is torn down.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guildwar/war/GuildBattlePreMessage.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"

// The guild activities' fixture with the guild war's model and decoders, the activity model whose
// stage flags the war reads, texts for the formatted tips, and a listener of the war's
// notifications.
class GuildWarTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        LocalizationText::ResetForTests();
        // Both arguments are ignored, so each load gets the same texts and none depends on a file
        // on disk.
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            // The adjacent literals join into one XML document. The placeholders show which values
            // were filled in and in what order: GuildBattle_dqczrs with 3 and 9 reads 3/9.
            return R"(<Root><Texts>)"
                   R"(<TextKey name="Activity_yjcstjl"><CN>{0}超神</CN></TextKey>)"
                   R"(<TextKey name="Activity_yjdpsfl"><CN>{0}连杀4</CN></TextKey>)"
                   R"(<TextKey name="GuildBattle_ngbbhgltc"><CN>{0}秒后可进入</CN></TextKey>)"
                   R"(<TextKey name="GuildBattle_sqszcg"><CN>{0}的{1}夺得神杖</CN></TextKey>)"
                   R"(<TextKey name="GuildBattle_bzslmhjzbhcjnsldbrybx"><CN>{0}|{1}|{2}</CN></TextKey>)"
                   R"(<TextKey name="GuildBattle_nbsjblqz6mnxz"><CN>你被{0}击败</CN></TextKey>)"
                   R"(<TextKey name="GuildBattle_dqczrs"><CN>{0}/{1}</CN></TextKey>)"
                   R"(</Texts></Root>)";
        };
        // war() and activities() dereference Current() directly, so both models have to be
        // registered before a test body calls them.
        capture->RegisterProxy(std::make_unique<QOVActivityProxy>());
        capture->RegisterProxy(std::make_unique<GuildBattlePreProxy>());
        Message::GuildBattlePreMessage::RegisterDecoders(table);
        // capture takes ownership of the listener, but the listener writes into warHeard_ by
        // reference, so it must receive nothing once the fixture's members are gone.
        auto listener = std::make_unique<WarListener>(warHeard_);
        capture->RegisterMediator(std::move(listener));
    }
    void TearDown() override {
        // The loader is a static hook that outlives the fixture. It is removed and the loaded
        // texts are dropped so that the next test doesn't start with them.
        LocalizationText::loadSync = nullptr;
        LocalizationText::ResetForTests();
        GuildActivitiesTest::TearDown();
    }

    GuildBattlePreProxy& war() { return *GuildBattlePreProxy::Current(); }
    QOVActivityProxy& activities() { return *QOVActivityProxy::Current(); }

    // The war's notifications since the last call, by name.
    std::vector<std::string> WarNotes() {
        // Empties the same list as WarNotesWithBodies, so a notification returned by one of them
        // is gone for the other. Calling it just before an action, and ignoring the result, leaves
        // only that action's notifications for the next call.
        std::vector<std::string> names;
        for (const host::Notification& n : warHeard_) names.push_back(n.Name());
        warHeard_.clear();
        return names;
    }
    std::vector<host::Notification> WarNotesWithBodies() {
        // The copy comes before the clear. Use this in place of WarNotes when a test needs the
        // bodies, not after it.
        std::vector<host::Notification> all = warHeard_;
        warHeard_.clear();
        return all;
    }
    static std::vector<std::string> Tips() {
        // The texts are read before the reset, so two calls in a row give the new tips and then an
        // empty list.
        std::vector<std::string> texts = TipTexts();
        PopTips::ResetForTests();
        return texts;
    }
    // Keeps the low eight bits: 300 is written as 44 and -1 as 255.
    static void Byte(Bytes& out, std::int32_t v) { out.push_back(static_cast<std::uint8_t>(v)); }

    // A kill report: killer and victim names, the streak.
    static Bytes Kill(const std::string& killer, const std::string& victim, std::int32_t streak) {
        // The write order is the layout the decoder sees, so moving a line shifts the fields after
        // it. The streak takes one byte and so holds 0 to 255; the other numbers are fixed, and
        // tests vary the names and the streak.
        Bytes out = Id(19546);
        Byte(out, 1);
        Byte(out, 5);
        Byte(out, streak);
        Text(out, killer);
        Text(out, victim);
        for (int i = 0; i < 4; ++i) Byte(out, 1);
        return out;
    }
    static Bytes Status(std::int32_t status, std::int32_t time, bool final) {
        Bytes out = Id(19549);
        Byte(out, status);
        // The time goes through an unsigned type, so a negative value becomes a very large one: -1
        // is sent as 4294967295.
        Varint(out, static_cast<std::uint32_t>(time));
        Byte(out, final ? 1 : 0);
        return out;
    }

private:
    // Records without reacting, in the order of arrival, so the war's own handling is not
    // disturbed by being watched.
    class WarListener : public host::Mediator {
    public:
        explicit WarListener(std::vector<host::Notification>& into)
            : host::Mediator("GuildWarListener"), into_(into) {}
        std::vector<std::string> ListNotificationInterests() const override {
            // This list bounds what WarNotes can show. A test for a notification not named here
            // would see nothing, even if it was sent, so new ones have to be added.
            return {N::GANG_WARS_UPDATE_INFO,
                    N::GANG_WARS_PRELIMINARY_SHOW_OR_HIDE_BUTTON,
                    N::GANG_WARS_UPDATE_JIFEN_INFO,
                    N::GANG_WARS_UPDATE_GONGXIAN_INFO,
                    N::GANG_WARS_BATTLE_INFO_UI,
                    N::GANG_WARS_UPDATE_BATTLE_INFO,
                    N::GANG_WARS_UPDATE_BATTLE_SHOW_INFO,
                    N::GANG_WARS_BATTLE_RESULT_UI,
                    N::GANG_WARS_OPEN_UI,
                    N::GANG_WARS_BATTLE_RESULT_CLOSE_UI,
                    N::GANG_WARS_UPDATE_BATTLE_TIME,
                    N::GANG_WARS_FINAL_UPDATE_BATTLE_TIME_INFO,
                    N::GANG_WARS_FINAL_UPDATE_PK_INFO,
                    N::GANG_WARS_FINAL_BATTLE_START_REVIVE_TIME,
                    N::GANG_WARS_UPDATE_FINAL_INFO,
                    N::GANG_WARS_FINAL_CLOSE_RESULT_UI,
                    N::GANG_WARS_FINAL_OPEN_INFO_UI,
                    N::GANG_WARS_FINAL_OPEN_PK_INFO_UI,
                    N::GANG_WARS_FINAL_UPDATE_BATTLE_REVIVE_INFO,
                    N::GANG_WARS_FINAL_UPDATE_BATTLE_MINI_MAP_INFO,
                    N::GANG_WARS_FINAL_UPDATE_BATTLE_HUA_INFO,
                    N::GANG_WARS_FINAL_UPDATE_BATTLE_SCENE_INFO,
                    N::GANG_WARS_FINAL_BATTLE_REVIVE,
                    N::GANG_WARS_FINAL_OPEN_RESULT_UI,
                    N::UI_QOVACTIVITY_PANEL_BATTLE_FINISH_INFO,
                    N::GANG_WARS_FINAL_UPDATE_DIANZAN_INFO,
                    N::GANG_WARS_FINAL_UPDATE_BATTLE_PLAYER_COUNT,
                    N::GANG_WARS_FINAL_UPDATE_WAIT_PLAYER_COUNT,
                    N::GANG_WARS_FINAL_UPDATE_SCENE_INFO};
        }
        void HandleNotification(const host::Notification& notification) override {
            // A copy is stored because tests look at it after the handler has returned, when the
            // reference may no longer hold.
            into_.push_back(notification);
        }

    private:
        // Refers to the fixture's vector, since the fixture has no pointer to the listener once
        // capture owns it.
        std::vector<host::Notification>& into_;
    };
    std::vector<host::Notification> warHeard_;
};
