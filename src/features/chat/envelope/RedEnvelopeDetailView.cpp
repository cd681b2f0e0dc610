/*
 * Fills the detail screen from one snapshot: the header texts first, then the currency icon, then
 * one row per taker. A welfare envelope is the special case, as its RedPacketPo record overrides
 * the owner's value, the icon and the amounts in the rows. The other types keep the amounts from
 * the snapshot, formatted by Amount.
 */
#include "features/chat/envelope/RedEnvelopeDetailView.h"

#include <cstdlib>
#include <optional>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/chat/envelope/RedEnvelopeType.h"
#include "features/chat/envelope/RedPacketPo.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/view/RowWidget.h"
#include "util/sceneobject/SceneObjectUtil.h"

namespace {

constexpr std::int32_t kCopper = 100002;
constexpr std::int32_t kJade = 100005;

// The icon of an item row, sized to its sprite; nothing when the item or its icon is missing.
bool SetIcon(host::Image* image, std::int32_t itemId) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    const std::optional<host::Sprite> sprite = row ? row->GetItemIcon() : std::nullopt;
    if (!image || !sprite) return false;
    image->sprite = *sprite;
    image->SetNativeSize();
    return true;
}

// The count every taker of a welfare envelope receives: the text after the bar of AwardItem.
std::optional<std::string> AwardCount(const RedPacketPo& row) {
    // For example "7|20" gives "20". Without a bar there is no count, and the caller keeps the
    // taker's own amount.
    const std::size_t bar = row.AwardItem.find('|');
    if (bar == std::string::npos) return std::nullopt;
    return row.AwardItem.substr(bar + 1);
}

}  // namespace

std::string RedEnvelopeDetailView::Amount(std::int32_t value) {
    if (value == 0) return "0";
    // Widened before taking the magnitude, because that of the lowest int32, 2147483648, does not
    // fit in 32 bits.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left are a multiple of three: 1234567 gets
        // one at i = 1 (six left) and at i = 4 (three left), giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

void RedEnvelopeDetailView::showDetail(const RedEnvelopDetailVo& vo) {
    DeclareWidgets();
    txtOwnerName->text = vo.owner.name;
    txtBestName->text = vo.best.name;
    txtWorstName->text = vo.worst.name;
    txtOwnerValue->text = Amount(vo.owner.money);
    txtBestValue->text = Amount(vo.best.money);
    txtWorstValue->text = Amount(vo.worst.money);
    txtKey->text = vo.text;
    txtK->text = vo.redType == RedEnvelopeType::KEY ? "红包口令" : "红包寄语";
    host::GameObject& parent = content->GetGameObject();
    // Old rows are switched off before their removal, so RowCount leaves them out even while they
    // are still attached.
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) parent.GetChild(i).SetActive(false);
    SceneObjectUtil::removeAllChild(&parent);

    // The record is looked up by the item the envelope cost. For the other types packet stays null
    // and the amounts written above stand.
    const RedPacketPo* packet =
        vo.redType == RedEnvelopeType::WELFARE ? RedPacketPo::ByRequireItem(vo.costItem) : nullptr;
    std::optional<std::int32_t> icon;
    if (vo.redType == RedEnvelopeType::BINDSILVER) icon = kJade;
    if (vo.redType == RedEnvelopeType::COPPER) icon = kCopper;
    if (packet) {
        // A welfare envelope counts its shares and carries no message line.
        txtOwnerValue->text = std::to_string(packet->AwardNum);
        icon = packet->AwardIcon;
        if (StaticDataManager::Instance().GetStaticData<NewItemPo>(packet->AwardIcon)) {
            txtKey->GetGameObject().SetActive(false);
            txtK->GetGameObject().SetActive(false);
            keyBG->GetGameObject().SetActive(false);
        }
    }
    // With no icon chosen, the three pictures keep the sprites they have.
    if (icon)
        for (host::Image* image : {rewardIcon, bestIcon, worstIcon}) SetIcon(image, *icon);

    // listPlayer must not be null here; an empty list leaves the content without rows.
    for (const PersonMoney& taker : *vo.listPlayer) {
        host::GameObject& row = host::GameObject::Create("DetailItemTemplate", &parent);
        RowWidget<host::Text>(row, "TxtName", "Text").text = taker.name;
        host::Text& value = RowWidget<host::Text>(row, "TxtValue", "Text");
        value.text = Amount(taker.money);
        host::Image& rowIcon = RowWidget<host::Image>(row, "TxtValue/Icon", "Image");
        // The record's count replaces the amount just written.
        if (packet)
            if (const std::optional<std::string> count = AwardCount(*packet)) value.text = *count;
        if (icon) SetIcon(&rowIcon, *icon);
    }
    host::UserLines::Say("envelope: details of " + vo.owner.name + "'s envelope, " +
                         std::to_string(vo.listPlayer->size()) + " takers");
}

std::size_t RedEnvelopeDetailView::RowCount() const {
    if (!content) return 0;
    std::size_t rows = 0;
    host::GameObject& parent = content->GetGameObject();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) rows += parent.GetChild(i).ActiveSelf() ? 1 : 0;
    return rows;
}
