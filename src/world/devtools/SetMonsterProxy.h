#pragma once

#if CLIENT_DEV_TOOLS

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

struct NewMonsterPo;

// The level designer's monster placement: monsters put at or around the hero, the scene's
// deployment file written from the monsters under the monster root and read back into it. It
// sends nothing to the server and touches no game state beyond the objects it places.
class SetMonsterProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SetMonsterProxy";

    // The eleven texts of one placement, in the order setBaseAttr takes them.
    struct Point {
        std::string groupId, priority, dalayEnter, directTrigger, monsterid, rotate, interval, tag, x, y, z;
    };

    SetMonsterProxy();
    void Reset() override { xml.clear(); }

    // Places monsters from the window's inputs, or shows the tip of the first input that is
    // missing (a numeric input that is not a number counts as missing).
    void AddMonster(const std::string& Monsterid, const std::string& Priority, const std::string& DalayEnter,
                    const std::string& DirectTrigger, const std::string& Groupid, const std::string& Interval,
                    const std::string& Rotate, const std::string& MonsterNum, const std::string& MonsterRange,
                    const std::string& Tag);
    // Places the monsters of the current scene's deployment file; nothing without the file.
    void ReadXML();
    // Writes the monsters under the monster root to the current scene's deployment file.
    void SaveXML();

    // The deployment file of the current scene.
    static std::filesystem::path DeployFilePath();
    // The placements of a deployment document, up to the first that cannot be read; none for a
    // text that is not such a document.
    static std::optional<std::vector<Point>> ReadRecords(std::string text);
    // The document of the placements, each with its onlyId.
    struct Record {
        Point point;
        std::string onlyId;
    };
    static std::string WriteRecords(const std::vector<Record>& records);
    // A float in the default short decimal form.
    static std::string FloatText(float value);

    // The document last read or written.
    std::string xml;

private:
    // Loads the monster's model, then puts it at the position with the yaw under the monster root.
    void place(const NewMonsterPo& monster, const glm::vec3& at, float yaw, const Point& point);
};

#endif
