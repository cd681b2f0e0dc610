/*
 * Stacks one pooled cell per record from top to bottom and keeps the scroll content as tall as the
 * stack. A bind gives back the cells of dropped records, then takes, draws and places the others,
 * leaving a total height that the per-frame pass and the jump to a record both read. Cells are
 * keyed by the record's address, so equal contents in a new object mean a new cell.
 * InitRendererList must run first: it finds the content that the moves shift and lets Update work.
 */
#include "ui/list/MultiSizeVerticalListRender.h"

#include <algorithm>
#include <cmath>

#include "host/scene/GameObject.h"

glm::vec2 MultiSizeItem::GetRectTransformSize() const {
    const auto* rect = GetGameObject().GetComponent<host::RectTransform>();
    return rect ? rect->Size() : glm::vec2{0, 0};
}

void MultiSizeVerticalListRender::Awake() {
    if (host::GameObject* parent = GetGameObject().Parent()) {
        m_ScrollView = parent->GetComponent<host::ScrollRect>();
        // The visible size is read once, here; Update compares against this copy.
        if (const auto* rect = parent->GetComponent<host::RectTransform>()) m_RectMaskSize = rect->Size();
    }
}

void MultiSizeVerticalListRender::InitRendererList() {
    m_HasInited = true;
    m_Container = GetGameObject().GetComponent<host::RectTransform>();
    m_DictDataRender.clear();
}

MultiSizeItem* MultiSizeVerticalListRender::CellOf(const IMultiSizeData* record) const {
    const auto found = m_DictDataRender.find(record);
    return found == m_DictDataRender.end() ? nullptr : found->second.second.Get();
}

void MultiSizeVerticalListRender::SetDataProvider(Records records) {
    // Compared before the move below replaces the old list; a first bind never counts as
    // shrinking.
    const bool shrink = hasProvider_ && records.size() < m_DataProvider.size();
    m_DataProvider = std::move(records);
    hasProvider_ = true;
    m_HeightOfListRender = 0;
    MultiSizeCellPoolSeams& pool = MultiSizeCellPoolSeams::Instance();
    for (auto it = m_DictDataRender.begin(); it != m_DictDataRender.end();) {
        const bool kept = std::any_of(m_DataProvider.begin(), m_DataProvider.end(),
                                      [&](const auto& record) { return record.get() == it->first; });
        if (kept) {
            ++it;
            continue;
        }
        // Kind and cell are read before the erase, which frees the entry and perhaps the last
        // reference to the record.
        const CacheVars kind = it->second.first->GetRenderCacheVars();
        MultiSizeItem* cell = it->second.second.Get();
        it = m_DictDataRender.erase(it);
        if (cell) {
            if (!pool.Put.Filled()) throw std::logic_error("no object pool for multi-size cells");
            pool.Put(kind, cell->GetGameObject());
        }
    }
    for (const auto& record : m_DataProvider) {
        // A null record gets no cell and takes up no height.
        if (!record) continue;
        MultiSizeItem* cell = CellOf(record.get());
        if (!cell) {
            if (!pool.Get.Filled()) throw std::logic_error("no object pool for multi-size cells");
            host::GameObject& object = pool.Get(record->GetRenderCacheVars(), GetGameObject());
            cell = object.GetComponent<MultiSizeItem>();
            if (!cell) throw std::logic_error("a multi-size cell without its item: " + object.Name());
            m_DictDataRender[record.get()] = {record, host::Handle<MultiSizeItem>(*cell)};
        }
        // SetData draws the cell, so every cell redraws once on every bind.
        cell->SetData(record);
        auto* rect = cell->GetGameObject().GetComponent<host::RectTransform>();
        // The gap goes above each cell. With a gap of 10 and heights 50 and 30, the cells land at
        // -10 and -70 and the total is 100. The height is measured after SetData, since drawing
        // may resize the cell.
        if (rect) rect->SetAnchoredPosition({0, -m_HeightOfListRender - m_AxisSpaceY});
        m_HeightOfListRender += cell->GetRectTransformSize().y + m_AxisSpaceY;
    }
    if (shrink) MoveToTop();
}

void MultiSizeVerticalListRender::MoveToTop() {
    if (host::RectTransform* content = m_Container.Get()) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    }
}

void MultiSizeVerticalListRender::MoveToData(const std::shared_ptr<IMultiSizeData>& record) {
    if (!record) return;
    const bool bound = std::any_of(m_DataProvider.begin(), m_DataProvider.end(),
                                   [&](const auto& r) { return r.get() == record.get(); });
    MultiSizeItem* cell = CellOf(record.get());
    host::ScrollRect* view = m_ScrollView.Get();
    host::RectTransform* content = m_Container.Get();
    // Update turns vertical off while the list fits its view, so a short list stays where it is.
    if (!bound || !cell || !view || !view->vertical || !content) return;
    const auto* rect = cell->GetGameObject().GetComponent<host::RectTransform>();
    // Cells lie at negative y while the content scrolls by positive y: a cell at -70 asks for an
    // offset of 70.
    const float y = rect ? std::fabs(rect->AnchoredPosition().y) : 0;
    content->SetAnchoredPosition(
        {content->AnchoredPosition().x, std::max(0.0f, std::min(m_HeightOfListRender, y))});
}

void MultiSizeVerticalListRender::Update() {
    if (!m_HasInited) return;
    if (host::RectTransform* content = m_Container.Get())
        content->SetSizeDelta({content->SizeDelta().x, m_HeightOfListRender});
    // Strictly taller: a list exactly as high as the view does not scroll.
    if (host::ScrollRect* view = m_ScrollView.Get()) view->vertical = m_HeightOfListRender > m_RectMaskSize.y;
}

void MyGridGroupCtrl::Awake() { GetGameObject().SetActive(false); }

void MyGridGroupCtrl::SetData(const std::vector<std::shared_ptr<void>>& members) {
    if (members.empty()) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    // Walks the slots, not the members: with three slots and two members the third is cleared, and
    // members beyond the last slot are not shown.
    for (size_t i = 0; i < m_MiniMembers.size(); ++i) {
        const MiniItem& item = m_MiniMembers[i];
        if (i < members.size()) {
            if (item.bind) item.bind(members[i]);
        } else if (item.clear) {
            item.clear();
        }
    }
}

void MyGridGroupCtrl::Clear() { GetGameObject().SetActive(false); }
