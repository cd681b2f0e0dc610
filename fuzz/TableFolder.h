#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The tables a fuzz target reads, written as one table bundle (each entry a path in the bundle and
// its XML) into a new folder under the temporary directory, named after the target. A target
// writes it once and keeps it for every input; when it cannot be written the process stops, since
// no input could then mean what the target says.
std::filesystem::path WriteTableFolder(const std::string& target, const std::string& bundle,
                                       const std::vector<std::pair<std::string, std::string>>& tables);

// A new empty folder under the temporary directory, named after the target, for a target that
// writes its tables anew for every input; when it cannot be made the process stops.
std::filesystem::path MakeTableFolder(const std::string& target);

// The text as an XML attribute value: markup characters escaped, and the control bytes the XML
// reader refuses dropped, or kept for a target whose loader is to meet them.
enum class ControlBytes { Drop, Keep };
std::string XmlAttribute(const std::string& text, ControlBytes control = ControlBytes::Drop);
