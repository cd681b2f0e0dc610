#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/model/IDataModel.h"
#include "features/companions/window/rebirth/TovanRebirthView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class TovanProxy;
struct HeroPo;
struct TovanVO;

// The rebirth popup of a companion at the top level of its stage: what the next stage spans, what
// the rebirth needs, and the request.
class TovanRebirthViewMediator : public host::TableMediator<TovanRebirthViewMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "TovanRebirthViewMediator";
    static constexpr std::int32_t kRebirthPill = 100032;

    TovanRebirthViewMediator();
    ~TovanRebirthViewMediator() override;
    static host::InterestTable<TovanRebirthViewMediator> Interests();

    TovanRebirthView* view() const { return view_.Get(); }
    std::int32_t needCount = 0;
    std::int32_t needLevel = 0;

    // The stage figures of a companion of the quality: none when a training row they need is
    // missing.
    struct Stage {
        std::int32_t needLevel = 0;
        std::int32_t shown = 0;
        std::int32_t span = 0;
        std::int32_t nextSpan = 0;
        std::int32_t needCount = 0;
    };
    static std::optional<Stage> StageOf(const TovanVO& vo, std::int32_t quality);

    void Reset() override { needCount = 0; }
    void Rebirth();

private:
    void OnShow();
    void OnParcel();
    void OnRenamed();

    void Taken(TovanRebirthView& shown);
    void BindControls();
    void Initialise();
    void NameAndType(const HeroPo& po);
    void Model(const HeroPo& po);
    void Power();
    void StagePanel(const HeroPo& po);

    TovanProxy* tovanProxy = nullptr;
    host::Handle<TovanRebirthView> view_;
    std::shared_ptr<TovanRebirthViewMediator*> self_;
};
