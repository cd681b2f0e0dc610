#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "role/screens/attribute/UseDoubleExpPanel.h"

namespace host {
class Proxy;
}

// The double-experience panel of the role window: shows the item and the stock of points against
// the level's limit, and spends one item, or as many as fill the stock. The points change only
// when the server answers, through the bag and resource point messages that refresh the panel.
class UseDoubleExpMediator : public host::TableMediator<UseDoubleExpMediator> {
public:
    static constexpr const char* NAME = "UseDoubleExpMediator";
    static constexpr const char* kPath = "UI/RoleTabTemplate/UseDoubleExpPanel";
    static constexpr std::int32_t ITEMID = 105148;

    UseDoubleExpMediator();
    ~UseDoubleExpMediator() override;
    static host::InterestTable<UseDoubleExpMediator> Interests();

    UseDoubleExpPanel* Panel() const { return panel.Get(); }

    // The smaller of n and the items that fill the stock up to the level's limit, rounded up;
    // 0 or less once the stock is full.
    static std::int32_t usable(std::int32_t n);
    void UpdatePanelInfo();

private:
    void OnOpen();
    void OnChanged();
    void OnLoaded(UseDoubleExpPanel& loaded);
    void OnUse();
    void OnUseAll();

    [[maybe_unused]] host::Proxy* m_ItemProxy = nullptr;
    host::Handle<UseDoubleExpPanel> panel;
    std::shared_ptr<UseDoubleExpMediator*> self_;
};
