#pragma once

#include <string>

// The one way to the game-analytics service: sessions, the player's account, currency gains,
// item use, dungeon missions and the numbered funnel of start-up and login steps.
class TalkingDataUtil {
public:
    // Build settings; they ship empty, so a build reports under no one's application id.
    static inline std::string appID;
    static inline std::string channelId = "migame";
    static inline std::string orderID = "20180807183030001";
    // The device's account of the current session; empty before the first session.
    static inline std::string account;

    static void OnStart();
    static void OnEnd();
    static void OnGameResume();
    static void registerRole(const std::string& userId, const std::string& roleName,
                             const std::string& gameServer);
    static void loginRole(const std::string& userId, const std::string& roleName,
                          const std::string& gameServer);
    static void syncAccount(int lv);
    static void awardDiamond(int count, const std::string& source);
    static void costDiamond(const std::string& name, int count, int singlePrice);
    static void costItem(const std::string& item, int itemNumber);
    static void dungeonStart(const std::string& name);
    static void dungeonPass(const std::string& name);
    static void dungeonFail(const std::string& name, const std::string& failCause);
    static void iapRequest(const std::string& orderId, const std::string& iapId, double currencyAmount,
                           const std::string& currencyType, double virtualCurrencyAmount,
                           const std::string& paymentType);
    static void iapSuccess();
    static void AddBuriedEventID(int id);
    static void addBuried(int eventId, const std::string& key, const std::string& value);
    static bool SetTalkingDataGAOnEventStatus(const std::string& key);

    static void ResetForTests();
};
