/*
 * Gathers stateless helpers that turn table rows and sprite sheet names into pictures, names and
 * objects for the dungeon screens. Lookups that find nothing return an empty optional, an empty
 * string, false or nullptr, so callers have to handle the missing case.
 */
#include "features/dungeons/MainDungeonUtil.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/log/DebugUtil.h"
#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/CareerPo.h"
#include "core/records/NewItemPo.h"
#include "features/dungeons/MainDungeonTimer.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

constexpr std::int32_t kResourceItemType = 3;

}  // namespace

host::GameObject* MainDungeonUtil::CreateUITemplate(const std::string& path, host::GameObject* parent) {
    const std::shared_ptr<const host::Template> loaded = UIViewLoader::FindTemplate(path);
    if (!loaded) return nullptr;
    host::GameObject& made = loaded->Instantiate(parent);
    host::Template::StripClone(made);
    return &made;
}

std::optional<host::Sprite> MainDungeonUtil::GetDungeonPic(const std::string& name) {
    return SpriteLoader::LoadSprite(kDungeonSheet, name);
}

bool MainDungeonUtil::IsResourceItem(std::int32_t itemId) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    return row && row->type == kResourceItemType;
}

// A clan without a row is logged as an error here, while GetCareerName meets the same gap silently
// with an empty name.
std::optional<host::Sprite> MainDungeonUtil::GetCareerIcon(std::int32_t clan) {
    const CareerPo* row = StaticDataManager::Instance().GetStaticData<CareerPo>(clan);
    if (!row) {
        DebugUtil::log("clan" + std::to_string(clan) + " null 策划检查！Career.xml", DebugUtil::ERROR);
        return std::nullopt;
    }
    const std::vector<std::string> parts = StringUtil::Split(row->icon, '|');
    // Both sheet and sprite are needed; parts beyond the second are ignored.
    if (parts.size() < 2) return std::nullopt;
    // An icon of "career|blade" loads the sprite "blade_hui" from "SpriteSheet/career".
    return SpriteLoader::LoadSprite("SpriteSheet/" + parts[0], parts[1] + "_hui");
}

std::string MainDungeonUtil::GetCareerName(std::int32_t clan) {
    const CareerPo* row = StaticDataManager::Instance().GetStaticData<CareerPo>(clan);
    return row ? row->name : std::string();
}

std::optional<host::Sprite> MainDungeonUtil::GetCareerHeadIcon(std::int32_t clan) {
    if (clan == 5) return SpriteLoader::LoadSprite(kDungeonSheet, "emei");
    if ((clan >= 1 && clan <= 4) || clan == 6) return SpriteLoader::LoadSprite(kDungeonSheet, "qingcheng");
    return std::nullopt;
}

void MainDungeonUtil::DelaySendNotification(const std::string& name, std::any body, float seconds) {
    // Each call makes its own carrier, so several delays run side by side. The carrier is not
    // returned, so the caller gets no handle for cancelling the notification.
    host::GameObject& carrier = host::GameObject::Create("MainDungeonTimer");
    carrier.AddComponent<MainDungeonTimer>().StartTime(name, std::move(body), seconds);
}

// Text holding one, backslash, n, two becomes one, a real line break, two: the pair at index 3
// shrinks to one character and the search resumes at 4, just past it.
std::string MainDungeonUtil::WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}
