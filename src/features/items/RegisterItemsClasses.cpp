#include "features/items/RegisterItemsClasses.h"

#include <functional>

#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "core/records/NewItemPo.h"
#include "core/wire/ByteArray.h"
#include "features/activity/ActivitySeams.h"
#include "features/chat/ChatSeams.h"
#include "features/chat/window/ChatWindowSeams.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/items/ItemSeamFills.h"
#include "features/items/bag/BagItemFuctionMediator.h"
#include "features/items/bag/BagItemFuctionViewProxy.h"
#include "features/items/bag/BagPackMediator.h"
#include "features/items/bag/BagPopUpMediator.h"
#include "features/items/bag/BagUIPaths.h"
#include "features/items/bag/ParcelMediator.h"
#include "features/items/bag/SellOrDecomposeMediator.h"
#include "features/items/bag/TempBagMediator.h"
#include "features/items/bag/WarehouseMediator.h"
#include "features/items/equipment/EquipBtnExpansionMediator.h"
#include "features/items/equipment/EquipmentListMediator.h"
#include "features/items/equipment/SeeEquipmentMediator.h"
#include "features/items/equipment/SeeEquipmentMessage.h"
#include "features/items/equipment/SeeEquipmentProxy.h"
#include "features/items/getway/GetWayViewMediator.h"
#include "features/items/getway/QuickBuyViewMediator.h"
#include "features/items/medicine/MedicamentCommand.h"
#include "features/items/medicine/MedicamentMediator.h"
#include "features/items/medicine/MedicamentMessage.h"
#include "features/items/medicine/MedicamentProxy.h"
#include "features/items/model/ItemCommand.h"
#include "features/items/model/ItemMessage.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/quickuse/QuickUseMediator.h"
#include "features/items/stove/CultureStoveMediator.h"
#include "features/items/stove/StoveCommand.h"
#include "features/items/stove/StoveMediator.h"
#include "features/items/stove/StoveMessage.h"
#include "features/items/stove/StoveProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/ItemTipViews.h"
#include "features/items/widgets/PropTip.h"
#include "features/items/widgets/PropTipCenterMediator.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/games/SmallGameSeams.h"
#include "features/quests/windows/QuestWindowSeams.h"
#include "features/shops/ShopsSeams.h"
#include "features/temperament/GrowthScreenSeams.h"
#include "features/temperament/XingGeSeams.h"
#include "features/temperament/divination/DivinationSeams.h"
#include "features/temperament/fortune/PersonLuckSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/CharacterEffectPo.h"
#include "role/screens/RoleScreenSeams.h"
#include "settings/UnlockSeams.h"
#include "settings/personal/PersonageSeams.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTipsSeams.h"
#include "ui/util/Util_ZAD.h"
#include "ui/util/Util_ZADSeams.h"
#include "world/WorldSeams.h"

namespace {

// The item cells and the tip that the screens below the item feature draw and close.
void FillItemTipSeams() {
    RoleScreenSeams::Instance().propTipHide = [] { PropTip::Hide(); };
    DungeonSeams::Instance().hideItemTip = [] { PropTip::Hide(); };
    DungeonSeams::Instance().itemById = [](std::int32_t itemId) -> ItemVOPtr {
        const ItemProxy* items = ItemProxy::Current();
        return items ? items->GetItemById(itemId) : nullptr;
    };
    DungeonSeams::Instance().showItemTip = [](std::int32_t itemId) {
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
            PropTip::Show(PropTipData(*row));
    };
    const auto createCell = [](std::int32_t itemId, host::GameObject* parent) -> host::GameObject* {
        ItemCellView* cell = ItemCellView::Create({}, parent);
        if (!cell) return nullptr;
        cell->UpdateItemCellView(itemId);
        return &cell->GetGameObject();
    };
    PopTipsSeams::Instance().createItemCell = [createCell](std::int32_t itemId) {
        return createCell(itemId, nullptr);
    };
    WorldSeams& world = WorldSeams::Instance();
    world.createItemCell = [createCell](std::int32_t itemId) -> host::GameObject* {
        host::Canvas* game = UIManager::GetCanvasLayer(CanvasLayerOption::Game);
        return createCell(itemId, game ? &game->GetGameObject() : nullptr);
    };
    world.fadeItemCell = [](host::GameObject& cell, float alpha, float seconds) {
        if (ItemCellView* view = cell.GetComponent<ItemCellView>()) view->doFade(alpha, seconds);
    };
    // The activity hall's rows and live-point boxes draw their rewards in item cells; a box's tap
    // is the box's own.
    ActivitySeams& activity = ActivitySeams::Instance();
    activity.createItemCell = [](std::int32_t itemId, std::int32_t count, host::GameObject& parent,
                                 std::function<void()> onClick) -> host::GameObject* {
        ItemCellView* cell = ItemCellView::Create({}, &parent);
        if (!cell) return nullptr;
        cell->UpdateItemCellView2(itemId, count, false);
        if (host::Text* text = cell->txtItemCount.Get()) text->GetGameObject().SetActive(count > 0);
        if (onClick) cell->SetOnClickAction([onClick](const ItemCellView::ClickTarget&) { onClick(); });
        return &cell->GetGameObject();
    };
    // A level reward's item: a bag (type 3) shows its large icon, a tap its tip.
    UnlockSeams::Instance().makeRewardCell = [](host::GameObject& parent, std::int32_t itemId,
                                                std::int32_t count) -> host::GameObject* {
        ItemCellView* cell = ItemCellView::Create({}, &parent);
        if (!cell) return nullptr;
        cell->UpdateItemCellView2(itemId, count, false);
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
        if (row && row->type == 3 && cell->imgItemIcon)
            if (std::optional<host::Sprite> icon = SpriteLoader::LoadSprite("SpriteSheet/icon", row->bigIcon))
                cell->imgItemIcon->sprite = *icon;
        cell->SetOnClickAction([itemId](const ItemCellView::ClickTarget&) {
            if (const NewItemPo* tipped = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
                PropTip::Show(PropTipData(*tipped));
        });
        return &cell->GetGameObject();
    };
    activity.showItemTip = [](std::int32_t itemId) {
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
            PropTip::Show(PropTipData(*row));
    };
    // A growth-task score box's reward.
    GrowthScreenSeams::Instance().showItemTip = [](std::int32_t itemId) {
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
            PropTip::Show(PropTipData(*row));
    };
    // A market listing's frame, and the icon of goods on the own booth, open the tip of its item
    // record.
    ShopsSeams::Instance().showItemRecordTip = [](const ItemVOPtr& item) {
        if (item) PropTip::Show(PropTipData(*item));
    };
    // A booth's goods: the tip with a centred button that searches the booths for the same item.
    ShopsSeams::Instance().showItemTipWithSearch = [](const ItemVOPtr& item, host::GameObject* anchor,
                                                      const std::string& caption,
                                                      std::function<void()> search) {
        if (!item) return;
        PropTip::SetExtContentAction([caption, search](host::Transform& content) {
            host::GameObject& area = content.GetGameObject();
            host::GameObject* made = nullptr;
            if (const auto shape = host::Resources::Instance().LoadTemplate(UIType::BtnCenter)) {
                made = &shape->Instantiate(&area);
                host::Template::StripClone(*made);
            } else {
                made = &host::GameObject::Create("BtnCenter", &area);
                made->AddComponent<host::RectTransform>();
            }
            if (made->ChildCount() == 0)
                host::Template::AddWidget(host::GameObject::Create("Btn", made), "Button");
            host::GameObject& first = made->GetChild(0);
            host::GameObject* textObject = first.FindChild("Text");
            if (!textObject) textObject = &host::GameObject::Create("Text", &first);
            textObject->GetOrAddComponent<host::Text>().text = caption;
            host::Button* button = first.GetComponent<host::Button>();
            if (!button) {
                host::Template::AddWidget(first, "Button");
                button = first.GetComponent<host::Button>();
            }
            if (button)
                button->onClick.AddListener([search] {
                    PropTip::Hide();
                    if (search) search();
                });
        });
        PropTip::Show(PropTipData(*item), anchor ? anchor->GetComponent<host::RectTransform>() : nullptr);
    };
    // A chat item link opens the tip of its row; a broadcast's item record is read as the bag's.
    ChatSeams::Instance().showItemTip = [](std::int32_t itemId) {
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
            PropTip::Show(PropTipData(*row));
    };
    ChatSeams::Instance().readItem = [](ByteArray& msg) -> std::optional<ItemVO> {
        const ItemVOPtr item = ItemProxy::buildItemVoByByteArray(msg);
        if (!item) return std::nullopt;
        return *item;
    };
    // The medicine game's result cell.
    SmallGameSeams::Instance().showItemCell = [](host::GameObject& cell, std::int32_t itemId) {
        ItemCellView* view = cell.GetComponent<ItemCellView>();
        if (!view) return;
        view->UpdateItemCellView2(itemId, 1, false);
        view->SetOnClickAction2([itemId] {
            if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
                PropTip::Show(PropTipData(*row));
        });
    };
    // The submission window hands in the first bag stack of its item.
    QuestWindowSeams::Instance().parcelItem = [](std::int32_t itemId) -> std::optional<ItemVO> {
        const ItemProxy* items = ItemProxy::Current();
        const ItemVOPtr stack = items ? items->GetParcelItemVOByID(itemId) : nullptr;
        if (!stack) return std::nullopt;
        return *stack;
    };
    // The quest executors count the bag stack of a task's item; the quick-use window shows it.
    TaskSeams::Instance().bagItemNum = [](std::int32_t itemId) -> std::int32_t {
        const ItemProxy* items = ItemProxy::Current();
        const ItemVOPtr stack = items ? items->GetParcelItemVOByID(itemId) : nullptr;
        return stack ? stack->num : 0;
    };
    TaskSeams::Instance().hideItemTip = [] { PropTip::Hide(); };
    TaskSeams::Instance().showItemInCell = [](host::GameObject& cell, std::int32_t itemId) {
        if (ItemCellView* view = cell.GetComponent<ItemCellView>()) view->UpdateItemCellView(itemId);
    };
    // The chat's item page lists what the player owns and draws it in the shared cell.
    ChatWindowSeams::Instance().chatShowItems = [] {
        const ItemProxy* items = ItemProxy::Current();
        return items ? items->getChatShowItemList() : ItemProxy::ItemList{};
    };
    ChatWindowSeams::Instance().makeItemCell = [](host::GameObject& parent,
                                                  const ItemVOPtr& item) -> host::GameObject* {
        ItemCellView* cell = ItemCellView::Create({}, &parent);
        if (!cell) return nullptr;
        cell->UpdateItemCellView(item);
        return &cell->GetGameObject();
    };
}

// The race's finish panel and the random event's box draw their rewards in the shared cell; the
// box's answers go out as the item model's request.
void FillActivitySeams() {
    ActivitySeams& activity = ActivitySeams::Instance();
    activity.showItemCell = [](host::GameObject& cell, std::int32_t itemId, std::int32_t count,
                               bool bigIcon) {
        ItemCellView& view = cell.GetOrAddComponent<ItemCellView>();
        view.UpdateItemCellView2(itemId, count, false);
        if (!bigIcon || !view.imgItemIcon) return;
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
            if (std::optional<host::Sprite> icon = SpriteLoader::LoadSprite("SpriteSheet/icon", row->bigIcon))
                view.imgItemIcon->sprite = *icon;
    };
    activity.randomMosterAward = [](std::int32_t eventId, std::int32_t answer) {
        if (ItemProxy* items = ItemProxy::Current()) items->RandomMosterAward(eventId, answer);
    };
}

// The personal settings' rename form shows its item in the shared cell and offers the item's quick
// buy when the bag lacks it.
void FillPersonageSeams() {
    PersonageSeams& personage = PersonageSeams::Instance();
    personage.showItemCell = [](host::GameObject& cell, std::int32_t itemId, std::int32_t count) {
        cell.GetOrAddComponent<ItemCellView>().UpdateItemCellView2(itemId, count, false);
        Util_ZAD::SetItemCellViewOnClick(cell, itemId, count);
    };
    personage.quickBuy = [](std::int32_t itemId, std::int32_t count) {
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
        QuickBuyViewMediator::getWaysIdByStr(itemId, count, row ? row->getWay : std::string());
    };
}

// The divination's buy offer and the personal fortune's rewards in the shared cell; the fortune's
// refresh token counted in the bag.
void FillFortuneSeams() {
    DivinationSeams::Instance().showItemCell = [](host::GameObject& cell, std::int32_t itemId,
                                                  std::int32_t count) {
        cell.GetOrAddComponent<ItemCellView>().UpdateItemCellView3(itemId, count);
    };
    PersonLuckSeams& fortune = PersonLuckSeams::Instance();
    fortune.parcelItemNum = [](std::int32_t itemId) -> std::int32_t {
        const ItemProxy* items = ItemProxy::Current();
        return items ? items->GetParcelItemNumByID(itemId) : 0;
    };
    fortune.showItemCell = [](host::GameObject& cell, std::int32_t itemId, std::int32_t count) {
        cell.GetOrAddComponent<ItemCellView>().UpdateItemCellView2(itemId, count, false);
    };
}

// The temperament's reset screen counts and shows its reset item; a buff slot opens the buff's tip.
void FillXingGeSeams() {
    XingGeSeams& xingGe = XingGeSeams::Instance();
    xingGe.bagItemNum = [](std::int32_t itemId) -> std::int32_t {
        const ItemProxy* items = ItemProxy::Current();
        return items ? items->GetParcelItemNumByID(itemId) : 0;
    };
    xingGe.showItemCell = [](host::GameObject& cell, std::int32_t itemId, std::function<void()> onClick) {
        ItemCellView& view = cell.GetOrAddComponent<ItemCellView>();
        view.UpdateItemCellView(itemId);
        view.SetOnClickAction2(std::move(onClick));
    };
    const auto anchorOf = [](host::GameObject* anchor) {
        return anchor ? anchor->GetComponent<host::RectTransform>() : nullptr;
    };
    xingGe.showItemTip = [anchorOf](std::int32_t itemId, host::GameObject* anchor) {
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
            PropTip::Show(PropTipData(*row), anchorOf(anchor));
    };
    xingGe.showBuffTip = [anchorOf](std::int32_t buffId, host::GameObject* anchor) {
        if (const CharacterEffectPo* row =
                StaticDataManager::Instance().GetStaticData<CharacterEffectPo>(buffId))
            PropTip::Show(PropTipData(*row), anchorOf(anchor));
    };
}

}  // namespace

void RegisterItemsClasses(ClassCatalog& catalog) {
    catalog.AddProxy<ItemProxy>();
    ItemProxy::InstallSeams();
    ItemCellView::InstallSeams();
    catalog.AddDecoders(&Message::ItemMessage::RegisterDecoders);
    // Another player's equipment.
    catalog.AddProxy<SeeEquipmentProxy>();
    catalog.AddDecoders(&Message::SeeEquipmentMessage::RegisterDecoders);
    catalog.AddMediator<SeeEquipmentMediator>();
    // The stove's model, its messages and its requests.
    catalog.AddProxy<StoveProxy>();
    catalog.AddDecoders(&Message::StoveMessage::RegisterDecoders);
    catalog.AddCommand<StoveCommand>();
    // The bag window, its bag page and the temporary bag.
    catalog.AddMediator<BagPackMediator>();
    catalog.AddMediator<ParcelMediator>();
    catalog.AddMediator<TempBagMediator>();
    // The bag's confirmation pop-ups and its sell-or-decompose panel.
    catalog.AddMediator<BagPopUpMediator>();
    catalog.AddMediator<SellOrDecomposeMediator>();
    catalog.AddMediator<WarehouseMediator>();
    // The stove page, its culture panel and its material purchase.
    catalog.AddMediator<StoveMediator>();
    catalog.AddMediator<CultureStoveMediator>();
    // The equipment list of the role window's slots and the side buttons of its tips.
    catalog.AddMediator<EquipmentListMediator>();
    catalog.AddMediator<EquipBtnExpansionMediator>();
    catalog.AddMediator<PropTipCenterMediator>();
    RegisterItemTipViews();
    FillItemTipSeams();
    FillMailSeams();
    FillCameraMedicineSeam();
    catalog.AddCommand<ItemCommand>();
    // The medicine slots: their model, messages, requests and the role window's medicine tab.
    catalog.AddProxy<MedicamentProxy>();
    MedicamentProxy::InstallSeams();
    catalog.AddDecoders(&Message::MedicamentMessage::RegisterDecoders);
    catalog.AddCommand<MedicamentCommand>();
    catalog.AddMediator<MedicamentMediator>();
    // The quick-use pop-up of newly received items.
    catalog.AddMediator<QuickUseMediator>();
    // The ways to obtain an item and quick buy.
    catalog.AddMediator<QuickBuyViewMediator>();
    catalog.AddMediator<GetWayViewMediator>();
    Util_ZADSeams::Instance().getWaysIdByStr = &QuickBuyViewMediator::getWaysIdByStr;
    FillPersonageSeams();
    FillFortuneSeams();
    FillXingGeSeams();
    FillActivitySeams();
    // The compose window and its model.
    catalog.AddProxy<BagItemFuctionViewProxy>();
    catalog.AddMediator<BagItemFuctionMediator>();
}
