#include "features/sworn/mentorship/getteacher/TeacherStudentBeforeGetTeacherView.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

void TeacherStudentBeforeGetTeacherView::OnBound() {
    btnCheckInfo->onClick.AddListener([this] {
        infoTips->SetActive(true);
        btnCloseTip->GetGameObject().SetActive(true);
    });
    btnCheckGPS->onClick.AddListener([this] {
        GPSTips->SetActive(true);
        btnCloseTip->GetGameObject().SetActive(true);
    });
    btnCloseTip->onClick.AddListener([this] { closeTips(); });
}

void TeacherStudentBeforeGetTeacherView::closeTips() {
    Bind();
    infoTips->SetActive(false);
    GPSTips->SetActive(false);
    btnCloseTip->GetGameObject().SetActive(false);
}

void TeacherStudentBeforeGetTeacherView::showRelation(TSLVState band, std::int32_t studentLevel) {
    Bind();
    const bool seekTeacher = band == TSLVState::LV_None_1 || band == TSLVState::LV_Can_Have_Teacher;
    const bool between = band == TSLVState::LV_None_2;
    btnIWantTeacher->GetGameObject().SetActive(seekTeacher);
    btnIWantStudent->GetGameObject().SetActive(!seekTeacher && !between);
    canGetStudentTip->SetActive(between);
    if (between)
        CellWidget<host::Text>(*canGetStudentTip, "Text").text = std::to_string(studentLevel) + "级可收徒";
}

void TeacherStudentBeforeGetTeacherView::showCity(const std::string& city) {
    Bind();
    CellWidget<host::Text>(btnGPS->GetGameObject(), "Text").text = city;
}

std::vector<const NewItemPo*> TeacherStudentBeforeGetTeacherView::RewardItems(std::int32_t row,
                                                                              std::size_t field) {
    std::vector<const NewItemPo*> items;
    StaticDataManager& data = StaticDataManager::Instance();
    const SystemParamPo* param = data.GetStaticData<SystemParamPo>(row);
    if (!param) return items;
    for (std::string_view entry : Split(param->param, ',')) {
        const std::vector<std::string_view> fields = Split(entry, '|');
        if (fields.size() <= field) continue;
        std::int32_t id = 0;
        const std::string_view text = fields[field];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (error != std::errc() || end != text.data() + text.size()) {
            host::Log::Warning("mentorship: reward entry without an item id in parameter " +
                               std::to_string(row));
            continue;
        }
        if (const NewItemPo* item = data.GetStaticData<NewItemPo>(id)) items.push_back(item);
    }
    return items;
}

void TeacherStudentBeforeGetTeacherView::showRewards() {
    Bind();
    if (rewardsBuilt_) return;
    rewardsBuilt_ = true;
    showReawrd(*studentRewardRoot, RewardItems(kStudentRewards, 0));
    showReawrd(*teacherRewardRoot, RewardItems(kTeacherRewards, 2));
}

void TeacherStudentBeforeGetTeacherView::showReawrd(host::GameObject& root,
                                                    const std::vector<const NewItemPo*>& items) {
    if (items.empty()) return;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) host::Engine::Destroy(root.GetChild(i));
    for (const NewItemPo* item : items) {
        const NewItemPo* shown = item;
        ItemCellView* cell =
            ItemCellView::Create([shown](ItemCellView::ClickTarget) { PropTip::Show(*shown); });
        if (!cell) continue;
        cell->GetGameObject().SetParent(&root, false);
        cell->UpdateItemCellView(item->id);
    }
}
