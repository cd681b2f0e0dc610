/*
 * Prints three lines of HUD state: the boss bar, the arrival counters and the environment clock.
 * The screens and the clock are looked up anew at each call and may be absent; each line is still
 * written then, with "hidden" or placeholder values.
 */
#include "hud/ArrivalDump.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "combat/boss/BossInfoBar.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "hud/MainCenterMediator.h"
#include "hud/MainUIView.h"
#include "hud/environment/GameEnvironmentProxy.h"
#include "hud/environment/GameEnvironmentView.h"
#include "ui/screen/UIManager.h"

namespace {

// Gives mm:ss with the minutes wrapped at 100: 75 becomes "01:15", and 6000 becomes "00:00".
std::string MinSec(std::int32_t seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 100, seconds % 60);
    return text;
}

}  // namespace

void ArrivalDump::Write(std::ostream& out) {
    const auto* screen = dynamic_cast<MainUIView*>(UIManager::GetUI(MainUIView::ASSET_NAME));
    // A closed HUD gives null here, which carries on to bar, so the line reads "hidden monster=0".
    host::GameObject* barObject = screen ? screen->bossInfoBar.Get() : nullptr;
    const BossInfoBar* bar = barObject ? barObject->GetComponent<BossInfoBar>() : nullptr;
    // The word follows the object's activity, the figures follow the component: a hidden bar that
    // has its BossInfoBar still prints them.
    out << "hud: BossInfoBar " << (barObject && barObject->ActiveInHierarchy() ? "shown" : "hidden");
    if (bar) {
        out << " monster=" << bar->monsterId() << " hp=" << bar->hp() << '/' << bar->hpMax() << " skill=\""
            << bar->skillName() << "\" maxDamage=\"" << bar->maxDamageText() << '"';
    } else {
        out << " monster=0";
    }
    out << '\n';
    out << "hud: MainCenterMediator arrivals=" << MainCenterMediator::arrivalsStarted
        << " finished=" << MainCenterMediator::arrivalsFinished
        << " scene=" << MainCenterMediator::lastArrivalScene << '\n';
    const auto* clock = host::Registered<GameEnvironmentProxy>();
    const auto* window =
        dynamic_cast<GameEnvironmentView*>(UIManager::GetUI(GameEnvironmentView::ASSET_NAME));
    const bool shown = window && window->GetGameObject().ActiveInHierarchy();
    out << "hud: GameEnvironmentView " << (shown ? "shown" : "hidden");
    // The time comes from the proxy, not from the window, yet it is printed only while the window
    // shows. The phase is read through curEnvironmentTimeVo, so that has to be set too.
    if (shown && clock && clock->curEnvironmentTimeVo) {
        out << " time=" << MinSec(clock->curEnvironmentTime) << " phase=" << clock->curEnvironmentTimeVo->id
            << " night=" << (GameEnvironmentProxy::isNight(clock->curEnvironmentTime) ? "true" : "false");
    } else {
        out << " time=--:--";
    }
    out << '\n';
}
