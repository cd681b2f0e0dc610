/*
 * Makes the folders and bundles that fuzz targets read tables from, and escapes text for the XML
 * inside them. WriteTableFolder adds each XML as given, so callers pass values through
 * XmlAttribute beforehand.
 */
#include "fuzz/TableFolder.h"

#include <stdlib.h>

#include <cstdlib>

#include "host/bundle/BundleWriter.h"

std::filesystem::path MakeTableFolder(const std::string& target) {
    std::string pattern = (std::filesystem::temp_directory_path() / (target + "_XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so `pattern` holds the real folder name only after
    // this call; each call gets a folder of its own.
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
}

std::filesystem::path WriteTableFolder(const std::string& target, const std::string& bundle,
                                       const std::vector<std::pair<std::string, std::string>>& tables) {
    const std::filesystem::path folder = MakeTableFolder(target);
    host::BundleWriter writer;
    for (const auto& [path, xml] : tables) writer.Add(path, xml);
    std::string error;
    if (!writer.Write(folder / bundle, error)) std::abort();
    return folder;
}

std::string XmlAttribute(const std::string& text, ControlBytes control) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // Without the cast, a byte such as 0xC3 is negative where char is signed and would
                // be dropped as a control byte. Drop keeps tabs but removes newlines (0x0A).
                if (control == ControlBytes::Keep || static_cast<unsigned char>(c) >= 0x20 || c == '\t')
                    out.push_back(c);
        }
    }
    return out;
}
