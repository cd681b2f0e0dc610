// The item requests and the road of an item use.
#include <any>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/CommonEnum.h"
#include "core/records/NewItemPo.h"
#include "core/wire/ByteArray.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/items/bag/BagItemFuctionViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/model/ItemSeams.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
using Sub = CommonEnum::PropSubType;

// Turns item actions into server requests and decides, for a use, whether a request goes out at
// all. SendUseItem checks the static row, bag room and role level, then picks a road by subtype:
// open a screen through a notification, show a tip, or spend the item. Spending runs through
// useItem or inscriptionRoad, which both end in sendUse, or through the wedding candy seam. The
// model's lists are not changed here; they follow later from the item messages.
void Send(ByteArray request) { NetMgr::Instance().SendRequest(request); }

// Shared form of the requests whose body is a single int. That int is a cell index for its callers
// except useTreasureMap, which passes an item id.
void SendIndex(std::int32_t command, std::int32_t index) {
    ByteArray request = ByteArray::Create(command);
    request.WriteInt(index);
    Send(std::move(request));
}

void SendEmpty(std::int32_t command) { Send(ByteArray::Create(command)); }

// Full means current health at or above the maximum, so 500 of 500 counts and 499 does not. With
// no scene, hero or character record the answer is false, which lets the caller go on and send the
// use.
bool HeroAtFullHealth() {
    const SceneController* scene = SceneController::instance();
    const Hero* hero = scene ? scene->hero() : nullptr;
    if (!hero || !hero->characterVo) return false;
    return hero->characterVo->batHp >= hero->characterVo->batHpMax;
}

// The payload is a two-entry vector of std::any: the tab as an int, then an empty entry that keeps
// the vector at two.
void OpenTovanTab(std::int32_t tab) {
    NotifyFacade(N::OPEN_TOVAN_SOMEONE_TAB, std::vector<std::any>{tab, std::any()});
}

}  // namespace

// The order and widths are the wire format: index and count as ints, then the item id as a long
// although it is held in 32 bits here.
void ItemProxy::sendUse(std::int32_t index, std::int32_t count, std::int32_t itemId) {
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_ITEM_USE);
    request.WriteInt(index);
    request.WriteInt(count);
    request.WriteLong(itemId);
    Send(std::move(request));
}

// The gates run in order and the first that fails ends the call without a request. An item id with
// no static row ends it silently.
void ItemProxy::SendUseItem(const UserItemVo& useritemvo) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(useritemvo.itemID);
    if (!row) return;
    // No tip is needed here because canPutinBackpack shows the bag-full tip itself.
    if (row->useType == 16 && !canPutinBackpack()) return;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without a role proxy the level counts as 0, so a row with a positive level limit is refused.
    // With a limit of 30, level 29 gets the tip and level 30 passes.
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    if (level < row->useLimitLevel) {
        PopTips::ShowPopTips(TextFormat::FormatPositional(LocalizationText::GetText("需要等级{0}级才可使用"),
                                                          {std::to_string(row->useLimitLevel)}));
        return;
    }
    const std::int32_t subType = row->subType;
    // Tested ahead of the range check, so an item of this subtype does nothing whatever its number
    // is, instead of falling through to useItem.
    if (subType == static_cast<std::int32_t>(Sub::Other)) return;
    // Subtypes outside 1 to 48 take the plain use: 49 goes to useItem. One inside the range
    // without a case of its own reaches the default branch and sends nothing.
    if (subType < 1 || subType > 48) return useItem(useritemvo);
    const std::int32_t itemId = useritemvo.itemID;
    switch (static_cast<Sub>(subType)) {
        case Sub::StrengtheningStone:
            NotifyFacade(N::ROLE_ATTRIBUTE_TAB_SHOW, 3);
            break;
        case Sub::gourd:
            NotifyFacade(N::ROLE_ATTRIBUTE_TAB_SHOW, 2);
            break;
        case Sub::Aquarius:
            NotifyFacade(N::EQUIPMAKEVIEW_OPEN, 2);
            break;
        case Sub::Universalbag:
            NotifyFacade(N::EQUIPMAKEVIEW_OPEN, 1);
            break;
        case Sub::Randomstrengtheningstone:
            PopTips::ShowPopTips("进入随机强化界面");
            break;
        case Sub::Meltingofcaststone:
            PopTips::ShowPopTips("进入熔铸界面");
            break;
        case Sub::Bloodreturningdrugs:
            if (HeroAtFullHealth())
                PopTips::ShowPopTips("血量已满，无法使用");
            else
                useItem(useritemvo);
            break;
        case Sub::Bloodpoolmedicine:
        case Sub::Pet:
        case Sub::DoubleExp:
        case Sub::Plant:
        case Sub::SoulIndiv:
            useItem(useritemvo);
            break;
        case Sub::Resources:
        case Sub::Consumables:
        case Sub::Cheats:
            // The use type splits these three subtypes further: 29 needs the wedding check first,
            // the rest are plain uses.
            if (row->useType == 29)
                weddingCandyRoad(useritemvo);
            else
                useItem(useritemvo);
            break;
        case Sub::Mingwen:
            inscriptionRoad(useritemvo, *row);
            break;
        case Sub::MaterialScience:
        case Sub::PetPiece:
            // Hands the item id to the bag function view; no use request is sent from here.
            BagItemFuctionViewProxy::OpenFor(useritemvo.itemID);
            break;
        case Sub::Petexperience:
            OpenTovanTab(0);
            break;
        case Sub::PetXilian:
        case Sub::Petqualification:
            OpenTovanTab(1);
            break;
        case Sub::Petskills:
            OpenTovanTab(3);
            break;
        case Sub::TovanRecruit:
            OpenTovanTab(4);
            break;
        case Sub::gemstone:
            NotifyFacade(N::ROLE_ATTRIBUTE_TAB_SHOW, 4);
            break;
        case Sub::Gift:
            PopTips::ShowPopTips("Gift");
            break;
        case Sub::Gift2:
        case Sub::RenqiGifts:
            NotifyFacade(N::ROLE_OPERATION_VIEW_OPEN_SEND_GIFTS_VIEW);
            break;
        case Sub::Lifeskills:
            // The list pairs the skills tab with the item id, and the quick-use view is hidden
            // afterwards.
            NotifyFacade(N::SHOW_SKILLS_UI, std::vector<std::int32_t>{3, itemId});
            NotifyFacade(N::HIDE_QUICK_USE_VIEW);
            break;
        case Sub::TricksPoint:
            NotifyFacade(N::SHOW_SKILLS_UI, std::vector<std::int32_t>{2, itemId});
            NotifyFacade(N::HIDE_QUICK_USE_VIEW);
            break;
        case Sub::Practicefruit:
            NotifyFacade(N::SHOW_SKILLS_UI, std::vector<std::int32_t>{4});
            break;
        case Sub::RedBag:
            // Set before the open notification, so a window opened by it can already read the
            // value. Without the proxy the window is still asked to open.
            if (RedEnvelopeProxy* envelopes = RedEnvelopeProxy::Current()) envelopes->sendType = 0;
            NotifyFacade(N::RED_ENVELOPE_SEND_UI_OPEN, 1);
            break;
        case Sub::Ding:
            NotifyFacade(N::USE_HMZQ);
            break;
        case Sub::Horn:
            NotifyFacade(N::CHAT_CHAT_HORN_SHOW);
            break;
        case Sub::Experience:
            NotifyFacade(N::OPEN_PERSONLUCKPANEL);
            break;
        case Sub::Resourcerecovery: {
            // The seam is asked with the row's id and decides between opening the view and showing
            // the tip; neither branch spends the item.
            const auto& award = ItemSeams::Instance().IsHaveItemAward;
            if (award(row->id))
                NotifyFacade(N::SHOW_FULI_VIEW, 3);
            else
                PopTips::ShowPopTips("现在没有可找回的资源!");
            break;
        }
        case Sub::Make:
            NotifyFacade(N::EQUIPMAKEVIEW_OPEN, 0);
            break;
        case Sub::treasureMap:
            // Sends its own request by item id, bypassing useItem and its cell lookup, and then
            // closes the bag.
            useTreasureMap(itemId);
            NotifyFacade(N::BAGPACK_CLOSE);
            break;
        case Sub::FashionMaterial:
            // Auto battle is switched off before the dress view is asked to open.
            NotifyFacade(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, false);
            NotifyFacade(N::DRESS_VIEW_OPEN, 1);
            break;
        case Sub::BotWine:
            ItemSeams::Instance().gotoBotArea();
            break;
        case Sub::ShanElin:
            if (QOVActivityProxy* activities = QOVActivityProxy::Current()) activities->GotoActivity(5133);
            break;
        case Sub::DaizhongT:
            NotifyFacade(N::SHOPVIEW_OPEN, 6);
            break;
        case Sub::LangHao:
            NotifyFacade(N::OPEN_CHANGENAMEVIEW);
            break;
        default:
            break;  // the soul-stone materials are spent on their own screens
    }
}

// A negative index means the caller knows the item but not its cell. GetParcelIndexByID then
// supplies one; its not-found answer of -100 is negative too, so the second test catches it and
// shows the tip.
void ItemProxy::useItem(const UserItemVo& useritemvo) {
    std::int32_t index = useritemvo.index;
    if (index < 0) {
        // The first bag record: a warehouse or worn cell is no cell to use from.
        index = GetParcelIndexByID(useritemvo.itemID);
        if (index < 0) {
            PopTips::ShowPopTips("该道具不存在");
            return;
        }
    }
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(useritemvo.itemID);
    // This subtype goes out as one request carrying the whole count, even a count of 0.
    if (row && row->subType == static_cast<std::int32_t>(Sub::Cheats)) {
        sendUse(index, useritemvo.userCount, useritemvo.itemID);
        return;
    }
    // Other items, and ids without a row, are used one at a time: a count of 3 sends three
    // requests with the same index and a count of 1. A count of 0 or less sends nothing.
    for (std::int32_t i = 0; i < useritemvo.userCount; ++i) sendUse(index, 1, useritemvo.itemID);
}

// Finds the worn item the inscription applies to by matching the worn row's subtype with useValue3
// of the inscription's row. The loop runs to the end, so with several matches the last in the worn
// list is taken. That item only decides between tip, direct send and confirmation; the request
// itself names the inscription.
void ItemProxy::inscriptionRoad(const UserItemVo& use, const NewItemPo& row) {
    ItemVOPtr target;
    for (const ItemVOPtr& worn : role_equipmentList) {
        const NewItemPo* wornRow = StaticDataManager::Instance().GetStaticData<NewItemPo>(worn->itemId);
        if (wornRow && wornRow->subType == row.useValue3) target = worn;
    }
    if (!target) {
        PopTips::ShowPopTips("当前部位没有装备，无法使用");
        return;
    }
    // Copied because the dialog's callback runs later, when the caller's object behind the
    // reference may be gone.
    const UserItemVo request = use;
    // Nothing would be overwritten, so no confirmation is asked.
    if (target->equipmentInscriptionAttrMap.empty()) {
        sendUse(request.index, request.userCount, request.itemID);
        return;
    }
    // Nothing is sent until the callback runs. It looks the proxy up again instead of capturing
    // this, and does nothing if there is none by then.
    MessageBox::Show(
        "铭文", "该装备已装备铭文，是否覆盖铭文属性？",
        [request] {
            if (ItemProxy* items = Current())
                items->sendUse(request.index, request.userCount, request.itemID);
        },
        MessageBoxStyleType::OK_CANCLE, {}, {}, 0, {}, {}, CanvasLayerOption::Overlay, false);
}

// Candy bypasses sendUse: the seam takes 1 for the normal candy and 2 for the advanced one. Either
// id may be absent, and an absent id matches nothing, so an item that is neither candy sends no
// request and shows no tip.
void ItemProxy::weddingCandyRoad(const UserItemVo& use) {
    const ItemSeams& seams = ItemSeams::Instance();
    if (!seams.isMarryMajorCharacterDemenstrationCheck()) {
        PopTips::ShowPopTips("只有巡游中的新郎，新娘才能发喜糖哦");
        return;
    }
    const std::optional<std::int32_t> normal = seams.normalCandyId();
    const std::optional<std::int32_t> advanced = seams.advancedCandyId();
    if (normal && *normal == use.itemID)
        seams.requestUseCandy(1);
    else if (advanced && *advanced == use.itemID)
        seams.requestUseCandy(2);
}

// This and the short senders below only ask the server. The records stay in their lists until an
// item message reports the change, so a caller can't read the result right after the call.
void ItemProxy::SendDeleteItem(std::int32_t index) { SendIndex(ProtocolIn::CMD_ITEM_DEL, index); }
void ItemProxy::SendOpenBagNum() { SendEmpty(ProtocolIn::CMD_BAG_UNLOCK); }
void ItemProxy::SendSortItem() { SendEmpty(ProtocolIn::CMD_ITEM_SORT); }
void ItemProxy::SendInWareHouse(std::int32_t index) { SendIndex(ProtocolIn::CMD_ITEM_BAG_TO_STORE, index); }
void ItemProxy::SendRemoveWareHouse(std::int32_t index) {
    SendIndex(ProtocolIn::CMD_ITEM_STORE_TO_BAG, index);
}
void ItemProxy::SendItemEquip(std::int32_t index) { SendIndex(ProtocolIn::CMD_ITEM_EQUIP, index); }
void ItemProxy::SendItemUnEquip(std::int32_t index) { SendIndex(ProtocolIn::CMD_ITEM_UNEQUIP, index); }

// Sends the setting as two bytes, type first, and leaves itemSettingVo as it is.
void ItemProxy::SetItemAuto(std::uint8_t type, std::uint8_t toggle) {
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_ITEM_AUTO);
    request.WriteByte(type);
    request.WriteByte(toggle);
    Send(std::move(request));
}

// Carries a one-byte type where SendBreakItem carries a cell index.
void ItemProxy::SendItemAllbreak(std::uint8_t type) {
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_ITEM_ALL_BREAK);
    request.WriteByte(type);
    Send(std::move(request));
}

void ItemProxy::SendItemLock(std::int32_t index) { SendIndex(ProtocolIn::CMD_EQUIP_LOCK, index); }
void ItemProxy::SendItemUnLock(std::int32_t index) { SendIndex(ProtocolIn::CMD_EQUIP_UNLOCK, index); }
void ItemProxy::SendSortWareHouseItem() { SendEmpty(ProtocolIn::CMD_ITEM_SORT_STORE); }
void ItemProxy::SendOpenWareHouseNum() { SendEmpty(ProtocolIn::CMD_ITEM_STORE_OPEN); }
void ItemProxy::SendSellItem(std::int32_t index) { SendIndex(ProtocolIn::CMD_EQUIP_SELL, index); }
void ItemProxy::SendBreakItem(std::int32_t index) { SendIndex(ProtocolIn::CMD_EQUIP_BREAK, index); }
void ItemProxy::SendTempBagPackGetAll() { SendEmpty(ProtocolIn::CMD_TMP_ITEM_FETCHALL); }
void ItemProxy::SendMergeItem(std::int32_t index) { SendIndex(ProtocolIn::CMD_ITEM_MERGE, index); }

// Both values are item ids written as ints, material first. Nothing in the message tells them
// apart but their order.
void ItemProxy::SendComposeItem(std::int32_t materialId, std::int32_t tarItemId) {
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_ITEM_COMPOSE);
    request.WriteInt(materialId);
    request.WriteInt(tarItemId);
    Send(std::move(request));
}

// The argument is an item id, although it travels through the helper that calls its int an index.
void ItemProxy::useTreasureMap(std::int32_t itemId) { SendIndex(ProtocolIn::CMD_FIND_TREASURE, itemId); }

// The receiver can tell the two ints apart by position alone, so id has to stay ahead of aid.
void ItemProxy::RandomMosterAward(std::int32_t id, std::int32_t aid) {
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_RANDOM_MOSTERAWARD);
    request.WriteInt(id);
    request.WriteInt(aid);
    Send(std::move(request));
}
