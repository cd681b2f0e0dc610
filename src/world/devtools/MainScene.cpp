/*
 * Shows and hides scenery as a target crosses a grid of cells 30 units wide. Start fills two maps:
 * templates, from path to placement, and tiles, from cell key to a list of paths. Each frame the
 * target's position becomes a cell, and a change of cell compares the old neighbourhood with the
 * new one and loads or hides just the difference. Objects are created on first need and afterwards
 * switched on and off, found again by name.
 */
#include "world/devtools/MainScene.h"

#if CLIENT_DEV_TOOLS

#include <algorithm>
#include <exception>
#include <optional>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "core/wire/ByteArray.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Scene.h"
#include "host/scene/Transform.h"
#include "host/widgets/Template.h"

namespace {

ByteArray Wrap(const std::string& bytes) {
    return ByteArray::Create(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

glm::vec3 ReadVector3(ByteArray& in) {
    const float x = in.ReadFloat();
    const float y = in.ReadFloat();
    const float z = in.ReadFloat();
    return {x, y, z};
}

// "a/b/Tree" gives "Tree"; a path without a slash is returned whole.
std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ActiveSceneName() {
    host::Engine* engine = host::Engine::Current();
    const host::Scene* scene = engine ? engine->Scenes().GetActiveScene() : nullptr;
    return scene ? scene->Name() : std::string();
}

}  // namespace

// Column in the high 16 bits, row added as a signed 16-bit number: (2, 3) gives 131075 and (1, -1)
// gives 65535. The sum is unsigned so that large columns wrap instead of overflowing a signed int.
// Keys in the table must be built the same way.
int MainScene::CellKey(int cellX, int cellY) {
    return static_cast<int>(static_cast<std::uint32_t>(cellX) * 65536u +
                            static_cast<std::uint32_t>(static_cast<std::int16_t>(cellY)));
}

bool MainScene::ReadTemplates(const std::string& bytes) {
    ByteArray in = Wrap(bytes);
    try {
        const std::int32_t count = in.ReadInt();
        for (std::int32_t i = 0; i < count; ++i) {
            TemplateInfo info;
            info.path = in.ReadString();
            info.pos = ReadVector3(in);
            info.rotation = ReadVector3(in);
            info.scale = ReadVector3(in);
            info.index = in.ReadInt();
            // Four floats in a row make up uv. The first three are read in their own statement so
            // that they are certain to come before the fourth.
            const glm::vec3 scale = ReadVector3(in);
            info.uv = glm::vec4(scale, in.ReadFloat());
            // A path that occurs twice keeps its last entry. Indexing by info.path is fine here
            // because std::move is only a cast; the contents move when the assignment runs, after
            // the lookup.
            templates[info.path] = std::move(info);
        }
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("MainScene.Config: ") + error.what(), DebugUtil::ERROR);
        return false;
    }
    return true;
}

bool MainScene::ReadCells(const std::string& bytes) {
    ByteArray in = Wrap(bytes);
    try {
        const std::int32_t count = in.ReadInt();
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t key = in.ReadInt();
            const std::int32_t paths = in.ReadInt();
            // The entry is created before its paths are read, so a cell with no paths still counts
            // as listed. A key that occurs twice gets both lists joined.
            std::vector<std::string>& list = tiles[key];
            for (std::int32_t p = 0; p < paths; ++p) list.push_back(in.ReadString());
        }
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("MainScene.Cells: ") + error.what(), DebugUtil::ERROR);
        return false;
    }
    return true;
}

// A table that cannot be loaded leaves its map empty; with no tiles, the per-frame step returns
// before doing anything.
void MainScene::Start() {
    const std::string scene = ActiveSceneName();
    if (const std::optional<std::string> config = ResourcesMgr::LoadText(scene + "/Config"))
        ReadTemplates(*config);
    if (const std::optional<std::string> cells = ResourcesMgr::LoadText(scene + "/Cells")) ReadCells(*cells);
}

void MainScene::Update() { ChangeMainCharacterPosition(); }

// Looks below this object first, where LoadTemplates puts what it makes, then through the whole
// scene, so scenery already placed there is reused.
host::GameObject* MainScene::findObject(const std::string& name) const {
    if (host::GameObject* mine = GetGameObject().FindChild(name)) return mine;
    return GetGameObject().GetScene().Find(name);
}

// Objects are recognised by the last part of their path, so paths in the table need distinct last
// parts. Paths without a template entry are skipped.
void MainScene::LoadTemplates(const std::vector<std::string>& list) {
    for (const std::string& path : list) {
        const auto known = templates.find(path);
        if (known == templates.end()) continue;
        const std::string name = NameOf(path);
        if (host::GameObject* existing = findObject(name)) {
            existing->SetActive(true);
            continue;
        }
        const std::shared_ptr<const host::Template> resource = ResourcesMgr::Load(path);
        // A template the resources refuse (a scene is loading) is skipped; the next visit tries again.
        if (!resource) continue;
        const TemplateInfo& info = known->second;
        host::GameObject& made = resource->Instantiate(nullptr);
        // Placed before it gets its parent, and SetParent with true keeps the world placement, so
        // the table's positions are world coordinates.
        made.GetTransform().SetPosition(info.pos);
        made.GetTransform().SetEulerAngles(info.rotation);
        made.GetTransform().SetLocalScale(info.scale);
        made.SetParent(&GetGameObject(), true);
        // Later visits and UnLoadTemplates find the object by this name; without it each visit
        // would create another copy.
        made.SetName(name);
        if (host::Renderer* renderer = made.GetComponent<host::Renderer>()) {
            renderer->lightmapIndex = info.index;
            renderer->lightmapScaleOffset = info.uv;
        }
    }
}

// Hides instead of destroying, so coming back needs no new load.
void MainScene::UnLoadTemplates(const std::vector<std::string>& list) {
    for (const std::string& path : list) {
        if (!templates.contains(path)) continue;
        if (host::GameObject* existing = findObject(NameOf(path))) existing->SetActive(false);
    }
}

void MainScene::LoadCells(int cellX, int cellY) {
    const auto cell = tiles.find(CellKey(cellX, cellY));
    if (cell != tiles.end()) LoadTemplates(cell->second);
}

void MainScene::UnLoadCells(int cellX, int cellY) {
    const auto cell = tiles.find(CellKey(cellX, cellY));
    if (cell != tiles.end()) UnLoadTemplates(cell->second);
}

// Clamped at column and row 0: around (1, 5) the columns run from 0 to 3 and the rows from 3 to 7.
// At most 25 cells come back, fewer where the table has gaps.
std::vector<std::pair<int, int>> MainScene::around(int cellX, int cellY) const {
    std::vector<std::pair<int, int>> cells;
    for (int x = std::max(cellX - kReach, 0); x <= cellX + kReach; ++x) {
        for (int y = std::max(cellY - kReach, 0); y <= cellY + kReach; ++y) {
            if (tiles.contains(CellKey(x, y))) cells.emplace_back(x, y);
        }
    }
    return cells;
}

void MainScene::ChangeMainCharacterPosition() {
    host::GameObject* followed = target.Get();
    if (!followed) return;
    const glm::vec3 at = followed->GetTransform().Position();
    // A position of x = 95 gives 3.17 and so column 3, while x = -15 gives -0.5, which truncates
    // to column 0.
    const float columns = at.x / CELL_SIZE;
    const float rows = at.z / CELL_SIZE;
    // Truncation toward zero: only below -1 is a cell negative. Beyond the keys' reach (and NaN)
    // there is no cell either.
    constexpr float kLast = 32767;
    if (!(columns > -1 && rows > -1 && columns < kLast && rows < kLast)) return;
    const int cellX = static_cast<int>(columns);
    const int cellY = static_cast<int>(rows);
    const int key = CellKey(cellX, cellY);
    // Over an unlisted cell nothing changes: the old scenery stays, and curX, curZ and curCellId
    // still describe the last listed cell for the next comparison.
    if (!tiles.contains(key)) return;
    if (key != curCellId) {
        const std::vector<std::pair<int, int>> next = around(cellX, cellY);
        // The old cell is recomputed from the last position. The test for -1 is needed because the
        // initial curX of -1 would also truncate to cell 0 and pass for a real earlier cell.
        const std::vector<std::pair<int, int>> last =
            curCellId != -1 ? around(static_cast<int>(curX / CELL_SIZE), static_cast<int>(curZ / CELL_SIZE))
                            : std::vector<std::pair<int, int>>{};
        // Going from (5, 5) to (6, 5) changes the columns from 3..7 to 4..8, so column 8 is
        // loaded, column 3 is hidden and the overlap is left alone.
        for (const auto& [x, y] : next) {
            if (std::find(last.begin(), last.end(), std::pair{x, y}) == last.end()) LoadCells(x, y);
        }
        for (const auto& [x, y] : last) {
            if (std::find(next.begin(), next.end(), std::pair{x, y}) == next.end()) UnLoadCells(x, y);
        }
        curCellId = key;
    }
    // Updated on each frame that reaches this point, together with curCellId on a change, so that
    // position and key always name the same cell.
    curX = at.x;
    curZ = at.z;
}

#endif
