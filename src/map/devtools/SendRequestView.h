#pragma once

#if CLIENT_DEV_TOOLS

#include <array>
#include <string>
#include <vector>

#include "host/widgets/LoopScrollRect.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class InputField;
class ScrollRect;
}  // namespace host

// The raw request sender: the request id, the typed parameter fields and the documented requests
// to pick an id from. The host has no drop-down: a parameter's type is the field beside it, whose
// text is the caption, one of TypeOptions().
class SendRequestView : public DeclaredView<SendRequestView> {
public:
    static constexpr const char* kAssetName = "SendRequestView";
    static constexpr const char* kPath = "UI/SendRequestView/SendRequestView";
    static constexpr int kParams = 6;

    host::Button* closeBtn = nullptr;
    host::Button* sendBtn = nullptr;
    host::InputField* requestInputField = nullptr;
    host::InputField* paramNum = nullptr;
    host::ScrollRect* requestItemList = nullptr;
    host::ScrollRect* requestNumItemList = nullptr;
    std::vector<host::InputField*> paramNumList;
    std::vector<host::InputField*> paramNumTypeList;
    // The option list of each type field, in the order of paramNumTypeList.
    std::vector<std::vector<std::string>> typeOptions;

    static auto Widgets() {
        using V = SendRequestView;
        return std::array{
            Widget<&V::closeBtn>("closeBtn"),
            Widget<&V::sendBtn>("sendBtn"),
            Widget<&V::requestInputField>("requestInputField"),
            Widget<&V::paramNum>("paramNum"),
            Widget<&V::requestItemList>("requestItemList"),
            Widget<&V::requestNumItemList>("requestNumItemList"),
        };
    }

    static const std::vector<std::string>& TypeOptions();
    // Binds the parameter and type fields ("params/param{n}", "params/type{n}"), once.
    void BindParams();
    host::LoopScrollRect& Rows();
    host::LoopScrollRect& ParamRows();

    void PlayUIShowAni() override;
    void PlayUIHideAni() override;

private:
    host::LoopScrollRect& ListOver(host::ScrollRect* scroll, host::Handle<host::LoopScrollRect>& made,
                                   std::function<host::GameObject&(host::GameObject&)> makeCell);

    bool paramsBound_ = false;
    host::Handle<host::LoopScrollRect> rows_;
    host::Handle<host::LoopScrollRect> paramRows_;
};

#endif
