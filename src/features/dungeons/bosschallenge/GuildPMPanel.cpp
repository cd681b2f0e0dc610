/*
 * Shows the open auction entries and keeps them current. Starting the tab asks the server for
 * entries and draws what the proxy already holds; afterwards a frame counter and the passed-on
 * message both lead to the same refill. Each refill reads the proxy anew, swaps the list with the
 * empty hint and logs the rows if their text changed.
 */
#include "features/dungeons/bosschallenge/GuildPMPanel.h"

#include <memory>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewItemPo.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/bosschallenge/GuildPmItem.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"

namespace {
using N = NotificationConstant;
}  // namespace

void GuildPMPanel::RegisterComponents() {
    host::Template::RegisterComponent(
        kType, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GuildPMPanel>(); });
    host::Template::RegisterComponent(
        GuildPmItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GuildPmItem>(); });
}

void GuildPMPanel::OnBound() {
    host::GameObject& root = GetGameObject();
    pm_list = &screen_parts::List(root, "pm_list", {{640, 90}, {0, 6}, 1, kCellPath, GuildPmItem::kType});
}

void GuildPMPanel::Start() {
    Bind();
    // The list is made in OnBound and used here without a null check, so binding has to come
    // first.
    pm_list->InitRendererList(nullptr, nullptr);
    started_ = true;
    if (FightBossProxy* proxy = FightBossProxy::Current()) {
        proxy->RequestPmInfos();
        proxy->EnablePmRedPoint = false;
    }
    // The numbers sent, 1 here and 2 below, are the same values the proxy's record filter takes
    // for own and all deals.
    PointerClickListener::Bind(host::Handle<host::Button>(btn_myRecord), nullptr,
                               [] { NotifyFacade(N::OPEN_GUILDPMRECORDPANEL, std::int32_t{1}); });
    PointerClickListener::Bind(host::Handle<host::Button>(btn_allRecord), nullptr,
                               [] { NotifyFacade(N::OPEN_GUILDPMRECORDPANEL, std::int32_t{2}); });
    host::UserLines::Say("on screen: the guild auction");
    UpdatePmMsgImpl();
}

// The time left changes without any message, so the rows are refilled on frames 10, 20, 30 and so
// on.
void GuildPMPanel::Update() {
    const host::Engine* engine = host::Engine::Current();
    if (engine && engine->Time().frameCount % kRefreshFrames == 0) UpdatePmMsgImpl();
}

void GuildPMPanel::UpdatePmMsg() {
    // The message can come before Start has set the list up; it is then dropped, and Start does
    // its own first refill.
    if (started_ && pm_list && pm_list->HasInited()) UpdatePmMsgImpl();
}

void GuildPMPanel::UpdatePmMsgImpl() {
    const FightBossProxy* proxy = FightBossProxy::Current();
    if (!proxy || !pm_list) return;
    const std::vector<FightBossPmAuc> entries = proxy->GetFightBossPmAucList();
    pm_list->SetDataProvider(MakeListRecords(entries));
    pm_list->GetGameObject().SetActive(!entries.empty());
    txt_empty->GetGameObject().SetActive(entries.empty());
    Report();
}

// One line per change of what the rows read (the prices and who holds the top bid).
void GuildPMPanel::Report() {
    const FightBossProxy* proxy = FightBossProxy::Current();
    if (!proxy) return;
    std::string line;
    for (const FightBossPmAuc& entry : proxy->GetFightBossPmAucList()) {
        // The size is tested first because GetItemPo logs an error for any other count, which
        // would repeat at every refill.
        const NewItemPo* item = entry->Items.size() == 1 ? entry->GetItemPo() : nullptr;
        // A price of 100 with a step of 10 and a maximum of 500 reads "at 100 (bid 110, buy-out
        // 500)".
        line += (line.empty() ? "" : "; ") + (item ? item->name : std::string("?")) + " at " +
                std::to_string(entry->CurrentPrice()) + " (bid " +
                std::to_string(entry->CurrentPrice() + entry->PayNumStep) + ", buy-out " +
                std::to_string(entry->PayNumMax) + (entry->IsSelf() ? ", the player's bid" : "") + ")";
    }
    // Makes the line non-empty, so it differs from the initial reported_ and even an empty auction
    // is logged once.
    if (line.empty()) line = "no open entry";
    if (line == reported_) return;
    reported_ = line;
    host::UserLines::Say("on screen: guild auction: " + line);
}
