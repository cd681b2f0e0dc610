#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ui/list/DynamicRect.h"
#include "ui/list/ListRecord.h"
#include "ui/view/ExBehaviour.h"

// The base of every recycling-list cell. A cell is visible exactly while it is bound to an index;
// the list hands it the record of that index and the derived cell draws it in OnRenderer.
class DynamicInfinityItem : public ExBehaviour {
public:
    using Handler = std::function<void(DynamicInfinityItem*)>;

    // Set by the list; the derived cell calls it when the cell is tapped.
    Handler OnSelectHandler;
    // Called whenever a record is bound; may be empty.
    Handler OnUpdateDataHandler;

    const std::optional<DynamicRect>& DRect() const { return mDRect; }
    // Binding shows the cell, unbinding (nullopt) hides it.
    void SetDRect(std::optional<DynamicRect> rect);

    // Nothing happens for none: the cell keeps its record and its drawing.
    void SetData(const ListRecord& record);
    const ListRecord& GetData() const { return mData; }
    template <class T>
    std::shared_ptr<T> GetData() const {
        return mData.As<T>();
    }
    // The record as a T; nullptr for none and for a record of another type.
    template <class T>
    std::shared_ptr<T> DataIf() const {
        return mData.If<T>();
    }

protected:
    virtual void OnRenderer() {}

    std::optional<DynamicRect> mDRect;
    ListRecord mData;
};
