#pragma once

#include <memory>

#include "core/records/ItemVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

// The centred form of the item tip: an item of a chat link, beside the worn piece of its slot.
class PropTipCenterView : public DeclaredView<PropTipCenterView> {
public:
    static constexpr const char* kAssetName = "PropTipCenterPrefab";
    static constexpr const char* kPath = "UI/PropTip/PropTipCenterPrefab";
    static auto Widgets() { return std::array<WidgetRow<PropTipCenterView>, 0>{}; }

    // The item tip anchored at this view's own rectangle.
    void showTips(const ItemVO& vo);
    void showCompareTips(const ItemVO& vo1, const ItemVO& vo2);
};

class PropTipCenterMediator : public host::TableMediator<PropTipCenterMediator> {
public:
    static constexpr const char* NAME = "PropTipCenterMediator";
    PropTipCenterMediator();
    ~PropTipCenterMediator() override { *self_ = nullptr; }
    static host::InterestTable<PropTipCenterMediator> Interests();

    host::Handle<PropTipCenterView> view;

private:
    void OnCompare(const ItemVO& record);
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<PropTipCenterMediator*> self_ = std::make_shared<PropTipCenterMediator*>(this);
};
