/*
 * Asks the player to confirm resetting one genre and sends the request once they agree. Show
 * stores the genre, and UpdateView picks one of two wordings by how often that genre was reset: a
 * free one, or a paid one with the item's name and icon. BtnOkOnClick reads the reset count, the
 * price and the bag again, so its decision rests on the state at the click and not on what was
 * drawn earlier. Each path through it ends with the view hidden.
 */
#include "features/skills/window/genre/WhatNeedGetView.h"

#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SchoolSkillPo.h"
#include "core/records/SystemParamPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/SkillProxy.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

constexpr std::int32_t kResetCostParam = 18;

// The reset's item and count; zeros for a missing or malformed parameter.
std::pair<std::int32_t, std::int32_t> ResetCost() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kResetCostParam);
    if (!row) return {0, 0};
    // "501|3" splits into two parts and gives {501, 3}; "501" alone gives {501, 0}, and a part
    // that does not parse counts as 0.
    const std::vector<std::string> parts = StringUtil::Split(row->param, '|');
    const std::int32_t item = parts.empty() ? 0 : StringUtil::TryParseInt(parts[0]).value_or(0);
    const std::int32_t count = parts.size() < 2 ? 0 : StringUtil::TryParseInt(parts[1]).value_or(0);
    return {item, count};
}

std::int32_t InBag(std::int32_t item) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(item) : 0;
}

// Without the skill model this reads 0, the same as for a genre that was never reset.
std::int32_t ResetsOf(std::int32_t genre) {
    const SkillProxy* skills = SkillProxy::Current();
    return skills ? skills->genreSkillsVO.resetTimesByGenreId(genre) : 0;
}

}  // namespace

void WhatNeedGetView::Awake() {
    DeclaredView::Awake();
    DeclareWidgets();
    host::Handle<WhatNeedGetView> self(this);
    BindClick(btnOk, self, &WhatNeedGetView::BtnOkOnClick);
    BindClick(btnCancel, self, &WhatNeedGetView::Hide);
    BindClick(btnClose, self, &WhatNeedGetView::Hide);
    BindClick(itemQuality, self, &WhatNeedGetView::BtnAddResPointOnClick);
}

// The genre is stored first because UpdateView looks up its reset count, and the widgets are bound
// before UpdateView writes to them without null checks.
void WhatNeedGetView::Show(std::int32_t genre) {
    genreId = genre;
    DeclareWidgets();
    GetGameObject().SetActive(true);
    UpdateView();
}

void WhatNeedGetView::Hide() { GetGameObject().SetActive(false); }

void WhatNeedGetView::UpdateView() {
    // Set ahead of the early return below, so BtnAddResPointOnClick has the price item whichever
    // wording is shown.
    getItemId = ResetCost().first;
    const std::int32_t owned = InBag(getItemId);
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(getItemId);
    const std::string name = KitLite::GetItemName(item, nullptr);
    // At 0 resets only the free text is active, and it still names the item later resets cost;
    // from 1 on only the item group is. Both branches set both objects, since the view is reused
    // for other genres.
    if (ResetsOf(genreId) < 1) {
        freeText->SetMarkup(host::Markup::Own(
            "<color=black>每个流派终生只能免费重置1次！之后重置需要消耗</color><color=#62dd82>" + name +
            "</color><color=black>，确定重置吗？</color>"));
        freeText->GetGameObject().SetActive(true);
        itemGroup->GetGameObject().SetActive(false);
        return;
    }
    itemText->SetMarkup(host::Markup::Own("<color=#627585FF>" + LocalizationText::GetText("czdqlpds_1") +
                                          "</color><color=#62dd82>" + name +
                                          "</color><color=#627585FF>，确定重置吗？</color>"));
    freeText->GetGameObject().SetActive(false);
    itemGroup->GetGameObject().SetActive(true);
    if (item) {
        itemQuality->sprite = item->GetQualityIconSprite().value_or(host::Sprite{});
        itemIcon->sprite = item->GetItemIcon().value_or(host::Sprite{});
    }
    itemAdd->GetGameObject().SetActive(owned < 1);
}

void WhatNeedGetView::BtnOkOnClick() {
    std::int32_t genreSkillId = 0;
    // The request carries a skill id and not the genre id, so the first table row whose type is
    // this genre stands for the whole genre.
    for (const SchoolSkillPo& row : StaticDataManager::Instance().GetStaticData<SchoolSkillPo>()) {
        if (row.type == genreId) {
            genreSkillId = row.id;
            break;
        }
    }
    // The price matters only after the first reset. With a price of 3, a bag holding 2 is refused
    // with a tip, while one holding exactly 3 goes on to the request; nothing is taken from the
    // bag here.
    if (ResetsOf(genreId) != 0) {
        const auto [item, count] = ResetCost();
        if (InBag(item) < count) {
            PopTips::ShowPopTips("道具不足，无法重置");
            Hide();
            return;
        }
    }
    if (SkillProxy* skills = SkillProxy::Current()) skills->GenreSkillUpdateOrReset(genreSkillId, 0);
    Hide();
}

void WhatNeedGetView::BtnAddResPointOnClick() {
    NotifyFacade(NotificationConstant::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{getItemId, 1});
}
