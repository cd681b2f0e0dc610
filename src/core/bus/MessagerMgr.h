#pragma once

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/singleton/Singleton.h"
#include "core/bus/MsgHandler.h"

// One receiver's handlers for one key, called in the order they were added.
struct MessageItem {
    const void* reciver = nullptr;
    std::vector<MsgHandler> handle;
};

// The process-wide bus with string keys used between world components, their screens and a few
// proxies. Delivery is synchronous on the caller's thread (the main thread); no locks.
class MessagerMgr : public Singleton<MessagerMgr> {
public:
    MessagerMgr() = default;
    MessagerMgr(const MessagerMgr&) = delete;
    MessagerMgr& operator=(const MessagerMgr&) = delete;

    // The process's bus, made on the first call and never destroyed at exit, when the facade's
    // receivers still unsubscribe in their destructors.
    static MessagerMgr& getInstance() { return Instance(); }
    // Drops the bus and every subscription, for tests that need a fresh one in one process.
    static void resetInstance() { ResetForTests(); }

    // A missing receiver, key or handler fails with std::invalid_argument and changes nothing. The
    // same handler added twice runs twice.
    void addMessageLister(const void* reciver, const std::string& type, const MsgHandler& handle);
    // Takes out the last handler equal to this one; a receiver left without handlers leaves the
    // key's list (the key itself stays known).
    void delMessageLister(const void* reciver, const std::string& type, const MsgHandler& handle);

    void sendMessage(const std::string& type);
    void sendMessage(const std::any& sender, const std::string& type);
    void sendMessage(const std::any& sender, const std::string& type, const MsgArgs& e);
    // The values travel as one MsgArgs whose paramList holds them in order.
    void sendMessage(const std::any& sender, const std::string& type, std::vector<std::any> param);

    // The receivers of a key in order, or nullptr for a key never subscribed.
    const std::vector<MessageItem>* itemsOf(const std::string& type) const;

private:
    void deliver(const std::any& sender, const std::string& type, const MsgArgs* e);

    std::unordered_map<std::string, std::vector<MessageItem>> handles;
};
