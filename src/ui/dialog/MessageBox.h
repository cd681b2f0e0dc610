#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/CanvasLayerOption.h"
#include "ui/view/DeclaredView.h"

enum class MessageBoxStyleType : std::int32_t { OK = 0, OK_CANCLE = 1, OK_CANCLE_SPECIAL_0 = 2 };

// The enumerator's name, which also names the kind's template ("MessageBoxView-" + name).
const char* MessageBoxStyleName(MessageBoxStyleType kind);

// The dialog's screen: title, message, one or two buttons, an optional close button and an
// optional count-down on the cancel caption. The three kinds have templates of their own, so each
// kind has its own list beside the one every kind shares.
class MessageBoxView : public DeclaredView<MessageBoxView> {
public:
    static constexpr float TIMEOUT = 4.0f;

    MessageBoxStyleType style = MessageBoxStyleType::OK;
    float leftTime = 0;
    host::Text* txtTitle = nullptr;
    host::Button* btnClose = nullptr;
    host::Text* txtDetailMsg = nullptr;
    host::Button* btnOk = nullptr;
    host::Button* btnCancle = nullptr;
    host::Text* btnCancleTitle = nullptr;
    std::string strCancleTitle;

    std::function<void()> okOnClick;
    std::function<void()> cancleOnClick;
    std::function<void()> timeoutCallback;
    std::function<void()> closeOnClick;
    // The dialog stands in for the same dialog still open (the reconnect check shows its dialog
    // again every second): the player sees no new dialog, so it does not sound as one.
    bool sameAsOpen = false;

    static auto Widgets() { return std::array{Widget<&MessageBoxView::btnClose>("BG/CommonTitle/BtnClose")}; }
    static std::span<const WidgetRow<MessageBoxView>> KindWidgets(MessageBoxStyleType kind) {
        static const std::array ok{
            Widget<&MessageBoxView::txtTitle>("BG/CommonTitle/Title"),
            Widget<&MessageBoxView::txtDetailMsg>("BG/Scroll View/Viewport/Content/Msg"),
            Widget<&MessageBoxView::style01_>("BG/Style01"),
            Widget<&MessageBoxView::style02_>("BG/Style02"),
            Widget<&MessageBoxView::btnOk>("BG/Style01/BtnOK"),
            Widget<&MessageBoxView::btnOkTitle_>("BG/Style01/BtnOK/Text"),
        };
        static const std::array okCancle{
            Widget<&MessageBoxView::txtTitle>("BG/CommonTitle/Title"),
            Widget<&MessageBoxView::txtDetailMsg>("BG/Scroll View/Viewport/Content/Msg"),
            Widget<&MessageBoxView::style01_>("BG/Style01"),
            Widget<&MessageBoxView::style02_>("BG/Style02"),
            Widget<&MessageBoxView::btnOk>("BG/Style02/BtnOK"),
            Widget<&MessageBoxView::btnOkTitle_>("BG/Style02/BtnOK/Text"),
            Widget<&MessageBoxView::btnCancle>("BG/Style02/BtnCancle"),
            Widget<&MessageBoxView::btnCancleTitle>("BG/Style02/BtnCancle/Text"),
        };
        static const std::array special{
            Widget<&MessageBoxView::txtDetailMsg>("BG/Msg"),
            Widget<&MessageBoxView::btnOk>("BG/BtnOK"),
            Widget<&MessageBoxView::btnOkTitle_>("BG/BtnOK/Text"),
            Widget<&MessageBoxView::btnCancle>("BG/BtnCancle"),
            Widget<&MessageBoxView::btnCancleTitle>("BG/BtnCancle/Text"),
            Widget<&MessageBoxView::closeControl_>("BG/CommonTitle/BtnClose/Close"),
        };
        switch (kind) {
            case MessageBoxStyleType::OK_CANCLE:
                return okCancle;
            case MessageBoxStyleType::OK_CANCLE_SPECIAL_0:
                return special;
            case MessageBoxStyleType::OK:
                break;
        }
        return ok;
    }

    void UpdateMessageBoxView(const std::string& title, const std::string& message, MessageBoxStyleType kind,
                              bool isNeedTimer, std::int32_t remainTime, const std::string& okTitle,
                              const std::string& cancleTitle, bool hideCloseBtn);

    // The captions of the buttons shown, confirm first, as the player reads them.
    std::vector<std::string> ShownCaptions() const;

protected:
    void Start() override;

private:
    host::Task CountDown();
    void Listen(host::Button& button, std::function<void()> MessageBoxView::*handler);
    static void SetCaption(host::Text& caption, const std::string& text);

    host::Image* style01_ = nullptr;
    host::Image* style02_ = nullptr;
    host::Text* btnOkTitle_ = nullptr;
    host::Button* closeControl_ = nullptr;
};

// The one modal dialog of the client. At most one is open; opening another replaces it without
// running any of the old one's actions. Each kind opens its own template ("MessageBoxView-" + the
// kind's name, at the top of the built-in resources), whose buttons carry their default captions.
//
// A button closes the dialog before it runs its action, so that a dialog the action opens stays.
class MessageBox {
public:
    using Action = std::function<void()>;

    static void Show(const std::string& title, const std::string& message, Action okAction = {},
                     MessageBoxStyleType kind = MessageBoxStyleType::OK, Action cancleAction = {},
                     Action timeoutAction = {}, std::int32_t remainTime = 0, const std::string& okTitle = {},
                     const std::string& cancleTitle = {},
                     CanvasLayerOption layer = CanvasLayerOption::Overlay, bool hideCloseBtn = false,
                     bool useHideUI = false);
    // The patcher's and the server list's entry; the same dialog.
    static void ShowUpLoading(const std::string& title, const std::string& message, Action okAction = {},
                              MessageBoxStyleType kind = MessageBoxStyleType::OK, Action cancleAction = {},
                              Action timeoutAction = {}, std::int32_t remainTime = 0,
                              const std::string& okTitle = {}, const std::string& cancleTitle = {},
                              CanvasLayerOption layer = CanvasLayerOption::Overlay, bool hideCloseBtn = false,
                              bool useHideUI = false);
    static void Hide();

    static MessageBoxView* messageBoxView();
    // The screen of a dialog style: what its template is found by.
    static std::string TemplatePath(MessageBoxStyleType kind);
    static void ResetForTests();

private:
    static void OnOk();
    static void OnCancle();
    static void OnClose();
    static void OnTimeout();
};
