#pragma once

#include <cstdint>
#include <memory>

#include "features/dungeons/dreamland/DreamlandOfHeavenlyHostView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class DreamlandProxy;
class RoleInfoProxy;

// The dreamland menu: one entry per challenge row, the points, and the detail of a tapped entry
// from which the captain takes the team in.
class DreamlandMediator : public host::TableMediator<DreamlandMediator> {
public:
    static constexpr const char* NAME = "DreamlandMediator";
    static constexpr const char* kPath = "UI/QOVActivity/Dreamland of Heavenly host/DreamlandOfHeavenlyHost";
    static constexpr const char* kItemPath = "UI/QOVActivity/Dreamland of Heavenly host/DreamlandItem";
    // The item that gives dreamland points.
    static constexpr std::int32_t kPointItem = 104079;

    DreamlandMediator();
    ~DreamlandMediator() override { *self_ = nullptr; }
    static host::InterestTable<DreamlandMediator> Interests();

    DreamlandOfHeavenlyHostView* View() const { return view.Get(); }

    void OpenDetail(std::int32_t position);
    void OnAddPoint();
    void Close();

private:
    void Open();
    void OnLoaded(DreamlandOfHeavenlyHostView& loaded);
    void BuildEntries(DreamlandOfHeavenlyHostView& loaded);
    void Refresh();

    host::Handle<DreamlandOfHeavenlyHostView> view;
    DreamlandProxy* dreamlandProxy = nullptr;
    RoleInfoProxy* roleInfoProxy = nullptr;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<DreamlandMediator*> self_ = std::make_shared<DreamlandMediator*>(this);
};
