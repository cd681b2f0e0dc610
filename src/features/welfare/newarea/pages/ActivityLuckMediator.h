#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "features/welfare/newarea/LuckDrawPo.h"
#include "features/welfare/newarea/StartSLabelPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class ActivityLuckPage;
struct PageEnterData;
namespace host {
class GameObject;
}

// The luck-draw page: shows the next draw, checks its price against jade plus silver ingot at the
// tap, plays the draw's effect and, once its particles have stopped, asks the server to draw. A
// second tap while an effect plays loads an effect that is dropped on arrival, so one animation
// sends one request.
class ActivityLuckMediator : public host::TableMediator<ActivityLuckMediator> {
public:
    static constexpr const char* NAME = "ActivityLuckMediator";
    static constexpr const char* kEffectFolder = "Assets/Kelvast/Effect/other";
    static constexpr const char* kEffect = "UI_yaoqiantong2";
    static constexpr std::int32_t kJade = 100005;
    static constexpr std::int32_t kSilverIngot = 100003;

    ActivityLuckMediator();
    ~ActivityLuckMediator() override;
    static host::InterestTable<ActivityLuckMediator> Interests();

    ActivityLuckPage* Page() const { return page_.Get(); }
    std::optional<StartSLabelPo> po;
    std::optional<LuckDrawPo> Current;

    void Draw();
    // The draw's effect has loaded: played in the empty container, else dropped.
    void OnEffect(host::GameObject& effect);

private:
    void OnShow(const PageEnterData& data);
    void Redraw();
    void Tick();
    static host::Task WaitForParticles(std::weak_ptr<ActivityLuckMediator*> self,
                                       host::Handle<host::GameObject> container,
                                       host::Handle<host::GameObject> effect);
    void Drawn(host::GameObject* effect);

    host::Handle<ActivityLuckPage> page_;
    std::shared_ptr<ActivityLuckMediator*> self_;
};
