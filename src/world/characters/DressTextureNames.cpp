/*
 * Splits a texture id at its first underscore and joins the pieces into bundle, folder and asset
 * names, without checking that they exist.
 */
#include "world/characters/DressTextureNames.h"

namespace {

constexpr const char* kBundlePrefix = "dress_texture_bundle_";
constexpr const char* kTextureFolder = "Assets/Kelvast/Dress/texture/";

}  // namespace

std::optional<DressTextureNames> DressTextureNames::Of(std::string_view textureid) {
    const auto first = textureid.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = textureid.find('_', first + 1);
    // The suffix ends at a second underscore: "1001_1_x" gives base "1001" and suffix "1", while
    // textureid keeps the whole. Without a second one, npos makes substr take the rest.
    const auto suffixLength = second == std::string_view::npos ? std::string_view::npos : second - first - 1;
    return DressTextureNames{std::string(textureid), std::string(textureid.substr(0, first)),
                             std::string(textureid.substr(first + 1, suffixLength))};
}

std::string DressTextureNames::BodyBundle() const { return kBundlePrefix + textureid; }

std::string DressTextureNames::BodyFolder() const {
    // For "1001_1" the path ends in "1001/1001_1"; text after a second underscore is left out here
    // but stays in BodyBundle.
    return kTextureFolder + base + "/" + base + "_" + suffix;
}

std::string DressTextureNames::FaceAsset(int n) const { return base + "_face_" + std::to_string(n); }

std::string DressTextureNames::FaceBundle(int n) const { return kBundlePrefix + FaceAsset(n); }

std::string DressTextureNames::FaceFolder() const { return std::string(kTextureFolder) + "face/" + base; }

// The specular map keeps the short suffixes the dress bundles are published with.
std::string DressTextureNames::SpecularBundle() const { return BodyBundle() + "_spec"; }

std::string DressTextureNames::SpecularAsset() const { return textureid + "_SPEC"; }
