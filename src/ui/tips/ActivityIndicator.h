#pragma once

#include <array>
#include <optional>
#include <string>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

enum class ActivityIndicatorViewType { WITH_TXT_TIP = 0, NO_TXT_TIP = 1 };

// The busy indicator's screen: a full-screen mask, a spinner and an optional text on its backing.
class ActivityIndicatorView : public DeclaredView<ActivityIndicatorView> {
public:
    static constexpr const char* kAssetName = "ActivityIndicatorView";

    host::Image* imgTxtTip = nullptr;
    host::Image* imgCircle = nullptr;
    host::Image* imgMask = nullptr;
    host::Text* txtInfo = nullptr;
    bool blRotateIsStart = false;
    int intSpeed = 100;

    static auto Widgets() {
        return std::array{
            Widget<&ActivityIndicatorView::imgMask>(""),
            Widget<&ActivityIndicatorView::imgTxtTip>("title"),
            Widget<&ActivityIndicatorView::txtInfo>("title/TxtInfo"),
            Widget<&ActivityIndicatorView::imgCircle>("Circle"),
        };
    }

    void Fill(ActivityIndicatorViewType type, const std::string& info);

protected:
    void OnEnable() override { blRotateIsStart = true; }
    void OnDisable() override { blRotateIsStart = false; }
    void Update() override;
};

// The spinner shown while the client waits for the server. It has no time-out: it stays until a
// caller hides it. There is one indicator, whoever shows it: a hide closes it for every caller.
class ActivityIndicator {
public:
    static void ShowActivityIndicatorView(ActivityIndicatorViewType type,
                                          std::optional<std::string> info = std::nullopt);
    static void HideActivityIndicatorView();
    // Shows the indicator without text and hides it a second later, whatever indicator is open
    // then.
    static void ShowNetWaitingForASecond();

    static ActivityIndicatorView* activityIndicatorView();
    static bool IsShown();
    static void ResetForTests();

private:
    static void Open(ActivityIndicatorViewType type, const std::optional<std::string>& info);
};
