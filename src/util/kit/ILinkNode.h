#pragma once

// A node of a doubly linked chain that records link themselves into (friend-circle posts).
class ILinkNode {
public:
    virtual ~ILinkNode() = default;
    virtual ILinkNode* GetNext() const = 0;
    virtual void SetNext(ILinkNode* node) = 0;
    virtual ILinkNode* GetPrev() const = 0;
    virtual void SetPrev(ILinkNode* node) = 0;
};
