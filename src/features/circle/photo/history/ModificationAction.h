#pragma once

#include <any>

// An edit between two states of a decoration, kept beside the history's records; the history
// records whole states instead, so nothing makes one.
class ModificationAction {
public:
    virtual ~ModificationAction() = default;
    virtual void Modify() {}

    std::any m_StartObject;
    std::any m_EndObject;
};
