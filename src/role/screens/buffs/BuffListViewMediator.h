#pragma once

#include <memory>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "role/BufferVO.h"
#include "role/screens/buffs/BuffListView.h"

// The buff list popup: opened from the HUD's buff row, refilled on every change of the role's
// buffs while it is shown, and closed when no buff with an icon remains.
class BuffListViewMediator : public host::TableMediator<BuffListViewMediator> {
public:
    static constexpr const char* NAME = "BuffListViewMediator";
    static constexpr const char* kPath = "UI/Buff/BuffListTemplate";

    BuffListViewMediator();
    ~BuffListViewMediator() override;
    static host::InterestTable<BuffListViewMediator> Interests();

    // The popup while it exists; a destroyed one reads as none.
    BuffListView* View() const { return view.Get(); }

private:
    void OnOpen(const std::vector<BufferVO>* list);
    void OnUpdate(const std::vector<BufferVO>* list);
    void OnClose();
    void OnLoaded(BuffListView& loaded);
    void Close();

    host::Handle<BuffListView> view;
    std::vector<BufferVO> opening_;
    std::shared_ptr<BuffListViewMediator*> self_;
};
