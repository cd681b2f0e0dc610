/*
 * Delivers notifications through two linked records: a process-wide table from key to bound
 * notifiers, and each notifier's own map from key to handler. Add and Remove update both, while
 * Send walks the table's list and takes the handler from the notifier it finds.
 */
#include "core/bus/Notifier.h"

#include <algorithm>

#include "base/singleton/ProcessLifetime.h"

namespace Notify {

namespace {

using NotifierLists = std::unordered_map<Key, std::vector<Notifier*>, Key::Hash>;

// Never destroyed: notifiers owned by other statics leave it during exit.
NotifierLists& s_DictNotifiers() {
    static ProcessLifetime<NotifierLists> lists;
    return lists.get();
}

}  // namespace

Notifier::Notifier() : m_Target(this) { s_DictNotifiers(); }

Notifier::~Notifier() { RemoveAll(); }

Notifier& Notifier::Instance() {
    // Never destroyed, so that senders running during exit still find it.
    static ProcessLifetime<Notifier> instance;
    return instance.get();
}

void Notifier::Add(const Key& key, Handler handler) {
    // Both checks run before either record changes, so a rejected Add leaves existing bindings as
    // they were.
    if (!handler) throw std::invalid_argument("Receiver is null");
    if (m_DictAction.count(key) != 0) throw std::invalid_argument(key.Name() + " has added");
    m_DictAction.emplace(key, std::move(handler));
    std::vector<Notifier*>& list = s_DictNotifiers()[key];
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Notifier::Remove(const Key& key) {
    m_DictAction.erase(key);
    NotifierLists& lists = s_DictNotifiers();
    auto found = lists.find(key);
    if (found == lists.end()) return;
    std::vector<Notifier*>& list = found->second;
    auto it = std::find(list.begin(), list.end(), this);
    // An emptied list stays in the table: erasing its key would invalidate the reference a running
    // Send holds.
    if (it != list.end()) list.erase(it);
}

void Notifier::RemoveAll() {
    // Remove erases from m_DictAction, which would invalidate an iterator walking it, so the keys
    // are copied first.
    std::vector<Key> keys;
    keys.reserve(m_DictAction.size());
    for (const auto& entry : m_DictAction) keys.push_back(entry.first);
    for (const Key& key : keys) Remove(key);
}

void Notifier::Send(const Key& key, std::vector<std::any> datas) {
    const Notification notification{key, std::move(datas), m_Target};
    NotifierLists& lists = s_DictNotifiers();
    auto found = lists.find(key);
    if (found == lists.end()) return;
    const std::vector<Notifier*>& list = found->second;
    // Of three notifiers, if the one at place 2 unbinds itself and the one at 1, the size drops to
    // 1, place 1 is skipped and place 0 is still called.
    for (std::size_t i = list.size(); i-- > 0;) {
        // A handler may unbind notifiers, so the place is checked again before each step.
        if (i >= list.size()) continue;
        Notifier* notifier = list[i];
        // A sleeping notifier keeps its bindings and its place in the list, but misses what is
        // sent meanwhile.
        if (notifier == nullptr || notifier->m_State != kAwake) continue;
        auto handler = notifier->m_DictAction.find(key);
        if (handler == notifier->m_DictAction.end()) continue;
        // A copy, because the handler may unbind itself while it runs.
        const Handler call = handler->second;
        call(notification);
    }
}

void Notifier::Destory() {
    RemoveAll();
    m_DictAction.clear();
    m_Target = nullptr;
}

// The result is a snapshot: later Add or Remove calls don't change it, and sleeping notifiers are
// included.
std::vector<const Notifier*> Notifier::NotifiersOf(const Key& key) {
    NotifierLists& lists = s_DictNotifiers();
    auto found = lists.find(key);
    if (found == lists.end()) return {};
    return {found->second.begin(), found->second.end()};
}

}  // namespace Notify
