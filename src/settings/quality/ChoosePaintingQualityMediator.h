#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/model/IDataModel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "settings/quality/ChoosePaintingQualityView.h"

// The dialog that proposes a picture-quality tier from the device's processor and memory, lets
// the player pick another and stores the choice with its player count when it closes. Nothing in
// the client opens it by itself; "OPEN_CHOOSE_PAINTINGQUALITY" does.
class ChoosePaintingQualityMediator : public host::TableMediator<ChoosePaintingQualityMediator>,
                                      public IDataModel {
public:
    static constexpr const char* NAME = "ChoosePaintingQualityMediator";
    static constexpr const char* kPath = "UI/PaintingQualityView/ChoosePaintingQualityView";

    ChoosePaintingQualityMediator();
    ~ChoosePaintingQualityMediator() override;
    static host::InterestTable<ChoosePaintingQualityMediator> Interests();
    // Nothing of the dialog outlasts a login.
    void Reset() override {}

    // The tier a device of these figures is offered: 0 below 1501 MHz or with 4096 MB or less, 1
    // below 1800 MHz, below 6144 MB or with fewer than 4 processors, else 2.
    static std::int32_t DeviceTier(std::int32_t mhz, std::int32_t memoryMb, std::int32_t processors);
    // This device's tier.
    static std::int32_t DeviceTier();
    // The recommendation text of a tier (0, 1 or 2).
    static std::string InfoText(std::int32_t tier);

    ChoosePaintingQualityView* View() const { return view.Get(); }
    std::int32_t equipmentLevel = 0;

private:
    void OnOpen();
    void OnLoaded(ChoosePaintingQualityView& loaded);
    void Select(std::int32_t tier);
    void OnClose();

    host::Handle<ChoosePaintingQualityView> view;
    std::shared_ptr<ChoosePaintingQualityMediator*> self_;
};
