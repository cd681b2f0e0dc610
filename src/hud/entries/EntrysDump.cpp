/*
 * Prints the state of the HUD's entry buttons and alert banners as text lines. Write looks up the
 * main view and the alert mediator, then hands each group or banner to a helper. Missing objects
 * become null pointers that are reported in the output, so the dump also works before the HUD has
 * loaded.
 */
#include "hud/entries/EntrysDump.h"

#include <cmath>
#include <ostream>
#include <string>

#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "hud/MainUIView.h"
#include "hud/alert/MainHintAlertMediator.h"
#include "hud/entries/MainUIRightTopEntrysView.h"
#include "ui/screen/UIManager.h"

namespace {

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
long Rounded(float value) { return std::lround(value); }

// A red point is any child named like one that shows.
bool RedShown(const host::GameObject& button) {
    // Both spellings are looked up, and one visible child is enough.
    for (const char* name : {"RedPoint", "radPoint"})
        if (const host::GameObject* red = button.FindChild(name); red && red->ActiveSelf()) return true;
    return false;
}

void WriteGroup(std::ostream& out, const char* label, const host::GameObject* group) {
    if (!group) {
        out << "hud: " << label << " none\n";
        return;
    }
    int shown = 0;
    // Each active child adds one, as true converts to 1. The total has to be known before the
    // buttons are listed, hence a separate pass.
    for (std::size_t i = 0; i < group->ChildCount(); ++i) shown += group->GetChild(i).ActiveSelf();
    out << "hud: " << label << " shown=" << shown << '\n';
    for (std::size_t i = 0; i < group->ChildCount(); ++i) {
        const host::GameObject& button = group->GetChild(i);
        if (!button.ActiveSelf()) continue;
        out << "hud:   " << button.Name();
        // The slot is left out for a button without a rect.
        if (const auto* rect = button.GetComponent<host::RectTransform>()) {
            const glm::vec2 at = rect->AnchoredPosition();
            out << " slot=(" << Rounded(at.x) << ',' << Rounded(at.y) << ')';
        }
        out << " red=" << (RedShown(button) ? "yes" : "no") << '\n';
    }
}

void WriteBanner(std::ostream& out, const char* label, host::GameObject* banner, const host::Text* text) {
    // Starts with a space and ends without a newline, because both banners continue the alert line
    // that Write finishes.
    out << ' ' << label << '=';
    if (!banner || !banner->ActiveSelf()) {
        out << "hidden";
        return;
    }
    out << "shown \"" << (text ? text->text : std::string()) << '"';
}

}  // namespace

void EntrysDump::Write(std::ostream& out) {
    // The cast also gives null when the UI found under that name is of another type.
    const auto* view = dynamic_cast<const MainUIView*>(UIManager::GetUI(MainUIView::ASSET_NAME));
    const host::GameObject* hud = view ? &view->GetGameObject() : nullptr;
    const host::GameObject* rightTop = hud ? hud->FindChild("OtherEntrysPrefab") : nullptr;
    if (const auto* entries = rightTop ? rightTop->GetComponent<MainUIRightTopEntrysView>() : nullptr)
        out << "hud: right-top " << (entries->isExpand ? "unfolded" : "folded") << '\n';
    WriteGroup(out, "right-top buttons", rightTop ? rightTop->FindChild("Group") : nullptr);
    WriteGroup(out, "growth buttons", hud ? hud->FindChild("GrowthEntrysPrefab/Group") : nullptr);

    auto* alerts = host::Registered<MainHintAlertMediator>();
    MainHintAlert* panel = alerts ? alerts->Panel() : nullptr;
    out << "hud: alert " << (panel ? "loaded" : "not loaded");
    if (panel) {
        WriteBanner(out, "hint", panel->HintBanner(), panel->GetHintAlertText());
        WriteBanner(out, "warning", panel->WarningBanner(), panel->GetWarningAlertText());
    }
    out << '\n';
}
