#pragma once

#include <cstdint>
#include <string>

// The local role's record as the server's role messages fill it. Fields keep the wire's order and
// the names every reader uses.
struct RoleBaseInfoVO {
    std::int32_t OverLegend = 0;
    std::int64_t roleid = 0;
    std::int32_t userId = 0;
    std::int32_t gender = 0;
    std::int32_t clan = 0;
    std::int32_t camp = 0;
    std::int32_t grade = 0;
    std::int32_t level = 0;
    std::int32_t lastLevel = 0;
    std::int32_t title = 0;
    std::int32_t hp = 0;
    std::int64_t exp = 0;
    std::int32_t sceneuid = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t guildId = 0;
    std::string guild;
    std::int32_t position = 0;
    std::int64_t createDttm = 0;
    std::int64_t power = 0;
    std::int64_t totalPower = 0;

    // A role that has not chosen its name yet carries one with "_" (or none): every reader shows
    // the localised default instead, while the stored text stays as the server sent it.
    std::string name() const;
    void setName(std::string value) { _name = std::move(value); }
    const std::string& storedName() const { return _name; }

private:
    std::string _name;
};
