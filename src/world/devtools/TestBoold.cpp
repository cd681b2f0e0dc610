/*
 * Wires the two test buttons, each click lowering a stored value that the next click starts from.
 */
#include "world/devtools/TestBoold.h"

#if CLIENT_DEV_TOOLS

#include "world/headbar/GradientAssembly.h"

void TestBoold::Bind() {
    DeclareWidgets();
    xuetiao1 = &DeclareWidget<GradientAssembly>("xuetiao1");
    // The handle lets a click that comes after the screen has gone do nothing.
    const host::Handle<TestBoold> self(*this);
    BtnDamage->onClick.AddListener([self] {
        if (TestBoold* screen = self.Get()) screen->OnClickDamage();
    });
    BtnHealthBar->onClick.AddListener([self] {
        if (TestBoold* screen = self.Get()) screen->OnClickHealthBar();
    });
}

void TestBoold::OnClickDamage() {
    // From 1 the first click goes to 0.9 and the second to 0.8.
    const float to = LastGradientValue - ChangeGradientValue;
    // The drop shows at once and the trailing fill follows it down.
    if (xuetiao1) xuetiao1->SetGradientChangeValue(LastGradientValue, to, true);
    LastGradientValue = to;
}

void TestBoold::OnClickHealthBar() { LastBossHealthValue -= ChangeBossHealthValue; }

#endif
