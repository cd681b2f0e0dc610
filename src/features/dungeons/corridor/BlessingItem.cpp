/*
 * Draws a row of the blessing choice from its BlessingItemVO and the buff row that the VO's value
 * names. OnRenderer fills the badge, texts and icon, with Describe putting the numbers into the
 * description. A tap on the buy button goes to OnSelectHandler; the row itself buys nothing.
 */
#include "features/dungeons/corridor/BlessingItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/BuffPo.h"
#include "features/dungeons/corridor/BlessingItemVO.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "util/string/StringUtil.h"

namespace {

// The search goes on behind the inserted value, so a value that contains the mark is not replaced
// again. The mark must not be empty.
std::string Replace(std::string text, const std::string& mark, const std::string& value) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

void BlessingItem::OnBound() {
    host::Handle<BlessingItem> self(this);
    BindClick(m_buy, self, [](BlessingItem& item) {
        // The handler is read at the tap, so it can be set after binding.
        if (item.OnSelectHandler) item.OnSelectHandler(&item);
    });
}

std::string BlessingItem::Describe(const std::string& description, const std::string& descriptionParam) {
    std::int32_t p1 = 0;
    std::int32_t p2 = 0;
    for (const std::string& piece : StringUtil::Split(descriptionParam, ',')) {
        if (piece.empty()) continue;
        // Only the number before the bar counts, and zeros are passed over: "12|3,0,5" gives p1 12
        // and p2 5, and a further number is ignored.
        const std::int32_t number = StringUtil::TryParseInt(StringUtil::Split(piece, '|')[0]).value_or(0);
        if (p1 == 0)
            p1 = number;
        else if (p2 == 0)
            p2 = number;
    }
    if (p1 >= 1 && p2 >= 1)
        return Replace(Replace(description, "{0}", std::to_string(p1)), "{1}", std::to_string(p2));
    if (p1 > 0) return Replace(description, "{0}", std::to_string(p1));
    // Reached only when p1 is negative, since p2 is filled after p1.
    if (p2 > 0) return Replace(description, "{0}", std::to_string(p2));
    return {};
}

void BlessingItem::OnRenderer() {
    DynamicInfinityItem::OnRenderer();
    Bind();
    const std::shared_ptr<BlessingItemVO> vo = GetData<BlessingItemVO>();
    if (!vo || vo->value.empty()) return;
    if (host::GameObject* badge = m_layer.Get()) badge->SetActive(vo->isShowLayer);
    m_layerCount->SetMarkup(
        host::Markup::Own(std::to_string(vo->layerCount) + LocalizationText::GetText("Bless_ceng")));
    const std::optional<std::int32_t> buffId = StringUtil::TryParseInt(vo->value);
    const BuffPo* buff = buffId ? StaticDataManager::Instance().GetStaticData<BuffPo>(*buffId) : nullptr;
    if (buff) {
        // The VO is shared, so its other holders see the limit from here on.
        vo->maxLayerCount = buff->maxLayerCount;
        m_name->text = buff->name;
        if (std::string text = Describe(buff->description, buff->descriptionParam); !text.empty())
            m_describe->text = std::move(text);
        const std::vector<std::string> icon = StringUtil::Split(buff->icon, '/');
        if (icon.size() > 1) m_skillImage->sprite = screen_parts::Sprite(icon[0], icon[1]);
    }
    m_cost->text = vo->cost;
}
