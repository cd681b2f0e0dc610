/*
 * Runs the rename dialog from its show notification to its hide notification. Showing it opens the
 * screen, and once that is loaded the handlers are bound, the name pools filled and a first random
 * name offered. Edits are cut to the byte limit as they arrive, and confirming checks the name
 * before handing it to UserProxy. The handlers reach the window through view_, which is empty
 * while no dialog is open, so they test it first.
 */
#include "login/roles/ChangeNameMediator.h"

#include <any>

#include "base/random/RandomUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/MessagerMgr.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GameConstants.h"
#include "core/records/RandomNamePo.h"
#include "core/records/RoleTableTexts.h"
#include "features/chat/MaskWord.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "login/LoginUIPaths.h"
#include "login/LoginViews.h"
#include "login/flow/UserProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"

namespace {

// A uniform pick; the empty text for an empty pool (a short name table leaves pools empty).
std::string Pick(const std::vector<std::string>& pool) {
    // Without this test the upper bound below would be -1 for an empty pool.
    if (pool.empty()) return {};
    return pool[static_cast<std::size_t>(
        RandomUtil::getRandomInt(0, static_cast<std::int32_t>(pool.size()) - 1))];
}

}  // namespace

ChangeNameMediator::ChangeNameMediator()
    : TableMediator(NAME), self_(std::make_shared<ChangeNameMediator*>(this)) {
    RegisterLoginViews();
}

// The screen opening and the click bindings hold self_ too; clearing the pointer inside it tells
// them that the mediator is gone.
ChangeNameMediator::~ChangeNameMediator() { *self_ = nullptr; }

host::InterestTable<ChangeNameMediator> ChangeNameMediator::Interests() {
    return {
        {NotificationConstant::CHANGENAME_SHOW, &ChangeNameMediator::OnShow},
        {NotificationConstant::CHANGENAME_HIDE, &ChangeNameMediator::OnHide},
    };
}

// The flag chooses both the darkness of the backdrop and which of two texts is spoken.
void ChangeNameMediator::OnShow(bool isMask) { showView(isMask); }

void ChangeNameMediator::OnHide() {
    // A cutscene waiting on the rename goes on.
    MessagerMgr::getInstance().sendMessage(std::any(static_cast<const void*>(this)), MsgType::STORY_NEXT);
    // Comes after the message, so the window is still held in view_ while the message is sent.
    hideView();
}

void ChangeNameMediator::showView(bool isMask) {
    // isMask is captured by value because the callback can run after this method has returned.
    OpenScreenFor<ChangeNameView>(
        self_, UIType::PATH_CHANGE_NAME, {CanvasLayerOption::Game, true, true, false},
        [isMask](ChangeNameMediator& me, ChangeNameView& view) { me.OnViewLoaded(view, isMask); });
}

void ChangeNameMediator::OnViewLoaded(ChangeNameView& view, bool isMask) {
    // Must be set before the random name is drawn at the end, since that handler reads the window
    // from view_.
    view_ = &view;
    view.DeclareWidgets();
    // A cached window keeps what an earlier opening bound: every handler goes before it is bound
    // again, so each runs once.
    view.Btn_RandomName->onClick.RemoveAllListeners();
    view.Btn_CreateRole->onClick.RemoveAllListeners();
    view.Input_Name->onValueChanged.RemoveAllListeners();
    view.Input_Name->onEndEdit.RemoveAllListeners();
    BindClick(view.Btn_RandomName, self_, &ChangeNameMediator::OnClickBtn_RandomName);
    BindClick(view.Btn_CreateRole, self_, &ChangeNameMediator::OnClcikBtn_CreateRole);
    view.Input_Name->onValueChanged.AddListener([this](const std::string& text) { OnNameChanged(text); });

    // Black in both cases; the alpha is 190/255, about 0.75, with the mask and 0 without it.
    view.mask->color = {0, 0, 0, isMask ? kMaskAlpha : 0.0f};
    view.talkText->SetMarkup(
        host::Markup::Own(LocalizationText::GetText(isMask ? "ChangeName_Scene" : "ChangeName_Story")));
    view.roleImage->GetGameObject().SetActive(true);
    RoleInfoProxy* role = host::Registered<RoleInfoProxy>();
    // Without a role model clan 0 is asked for; if no picture comes back, the image keeps the
    // sprite it has.
    const std::int32_t clan = role ? role->roleBaseInfo().clan : 0;
    if (auto bust = KitLite::GetRoleBodyImage(clan, 0)) view.roleImage->sprite = *bust;

    // The pools have to be filled before the first draw, or both halves of the name would be
    // empty.
    getRandomName();
    OnClickBtn_RandomName();
}

void ChangeNameMediator::hideView() {
    if (ChangeNameView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), true, true);
    // From here the handlers find no window and return early.
    view_ = nullptr;
}

void ChangeNameMediator::getRandomName() {
    // The family pool stands for all five: once it holds names, the table is not split again.
    if (!_familyName.empty()) return;
    const std::vector<RandomNamePo>& rows = StaticDataManager::Instance().GetStaticData<RandomNamePo>();
    // The order is that of the table's rows: row 0 holds family names, row 1 male two-character
    // names, and so on. Reordering either side alone would mix up the pools.
    std::vector<std::string>* pools[] = {&_familyName, &_maleTwoName, &_femaleTwoName, &_maleOneName,
                                         &_femaleOneName};
    // With fewer than five rows the remaining pools stay empty, which Pick tolerates.
    for (std::size_t i = 0; i < 5 && i < rows.size(); ++i)
        *pools[i] = RoleTableTexts::Split(rows[i].content, ',');
}

std::string ChangeNameMediator::buildRndName(std::int32_t sex) const {
    // The length is drawn once and then selects the pool: sex 1 with length 2 reads _maleTwoName,
    // sex 0 with length 1 reads _femaleOneName.
    const std::int32_t length = RandomUtil::getRandomInt(1, 2);
    const std::string family = Pick(_familyName);
    const std::vector<std::string>& given = sex == 1 ? (length == 2 ? _maleTwoName : _maleOneName)
                                                     : (length == 2 ? _femaleTwoName : _femaleOneName);
    return family + Pick(given);
}

void ChangeNameMediator::OnClickBtn_RandomName() {
    ChangeNameView* view = view_.Get();
    if (!view) return;
    RoleInfoProxy* role = host::Registered<RoleInfoProxy>();
    // Without a role model the gender is 0, which buildRndName treats as female.
    const std::int32_t gender = role ? role->roleBaseInfo().gender : 0;
    view->Input_Name->SetText(buildRndName(gender));
}

std::string ChangeNameMediator::FitName(std::string text) {
    // Five three-byte characters make 15 bytes: the scan goes from byte 14 back to byte 12, the
    // erase leaves 12 bytes and the loop ends.
    while (text.size() > kMaxNameBytes && !text.empty()) {
        // Back to the start of the last code point.
        std::size_t at = text.size() - 1;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
        text.erase(at);
    }
    return text;
}

void ChangeNameMediator::OnNameChanged(const std::string& text) {
    ChangeNameView* view = view_.Get();
    // Text that fits is left alone, so a change raised by the SetText below ends here.
    if (!view || text.size() <= kMaxNameBytes) return;
    view->Input_Name->SetText(FitName(text));
}

void ChangeNameMediator::OnClcikBtn_CreateRole() {
    ChangeNameView* view = view_.Get();
    if (!view) return;
    const std::string name = view->Input_Name->GetText();
    // The local checks come first, so a refused name sends no request and the player can correct
    // it in the open window.
    if (name.empty()) {
        PopTips::ShowPopTips(LocalizationText::GetText("CREATEROLE_NAMENONE"));
        return;
    }
    if (MaskWord::Instance().BlMaskWords(name)) {
        PopTips::ShowPopTips(LocalizationText::GetText("CREATEROLE_MASKWORD"));
        return;
    }
    // The window stays open after the request; OnHide closes it.
    if (UserProxy* user = host::Registered<UserProxy>()) user->ChangeName(name);
}

void ChangeNameMediator::DeSelect(glm::vec2 pointer) {
    ChangeNameView* view = view_.Get();
    if (!view) return;
    const auto* rect = view->Btn_CreateRole->GetGameObject().GetComponent<host::RectTransform>();
    if (rect && rect->WorldRect().Contains(pointer)) OnClcikBtn_CreateRole();
}
