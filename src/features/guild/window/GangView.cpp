#include "features/guild/window/GangView.h"

#include <string>

#include "features/guild/window/GangFuLiInfo.h"
#include "features/guild/window/GangHanHuaInfo.h"
#include "features/guild/window/GangMainResponseInfo.h"
#include "features/team/TeamUiKit.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/entries/EntrysNeighbours.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/RowWidget.h"

namespace {
constexpr long long kPmPollFrames = 10;
}  // namespace

void GangView::BindParts() {
    DeclareWidgets();
    host::GameObject& root = GetGameObject();
    pageSelectedList.clear();
    for (std::size_t i = 0; i < kPages; ++i)
        pageSelectedList.emplace_back(
            &RowWidget<host::Image>(root, "tabs/selected/page" + std::to_string(i + 1), "Image")
                 .GetGameObject());
    populartityList.clear();
    populartityTextList.clear();
    txt_populartityList.clear();
    for (std::size_t i = 0; i < kDays; ++i) {
        const std::string bar = "gb_info/gb_main/gb_populartity/bars/bar" + std::to_string(i);
        populartityList.emplace_back(&RowWidget<host::Image>(root, bar, "Image"));
        populartityTextList.emplace_back(&RowWidget<host::Text>(root, bar + "/txt", "Text"));
        txt_populartityList.emplace_back(&RowWidget<host::Text>(
            root, "gb_info/gb_main/gb_populartity/days/day" + std::to_string(i), "Text"));
    }
    // A template without the welfare list gets the twelve entries the page names.
    host::GameObject* content = root.FindChild(kFuLiContent);
    if (!content) {
        for (std::size_t i = 0; i < kFuLiEntries; ++i) {
            host::GameObject& row =
                RowWidget<host::CanvasGroup>(root, std::string(kFuLiContent) + "/item" + std::to_string(i),
                                             "CanvasGroup")
                    .GetGameObject();
            row.AddComponent<GangFuLiInfo>();
        }
        content = root.FindChild(kFuLiContent);
    }
    fuliItemList.clear();
    for (std::size_t i = 0; content && i < content->ChildCount(); ++i) {
        GangFuLiInfo* entry = content->GetChild(i).GetComponent<GangFuLiInfo>();
        if (entry) entry->Build();
        fuliItemList.emplace_back(entry);
    }
    response_scroll =
        &TeamList(*this, "gb_info/gb_response/response_scroll",
                  {{400, 40}, {0, 2}, 1, kResponseCellPath, GangMainResponseInfo::kType}, {400, 240});
    response_hanHua_scroll =
        &TeamList(*this, "gb_info/gb_response/gb_hanHua/gb_hanHuaList/response_hanHua_scroll",
                  {{400, 36}, {0, 2}, 1, kHanHuaCellPath, GangHanHuaInfo::kType}, {400, 200});
}

void GangView::Update() {
    const host::Engine* engine = host::Engine::Current();
    if (!engine || engine->Time().frameCount % kPmPollFrames != 0 || !img_Pm_redPoint) return;
    const auto& enabled = EntrysNeighbours::Instance().fightBossPmRedPoint;
    img_Pm_redPoint->GetGameObject().SetActive(enabled && enabled());
}
