#pragma once

#include <memory>
#include <string>

#include "core/model/IDataModel.h"
#include "core/records/CommonEnum.h"
#include "features/enhance/gems/synthesis/GemSynthesisView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "ui/widget/CommonWidgetData.h"

class BaseUIView;

// The gem synthesis window: opens on the ordinary or the quick tab, builds its tab bar once per
// login, lets the quick tab open only for a VIP level with the quick synthesis, loads each tab's
// screen under its background and hands it to the tab's mediator.
class GemSynthesisMediator : public host::TableMediator<GemSynthesisMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "GemSynthesisMediator";
    static constexpr const char* kUIPath = "UI/GemSynthesis/GemSynthesisTemplate";
    static constexpr const char* kOrdinaryPath = "UI/GemSynthesis/OrdinarySynthesis";
    static constexpr const char* kQuickPath = "UI/GemSynthesis/QuickSynthesis";
    static constexpr const char* kAtlas = "SpriteSheet/gem";
    static constexpr std::int32_t kVipQuick = 2;

    GemSynthesisMediator();
    ~GemSynthesisMediator() override;
    static host::InterestTable<GemSynthesisMediator> Interests();

    GemSynthesisView* View() const { return view_.Get(); }

    std::shared_ptr<CommonWidgetData> cwd;
    CommonEnum::GemSynthesisType gemSynthesisType = CommonEnum::GemSynthesisType::None;

    void showView(const std::string& name);
    void OnClickTabToggle(host::GameObject* tab, int index, bool selected);
    void BtnOrdinarySynthesisOnClick(bool flag);
    void BtnQuickSynthesisOnClick(bool flag);
    void CloseView();

    void Reset() override { cwd.reset(); }

private:
    void OnOrdinaryOpen();
    void OnQuickOpen();
    void OnLoaded(GemSynthesisView& view, const std::string& name);
    void BuildTabBar(GemSynthesisView& view);
    void ShowTab(bool quick);
    void OnTabLoaded(bool quick, BaseUIView& screen);

    host::Handle<GemSynthesisView> view_;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<GemSynthesisMediator*> self_ = std::make_shared<GemSynthesisMediator*>(this);
};
