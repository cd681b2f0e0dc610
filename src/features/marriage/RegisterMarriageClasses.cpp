/*
 * Connects the marriage feature to the rest of the client. RegisterMarriageClasses hands the
 * catalog the feature's proxies, mediators and decoder functions, and fills the seams, which are
 * callable slots owned by other features, with lambdas that forward to the marriage proxies. Those
 * features can thus ask about a spouse or a parade without including marriage headers. A lambda
 * that needs a proxy looks it up at the moment of the call and holds no pointer, so a missing
 * proxy yields a neutral answer or no action.
 */
#include "features/marriage/RegisterMarriageClasses.h"

#include <cstdint>
#include <optional>
#include <string>

#include "camera/CameraSeams.h"
#include "core/facade/ClassCatalog.h"
#include "core/records/NewItemPo.h"
#include "features/circle/photo/PhotoSeams.h"
#include "features/friends/FriendsSeams.h"
#include "features/items/model/ItemSeams.h"
#include "features/marriage/MarryMessage.h"
#include "features/marriage/MarryProxy.h"
#include "features/marriage/ceremony/MarryingMediator.h"
#include "features/marriage/ceremony/MarryingMessage.h"
#include "features/marriage/ceremony/MarryingProxy.h"
#include "features/marriage/confirm/MarryConfirmMediator.h"
#include "features/marriage/confirm/MarryConfirmMessage.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "features/marriage/invitation/MarryInvitationMediator.h"
#include "features/marriage/invitation/MarryInvitationMessage.h"
#include "features/marriage/invitation/MarryInvitationProxy.h"
#include "features/marriage/parade/MarryWeddingMessage.h"
#include "features/marriage/parade/MarryWeddingProxy.h"
#include "features/marriage/parade/candy/MarryDemonstrationCandyMediator.h"
#include "features/marriage/parade/query/MarryDemonstrationQueryMediator.h"
#include "features/marriage/tab/MarryMediator.h"
#include "features/marriage/weddinglist/MarryWeddingMediator.h"
#include "features/quests/NpcMenuSeams.h"
#include "hud/MainUISeams.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/minimap/MiniMapSeams.h"
#include "hud/roleinfo/RoleInforSeams.h"
#include "util/kit/KitLiteSeams.h"
#include "world/NpcSeams.h"
#include "world/SceneSeams.h"
#include "world/WorldSeams.h"

namespace {

// The friend list treats the spouse apart; the couple-task NPC's menu opens the couple task.
void InstallMarriageSeams() {
    // Without a proxy nobody counts as the spouse. The marriage record must also be past step 1,
    // since CheckIsLover builds on CheckIfMarry.
    FriendsSeams::Instance().CheckIsLover = [](std::int64_t roleId) {
        const MarryProxy* marry = MarryProxy::Current();
        return marry && marry->CheckIsLover(roleId);
    };
    // The same rule as for the friend list, so both features agree on who the spouse is.
    PhotoSeams::Instance().checkIsLover = [](std::int64_t roleId) {
        const MarryProxy* marry = MarryProxy::Current();
        return marry && marry->CheckIsLover(roleId);
    };
    // The menu needs no checks of its own: SendToOpenMarryTask tests marriage and team, shows the
    // refusal tip and sends only when everything fits.
    NpcMenuSeams::Instance().openMarryTask = [] {
        if (MarryProxy* marry = MarryProxy::Current()) marry->SendToOpenMarryTask();
    };
}

// Whether the player parades here: the world, the camera, the HUD, the kit, the quests and the bag
// ask before the actions a parading groom or bride may not take.
bool Parading(bool showTip) {
    // False when there is no proxy, so the actions that ask stay allowed. The showTip flag is
    // passed on, which leaves it to each asking feature whether a refusal is shown to the player.
    const MarryWeddingProxy* weddings = MarryWeddingProxy::Current();
    return weddings && weddings->isMarryMajorCharacterDemenstrationCheck(showTip);
}

// Asks about the demonstration area, a separate question from Parading, and has no tip to show.
bool ParadingHere() {
    const MarryWeddingProxy* weddings = MarryWeddingProxy::Current();
    return weddings && weddings->isMarryMajorCharacterInDemonstrationArea();
}

// The parade's seams: its checks, its cars' names and the couple's visibility, its requests, and
// the candy of the bag.
void InstallParadeSeams() {
    // This slot brings no flag, so the tip is fixed to on.
    SceneSeams::Instance().isMarryMajorCharacter = [] { return Parading(true); };
    NpcSeams::Instance().setHusbandAndWifeVisibel = [](bool visible) {
        if (const MarryWeddingProxy* weddings = MarryWeddingProxy::Current())
            weddings->setHusbandAndWifeVisibel(visible);
    };
    // An empty name is the answer when no proxy can supply one.
    WorldSeams::Instance().weddingCarName = [](std::int32_t monster) {
        const MarryWeddingProxy* weddings = MarryWeddingProxy::Current();
        return weddings ? weddings->getDemonstartionCarName(monster) : std::string();
    };
    CameraSeams::Instance().marryMajorInDemonstrationArea = [] { return ParadingHere(); };
    MainUISeams& hud = MainUISeams::Instance();
    hud.isMarryDemonstration = [](bool showTip) { return Parading(showTip); };
    // The request goes out only while the player is a main character inside the area; at other
    // times the HUD's call does nothing.
    hud.requestQueryDemensonstrationPoint = [] {
        MarryWeddingProxy* weddings = MarryWeddingProxy::Current();
        if (weddings && weddings->isMarryMajorCharacterInDemonstrationArea())
            weddings->requestQueryDemensonstrationPoint();
    };
    ChatBarSeams::Instance().inDemonstrationArea = [] { return ParadingHere(); };
    // The chat bar gets both questions: the slot above tells whether the player is in the area,
    // this one whether the parade forbids an action.
    ChatBarSeams::Instance().demonstrationRefuses = [](bool showTip) { return Parading(showTip); };
    MiniMapSeams::Instance().weddingParadeCheck = [](bool showTip) { return Parading(showTip); };
    // Here too the slot takes no argument and the tip is always requested.
    RoleInforSeams::Instance().weddingParadeCheckWithTip = [] { return Parading(true); };
    KitLiteSeams::Instance().isMarryMajorCharacterDemenstrationCheck = [](bool showTip) {
        return Parading(showTip);
    };
    ItemSeams& items = ItemSeams::Instance();
    // The bag asks silently, unlike the scene and role info slots, so a refusal from this check
    // brings no tip from the proxy.
    items.isMarryMajorCharacterDemenstrationCheck = [] { return Parading(false); };
    // The candy lookup is static and works without a registered proxy. The return type is spelled
    // out because an id and nullopt are different types and could not be deduced together. No
    // candy record gives nullopt, not an id of 0.
    items.normalCandyId = []() -> std::optional<std::int32_t> {
        if (const NewItemPo* candy = MarryWeddingProxy::getNormalCandy()) return candy->id;
        return std::nullopt;
    };
    items.advancedCandyId = []() -> std::optional<std::int32_t> {
        if (const NewItemPo* candy = MarryWeddingProxy::getAdvancedCandy()) return candy->id;
        return std::nullopt;
    };
    // The kind is forwarded unchanged, and without a proxy the use request is dropped silently.
    items.requestUseCandy = [](std::int32_t kind) {
        if (MarryWeddingProxy* weddings = MarryWeddingProxy::Current()) weddings->requestUseCandy(kind);
    };
    NpcMenuSeams& menu = NpcMenuSeams::Instance();
    // Both parade entries of the NPC menu only forward; conditions for applying or querying are
    // not tested at this point.
    menu.requestDemonstrationApply = [] {
        if (MarryWeddingProxy* weddings = MarryWeddingProxy::Current()) weddings->requestDemonstrationApply();
    };
    menu.requestDemonstrationQuery = [] {
        if (MarryWeddingProxy* weddings = MarryWeddingProxy::Current()) weddings->requestdemonstrationQuery();
    };
}

}  // namespace

// Single entry point of the feature. The seams may be installed between the registrations because
// their lambdas search for a proxy only when called, so their place relative to AddProxy does not
// affect them. Decoders are passed as function addresses for the catalog to run.
void RegisterMarriageClasses(ClassCatalog& catalog) {
    catalog.AddProxy<MarryProxy>();
    catalog.AddProxy<MarryConfirmProxy>();
    catalog.AddDecoders(&Message::MarryMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::MarryConfirmMessage::RegisterDecoders);
    InstallMarriageSeams();
    catalog.AddProxy<MarryWeddingProxy>();
    catalog.AddDecoders(&Message::MarryWeddingMessage::RegisterDecoders);
    InstallParadeSeams();
    catalog.AddMediator<MarryMediator>();
    catalog.AddMediator<MarryConfirmMediator>();
    catalog.AddMediator<MarryWeddingMediator>();
    catalog.AddMediator<MarryDemonstrationCandyMediator>();
    catalog.AddMediator<MarryDemonstrationQueryMediator>();
    catalog.AddProxy<MarryingProxy>();
    catalog.AddDecoders(&Message::MarryingMessage::RegisterDecoders);
    catalog.AddMediator<MarryingMediator>();
    catalog.AddProxy<MarryInvitationProxy>();
    catalog.AddDecoders(&Message::MarryInvitationMessage::RegisterDecoders);
    catalog.AddMediator<MarryInvitationMediator>();
}
