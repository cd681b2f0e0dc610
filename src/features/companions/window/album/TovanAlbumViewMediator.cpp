/*
 * Drives the album tab from static tables. The open notification hands over the view once; each
 * opening then wires the clicks, rebuilds the head records and shows the first companion. A tap on
 * a head updates the selection and goes through the same ShowCompanion path, which places the
 * model, writes the texts and calls Skills and Ranges. The head records are shared between this
 * mediator and the list, so a selection is changed in the record first and becomes visible through
 * a list refresh.
 */
#include "features/companions/window/album/TovanAlbumViewMediator.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/HeroPo.h"
#include "core/records/SystemParamPo.h"
#include "features/companions/model/HeroSkillPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/model/TovanVO.h"
#include "features/companions/window/TovanInfoViewMediator.h"
#include "features/companions/window/TovanShowViewMediator.h"
#include "features/companions/window/album/TovanHeadIcon.h"
#include "features/companions/window/album/TovanSkillInfo.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/modelview/RoleShowModelView.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
// Shift from the tapped cell to its tip: a cell at (500, 300) puts the tip at (140, 123).
constexpr float kTipOffsetX = -360;
constexpr float kTipOffsetY = -177;

StaticDataManager& Tables() { return StaticDataManager::Instance(); }

// The first "|" field of each non-empty piece, each id once, in order of appearance.
std::vector<std::int32_t> CollectedIds(const std::string& skills) {
    std::vector<std::int32_t> ids;
    for (const std::string& piece : StringUtil::Split(skills, ',')) {
        if (piece.empty()) continue;
        const std::vector<std::string> fields = StringUtil::Split(piece, '|');
        // A piece whose first field is not a number is dropped: "101|100,x|5,101|30" yields just
        // 101.
        const std::optional<std::int32_t> id =
            fields.empty() ? std::nullopt : StringUtil::TryParseInt(fields[0]);
        if (id && std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
    }
    return ids;
}

}  // namespace

TovanAlbumViewMediator::TovanAlbumViewMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanAlbumViewMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) tovanProxy = facade->RetrieveProxy<TovanProxy>();
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<TovanAlbumView>(TovanAlbumView::kAssetName, {TovanAlbumView::kAssetName});
    // Links the type name that BindParts gives the head list to the component its cells need.
    host::Template::RegisterComponent(
        TovanHeadIcon::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<TovanHeadIcon>(); });
}

// The head list's handler checks the slot's content after locking it, so the null turns a late tap
// into nothing.
TovanAlbumViewMediator::~TovanAlbumViewMediator() { *self_ = nullptr; }

host::InterestTable<TovanAlbumViewMediator> TovanAlbumViewMediator::Interests() {
    return {{N::OPEN_TOVAN_ALBUM_VIEW, &TovanAlbumViewMediator::OnOpen}};
}

// Orders skills by type 3, then 2, then 1, keeping the text order within a type. Ids 11, 12, 13
// and 14 of types 1, 3, 2 and 3 come out as 12, 14, 13, 11. An id without a row, or with another
// type, is left out.
std::vector<std::int32_t> TovanAlbumViewMediator::SkillIdsOf(const std::string& skills) {
    const std::vector<std::int32_t> collected = CollectedIds(skills);
    std::vector<std::int32_t> ordered;
    for (std::int32_t type : {3, 2, 1})
        for (std::int32_t id : collected) {
            const HeroSkillPo* row = Tables().GetStaticData<HeroSkillPo>(id);
            if (row && row->type == type) ordered.push_back(id);
        }
    return ordered;
}

// Puts the certain skill first, in the same "id|number" form as the list, so one parser reads
// both: "7" and "8|50" become "7|100,8|50". With an empty list the trailing comma leaves an empty
// piece, which CollectedIds skips.
std::string TovanAlbumViewMediator::SkillTextOf(const HeroPo& po) {
    return po.certainSkill.empty() ? po.heroSkillList : po.certainSkill + "|100," + po.heroSkillList;
}

std::string TovanAlbumViewMediator::RangeOf(std::int32_t minimum, std::int32_t scale) {
    // The scale counts in ten-thousandths: a minimum of 1000 with a scale of 12500 gives
    // "1000-1250", and 1001 gives "1001-1251.25". The product is formed in 64 bits because it can
    // exceed the 32-bit range.
    const double top = static_cast<double>(static_cast<std::int64_t>(minimum) * scale) / 10000.0;
    char buffer[48];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, top, std::chars_format::general, 7);
    return std::to_string(minimum) + "-" + (ec == std::errc() ? std::string(buffer, end) : std::string("0"));
}

void TovanAlbumViewMediator::OnOpen(const host::Notification& n) {
    // The body matters only while no view is held; later openings reuse the stored one.
    if (!view()) {
        const auto* body = std::any_cast<std::vector<std::any>>(&n.Body());
        // any_cast matches the exact stored type, so the sender has to store a BaseUIView* and not
        // a pointer to the derived view. A mismatch, an empty body or another view class ends the
        // opening without effect.
        auto* const* first = body && !body->empty() ? std::any_cast<BaseUIView*>(&(*body)[0]) : nullptr;
        auto* tab = first ? dynamic_cast<TovanAlbumView*>(*first) : nullptr;
        if (!tab) return;
        view_ = tab;
        tab->BindParts();
    }
    Opening();
}

// Needs a live view, which OnOpen has ensured.
void TovanAlbumViewMediator::Opening() {
    TovanAlbumView* tab = view();
    std::weak_ptr<TovanAlbumViewMediator*> self = self_;
    for (TovanSkillInfo* cell : tab->tujian_SkillList) {
        // The click handler keeps a handle and tests it at tap time, so it does not depend on a
        // raw cell pointer staying valid.
        host::Handle<TovanSkillInfo> held(cell);
        BindClick(cell->btn_head, self, [held](TovanAlbumViewMediator& m) {
            if (TovanSkillInfo* tapped = held.Get()) m.OnSkillTap(*tapped);
        });
    }
    BindClick(tab->tujian_btn_tuJing, self, &TovanAlbumViewMediator::OnWays);
    const std::pair<host::Text*, const char*> labels[] = {
        {tab->tujian_txt_jczz_bg, "Tovan_jczz"}, {tab->tujian_txt_czl_bg, "Tovan_czl"},
        {tab->tujian_txt_gjzz_bg, "Tovan_gjzz"}, {tab->tujian_txt_fyzz_bg, "Tovan_fyzz"},
        {tab->tujian_txt_blzz_bg, "Tovan_blzz"}, {tab->tujian_txt_sjzz_bg, "Tovan_sjzz"},
        {tab->tujian_txt_jzzz_bg, "Tovan_jzzz"}, {tab->tujian_txt_jrzz_bg, "Tovan_jrzz"},
    };
    for (const auto& [text, key] : labels) SetTextOf(text, LocalizationText::GetText(key));
    // The list is wired once; its handler finds the mediator alive or does nothing.
    tab->tujian_headList->InitRendererList(
        [self](DynamicInfinityItem* cell) {
            const auto m = self.lock();
            if (!m || !*m || !cell) return;
            if (const auto record = cell->DataIf<TovanTuJianHeadInfo>()) (*m)->OnHeadTap(*record);
        },
        nullptr);
    if (tab->tujian_tovanModelView) tab->tujian_tovanModelView->InitPanel();
    records.clear();
    // Only unevolved rows marked for display are listed. Each record keeps the row's address, so
    // the table's rows must stay in place as long as the records are used.
    for (const HeroPo& row : Tables().GetStaticData<HeroPo>())
        if (row.evolution == 0 && row.isShow >= 1)
            records.push_back(
                std::make_shared<TovanTuJianHeadInfo>(TovanTuJianHeadInfo{&row, records.empty()}));
    auto list = std::make_shared<ListRecords>();
    for (const auto& record : records) list->push_back(ListRecord(record));
    tab->tujian_headList->SetDataProvider(list);
    host::UserLines::Say("companions: the album lists " + std::to_string(records.size()) + " companions");
    // Without records there is no front() to show, and the detail widgets stay as they were.
    if (records.empty()) return;
    ShowCompanion(*records.front()->po);
    tab->tujian_headList->RefreshDataProvider();
}

void TovanAlbumViewMediator::OnHeadTap(const TovanTuJianHeadInfo& tapped) {
    if (!view() || !tapped.po) return;
    const HeroPo& row = *tapped.po;
    // Sets the flag on every record, not just the tapped one, so the former selection is cleared
    // in the same pass.
    for (const auto& record : records) record->isSelected = record->po && record->po->id == row.id;
    view()->tujian_headList->RefreshDataProvider();
    ShowCompanion(row);
}

void TovanAlbumViewMediator::ShowCompanion(const HeroPo& row) {
    TovanAlbumView* tab = view();
    // This is the item id that OnWays sends on; the head selection compares the row's own id
    // instead.
    curSelectedTuJianHeadId = row.itemId;
    if (RoleShowModelView* viewer = tab->tujian_tovanModelView) {
        const glm::vec3 position = TovanShowViewMediator::Placement(row.recordPosition);
        const glm::vec3 scale = TovanShowViewMediator::Placement(row.recordList);
        const glm::vec3 camera = TovanShowViewMediator::Placement(row.recordCameraPosition);
        host::Transform& at = viewer->GetGameObject().GetTransform();
        // A zero vector means that no placement is applied. For the scale this matters most, as
        // zero would shrink the model to nothing.
        if (position != glm::vec3(0)) at.SetLocalPosition(position);
        if (scale != glm::vec3(0)) at.SetLocalScale(scale);
        if (host::Camera* eye = viewer->modelCamera.Get(); eye && camera != glm::vec3(0))
            eye->GetGameObject().GetTransform().SetLocalPosition(camera);
        viewer->showTovanModal(row.model, 0, false, false);
    }
    SetTextOf(tab->tujian_txt_need, LocalizationText::GetText("Tovan_kxddj") + std::to_string(row.needLv) +
                                    LocalizationText::GetText("Grade"));
    SetTextOf(tab->txt_name, row.name);
    host::Image* qualities[] = {tab->img_puTong, tab->img_zhenGui, tab->img_xiYou, tab->img_jueShi};
    // All four are written each time, so the previous companion's mark goes out as the new one
    // comes on.
    for (int i = 0; i < 4; ++i) SetShown(qualities[i], row.quality == i + 2);
    host::Image* types[] = {tab->img_wai, tab->img_nei, tab->img_fang, tab->img_yi, tab->img_fu};
    for (int i = 0; i < 5; ++i) SetShown(types[i], row.type == i + 1);
    SetTextOf(tab->tujian_txt_des, row.descripe);
    Skills(SkillTextOf(row));
    Ranges(row);
    host::UserLines::Say("companions: the album shows " + row.name + ", attack " +
                         (tab->tujian_txt_gjzz_value ? tab->tujian_txt_gjzz_value->text : std::string()));
}

void TovanAlbumViewMediator::Skills(const std::string& text) {
    TovanAlbumView* tab = view();
    // Hiding every cell first keeps skills of the previous companion from lingering when the new
    // one has fewer.
    for (TovanSkillInfo* cell : tab->tujian_SkillList) cell->GetGameObject().SetActive(false);
    if (text.empty()) return;
    const std::vector<std::int32_t> ids = SkillIdsOf(text);
    std::vector<const HeroSkillPo*> all;
    // Collected from all listed ids, before the type filter and the cell limit, so a skill that
    // gets no cell can still count for the mark below.
    for (std::int32_t id : CollectedIds(text))
        if (const HeroSkillPo* row = Tables().GetStaticData<HeroSkillPo>(id)) all.push_back(row);
    // Stops at the shorter of the two: with ten skills and eight cells, the last two are not
    // shown.
    for (std::size_t i = 0; i < ids.size() && i < tab->tujian_SkillList.size(); ++i) {
        // The row needs no null test here, since SkillIdsOf kept only ids that have one.
        const HeroSkillPo& row = *Tables().GetStaticData<HeroSkillPo>(ids[i]);
        TovanSkillInfo& cell = *tab->tujian_SkillList[i];
        cell.index = static_cast<std::int32_t>(i);
        cell.id = row.id;
        cell.GetGameObject().SetActive(true);
        if (cell.image) cell.image->sprite = screen_parts::Sprite("icon", row.icon);
        SetShown(cell.zhu, row.type == 2);
        SetShown(cell.shou, row.type == 3);
        // Marks a quality 3 skill when the same companion also lists a quality 4 skill with the
        // same tag.
        const bool advance =
            row.quality == 3 && std::any_of(all.begin(), all.end(), [&row](const HeroSkillPo* o) {
                return o->quality == 4 && o->tag == row.tag;
            });
        SetShown(cell.gb_jin, advance);
    }
}

void TovanAlbumViewMediator::Ranges(const HeroPo& row) {
    TovanAlbumView* tab = view();
    const SystemParamPo* param = Tables().GetStaticData<SystemParamPo>(kAptitudeScale);
    // A missing or non-numeric parameter gives a scale of 0, so a minimum of 1000 then reads
    // "1000-0".
    const std::int32_t scale = param ? StringUtil::TryParseInt(param->param).value_or(0) : 0;
    SetTextOf(tab->tujian_txt_czl_value, std::to_string(row.growRateMin) + "-" + std::to_string(row.growRateMax));
    const std::pair<host::Text*, std::int32_t> ranges[] = {
        {tab->tujian_txt_gjzz_value, row.attackAptitudeMin},
        {tab->tujian_txt_fyzz_value, row.defendAptitudeMin},
        {tab->tujian_txt_blzz_value, row.fireAptitudeMin},
        {tab->tujian_txt_sjzz_value, row.lifeAptitudeMin},
        {tab->tujian_txt_jzzz_value, row.preciseAptitudeMin},
        {tab->tujian_txt_jrzz_value, row.tenacityAptitudeMin},
    };
    for (const auto& [text, minimum] : ranges) SetTextOf(text, RangeOf(minimum, scale));
}

void TovanAlbumViewMediator::OnSkillTap(TovanSkillInfo& cell) {
    const glm::vec3 at =
        cell.GetGameObject().GetTransform().Position() + glm::vec3(kTipOffsetX, kTipOffsetY, 0);
    // The album shows table rows, not an owned companion, so the tip text is built from a default
    // TovanVO at level 1.
    TovanVO plain;
    plain.lv = 1;
    SendNotification(N::SHOW_TOVAN_SKILLTIPS,
                     TovanInfoViewMediator::SkillTipsText(at.x, at.y, cell.id, plain));
}

void TovanAlbumViewMediator::OnWays() {
    // Nothing is sent while the shown companion has no positive item id.
    if (curSelectedTuJianHeadId > 0)
        SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{curSelectedTuJianHeadId, 1});
}
