/*
 * Drives the scripture panel from four notifications and the panel's buttons. Opening goes through
 * OpenScreenFor to Shown, which wires the panel and picks the first level; ShowPanelInfo then
 * draws one level and leaves currentID, fitCondi and matCondi for the click handlers. The position
 * in the level list lives in the proxy's iterator, so paging first sets it back to currentID.
 * Confirming only sends a request; the panel is redrawn when a bag or scripture notification
 * arrives.
 */
#include "features/companions/recruit/scripture/TovanZJMediator.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "assets/ResourcesMgr.h"
#include "base/text/LocalizationText.h"
#include "camera/EffectController.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/AttributePo.h"
#include "features/companions/island/KnightIslandPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/companions/recruit/scripture/ZJInfoItem.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
constexpr const char* kPictureFolder = "Assets/QOV/Sprite";
constexpr const char* kTitleAtlas = "ZJT_ui";
constexpr const char* kPanelAtlas = "ZJ_ui";

// A sprite the atlas lacks leaves the image blank.
void SetSprite(host::Image* image, const std::optional<host::Sprite>& sprite) {
    image->sprite = sprite.value_or(host::Sprite{});
    image->SetNativeSize();
}

// Text that does not parse as an integer counts as 0.
std::int32_t IntOf(const std::string& text) { return StringUtil::TryParseInt(text).value_or(0); }

// May be null, so callers test it before use.
TovanRecruitProxy* Model() { return TovanRecruitProxy::Current(); }

}  // namespace

TovanZJMediator::TovanZJMediator() : TableMediator(NAME), self_(std::make_shared<TovanZJMediator*>(this)) {
    UIViewLoader::RegisterView<TovanZJPanel>(TovanZJPanel::kAssetName, {TovanZJPanel::kAssetName});
    // The panel's template carries the grade bar.
    ZJInfoItem::RegisterComponent();
}

// The pointer inside self_ is shared with the screen opening and the button clicks; nulling it
// lets those holders see that the mediator is gone.
TovanZJMediator::~TovanZJMediator() { *self_ = nullptr; }

host::InterestTable<TovanZJMediator> TovanZJMediator::Interests() {
    return {
        {N::OPENTOVAN_ZJPANEL, &TovanZJMediator::OnOpen},
        {N::CLOSETOVAN_ZJPANEL, &TovanZJMediator::Close},
        {N::UPDATE_PARCEL_ITEM, &TovanZJMediator::OnParcel},
        {N::UPDATE_ZJINFO, &TovanZJMediator::OnZjInfo},
    };
}

void TovanZJMediator::OnOpen() {
    TovanRecruitProxy* model = Model();
    if (!model) return;
    model->CreateCfg();
    OpenScreenFor<TovanZJPanel>(self_, TovanZJPanel::kPath, {CanvasLayerOption::Game, true, true, false},
                                &TovanZJMediator::Shown);
}

void TovanZJMediator::Shown(TovanZJPanel& panel) {
    TovanRecruitProxy* model = Model();
    if (!model) return;
    // Must be compared before view_ is assigned. Opening again while the same panel is held skips
    // the click binding below.
    const bool fresh = view_.Get() != &panel;
    view_ = &panel;
    panel.BindParts();
    if (fresh) {
        BindClick(panel.m_BtnLeft, self_, &TovanZJMediator::OnClickLeft);
        BindClick(panel.m_BtnRight, self_, &TovanZJMediator::OnClickRight);
        BindClick(panel.m_BtnClose, self_, &TovanZJMediator::Close);
        BindClick(panel.m_BtnConfirm, self_, &TovanZJMediator::OnClickConfirm);
        panel.redPoint = [] { return TovanRecruitProxy::ZjRedPoint(); };
    }
    ListIterator<TaixuanjingPo>& levels = model->GetTaiXuanIt();
    const std::int32_t opened = model->GetTaiXuanIndexById(model->GetCurrentOpenedTxjID());
    // With index 3 opened the panel starts at 4; once the last level is opened, the cap keeps it
    // there. If nothing is opened and the lookup gives -1, it starts at 0.
    levels.SetCurrentIndex(std::min(TovanRecruitProxy::kLastLevelIndex, opened + 1));
    RefreshShown();
    SendNotification(N::OPEN_NAVIGATION, panel.uiAssetName());
    SendNotification(N::START_DO_NOVICE, std::int32_t{443});
}

void TovanZJMediator::RefreshShown() {
    TovanRecruitProxy* model = Model();
    if (!model || !view()) return;
    ListIterator<TaixuanjingPo>& levels = model->GetTaiXuanIt();
    const std::int32_t at = levels.GetCurrentIndex();
    // GetCurrent is dereferenced next, so an empty list or an index outside it leaves the panel as
    // it was.
    if (at < 0 || at >= levels.GetSize()) return;
    ShowPanelInfo(*levels.GetCurrent());
}

void TovanZJMediator::ShowPanelInfo(const TaixuanjingPo& level) {
    TovanZJPanel* panel = view();
    TovanRecruitProxy* model = Model();
    if (!panel || !model) return;
    currentID = level.id;
    // The picture of the level's island chamber.
    SetShown(panel->m_RawImg, false);
    const std::int32_t island = IntOf(level.knightId);
    // The image was hidden above and comes back only if both the island row and its sprite are
    // found, so a picture from the previous level never lingers. A missing row is logged here, a
    // missing sprite is not.
    if (StaticDataManager::Instance().GetStaticData<KnightIslandPo>(island)) {
        if (std::optional<host::Sprite> picture = ResourcesMgr::getInstance().loadSpriteSync(
                kPictureFolder, "tovan" + std::to_string(island))) {
            SetSprite(panel->m_RawImg, picture);
            SetShown(panel->m_RawImg, true);
        }
    } else {
        host::Log::Error("Taixuanjing " + std::to_string(level.id) + ": no KnightIsland row " +
                         level.knightId);
    }
    SetSprite(panel->m_ImgTitleLeft, KitLite::GetPicByAtlas(kTitleAtlas, level.TitlePic1));
    panel->m_TxtFightValue->text = std::to_string(level.PowerIndex);
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without role data, clan 0 selects both the radar sprite and the bonus list.
    const std::int32_t clan = role ? role->roleBaseInfo().clan : 0;
    SetSprite(panel->m_ImgRader, KitLite::GetPicByAtlas(kPanelAtlas, "rader" + std::to_string(clan)));
    // The bonuses are comma-separated pairs of attribute id and value: "3|120,5|40" fills the
    // first two lines with "+120" and "+40". Lines without a complete pair get empty text, which
    // also clears what the previous level left there. An id without a row is shown as it stands.
    const std::vector<std::string> bonuses = StringUtil::Split(level.CareerAttr(clan), ',');
    for (int k = 0; k < TovanZJPanel::kAttributes; ++k) {
        std::string name, value;
        if (static_cast<std::size_t>(k) < bonuses.size()) {
            const std::vector<std::string> parts =
                StringUtil::Split(bonuses[static_cast<std::size_t>(k)], '|');
            if (parts.size() >= 2) {
                const AttributePo* row =
                    StaticDataManager::Instance().GetStaticData<AttributePo>(IntOf(parts[0]));
                name = row ? row->name : parts[0];
                value = "+" + parts[1];
            }
        }
        panel->m_AttNames[k]->text = name;
        panel->m_AttValues[k]->text = value;
    }
    // Writes one condition line, the localized text with the required value put in and the state
    // text after it, and returns whether the condition is met.
    const auto condition = [&](host::Text* line, const char* key, const std::string& required,
                               std::int32_t kind) {
        const auto [state, met] = model->GetCondiState(kind, IntOf(required));
        line->SetMarkup(
            host::Markup::Own(TovanProxy::Substitute(LocalizationText::GetText(key), {required}) + state));
        return met;
    };
    // Each result is stored before they are combined; joining the calls themselves with && would
    // stop at the first unmet condition and leave the later lines undrawn.
    const bool fit1 = condition(panel->m_Condi1, "zjc1", level.condi1, 1);
    const bool fit2 = condition(panel->m_Condi2, "zjc2", level.condi2, 2);
    const bool fit3 = condition(panel->m_Condi3, "zjc3", level.condi3, 3);
    fitCondi = fit1 && fit2 && fit3;

    ListIterator<TaixuanjingPo>& levels = model->GetTaiXuanIt();
    SetShown(panel->m_BtnLeft, levels.HasPrev());
    SetShown(panel->m_BtnRight, levels.HasNext());
    const std::int32_t p = levels.GetCurrentIndex();
    const std::int32_t openedIndex = model->GetTaiXuanIndexById(model->GetCurrentOpenedTxjID());
    // Each level up to openedIndex counts as opened. With openedIndex 3, level 3 shows the opened
    // mark, level 4 the confirm button, and level 5 neither.
    const bool notOpened = openedIndex < p;
    for (int k = 0; k < TovanZJPanel::kDots; ++k) {
        host::Image* dot = panel->m_Dots[k];
        const float scale = k == p ? 1.2f : 0.8f;
        dot->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
        // The dot's index is compared with the opened level's id, not its index: with id 3, dots 0
        // to 2 get "b0" and the others "b1".
        dot->sprite = KitLite::GetPicByAtlas(kPanelAtlas, k < model->GetCurrentOpenedTxjID() ? "b0" : "b1")
                          .value_or(host::Sprite{});
    }
    SetShown(panel->m_BtnConfirm, notOpened && p == openedIndex + 1);
    SetShown(panel->m_GoOpened, !notOpened);
    // Starts true and is cleared by a single short material, so a level that lists no materials
    // passes. For an opened level Fill returns true whatever is owned.
    matCondi = true;
    const std::vector<std::string> materials = StringUtil::Split(level.Material, ',');
    for (int k = 0; k < TovanZJPanel::kMaterials; ++k) {
        NeedItem* cell = panel->m_NeedItems[k];
        const std::vector<std::string> parts =
            static_cast<std::size_t>(k) < materials.size()
                ? StringUtil::Split(materials[static_cast<std::size_t>(k)], '|')
                : std::vector<std::string>{};
        // An entry needs both id and count, as in "1001|5"; otherwise its cell is hidden and has
        // no effect on matCondi.
        SetShown(cell, parts.size() >= 2);
        if (parts.size() < 2) continue;
        if (!cell->Fill(IntOf(parts[0]), IntOf(parts[1]), !notOpened)) matCondi = false;
    }
    host::UserLines::Say("companions: scripture level " + std::to_string(level.id) +
                         (notOpened ? "" : " (opened)") + " " + panel->m_Condi1->text + " " +
                         panel->m_Condi2->text + " " + panel->m_Condi3->text);
}

void TovanZJMediator::ShowById(std::int32_t id) {
    TovanRecruitProxy* model = Model();
    if (!model) return;
    const std::int32_t at = model->GetTaiXuanIndexById(id);
    // An unknown id leaves both the iterator and the panel unchanged.
    if (at < 0) return;
    model->GetTaiXuanIt().SetCurrentIndex(at);
    RefreshShown();
}

void TovanZJMediator::OnClickLeft() {
    TovanRecruitProxy* model = Model();
    if (!model || !view()) return;
    ListIterator<TaixuanjingPo>& levels = model->GetTaiXuanIt();
    // The iterator may have been moved elsewhere, so it is set back to the level on show before
    // stepping. ShowPanelInfo takes the page index from the same iterator, so the step has to go
    // through it.
    levels.SetCurrentIndex(model->GetTaiXuanIndexById(currentID));
    if (const auto level = levels.GetPrev()) ShowPanelInfo(*level);
}

void TovanZJMediator::OnClickRight() {
    TovanRecruitProxy* model = Model();
    if (!model || !view()) return;
    ListIterator<TaixuanjingPo>& levels = model->GetTaiXuanIt();
    levels.SetCurrentIndex(model->GetTaiXuanIndexById(currentID));
    // At the last level there is no next one, and the panel stays as it is.
    if (const auto level = levels.GetNext()) ShowPanelInfo(*level);
}

void TovanZJMediator::OnClickConfirm() {
    // Sent on every confirm click, also when the checks below refuse it.
    SendNotification(N::START_DO_NOVICE, std::int32_t{444});
    // Conditions are checked before materials, so when both fail only the conditions' message
    // appears.
    if (!fitCondi) {
        PopTips::ShowPopTips(LocalizationText::GetText("tmtjbmz"));
    } else if (!matCondi) {
        PopTips::ShowPopTips(LocalizationText::GetText("tmclbmz"));
    } else if (TovanRecruitProxy* model = Model()) {
        model->RequestTxUp();
    }
}

void TovanZJMediator::Close() {
    TovanZJPanel* panel = view();
    if (!panel) return;
    SendNotification(N::CLOSE_NAVIGATION, panel->uiAssetName());
    // The view is dropped before the panel is destroyed, so a refresh or a second Close arriving
    // meanwhile finds no panel and returns.
    view_ = nullptr;
    panel->DestoryUI();
}

// A bag change can alter what is owned, so redrawing also brings matCondi up to date.
void TovanZJMediator::OnParcel() { RefreshShown(); }

// Redraws on both values of the flag; the success effect and the log line follow only when it is
// true.
void TovanZJMediator::OnZjInfo(bool opened) {
    if (!view()) return;
    RefreshShown();
    if (!opened) return;
    TovanZJPanel* panel = view();
    if (EffectController* effects = EffectController::instance(); effects && panel)
        effects->playEffect(EffectController::EffectPathFolderUI, kSuccessEffect,
                            &panel->m_GoEffectContainer->GetGameObject(), {0, 0, 0}, true, 1);
    host::UserLines::Say("companions: scripture level " + std::to_string(currentID) + " opened");
}
