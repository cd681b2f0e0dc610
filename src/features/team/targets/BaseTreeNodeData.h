#pragma once

#include <any>
#include <vector>

// A tree node with children of a type the node does not fix. The children are absent until set;
// asking for them as another type than they were stored gives none.
class BaseTreeNodeData {
public:
    virtual ~BaseTreeNodeData() = default;

    template <class T>
    const std::vector<T>* GetChildren() const {
        return std::any_cast<std::vector<T>>(&m_Children);
    }
    template <class T>
    std::vector<T>* GetChildren() {
        return std::any_cast<std::vector<T>>(&m_Children);
    }
    template <class T>
    void SetChildren(std::vector<T> children) {
        m_Children = std::move(children);
    }

protected:
    std::any m_Children;
};
