#include "core/bus/MessagerMgr.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

void checkArguments(const void* reciver, const std::string& type, const MsgHandler& handle) {
    if (reciver == nullptr || type.empty() || !handle) throw std::invalid_argument("传入的参数含有null值");
}

}  // namespace

void MessagerMgr::addMessageLister(const void* reciver, const std::string& type, const MsgHandler& handle) {
    checkArguments(reciver, type, handle);
    std::vector<MessageItem>& items = handles[type];
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const MessageItem& item) { return item.reciver == reciver; });
    if (it != items.end()) {
        it->handle.push_back(handle);
    } else {
        items.push_back(MessageItem{reciver, {handle}});
    }
}

void MessagerMgr::delMessageLister(const void* reciver, const std::string& type, const MsgHandler& handle) {
    checkArguments(reciver, type, handle);
    auto found = handles.find(type);
    if (found == handles.end()) return;
    std::vector<MessageItem>& items = found->second;
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const MessageItem& item) { return item.reciver == reciver; });
    if (it == items.end()) return;
    std::vector<MsgHandler>& chain = it->handle;
    auto last = std::find(chain.rbegin(), chain.rend(), handle);
    if (last == chain.rend()) return;
    chain.erase(std::next(last).base());
    if (chain.empty()) items.erase(it);
}

void MessagerMgr::sendMessage(const std::string& type) { deliver(std::any(), type, nullptr); }

void MessagerMgr::sendMessage(const std::any& sender, const std::string& type) {
    deliver(sender, type, nullptr);
}

void MessagerMgr::sendMessage(const std::any& sender, const std::string& type, const MsgArgs& e) {
    deliver(sender, type, &e);
}

void MessagerMgr::sendMessage(const std::any& sender, const std::string& type, std::vector<std::any> param) {
    MsgArgs e;
    e.paramList = std::move(param);
    deliver(sender, type, &e);
}

const std::vector<MessageItem>* MessagerMgr::itemsOf(const std::string& type) const {
    auto found = handles.find(type);
    return found == handles.end() ? nullptr : &found->second;
}

void MessagerMgr::deliver(const std::any& sender, const std::string& type, const MsgArgs* e) {
    auto found = handles.find(type);
    if (found == handles.end()) return;
    // Keys are never erased, so the list stays where it is while handlers subscribe to other keys.
    // Its length is read again before each step: an item removed at or before the current place
    // shifts the next one into it unseen, an item appended at the end is reached in this walk.
    const std::vector<MessageItem>& items = found->second;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A copy, because a handler may change its own chain while the chain runs.
        const std::vector<MsgHandler> chain = items[i].handle;
        for (const MsgHandler& handler : chain) handler(sender, e);
    }
}
