#pragma once

#include <functional>
#include <map>
#include <typeinfo>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/LoopScrollRect.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/list/IMultiSizeData.h"
#include "ui/list/MultiSizeCellPoolSeams.h"


// The base of a multi-size list's cells.
class MultiSizeItem : public host::Component {
public:
    float m_TimeIgnore = 0;

    virtual void OnRender() {}
    virtual glm::vec2 GetSize() const { return {0, 0}; }

    void SetData(std::shared_ptr<IMultiSizeData> data) {
        m_Data = std::move(data);
        OnRender();
    }
    const std::shared_ptr<IMultiSizeData>& GetData() const { return m_Data; }
    // None without a record; a record of another type is an invalid cast.
    template <class T>
    std::shared_ptr<T> GetData() const {
        if (!m_Data) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(m_Data);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    glm::vec2 GetRectTransformSize() const;
    void ResetFromCache() {}

protected:
    std::shared_ptr<IMultiSizeData> m_Data;
};

// A vertical list whose cells differ in height and template: one cell per record, stacked top to
// bottom. It keeps a record's cell between binds and does not recycle while scrolling; it is
// meant for lists of tens of entries.
class MultiSizeVerticalListRender : public host::Component {
public:
    using Records = std::vector<std::shared_ptr<IMultiSizeData>>;

    float m_AxisSpaceY = 0;

    void InitRendererList();
    void INit() { InitRendererList(); }
    void SetDataProvider(Records records);
    const Records& GetDataProvider() const { return m_DataProvider; }
    void MoveToTop();
    void MoveToData(const std::shared_ptr<IMultiSizeData>& record);
    void SetDataTest() {}
    void SetEmpty() {}

    float HeightOfList() const { return m_HeightOfListRender; }
    MultiSizeItem* CellOf(const IMultiSizeData* record) const;

protected:
    void Awake() override;
    void Update() override;

private:
    host::Handle<host::ScrollRect> m_ScrollView;
    glm::vec2 m_RectMaskSize{0, 0};
    Records m_DataProvider;
    bool hasProvider_ = false;
    host::Handle<host::RectTransform> m_Container;
    std::map<const IMultiSizeData*, std::pair<std::shared_ptr<IMultiSizeData>, host::Handle<MultiSizeItem>>>
        m_DictDataRender;
    bool m_HasInited = false;
    float m_HeightOfListRender = 0;
};

// The base of the cells the loop-scroll list view places: it sends each its index and, when it
// was given records, the index with the record there (none outside the records).
class LoopItem : public host::Component, public host::ILoopScrollCell {
public:
    void ScrollCellIndex(int32_t) override {}
    void ScrollCellContent(int32_t, const std::shared_ptr<void>&) override {}
};


// A fixed grid of the main screen's team-member mini items.
class MyGridGroupCtrl : public host::Component {
public:
    // The team subsystem's mini items, reached through these two calls.
    struct MiniItem {
        std::function<void(const std::shared_ptr<void>& member)> bind;
        std::function<void()> clear;
    };
    std::vector<MiniItem> m_MiniMembers;

    void SetData(const std::vector<std::shared_ptr<void>>& members);
    void Clear();

protected:
    void Awake() override;
};
