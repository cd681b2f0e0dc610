/*
 * Measures the text the label holds on entry, sizes the box from it and then puts the given text
 * into the label with each "|" turned into a line break.
 */
#include "ui/effects/CheckWord.h"

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/TextMetrics.h"

void CheckWord::checkLength(const std::string& orginValue) {
    host::Text* text = label.Get();
    if (!text) return;
    const auto* labelRect = text->GetGameObject().GetComponent<host::RectTransform>();
    const float width = labelRect ? labelRect->Size().x : 0;
    int lines = 0;
    std::string::size_type start = 0;
    for (;;) {
        const auto bar = text->text.find('|', start);
        const std::string part = text->text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        const float advance = host::TextMetrics::PreferredWidth(part, text->fontSize, false);
        // A part 250 wide in a label 100 wide counts 2 + 1 = 3 lines. Without a width each part
        // counts one, which avoids dividing by zero.
        lines += (width > 0 ? static_cast<int>(advance / width) : 0) + 1;
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (auto* own = GetGameObject().GetComponent<host::RectTransform>()) {
        // Two lines at font size 20 give 2 * 23 + 10 = 56.
        own->SetSizeDelta({width + 40, static_cast<float>(lines) * (text->fontSize + 3) + 10});
    }
    std::string shown = orginValue;
    for (char& c : shown) {
        if (c == '|') c = '\n';
    }
    text->text = shown;
}
