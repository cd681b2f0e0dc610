#pragma once

class CommandManager;

namespace Message {

// The trade hub's decoder class. The hub's pages read their own messages; it reads none.
class CommerceTotalViewMessage {
public:
    static void RegisterDecoders(CommandManager& table);
};

}  // namespace Message
