#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A record of the secondary cache.
class IBaseGamePo {
public:
    virtual ~IBaseGamePo() = default;
    virtual int id() const = 0;
    virtual void id(int value) = 0;
    virtual void Load() = 0;
};

// A secondary record cache by record type name. Nothing in the client fills it; static data is
// read through StaticDataManager.
class DataCache {
public:
    std::map<std::string, std::vector<std::shared_ptr<IBaseGamePo>>> dicGamePos;

    // Throws std::out_of_range when no list is stored under the name.
    const std::vector<std::shared_ptr<IBaseGamePo>>& getGamePoList(const std::string& typeName) const {
        auto it = dicGamePos.find(typeName);
        if (it == dicGamePos.end()) throw std::out_of_range("DataCache has no list of " + typeName);
        return it->second;
    }
    // The first record of the list with the id, or nullptr.
    std::shared_ptr<IBaseGamePo> getGamePo(const std::string& typeName, int id) const {
        for (const auto& record : getGamePoList(typeName)) {
            if (record && record->id() == id) return record;
        }
        return nullptr;
    }
};
