/*
 * Drives the VIP page from two notifications. Opening one binds the page carried in the
 * notification's body, fills its level list and hooks the pay button; an update only redraws. Both
 * end in UpdateInfo, which reads the level and experience from the VipProxy and writes them to the
 * page. The page is held through a handle, so once it is gone updates do nothing and the next
 * opening binds afresh.
 */
#include "role/screens/vip/VIPMediator.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/VipProxy.h"
#include "role/screens/RoleScreenSeams.h"
#include "role/screens/RoleViews.h"
#include "role/screens/ScreenParts.h"
#include "role/screens/vip/VIPPanel.h"
#include "role/screens/vip/VipCellItem.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/UIViewLoader.h"

namespace {

constexpr std::int32_t kRechargeTab = 4;

// Fills only the first occurrence of the slot; a text without the slot comes back unchanged.
std::string Replace(std::string text, std::string_view slot, const std::string& value) {
    if (const auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), value);
    return text;
}

// A number as the page writes it: no trailing zeros, no exponent.
std::string Number(double value) {
    // Without a precision, to_chars writes the shortest digits that read back as the same value:
    // 9.0 gives "9" and 9.5 gives "9.5". A value too long for the buffer gives an empty string.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

VIPMediator::VIPMediator() : TableMediator(NAME) {
    RegisterRoleViews();
    // The cell type must be registered before the list builds its cells, because VIPPanel names it
    // only by kType in the list's description.
    host::Template::RegisterComponent(
        VipCellItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<VipCellItem>(); });
}

host::InterestTable<VIPMediator> VIPMediator::Interests() {
    return {
        {NotificationConstant::OPEN_VIP, &VIPMediator::OnOpenVip},
        {NotificationConstant::OnUpdateVipInfo, &VIPMediator::OnUpdateVipInfo},
    };
}

VipProxy* VIPMediator::Vip() const { return screen_parts::Proxy<VipProxy>(); }

void VIPMediator::OnOpenVip(const host::Notification& notification) {
    // A page that is still alive is already filled, so a repeated opening leaves it alone.
    if (page_) return;
    host::GameObject* const* object = notification.BodyAs<host::GameObject*>();
    VIPPanel* page = object && *object ? (*object)->GetComponent<VIPPanel>() : nullptr;
    VipProxy* vip = Vip();
    if (!page || !vip) {
        host::Log::Error("OPEN_VIP: the body is not a VIP page");
        return;
    }
    // UpdateInfo below reads page_, not the local pointer, so the handle must be set before it
    // runs.
    page_ = page;
    page->BindParts();
    std::vector<std::shared_ptr<VipSVO>> levels;
    // Level 0 gets no row, which puts level 1 at index 0. The rows hold copies of the configs.
    for (const VipSVO& level : vip->VipConfigs())
        if (level.GetLv() > 0) levels.push_back(std::make_shared<VipSVO>(level));
    levels_ = MakeListRecords(levels);
    page->m_Dl->InitRendererList(nullptr, nullptr);
    page->m_Dl->SetDataProvider(levels_);
    // Clearing first keeps a single listener on the button, so one tap opens the window once.
    page->m_BtnPay->onClick.RemoveAllListeners();
    page->m_BtnPay->onClick.AddListener([] {
        RoleScreenSeams::Instance().openCommerceWindow(kRechargeTab);
    });
    UpdateInfo();
    // Row index is level minus one: level 3 scrolls to index 2. Level 0 has no row, so it is
    // clamped to the first. This relies on the configs running upwards from level 1.
    screen_parts::Locate(*page->m_Dl, std::max(0, vip->CurrentLevel() - 1), kScrollSeconds);
}

void VIPMediator::OnUpdateVipInfo() {
    if (page_) UpdateInfo();
}

void VIPMediator::UpdateInfo() {
    VIPPanel* page = page_.Get();
    VipProxy* vip = Vip();
    if (!page || !vip) return;
    // The rows themselves do not change; the refresh makes the cells look up again which gifts are
    // bought.
    if (levels_) page->m_Dl->RefreshDataProvider();
    const auto& current = vip->CurrentVip();
    if (!current) return;
    const std::int32_t lvExp = vip->LvExp();
    // An exp of 0 marks a level with nothing further to reach. Using lvExp as its own target then
    // shows a full bar, unless lvExp is 0 too, where the width falls back to 0. Otherwise 300 of
    // 1200 gives 450 * 300 / 1200 = 112.5.
    const std::int32_t need = current->PO.exp != 0 ? current->PO.exp : lvExp;
    page->m_TxtBar->text = std::to_string(lvExp) + "/" + std::to_string(need);
    if (auto* bar = page->m_ImgBarAsset->GetGameObject().GetComponent<host::RectTransform>())
        bar->SetSizeDelta(
            {need != 0 ? static_cast<float>(VIPPanel::kBarWidth * static_cast<double>(lvExp) / need) : 0,
             bar->SizeDelta().y});
    const std::int32_t level = current->GetLv();
    if (level < 1) {
        page->m_GoTq->SetActive(false);
        page->m_Layout->SetActive(false);
    } else {
        page->m_ImgVip->sprite = screen_parts::Sprite("vip_ui", current->PO.icon);
        page->m_GoTq->SetActive(true);
        page->m_Layout->SetActive(true);
        current->SetImgsNum(*page->m_ImgsNum[0], *page->m_ImgsNum[1]);
    }
    const bool more = current->PO.exp != 0;
    page->m_TxtBar->GetGameObject().SetActive(more);
    page->m_BtnPay->GetGameObject().SetActive(more);
    page->m_TxtAlert->GetGameObject().SetActive(more);
    if (more) {
        std::string alert = LocalizationText::GetText("vipleveladd");
        // The subtraction is done in double so that the division keeps its fraction: exp 1250 with
        // 300 gained gives 9.5.
        alert =
            Replace(std::move(alert), "{0}", Number((current->PO.exp - static_cast<double>(lvExp)) / 100));
        alert = Replace(std::move(alert), "{1}", LocalizationText::GetText("CN" + std::to_string(level + 1)));
        page->m_TxtAlert->text = alert;
    }
}
