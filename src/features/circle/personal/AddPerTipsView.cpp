/*
 * Lets the player pick tags from four tabbed categories and hands the result to a callback on
 * closing. ShowTipsView seeds the chosen list and draws the first category; from then on clicks on
 * cells change the list, the labels and the count together. Category entries are shared records,
 * and a tag is recognised by its text, since a chosen entry may be a copy of the category's own.
 * Cells and the tab bar are kept and reused between categories and openings.
 */
#include "features/circle/personal/AddPerTipsView.h"

#include <algorithm>
#include <string>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "features/circle/personal/TipCellView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"
#include "ui/widget/TabWindow.h"

namespace {

// The text is the tag's identity: altering one stops it matching a chosen tag that carries the old
// wording. The list must hold a full 25, since std::array would pad a shorter one with null
// pointers, which Build cannot turn into text.
constexpr std::array<const char*, 25> kAiHao = {
    "萝莉控", "大叔控",   "御姐控",   "正太控", "追剧", "音乐", "冷笑话",  "动漫", "漫画",
    "小说",   "摄影",     "角色扮演", "旅行",   "园艺", "发呆", "唱K",     "烘焙", "交友",
    "阅读",   "娱乐八卦", "奢饰品",   "MOBA",   "电影", "睡觉", "寂寞如雪"};
constexpr std::array<const char*, 25> kTeZheng = {
    "小鲜肉", "老干部", "小清新", "天然呆",   "自然萌", "小公举", "宝宝",     "铲屎官", "剁手党",
    "颜狗",   "熊孩子", "夜猫子", "女汉子",   "软妹子", "单身狗", "文艺青年", "70后",   "80后",
    "90后",   "00后",   "吃货",   "懒癌晚期", "拖延症", "路痴",   "老车夫"};
constexpr std::array<const char*, 25> kHangYe = {
    "互联网", "传媒", "创业",     "学生党",   "产品狗",   "科研",     "宠物",    "程序员", "公务员",
    "主播",   "设计", "餐饮",     "商务",     "机械",     "金融",     "律政",    "时尚",   "健身",
    "资讯",   "家政", "自由职业", "诲人不倦", "悬壶济世", "归园田居", "制服诱惑"};
constexpr std::array<const char*, 25> kXingGe = {
    "感性",   "热血",     "抖机灵", "脑洞很大", "腹黑",     "逗逼",   "正能量", "低调", "无厘头",
    "强迫症", "文静",     "宅",     "闷骚",     "温柔",     "油菜花", "迷糊",   "任性", "耿直",
    "淡定",   "完美主义", "傲娇",   "随性",     "神经大条", "卡哇伊", "话痨"};
// In the order of Category: tab 0 shows m_aiHao, tab 3 m_XingGe.
constexpr std::array<const char*, 4> kTabKeys = {"Friend_PerTips_AiHao", "Friend_PerTips_TeZheng",
                                                 "Friend_PerTips_HangYe", "Friend_PerTips_XingGe"};

AddPerTipsView::Tips Build(const std::array<const char*, 25>& texts, int color) {
    AddPerTipsView::Tips tips;
    for (const char* text : texts)
        tips.push_back(std::make_shared<CircleTips>(CircleTips{text, false, color}));
    return tips;
}

}  // namespace

// The second argument is the colour number stored in every tag of the category, and it equals the
// category's index.
AddPerTipsView::AddPerTipsView()
    : m_aiHao(Build(kAiHao, 0)),
      m_teZheng(Build(kTeZheng, 1)),
      m_hangYe(Build(kHangYe, 2)),
      m_XingGe(Build(kXingGe, 3)) {}

const AddPerTipsView::Tips& AddPerTipsView::Category(int index) const {
    const Tips* const all[] = {&m_aiHao, &m_teZheng, &m_hangYe, &m_XingGe};
    // An index out of range is pulled to the nearest end: -1 gives the first category, 9 the last.
    return *all[std::clamp(index, 0, 3)];
}

void AddPerTipsView::ShowTipsView(const std::vector<CircleTips>& tips) {
    DeclareWidgets();
    GetGameObject().SetActive(true);
    // The callbacks hold a handle instead of this, so one that fires after the view is gone gets
    // null and does nothing.
    host::Handle<AddPerTipsView> self(this);
    // The method runs at each opening; without this, Close would be called once for every opening
    // so far.
    m_btnClose->onClick.RemoveAllListeners();
    m_btnClose->onClick.AddListener([self] {
        if (AddPerTipsView* view = self.Get()) view->Close();
    });

    m_choosedTips.clear();
    m_count = 0;
    for (const CircleTips& tip : tips) {
        // Copies, so later clicks do not reach into the caller's list.
        m_choosedTips.push_back(std::make_shared<CircleTips>(tip));
        AddLabel(tip.tip);
    }
    m_count = static_cast<int>(m_choosedTips.size());
    ShowCount(false);

    ShowCategory(0);
    // The tab bar is built at the first opening and kept; everything below runs once.
    if (tabs_) return;
    std::vector<std::string> names;
    for (const char* key : kTabKeys) names.push_back(LocalizationText::GetText(key));
    auto data =
        TabWindow::NamedTabs(std::move(names), [self](host::GameObject*, std::int32_t index, bool selected) {
            // The callback also carries the selected state, and a tab reported as not selected
            // must not redraw the cells with its category.
            if (AddPerTipsView* view = self.Get(); view && selected) view->ShowCategory(index);
        });
    data->m_normalPath = "img_mid_tab_level2_unselected";
    data->m_highLightPath = "img_mid_tab_level2_selected";
    data->m_imageSize = {110, 44};
    tabs_ = data;
    TabWindow::PlaceBar(data, m_tabParentNode);
    for (const host::Handle<host::GameObject>& tab : data->m_tabObjList) {
        host::GameObject* high = tab.Get() ? tab.Get()->FindChild("ImageNode/ImageHighLight") : nullptr;
        if (!high) continue;
        glm::vec3 at = high->GetTransform().LocalPosition();
        // An offset added to the current position, so it must be applied once; repeated at each
        // opening, the highlight would creep upwards.
        at.y += 2;
        high->GetTransform().SetLocalPosition(at);
    }
    CommonWidget::SetSelectedByIndex(data.get(), 0, true);
}

void AddPerTipsView::ShowCategory(int index) {
    DeclareWidgets();
    const Tips& list = Category(index);
    // Carries the chosen state over to the category's own records, which the cells show. Chosen
    // tags of other categories find no match here and are marked when their tab is drawn.
    for (const auto& chosen : m_choosedTips) {
        auto same =
            std::find_if(list.begin(), list.end(), [&](const auto& tip) { return tip->tip == chosen->tip; });
        if (same != list.end()) (*same)->isChoose = chosen->isChoose;
    }
    // Cells destroyed in the meantime go first, because the loops below dereference the handles
    // without checking.
    std::erase_if(m_tipCellList, [](const host::Handle<TipCellView>& cell) { return !cell.Get(); });
    host::Handle<AddPerTipsView> self(this);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Cells are made just when the pool is too short. With 25 tags in every category, the
        // first call makes 25 and later ones refill them.
        if (i >= m_tipCellList.size()) {
            TipCellView* made = UIViewLoader::LoadUIView<TipCellView>(TipCellView::kPath, m_tipParentNode);
            // When a cell cannot be loaded the drawing stops, and the cells filled so far stay.
            if (!made) return;
            made->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1));
            made->onClick = [self](TipCellView& cell) {
                if (AddPerTipsView* view = self.Get()) view->OnTipClicked(cell);
            };
            m_tipCellList.emplace_back(made);
        }
        TipCellView& cell = *m_tipCellList[i].Get();
        cell.GetGameObject().SetActive(true);
        cell.ShowTip(list[i], true);
    }
    for (std::size_t i = list.size(); i < m_tipCellList.size(); ++i)
        m_tipCellList[i].Get()->GetGameObject().SetActive(false);
}

void AddPerTipsView::OnTipClicked(TipCellView& cell) {
    // A copy of the shared pointer, so the tag stays alive through the changes below.
    const std::shared_ptr<CircleTips> tip = cell.M_Tip;
    if (!tip) return;
    if (tip->isChoose) {
        DestroyLabels(tip->tip);
        --m_count;
        tip->isChoose = false;
        cell.SetShade();
        // Matched by text and not by pointer: a tag passed to ShowTipsView is a copy, while one
        // clicked in this view is the category's own record.
        auto same = std::find_if(m_choosedTips.begin(), m_choosedTips.end(),
                                 [&](const auto& chosen) { return chosen->tip == tip->tip; });
        if (same != m_choosedTips.end()) m_choosedTips.erase(same);
    } else if (m_count == MaxCount) {
        // At 5 of 5 a further tag is refused with a message, and label, count and state stay
        // untouched. Removing a tag is handled above, so it works at the limit too.
        PopTips::ShowPopTips(LocalizationText::GetText("Friend_PerTips_Max"));
        return;
    } else {
        AddLabel(tip->tip);
        ++m_count;
        tip->isChoose = true;
        cell.SetShade();
        // Shares the record with the category, so clearing isChoose later shows in both.
        m_choosedTips.push_back(tip);
        host::UserLines::Say("personal info: tag " + tip->tip + " chosen");
    }
    ShowCount(true);
}

// Labels are removed here because the next ShowTipsView makes its own set. The chosen list itself
// survives until then.
void AddPerTipsView::Close() {
    for (const auto& chosen : m_choosedTips) DestroyLabels(chosen->tip);
    const std::vector<CircleTips> chosen = M_ChoosedTips();
    // The callback gets plain copies, and it may be unset.
    if (m_actUpdateTips) m_actUpdateTips(chosen);
    UIManager::HideUI(uiAssetName(), true, false);
}

std::vector<CircleTips> AddPerTipsView::M_ChoosedTips() const {
    std::vector<CircleTips> list;
    for (const auto& chosen : m_choosedTips) list.push_back(*chosen);
    return list;
}

std::vector<std::string> AddPerTipsView::Labels() const {
    std::vector<std::string> texts;
    // A label already marked for destruction can still be reached through its handle, so the mark
    // is checked as well.
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (const host::Text* text = labels_[i].Get(); text && !text->GetGameObject().IsDestroyRequested())
            texts.push_back(raw_[i]);
    return texts;
}

void AddPerTipsView::AddLabel(const std::string& text) {
    host::Text* label = UIViewLoader::LoadUIView<host::Text>(kLabelPath, m_textParentNode);
    if (!label) {
        // Without its template a label is a plain text under the holder.
        label = &WidgetOn<host::Text>(host::GameObject::Create("TextCellTemplate", m_textParentNode));
    }
    label->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1));
    // Escaped so that markup characters in a tag are shown as text; raw_ keeps the plain wording
    // for comparison.
    label->SetMarkup(host::Markup::Escape(text));
    // labels_ and raw_ grow together and are matched by index. Destroyed labels keep their entry,
    // so neither list may be trimmed alone.
    labels_.emplace_back(label);
    raw_.push_back(text);
}

// Removes every live label with this text, not just the first.
void AddPerTipsView::DestroyLabels(const std::string& text) {
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        host::Text* label = labels_[i].Get();
        if (label && raw_[i] == text && !label->GetGameObject().IsDestroyRequested())
            host::Engine::Destroy(label->GetGameObject());
    }
}

// With two tags chosen the count reads 2/5. The flag picks between the localised sentence, used
// after a click, and the fixed wording used on opening.
void AddPerTipsView::ShowCount(bool localised) {
    const std::string count = std::to_string(m_count) + "/" + std::to_string(MaxCount);
    m_tipCount->SetMarkup(host::Markup::Own(
        localised
            ? TextFormat::FormatPositional(LocalizationText::GetText("Friend_PersonalInfo_Selected"), {count})
            : "已选择：" + count));
}
