#pragma once

#include <cstdint>
#include <memory>

#include "core/model/IDataModel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class XingGeChangeView;

// The reset screen, opened inside the temperament screen: the player chooses one non-zero trait
// and spends reset items (system parameter 471: the item and the points one item resets) to ask
// the server to reset it. The screen redraws when the new values arrive.
class XingGeChangeMediator : public host::TableMediator<XingGeChangeMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "XingGeChangeMediator";
    static constexpr std::int32_t kResetParam = 471;

    XingGeChangeMediator();
    ~XingGeChangeMediator() override;
    static host::InterestTable<XingGeChangeMediator> Interests();

    void OpenView();
    void Refresh();
    void ChooseTrait(std::int32_t trait);
    void ResetXingGe();
    // Forgets the chosen trait.
    void Reset() override { type = 0; }

    XingGeChangeView* View() const { return view_.Get(); }

    std::int32_t type = 0;
    std::int32_t needItem = 0;
    std::int32_t changeOneCount = 0;
    std::int32_t needItemCount = 0;
    std::int32_t haveItemCount = 0;
    std::int32_t needCount = 0;

private:
    void OnLoaded(XingGeChangeView& view);
    void Bind(XingGeChangeView& view);
    void ReadParam();
    void DrawCost();
    void Close();

    host::Handle<XingGeChangeView> view_;
    std::shared_ptr<XingGeChangeMediator*> self_;
};
