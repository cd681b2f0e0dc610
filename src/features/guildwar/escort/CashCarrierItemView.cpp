/*
 * Draws one escort cart from its record: two pictures, the reward line and the lock.
 */
#include "features/guildwar/escort/CashCarrierItemView.h"

#include <string>

#include "features/guildwar/escort/CashCarrierProxy.h"
#include "host/scene/GameObject.h"

namespace {
constexpr const char* kSheet = "SpriteSheet/cash_carrier_ui";
}  // namespace

void CashCarrierItemView::Draw(const CashCarrierVO& vo) {
    Bind();
    const std::string quality = std::to_string(vo.quality);
    // Sprite names are built from the quality: 3 gives "quality_3" and "card_3", so the sheet
    // needs both for each quality.
    ImgQuality->sprite = host::Sprite{.atlas = kSheet, .name = "quality_" + quality};
    Button->sprite = host::Sprite{.atlas = kSheet, .name = "card_" + quality};
    Reward->SetMarkup(host::Markup::Own(std::string(vo.lockState ? "<color=#818182>" : "<color=#FFFFFFFF>") +
                                        std::to_string(vo.playerExp) + "经验 " +
                                        std::to_string(vo.playerGuildContribution) + "帮贡</color>"));
    // Set in both directions, so redrawing a cart that became current removes its lock.
    Lock->GetGameObject().SetActive(vo.lockState);
    LockBG->GetGameObject().SetActive(vo.lockState);
}
