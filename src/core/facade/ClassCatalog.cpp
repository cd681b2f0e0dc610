/*
 * Files factories under class names in one map per kind and hands them out again by name. The
 * public Add, Replace and Find methods pick the map and pass it to shared templates, so the three
 * kinds follow the same rules. kinds_ holds the names of all three maps together, which keeps a
 * name unique across kinds and not just within one. Classes must be filed before they are replaced
 * or required, as both throw on an unknown name. Decoder registrations are kept apart, in a plain
 * list in filing order.
 */
#include "core/facade/ClassCatalog.h"

#include <algorithm>
#include <stdexcept>

namespace {

template <class Entry, class Map>
const Entry* find(const Map& map, std::string_view className) {
    // The maps compare with std::less<>, so a string_view is looked up directly, without building
    // a std::string key.
    auto it = map.find(className);
    // The pointer leads into the map's own node. Filing more classes does not move it, because
    // std::map nodes stay in place.
    return it == map.end() ? nullptr : &it->second;
}

template <class Entry>
const Entry& require(const Entry* entry, std::string_view className) {
    if (entry == nullptr) throw std::logic_error("class not in the catalog: " + std::string(className));
    return *entry;
}

}  // namespace

template <class Factory>
void ClassCatalog::Add(Map<Factory>& map, Kind kind, const std::string& className, Factory factory,
                       std::string_view registeredName) {
    if (className.empty()) throw std::logic_error("a class needs a name to be filed");
    if (!factory) throw std::logic_error("no factory for class " + className);
    // The name is reserved only after the two checks above, so a call rejected for an empty name
    // or an empty factory leaves nothing behind and can be repeated. A proxy and a command cannot
    // share a class name either: the second emplace returns false here.
    if (!kinds_.emplace(className, kind).second) throw std::logic_error("class filed twice: " + className);
    // An empty registeredName falls back to the class name: filing "A" with {} registers as "A",
    // filing "A" with "B" registers as "B".
    map.emplace(className, Entry<Factory>{std::move(factory),
                                          std::string(registeredName.empty() ? className : registeredName)});
}

template <class Factory>
void ClassCatalog::Replace(Map<Factory>& map, const std::string& className, Factory factory) {
    auto it = map.find(className);
    if (it == map.end()) throw std::logic_error("class not in the catalog: " + className);
    if (!factory) throw std::logic_error("no factory for class " + className);
    // Assigned in place, so entries handed out earlier stay valid and see the new factory. kinds_
    // needs no change, since the name and its kind stay the same.
    it->second.factory = std::move(factory);
}

void ClassCatalog::AddProxy(const std::string& className, ProxyFactory factory,
                            std::string_view registeredName) {
    Add(proxies_, Kind::Proxy, className, std::move(factory), registeredName);
}

void ClassCatalog::AddMediator(const std::string& className, MediatorFactory factory,
                               std::string_view registeredName) {
    Add(mediators_, Kind::Mediator, className, std::move(factory), registeredName);
}

void ClassCatalog::AddCommand(const std::string& className, CommandFactory factory) {
    Add(commands_, Kind::Command, className, std::move(factory), {});
}

void ClassCatalog::ReplaceProxy(const std::string& className, ProxyFactory factory) {
    Replace(proxies_, className, std::move(factory));
}

void ClassCatalog::ReplaceMediator(const std::string& className, MediatorFactory factory) {
    Replace(mediators_, className, std::move(factory));
}

void ClassCatalog::ReplaceCommand(const std::string& className, CommandFactory factory) {
    Replace(commands_, className, std::move(factory));
}

const ClassCatalog::Entry<ClassCatalog::ProxyFactory>* ClassCatalog::FindProxy(
    std::string_view className) const {
    return find<Entry<ProxyFactory>>(proxies_, className);
}

const ClassCatalog::Entry<ClassCatalog::MediatorFactory>* ClassCatalog::FindMediator(
    std::string_view className) const {
    return find<Entry<MediatorFactory>>(mediators_, className);
}

const ClassCatalog::Entry<ClassCatalog::CommandFactory>* ClassCatalog::FindCommand(
    std::string_view className) const {
    return find<Entry<CommandFactory>>(commands_, className);
}

const ClassCatalog::Entry<ClassCatalog::ProxyFactory>& ClassCatalog::Proxy(std::string_view className) const {
    return require(FindProxy(className), className);
}

const ClassCatalog::Entry<ClassCatalog::MediatorFactory>& ClassCatalog::Mediator(
    std::string_view className) const {
    return require(FindMediator(className), className);
}

const ClassCatalog::Entry<ClassCatalog::CommandFactory>& ClassCatalog::Command(
    std::string_view className) const {
    return require(FindCommand(className), className);
}

void ClassCatalog::AddDecoders(CommandManager::Registration registration) {
    if (registration == nullptr) throw std::logic_error("no decoder registration to file");
    // Function pointers are compared one by one; the vector is searched rather than replaced by a
    // set because Decoders() promises filing order.
    if (std::find(decoders_.begin(), decoders_.end(), registration) != decoders_.end())
        throw std::logic_error("decoder registration filed twice");
    decoders_.push_back(registration);
}

std::vector<std::string_view> ClassCatalog::ClassNames(Kind kind) const {
    std::vector<std::string_view> names;
    auto collect = [&names](const auto& map) {
        // The views point at the map's keys, not at copies, so the result must not outlive the
        // catalog's entries.
        for (const auto& [name, entry] : map) names.push_back(name);
    };
    switch (kind) {
        case Kind::Proxy:
            collect(proxies_);
            break;
        case Kind::Mediator:
            collect(mediators_);
            break;
        case Kind::Command:
            collect(commands_);
            break;
    }
    return names;
}
