#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "features/dungeons/secretland/GodHideLandEndView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

struct ShenYinMiJingVo;

// The secret land's box panel: it opens at every fifth wave, turns each reported pick face up
// with its picker's name, reveals the untaken boxes at the end and closes when the server says.
class ShenYinMiJingEndMediator : public host::TableMediator<ShenYinMiJingEndMediator> {
public:
    static constexpr const char* NAME = "ShenYinMiJingEndMediator";
    static constexpr const char* kPath = "UI/QOVActivity/GodHideLand/GodHideLandEnd";
    static constexpr float kFlipTime = 0.2f;

    ShenYinMiJingEndMediator();
    ~ShenYinMiJingEndMediator() override { *self_ = nullptr; }
    static host::InterestTable<ShenYinMiJingEndMediator> Interests();

    GodHideLandEndView* View() const { return m_view.Get(); }

    // Pressing the reward frame of box 0 to 4.
    void OnBoxTip(std::int32_t number);

private:
    void Open(std::function<void(GodHideLandEndView&)> then);
    void OnOpen();
    void OnUpdate();
    void OnShowAll();
    void OnClose();
    void DrawPick(GodHideLandEndView& view);
    // The box's content: the item's frame and icon, or the rich or poor mark.
    static void DrawContent(DreamlandEndReward& box, const ShenYinMiJingVo& vo);

    host::Handle<GodHideLandEndView> m_view;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<ShenYinMiJingEndMediator*> self_ = std::make_shared<ShenYinMiJingEndMediator*>(this);
};
