#include "base/text/LocalizationText.h"

#include <utility>

#include <rapidxml/rapidxml.hpp>

#include "base/singleton/TestReset.h"
#include "base/xml/XmlText.h"
#include "host/bundle/BundleRegistry.h"
#include "host/log/Log.h"

namespace {

using Node = rapidxml::xml_node<>;

std::string_view NameOf(const Node* node) { return {node->name(), node->name_size()}; }

Node* FirstElement(Node* node) {
    while (node && node->type() != rapidxml::node_element) node = node->next_sibling();
    return node;
}

// All text below the element, in document order.
void AppendInnerText(const Node* node, std::string& text) {
    for (const Node* child = node->first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_data || child->type() == rapidxml::node_cdata) {
            text.append(child->value(), child->value_size());
        } else if (child->type() == rapidxml::node_element) {
            AppendInnerText(child, text);
        }
    }
}

}  // namespace

std::string LocalizationText::GetText(std::string_view key) {
    const auto& content = GetContent();
    auto it = content.find(std::string(key));
    if (it == content.end() || it->second.empty()) return std::string(key);
    return it->second;
}

void LocalizationText::SetLanguage(const std::string& code) {
    if (code == _language) return;
    _language = code;
    _content.clear();
    CreateContent();
}

const std::unordered_map<std::string, std::string>& LocalizationText::GetContent() {
    if (_content.empty()) CreateContent();
    return _content;
}

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kLocalizationTextResetFiled = TestReset::File(&LocalizationText::ResetForTests);

void LocalizationText::ResetForTests() {
    _content.clear();
    _language = "CN";
    _failureLogged = false;
}

void LocalizationText::CreateContent() {
    const auto fail = [](const std::string& why) {
        if (!std::exchange(_failureLogged, true)) host::Log::Error("LocalizationText: " + why);
    };
    std::string error;
    std::optional<std::string> text;
    if (loadSync) {
        const std::string file(kBundle);
        text = loadSync(file.substr(0, file.size() - std::string_view(".bundle").size()), kAsset);
    } else {
        host::Bundle* bundle = host::BundleRegistry::Find(kBundle);
        if (!bundle) bundle = host::BundleRegistry::Load(kBundle, error);
        if (bundle) text = bundle->LoadText(kAsset);
    }
    if (!text) {
        fail("no " + std::string(kAsset) + " in " + kBundle + (error.empty() ? "" : ": " + error));
        return;
    }
    std::string parseError;
    if (!ParseContent(std::move(*text), _language, _content, parseError)) {
        fail(std::string(kAsset) + " cannot be read: " + parseError);
        return;
    }
    _failureLogged = false;
}

bool LocalizationText::ParseContent(std::string text, const std::string& language,
                                    std::unordered_map<std::string, std::string>& content,
                                    std::string& error) {
    rapidxml::xml_document<> document;
    try {
        XmlText::Parse(document, text);
    } catch (const XmlText::Error& parseError) {
        error = parseError.what();
        return false;
    }
    content.clear();
    // The document element, then its first child: the container of the entries.
    Node* root = FirstElement(document.first_node());
    Node* container = root ? FirstElement(root->first_node()) : nullptr;
    if (!container) return true;
    for (Node* entry = FirstElement(container->first_node()); entry;
         entry = FirstElement(entry->next_sibling())) {
        if (NameOf(entry) != "TextKey") continue;
        const auto* nameAttribute = entry->first_attribute("name");
        const std::string key =
            nameAttribute ? std::string(nameAttribute->value(), nameAttribute->value_size()) : "";
        for (Node* child = FirstElement(entry->first_node()); child;
             child = FirstElement(child->next_sibling())) {
            if (NameOf(child) != language || content.count(key) != 0) continue;
            std::string value;
            AppendInnerText(child, value);
            content.emplace(key, value.empty() ? "No Text for " + key + " found" : std::move(value));
        }
    }
    return true;
}
