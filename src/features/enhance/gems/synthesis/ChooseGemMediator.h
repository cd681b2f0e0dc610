#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/enhance/gems/synthesis/ChooseGemView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

struct GemComposePo;

// The gem chooser inside the quick synthesis tab: a kind and a level, and on confirmation the id of
// the chain recipe that makes that level of that kind, handed to the quick tab.
class ChooseGemMediator : public host::TableMediator<ChooseGemMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "ChooseGemMediator";

    ChooseGemMediator();
    ~ChooseGemMediator() override;
    static host::InterestTable<ChooseGemMediator> Interests();

    ChooseGemView* View() const { return view_.Get(); }

    std::vector<const GemComposePo*> GemTypeList;
    std::map<std::int32_t, std::vector<const GemComposePo*>> GemLevelList;
    std::int32_t Group = 1;
    std::int32_t Level = 0;
    const GemComposePo* selectCompose = nullptr;

    void showView();
    void ChooseGemType(std::int32_t kind);
    void ChooseGemLevel(std::int32_t level);
    void ConfirmOnClick();
    void CloseView();

    void Reset() override {}

private:
    void OnOpen(const host::Notification& notification);
    template <class Cell>
    std::vector<Cell*> Cells(host::Image* parent) const;

    host::Handle<ChooseGemView> view_;
    // What the buttons call through: a panel that outlives its mediator calls nobody.
    std::shared_ptr<ChooseGemMediator*> self_ = std::make_shared<ChooseGemMediator*>(this);
};
