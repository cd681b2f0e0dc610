#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "core/records/ItemVO.h"
#include "features/items/quickuse/GetItemVo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
class Proxy;
}  // namespace host
class QuickUseView;
class RoleInfoProxy;

// Offers newly received items for use at once: better equipment (counting down to wear itself)
// and items the table marks for quick use. Offers queue and show one at a time; closing wears
// every queued piece still better than the worn one.
class QuickUseMediator : public host::TableMediator<QuickUseMediator> {
public:
    static constexpr const char* NAME = "QuickUseMediator";

    QuickUseMediator();
    ~QuickUseMediator() override;
    static host::InterestTable<QuickUseMediator> Interests();

    void OnGetItems(const host::Notification& notification);
    void OnHide();
    void OnMainUIAnim(bool show);
    void OnNpcDialogState(bool open);
    void OnDeleteParcelItem(const host::Notification& notification);

    // The rules.
    void GetItems(GetItemVo offer);
    void Show();
    void Use();
    void OnItemUseCallback();
    void OnItemDroppedCallback(const ItemVO& deleted);
    void Hide();

    QuickUseView* View() const { return view_.Get(); }

    std::deque<GetItemVo> getItems;
    std::optional<GetItemVo> curUseItemVo;
    RoleInfoProxy* roleInfoProxy = nullptr;
    host::Proxy* tovanProxy = nullptr;

private:
    void OnViewReady(QuickUseView& view);
    void SetAlpha(bool show);

    std::uint64_t serials_ = 0;
    host::Handle<QuickUseView> view_;
    std::shared_ptr<QuickUseMediator*> self_;
};
