/*
 * Wires the development test screens, in builds with CLIENT_DEV_TOOLS only: one raises the two
 * kinds of tip, the other loads an atlas from debug buttons.
 */
#include "ui/devtools/TestScreens.h"

#if CLIENT_DEV_TOOLS

#include "host/gui/Gui.h"
#include "ui/tips/PMDTips.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIAtlasMgr.h"

void TestPMDAndTips::Bind() {
    // The button pointers are null until the widgets are declared, so this precedes the listeners.
    DeclareWidgets();
    const host::Handle<TestPMDAndTips> self(*this);
    btnPMD->onClick.AddListener([self] {
        if (TestPMDAndTips* screen = self.Get()) screen->OnClickPMD();
    });
    btnTips->onClick.AddListener([self] {
        if (TestPMDAndTips* screen = self.Get()) screen->OnClickTips();
    });
}

void TestPMDAndTips::OnClickPMD() { PMDTips::ShowPopTips("跑马灯公告提示"); }

void TestPMDAndTips::OnClickTips() { PopTips::ShowPopTips("飘窗提示"); }

void TestStartup::Awake() {
    host::Gui::AddDrawer(*this, [] {
        // The drawer runs repeatedly, and a load starts only in a pass where Button returns true.
        if (host::Gui::Button({10, 10, 300, 40}, "Load ItemIcon UIAtlas Async"))
            UIAtlasMgr::instance().LoadUIAtlasAsync(kAtlas);
        if (host::Gui::Button({10, 60, 300, 40}, "Load ItemIcon UIAtlas Sync"))
            UIAtlasMgr::instance().LoadUIAtlasSync(kAtlas);
    });
}

#endif
