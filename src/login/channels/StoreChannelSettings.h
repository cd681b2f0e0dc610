#pragma once

#include <string>

#include "host/log/Secret.h"

// Build settings of the store channels. None of them is known to the source: every one ships
// empty and the build that targets a channel fills its own. The keys are Secrets, so they never
// reach the log.
struct StoreChannelSettings {
    // The application id and key each of these channels issued for the game. No adapter reads
    // them; they belong to the build beside the channel's SDK.
    static inline std::string vivoAppId;
    static inline host::Secret vivoAppKey;
    static inline std::string gioneeAppId;
    static inline host::Secret gioneeAppKey;
    static inline std::string lenovoAppId;
    static inline host::Secret lenovoAppKey;

    // What the 360, Aligames, Meizu and Amigo payments pass where an order signature would go; the
    // client signs nothing.
    static inline host::Secret signaturePlaceholder;

    // Oppo's payment-notify endpoint on the payment server: https, the host, the port and the path.
    static inline std::string oppoNotifyHost;
    static inline int oppoNotifyPort = 7000;
    static inline std::string oppoNotifyPath = "/notify/oppo";

    // The notify address, or the empty text while no host is set.
    static std::string OppoNotifyAddress() {
        if (oppoNotifyHost.empty()) return {};
        return "https://" + oppoNotifyHost + ":" + std::to_string(oppoNotifyPort) + oppoNotifyPath;
    }

    static void ResetForTests() {
        vivoAppId.clear();
        vivoAppKey = {};
        gioneeAppId.clear();
        gioneeAppKey = {};
        lenovoAppId.clear();
        lenovoAppKey = {};
        signaturePlaceholder = {};
        oppoNotifyHost.clear();
        oppoNotifyPort = 7000;
        oppoNotifyPath = "/notify/oppo";
    }
};
