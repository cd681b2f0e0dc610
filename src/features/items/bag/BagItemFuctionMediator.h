#pragma once

#include <cstdint>
#include <memory>

#include "features/items/bag/InsertionMap.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BagItemFuctionView;
class BagItemFuctionViewProxy;
class ItemProxy;
struct ComposePo;
namespace host {
class GameObject;
}

// The compose window: lists the recipe types of the material the model holds, expands one type
// at a time and picks its recipe that uses the material, shows the chosen recipe's materials with
// owned and needed counts and its money cost, and sends the compose request. A success answer
// plays the compose effect and redraws the counts; the bag's changes redraw them too.
class BagItemFuctionMediator : public host::TableMediator<BagItemFuctionMediator> {
public:
    static constexpr const char* NAME = "BagItemFuctionMediator";
    static constexpr const char* assetPath = "UI/BagItemFuctionView/BagItemFuctionView";
    static constexpr const char* kEffectName = "hc_hecheng";
    static constexpr const char* kEffectFolder = "Assets/Kelvast/Effect/other";
    static constexpr std::int32_t kCopper = 100002;
    static constexpr std::int32_t kNoviceOpened = 82;
    static constexpr std::int32_t kNoviceComposed = 83;
    static constexpr std::int32_t kNoviceClosed = 84;

    BagItemFuctionMediator();
    ~BagItemFuctionMediator() override;
    static host::InterestTable<BagItemFuctionMediator> Interests();

    void OnOpen();
    void OnComposeSuccess();
    void OnItemsChanged();

    // The controls, callable as a click calls them.
    void Close();
    void onCompose();
    void onTargetClick();
    void checkFullCondition(bool on);
    void setOpenTabType(std::int32_t type);
    void onsubToggleLeft(host::GameObject* row, const ComposePo* recipe);

    BagItemFuctionView* View() const { return view_.Get(); }
    const ComposePo* choosePO = nullptr;
    std::int32_t targetItemId = 0;
    std::int32_t selectCurrentType = 0;
    std::int32_t lastClickType = 0;
    bool hasOpen = false;
    bool showFullCond = false;
    host::Handle<host::GameObject> composeEffect;
    host::Handle<host::GameObject> lastClickObj;
    InsertionMap<std::int32_t, host::Handle<host::GameObject>> typeBtn;
    InsertionMap<std::int32_t, InsertionMap<std::int32_t, host::Handle<host::GameObject>>> tabDicObj;

private:
    void BindData();
    void setRightViewData();
    bool checkTargetIsFull(const ComposePo& recipe) const;
    // Shows each row of the current type by the filter, choosing none.
    void showRowsOfType(bool choose);
    void loadEffect();

    host::Handle<BagItemFuctionView> view_;
    BagItemFuctionViewProxy* proxy = nullptr;
    ItemProxy* itemproxy = nullptr;
    std::shared_ptr<BagItemFuctionMediator*> self_;
};
