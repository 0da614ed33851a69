/*
 * Lets a material's fields be read and written by property name. Two names each stand for the
 * colour and the texture, the texture's offset goes by the texture's names, and integers are kept
 * under any name in a map. The plain material lives in a service.
 */
#include "platform/render/material.h"

#include "platform/scene/service.h"

namespace brindlemoor::render {
namespace {

bool namesColor(std::string_view property) { return property == "_Color" || property == "_BaseColor"; }
bool namesTexture(std::string_view property) { return property == "_BaseMap" || property == "_MainTex"; }

struct PlainMaterial : scene::Service {
  MaterialPtr material = share(Material{.name = "Plain"});
};

}  // namespace

Color Material::getColor(std::string_view property) const { return namesColor(property) ? color : colors::white; }

void Material::setColor(std::string_view property, Color value) {
  if (namesColor(property)) color = value;
}

TexturePtr Material::getTexture(std::string_view property) const { return namesTexture(property) ? texture : nullptr; }

void Material::setTexture(std::string_view property, TexturePtr value) {
  if (namesTexture(property)) texture = std::move(value);
}

Vec2 Material::getTextureOffset(std::string_view property) const {
  return namesTexture(property) ? textureOffset : Vec2(0);
}

void Material::setTextureOffset(std::string_view property, Vec2 offset) {
  if (namesTexture(property)) textureOffset = offset;
}

void Material::setInt(std::string_view property, int value) {
  ints[std::string(property)] = value;
  // Whatever is neither 0 nor 1 blends as alpha, so 5 does so as well as 10. The number itself
  // stays readable through getInt.
  if (property == "_DstBlend") blend = value == 0 ? Blend::Opaque : value == 1 ? Blend::Additive : Blend::Alpha;
}

int Material::getInt(std::string_view property) const {
  // The map compares with std::less<>, so a string_view is looked up without building a string.
  const auto found = ints.find(property);
  return found == ints.end() ? 0 : found->second;
}

const MaterialPtr& plainMaterial() { return scene::service<PlainMaterial>().material; }

}  // namespace brindlemoor::render
