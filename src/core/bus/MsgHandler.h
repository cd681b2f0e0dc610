#pragma once

#include <any>
#include <typeinfo>
#include <vector>

// The values a sender passes with a MessagerMgr message.
class MsgArgs {
public:
    MsgArgs() = default;

    std::vector<std::any> paramList;
};

// A handler of MessagerMgr: one method of one target object, taking (sender, arguments); the
// arguments are null when the sender passed none. Two handlers are equal when target and method
// are equal, so a caller can make a new handler for each add and remove:
//
//     MessagerMgr::getInstance().addMessageLister(this, "STORY_SKIP",
//                                                 MsgHandler::Of<&SceneController::OnStorySkip>(this));
class MsgHandler {
public:
    MsgHandler() = default;

    template <auto Method, class T>
    static MsgHandler Of(T* target) {
        MsgHandler handler;
        if (target == nullptr) return handler;
        handler.target_ = const_cast<void*>(static_cast<const void*>(target));
        handler.method_ = &typeid(MethodTag<Method>);
        handler.invoke_ = [](void* object, const std::any& sender, const MsgArgs* e) {
            (static_cast<T*>(object)->*Method)(sender, e);
        };
        return handler;
    }

    // False for a default-made handler or one made over no target.
    explicit operator bool() const { return invoke_ != nullptr; }

    void operator()(const std::any& sender, const MsgArgs* e) const { invoke_(target_, sender, e); }

    friend bool operator==(const MsgHandler& a, const MsgHandler& b) {
        if (a.target_ != b.target_) return false;
        if (a.method_ == nullptr || b.method_ == nullptr) return a.method_ == b.method_;
        return *a.method_ == *b.method_;
    }

private:
    template <auto Method>
    struct MethodTag {};

    void* target_ = nullptr;
    // The method's identity: type identities compare reliably where function addresses may be
    // folded together by the linker.
    const std::type_info* method_ = nullptr;
    void (*invoke_)(void*, const std::any&, const MsgArgs*) = nullptr;
};
