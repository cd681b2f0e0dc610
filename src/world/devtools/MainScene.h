#pragma once

#if CLIENT_DEV_TOOLS

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}

// One static scenery object of a streamed scene.
struct TemplateInfo {
    std::string path;
    glm::vec3 pos{0};
    // Euler degrees.
    glm::vec3 rotation{0};
    glm::vec3 scale{1};
    // The light map and its scale and offset.
    int index = -1;
    glm::vec4 uv{1, 1, 0, 0};
};

// Streams the static scenery of a large scene in square cells around a followed object: the cells
// within two columns and rows of the object's cell are shown, those that fall out are hidden. The
// scenery and the cells' lists come from two tables of the built-in resources named after the
// active scene ("/Config", "/Cells").
class MainScene : public host::Component {
public:
    static constexpr int WIDTH = 1000;
    static constexpr int HEIGHT = 1000;
    static constexpr float CELL_SIZE = 30;
    static constexpr int kReach = 2;

    int Range = 20;
    std::map<std::string, TemplateInfo> templates;
    std::map<int, std::vector<std::string>> tiles;
    float curX = -1;
    float curZ = -1;
    int curCellId = -1;
    host::Handle<host::GameObject> target;

    static int CellKey(int cellX, int cellY);
    // The tables' readers (little-endian: int32 counts, float32 numbers, int16-counted texts); false
    // (logged) on a table cut short or malformed, keeping what was read before.
    bool ReadTemplates(const std::string& bytes);
    bool ReadCells(const std::string& bytes);

    void LoadCells(int cellX, int cellY);
    void UnLoadCells(int cellX, int cellY);
    void LoadTemplates(const std::vector<std::string>& list);
    void UnLoadTemplates(const std::vector<std::string>& list);
    // The per-frame step: the cells follow the target.
    void ChangeMainCharacterPosition();

protected:
    void Start() override;
    void Update() override;

private:
    // The listed cells within reach of a cell, column by column.
    std::vector<std::pair<int, int>> around(int cellX, int cellY) const;
    host::GameObject* findObject(const std::string& name) const;
};

#endif
