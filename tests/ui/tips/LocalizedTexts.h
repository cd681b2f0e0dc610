/*
 * Supplies a test with its own localisation texts for as long as the object lives. The constructor
 * writes them as XML into a bundle in a new temporary folder and resets the text table, and the
 * destructor undoes this. The registry's folder and the table are shared, so keep only one such
 * object alive at a time.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "base/text/LocalizationText.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "support/TestFolder.h"

// A localisation table of the test's own texts, in a bundle in a folder of the test's own.
class LocalizedTexts {
public:
    explicit LocalizedTexts(const std::map<std::string, std::string>& texts) {
        std::string pattern = (std::filesystem::temp_directory_path() / "feedback_texts_XXXXXX").string();
        // mkdtemp replaces the six X in place, so the string must be writable and end with them.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
        folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Localization><Texts>";
        for (const auto& [key, text] : texts)
            xml += "<TextKey name=\"" + key + "\"><CN>" + text + "</CN></TextKey>";
        xml += "</Texts></Localization>";
        host::BundleWriter writer;
        writer.Add("Assets/Kelvast/Config/Localization/LocalizationText.xml", xml);
        std::string error;
        EXPECT_TRUE(writer.Write(folder_ / LocalizationText::kBundle, error)) << error;
        LocalizationText::ResetForTests();
    }
    ~LocalizedTexts() {
        LocalizationText::ResetForTests();
        host::BundleRegistry::Clear();
        test::RemoveTree(folder_);
    }
    // A copy would remove the same folder a second time.
    LocalizedTexts(const LocalizedTexts&) = delete;
    LocalizedTexts& operator=(const LocalizedTexts&) = delete;

private:
    std::filesystem::path folder_;
};
