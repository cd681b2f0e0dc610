#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "role/RoleAttributesVO.h"
#include "role/screens/attribute/AttributeImproveView.h"

class RoleInfoProxy;

// Follows the role's attribute updates: keeps the attributes as they were before each one and,
// when an update asks to be shown, tells whether any attribute changed. Nothing here opens the
// popup: its show step is empty, so the test's answer goes unused.
class AttributeImproveMediator : public host::TableMediator<AttributeImproveMediator> {
public:
    static constexpr const char* NAME = "AttributeImproveMediator";
    static constexpr std::int32_t kMuteCD = 29;
    static constexpr std::int32_t kMostChanges = 6;
    static constexpr float kNpcDialogShift = -1000;

    AttributeImproveMediator();
    static host::InterestTable<AttributeImproveMediator> Interests();

    const RoleAttributesVO* Snapshot() const { return m_roleAttrList.get(); }
    // Whether an attribute of the snapshot has another value now (at most six counted); false
    // without a snapshot.
    bool IsShow() const;
    // The outcome of the last test made; none before the first.
    std::optional<bool> LastShow() const { return lastShow_; }
    // Lets a screen hand over the popup it opened.
    void SetView(AttributeImproveView* view) { view_ = view; }

private:
    void OnShow();
    void OnUpdate(const RoleAttributesVO& before);
    void OnNpcDialog(bool opens);
    void ShowView() {}

    RoleInfoProxy* roleProxy = nullptr;
    std::unique_ptr<RoleAttributesVO> m_roleAttrList;
    host::Handle<AttributeImproveView> view_;
    std::optional<bool> lastShow_;
};
