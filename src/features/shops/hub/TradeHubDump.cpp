#include "features/shops/hub/TradeHubDump.h"

#include <ostream>

#include "features/shops/CommerceViewProxy.h"
#include "features/shops/StoreProxy.h"
#include "features/shops/commerce/CommerceViewMediator.h"
#include "features/shops/hub/CommerceTotalView.h"
#include "features/shops/hub/CommerceTotalViewMediator.h"
#include "features/shops/mall/StoreViewMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "ui/widget/CommonWidget.h"

void TradeHubDump::Write(std::ostream& out, const host::Facade& facade) {
    if (const auto* hub =
            facade.RetrieveMediator<CommerceTotalViewMediator>(CommerceTotalViewMediator::NAME)) {
        CommerceTotalView* view = hub->mCommerceTotalView();
        out << "trade hub open=" << (view != nullptr) << " page=" << hub->curIndex << " red=";
        if (view && view->cwd) {
            const char* comma = "";
            for (host::GameObject* point : CommonWidget::GetRedPoint(view->cwd.get())) {
                out << comma << (point && point->ActiveSelf() ? 1 : 0);
                comma = ",";
            }
        } else {
            out << "none";
        }
        out << "\n";
    }
    if (const auto* mall = facade.RetrieveMediator<StoreViewMediator>(StoreViewMediator::NAME)) {
        const auto* store = facade.RetrieveProxy<StoreProxy>(StoreProxy::NAME);
        out << "mall open=" << (mall->mStoreView() != nullptr) << " month=" << mall->isMouthStore
            << " row=" << (mall->isMouthStore == 1 ? mall->moonCurId : mall->curId)
            << " quantity=" << mall->curNum << " bought=" << mall->curBuyNum << "/" << mall->curLimitNum
            << " price=" << mall->curPrice
            << " refreshed=" << (store ? static_cast<int>(store->isReflush) : 0) << "\n";
    }
    if (const auto* chamber = facade.RetrieveMediator<CommerceViewMediator>(CommerceViewMediator::NAME)) {
        const auto* model = facade.RetrieveProxy<CommerceViewProxy>(CommerceViewProxy::NAME);
        const bool buying = chamber->isBuy;
        const auto& row = buying ? chamber->curCommerceShopPo : chamber->curCommerceShopPo_Sell;
        out << "chamber open=" << (chamber->mCommerceView() != nullptr) << " tab=" << chamber->curIndex
            << " row=" << (row ? row->id : 0) << " quantity=" << chamber->mBuyNum
            << " price=" << chamber->curCommerceData.m_iPrice
            << " left=" << (row && model ? model->GetLeftNumID(buying, row->id) : 0) << "\n";
    }
}
