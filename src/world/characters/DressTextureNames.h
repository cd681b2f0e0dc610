#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where a dress's textures live. The texture name is a base and a suffix joined by "_" ("1001_1"):
// the body and specular textures are named after all of it, the face parts after the base.
struct DressTextureNames {
    std::string textureid;
    std::string base;
    std::string suffix;

    // None for a name without "_": it would name no bundle of the dress set.
    static std::optional<DressTextureNames> Of(std::string_view textureid);

    std::string BodyBundle() const;
    std::string BodyFolder() const;
    std::string FaceAsset(int n) const;
    std::string FaceBundle(int n) const;
    std::string FaceFolder() const;
    std::string SpecularBundle() const;
    std::string SpecularAsset() const;
};
