#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The chat model, so far only the lines the role model writes on the get-item channel.
class ChatProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ChatProxy";

    struct Line {
        std::int32_t channel = 0;
        std::string text;
    };

    ChatProxy();

    static ChatProxy* Current();

    // The newest lines, at most ChatType::maxChat (the oldest go first).
    const std::deque<Line>& Lines() const { return lines_; }

    // "你获得了" and, in green, the amount with the resource's item link.
    void receiveResourceChat(std::int32_t resourceId, std::int32_t amount);
    // The experience line with its double-experience and server-level parts, each in green.
    void receiveExtraExp(const std::string& total, const std::string& serverLevelPart,
                         const std::string& doubleExpPart);

    void Reset() override { lines_.clear(); }

    // Lets the role model write its lines.
    static void InstallForRole();

private:
    void Add(std::int32_t channel, std::string text);

    std::deque<Line> lines_;
};
