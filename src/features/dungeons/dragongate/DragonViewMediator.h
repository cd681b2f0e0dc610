#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class DragonView;
class EasyTimer;

// The dragon gate's introduction, played once per month and role: its groups fade in one after
// the other, then it closes and the info panel opens; a second tap of the skip button within two
// seconds of the first ends it early.
class DragonViewMediator : public host::TableMediator<DragonViewMediator> {
public:
    static constexpr const char* NAME = "DragonViewMediator";
    static constexpr const char* kPath = "UI/Dragonview/DragonView";
    static constexpr float kDoubleTap = 2;

    DragonViewMediator();
    ~DragonViewMediator() override;
    static host::InterestTable<DragonViewMediator> Interests();

    DragonView* viewUI() const { return view_.Get(); }

    std::int32_t curIndex = 0;
    std::int32_t groupListCount = 0;
    float animationTime = 5;
    bool isOnClick = false;

private:
    void OnOpen();
    void OnViewReady(DragonView& view);
    void Start();
    void PlayStep();
    void OnJump();
    void Close();

    host::Handle<DragonView> view_;
    // Tells a fade of an earlier screen from the running chain.
    std::uint64_t chain_ = 0;
    std::shared_ptr<DragonViewMediator*> self_;
};
