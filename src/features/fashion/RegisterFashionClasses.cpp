/*
 * Enters the fashion model, its decoders and its mediators in the class catalogue, and fills the
 * seams through which other parts of the game ask about fashion. Nearly all the seam lambdas look
 * the model up when they are called and capture no pointer to it, so they can be installed before
 * a model exists. While there is none, they answer a fixed default.
 */
#include "features/fashion/RegisterFashionClasses.h"

#include <cstdint>
#include <string_view>

#include "camera/CameraSeams.h"
#include "core/facade/ClassCatalog.h"
#include "features/circle/photo/PhotoSeams.h"
#include "features/fashion/buy/DressBuyViewMediator.h"
#include "features/fashion/dress/DressViewMediator.h"
#include "features/fashion/model/DressViewMessage.h"
#include "features/fashion/model/DressViewProxy.h"
#include "features/fashion/treasure/TreasurePointLevelUpViewMediator.h"
#include "hud/MainCenterSeams.h"
#include "hud/entries/EntrysSeams.h"
#include "world/HeroSeams.h"
#include "world/PlayerSeams.h"

namespace {

// A question about the model that answers `absent` without a facade.
template <class R, class F>
R Ask(F&& question, R absent) {
    // R is deduced from `absent` alone, so the default also fixes the return type: 0 makes the
    // answer a 32-bit int, false makes it a bool.
    const DressViewProxy* dress = DressViewProxy::Current();
    return dress ? question(*dress) : absent;
}

// The world mounts and dresses the hero from the model, the HUD hides quest NPCs and lights its
// fashion red point from it, the camera asks it before a pinch zoom.
void InstallFashionSeams() {
    PlayerSeams& player = PlayerSeams::Instance();
    player.getHorse = [] { return Ask([](const DressViewProxy& d) { return d.getHorse(); }, 0); };
    player.dressResourceId = [](std::int32_t dressId) {
        return Ask(
            [dressId](const DressViewProxy& d) {
                const DressVOPtr vo = d.getDressByID(dressId);
                // An unknown dress id and a record without its config row both give 0, the same
                // answer as a missing model.
                return vo && vo->po ? vo->po->resourceId : 0;
            },
            0);
    };
    player.isChooseOnHorse = [] {
        // The default here is true, unlike the other player questions, which fall back to 0 or
        // false.
        return Ask([](const DressViewProxy& d) { return d.isChooseOnHorse; }, true);
    };
    player.isViewOpen = [] { return Ask([](const DressViewProxy& d) { return d.m_isViewOpen; }, false); };
    player.clickHorse = [] { return Ask([](const DressViewProxy& d) { return d.clickHorse; }, false); };
    HeroSeams::Instance().fashionHorsePage = [] {
        return Ask([](const DressViewProxy& d) { return d.clickHorse; }, false);
    };
    MainCenterSeams::Instance().isDressViewOpen = [] {
        return Ask([](const DressViewProxy& d) { return d.m_isViewOpen; }, false);
    };
    EntrysSeams::Instance().dressCanLevelUp = [] {
        return Ask([](const DressViewProxy& d) { return d.CheckDressIfCanLevelUp(); }, false);
    };
    CameraSeams::Instance().dressCanChangeZoom = [] {
        // True without a model, so a missing model does not hold back the zoom.
        return Ask([](const DressViewProxy& d) { return d.CheckIfCanChangeZoom(); }, true);
    };
    // This flag is a static of the mediator, so it needs no model; it is separate from
    // m_isViewOpen, which the player, HUD and photo seams read.
    CameraSeams::Instance().dressViewOpen = [] { return DressViewMediator::DRESS_VIEW_OPEN; };
}

}  // namespace

void RegisterFashionClasses(ClassCatalog& catalog) {
    catalog.AddProxy<DressViewProxy>();
    // A camera zoom-in opens no photo screen over the fashion screen.
    PhotoSeams::Instance().isDressViewOpen = [] {
        const DressViewProxy* dress = DressViewProxy::Current();
        return dress && dress->m_isViewOpen;
    };
    catalog.AddDecoders(&Message::DressViewMessage::RegisterDecoders);
    catalog.AddMediator<DressViewMediator>();
    catalog.AddMediator<DressBuyViewMediator>();
    catalog.AddMediator<TreasurePointLevelUpViewMediator>();
    InstallFashionSeams();
}
