#pragma once

#include <string>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// Sends bullet comments: each is a chat line of the current channel, added to the input history
// and masked like any line.
class BulletWordsProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "BulletWordsProxy";
    static constexpr std::int32_t kChannel = 1015;

    BulletWordsProxy();
    static BulletWordsProxy* Current();

    void SendBulletWords(const std::string& content);
    void Reset() override {}
};
