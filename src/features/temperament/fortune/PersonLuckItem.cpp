/*
 * Fills one task row of the fortune panel from the shared group record. SetData looks up the task
 * row and the fortune row for its index, splits the award text into a resource and an optional
 * item, and writes the results to the widgets. Two resources are first swapped for another one and
 * their amount scaled by the role's level. Widgets that did not bind are skipped one by one, so a
 * partly bound row still shows the rest.
 */
#include "features/temperament/fortune/PersonLuckItem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/NewTaskPo.h"
#include "features/quests/model/PersonLuckFortuneVO.h"
#include "features/temperament/fortune/FortunePo.h"
#include "features/temperament/fortune/PersonLuckSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"

namespace {

// Shown as another resource, with the amount scaled by the level.
std::optional<std::int32_t> ShownAs(std::int32_t resource) {
    // The swap is settled before the icon lookup, so icon and amount both belong to the shown
    // resource. Other ids keep their own icon and their unscaled amount.
    if (resource == 100015) return 100011;
    if (resource == 100014) return 100001;
    return std::nullopt;
}

// Gives 0 without a role or without a row for its level, which makes a scaled reward show as 0.
std::int32_t LevelExpParam() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    const NewLvConfigPo* row = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(level);
    return row ? row->lvExpParam : 0;
}

}  // namespace

// The parameter is a percentage: 300 at 150 gives 45000 / 100 = 450. The fraction is cut, so 7 at
// 50 gives 3.
std::int32_t PersonLuckItem::ScaledAmount(std::int32_t amount, std::int32_t lvExpParam) {
    // Widened before multiplying, so the product of two 32-bit values cannot overflow.
    const std::int64_t product = std::int64_t{amount} * lvExpParam;
    return static_cast<std::int32_t>(static_cast<float>(product) / 100.0f);
}

void PersonLuckItem::SetData(const PersonLuckFortuneVO& vo, std::int32_t index) {
    Bind();
    const NewTaskPo* task = vo.GetTaskPo(index);
    const std::int32_t target = task ? task->taskCondtionNum : 0;
    if (m_TxtTaskName) m_TxtTaskName->text = task ? task->taskDesc : std::string();
    if (m_TxtProcess) m_TxtProcess->text = std::to_string(vo.GetValue(index)) + "/" + std::to_string(target);

    // A missing fortune row acts as an empty award with quality 0: no item, amount 0.
    const FortunePo* fortune = StaticDataManager::Instance().GetStaticData<FortunePo>(vo.GetFortuneID(index));
    const std::vector<std::string> parts = StringUtil::Split(fortune ? fortune->award : std::string(), ',');
    std::int32_t resource = 0, amount = 0;
    // For "100015|200,7|3" the first part gives resource 100015 and amount 200; with a level
    // parameter of 150 the row then shows 100011 and 300. A missing or unreadable number counts as
    // 0.
    if (!parts.empty()) {
        const std::vector<std::string> first = StringUtil::Split(parts[0], '|');
        resource = first.size() > 0 ? StringUtil::TryParseInt(first[0]).value_or(0) : 0;
        amount = first.size() > 1 ? StringUtil::TryParseInt(first[1]).value_or(0) : 0;
    }
    if (const std::optional<std::int32_t> shown = ShownAs(resource)) {
        resource = *shown;
        amount = ScaledAmount(amount, LevelExpParam());
    }
    std::optional<std::pair<std::int32_t, std::int32_t>> item;
    if (parts.size() > 1) {
        const std::vector<std::string> second = StringUtil::Split(parts[1], '|');
        const auto id = second.size() > 0 ? StringUtil::TryParseInt(second[0]) : std::nullopt;
        const auto count = second.size() > 1 ? StringUtil::TryParseInt(second[1]) : std::nullopt;
        // The item needs both numbers; with either one missing the cell is hidden rather than
        // drawn half filled.
        if (id && count) item.emplace(*id, *count);
    }
    if (m_ItemCell) {
        m_ItemCell->SetActive(item.has_value());
        if (item) PersonLuckSeams::Instance().showItemCell(*m_ItemCell, item->first, item->second);
    }
    if (m_ImgAward) {
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(resource);
        // A resource without a row or icon clears the image, so a refilled row does not keep its
        // previous icon.
        m_ImgAward->sprite = row ? row->GetItemIcon().value_or(host::Sprite{}) : host::Sprite{};
    }
    if (m_TxtAward) m_TxtAward->text = std::to_string(amount);

    const std::int32_t active = vo.GetCurrentActiveIndex();
    // Tasks before the active one count as finished: with active index 1, only row 0 gets the
    // mark.
    if (m_GoFinished) m_GoFinished->SetActive(index < active);
    if (m_ImgBg) {
        // The active row takes the "c" sprite and the others "n", followed by the quality: an
        // active row of quality 3 uses "c3".
        const std::string name =
            (index == active ? "c" : "n") + std::to_string(fortune ? fortune->quality : 0);
        m_ImgBg->sprite = SpriteLoader::LoadSprite(kAtlas, name).value_or(host::Sprite{kAtlas, name});
    }
}
