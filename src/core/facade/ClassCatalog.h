#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton/Singleton.h"
#include "core/net/CommandManager.h"
#include "host/mvc/Command.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Proxy.h"

// The classes behind the class names of the facade's registration table. Core cannot name the
// feature classes, so every subsystem adds its own here through its registration function, and the
// facade makes each object through the factory filed under the row's class name.
//
// The catalog the game facade is built from is ClassCatalog::Instance(); ResetForTests empties it
// for tests that fill it again in one process.
class ClassCatalog : public Singleton<ClassCatalog> {
public:
    using ProxyFactory = std::function<std::unique_ptr<host::Proxy>()>;
    using MediatorFactory = std::function<std::unique_ptr<host::Mediator>()>;
    using CommandFactory = std::function<std::unique_ptr<host::Command>()>;

    enum class Kind { Proxy, Mediator, Command };

    template <class Factory>
    struct Entry {
        Factory factory;
        // The name its object registers under (a command's is its class name).
        std::string registeredName;
    };

    ClassCatalog() = default;
    ClassCatalog(const ClassCatalog&) = delete;
    ClassCatalog& operator=(const ClassCatalog&) = delete;

    // Filing a class name twice is a programming error (std::logic_error). registeredName is the
    // name the object registers under, when it differs from the class name.
    void AddProxy(const std::string& className, ProxyFactory factory, std::string_view registeredName = {});
    void AddMediator(const std::string& className, MediatorFactory factory,
                     std::string_view registeredName = {});
    void AddCommand(const std::string& className, CommandFactory factory);

    // A class states its name once, as T::NAME; filing reads it there.
    template <class T>
    void AddProxy() {
        AddProxy(T::NAME, [] { return std::make_unique<T>(); });
    }
    template <class T>
    void AddMediator() {
        AddMediator(T::NAME, [] { return std::make_unique<T>(); });
    }
    template <class T>
    void AddCommand() {
        AddCommand(T::NAME, [] { return std::make_unique<T>(); });
    }

    // A subsystem's decoder classes, one registration function each, filed beside its classes. The
    // same function twice is a programming error (std::logic_error).
    void AddDecoders(CommandManager::Registration registration);
    // In the order filed: what CommandManager::init is given at start-up.
    std::span<const CommandManager::Registration> Decoders() const { return decoders_; }

    // Puts another class behind a class name already filed (tests plant probes this way); a name
    // that is not filed is a programming error. The registered name stays.
    void ReplaceProxy(const std::string& className, ProxyFactory factory);
    void ReplaceMediator(const std::string& className, MediatorFactory factory);
    void ReplaceCommand(const std::string& className, CommandFactory factory);

    // nullptr when the name is not filed.
    const Entry<ProxyFactory>* FindProxy(std::string_view className) const;
    const Entry<MediatorFactory>* FindMediator(std::string_view className) const;
    const Entry<CommandFactory>* FindCommand(std::string_view className) const;

    // The entry, or std::logic_error naming the class when it is not filed.
    const Entry<ProxyFactory>& Proxy(std::string_view className) const;
    const Entry<MediatorFactory>& Mediator(std::string_view className) const;
    const Entry<CommandFactory>& Command(std::string_view className) const;

    std::size_t Size() const { return proxies_.size() + mediators_.size() + commands_.size(); }

    // The class names filed for a kind, in name order.
    std::vector<std::string_view> ClassNames(Kind kind) const;

private:
    template <class Factory>
    using Map = std::map<std::string, Entry<Factory>, std::less<>>;

    std::map<std::string, Kind, std::less<>> kinds_;
    Map<ProxyFactory> proxies_;
    Map<MediatorFactory> mediators_;
    Map<CommandFactory> commands_;
    std::vector<CommandManager::Registration> decoders_;

    template <class Factory>
    void Add(Map<Factory>& map, Kind kind, const std::string& className, Factory factory,
             std::string_view registeredName);
    template <class Factory>
    static void Replace(Map<Factory>& map, const std::string& className, Factory factory);
};
