/*
 * Binds the events window's widgets, creates its two lists and loads banner pictures. LoadBanner
 * runs BindParts first, then swaps in a new download. Update polls that download each frame, shows
 * the banner once a picture is ready, and runs the onFrame hook.
 */
#include "features/shops/operate/OperateView.h"

#include "assets/NetImage.h"
#include "features/shops/operate/OperateItem.h"
#include "features/shops/operate/OperatePageItem.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void OperateView::BindParts() {
    DeclareWidgets();
    // The lists are made once, since BindParts runs again with each LoadBanner.
    if (m_Dl) return;
    operatePageItem = GetGameObject().FindChild("OperatePageItem");
    operatePageItemExchange = GetGameObject().FindChild("OperatePageItemExchange");
    m_Dl = &screen_parts::List(*this, "m_Dl", {{200, 70}, {0, 4}, 1, kMenuCellPath, OperateItem::kType});
    m_PageList = &screen_parts::List(*this, "m_PageList",
                                     {{820, 110}, {0, 4}, 1, kRowCellPath, OperatePageItem::kType});
    m_Banner->SetEnabled(false);
}

void OperateView::LoadBanner(const std::string& url) {
    BindParts();
    m_Banner->SetEnabled(false);
    host::Log::Info("url:" + url);
    // The old NetImage goes at once, so a late picture from it cannot land on the banner beside
    // the new one.
    if (download_) host::Engine::DestroyImmediate(*download_);
    download_ = &m_Banner->GetGameObject().AddComponent<NetImage>();
    download_->SetUrl(url);
}

bool OperateView::BannerShown() const { return m_Banner && m_Banner->IsEnabled(); }

void OperateView::Update() {
    // A picture from the cache shows at once, a fetched one when its download ends well.
    if (download_ && download_->Shown() && m_Banner && !m_Banner->IsEnabled()) {
        m_Banner->SetEnabled(true);
        host::UserLines::Say("operations events: the banner is shown");
    }
    if (onFrame) onFrame();
}
