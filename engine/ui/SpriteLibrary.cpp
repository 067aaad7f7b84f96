/*
 * Holds one shared table of named sprites and an optional resolver, both inside a function-local
 * static. Code and sprite sheets fill the table through add(), and find() falls back from the
 * table to the resolver and then to an image resource. Loading a sheet reports errors by throwing,
 * whereas a failed lookup only logs a warning and returns null.
 */
#include "engine/ui/SpriteLibrary.h"

#include <unordered_map>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Storage.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"

namespace engine {
namespace {
struct State {
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
  SpriteLibrary::Resolver resolver;
};
State& state() {
  static State s;
  return s;
}
// Assigning a fresh State drops the sprites and the resolver together.
const StaticReset kReset([] { state() = State{}; });
}  // namespace

void SpriteLibrary::add(const std::string& name, std::shared_ptr<Sprite> sprite) {
  // A sprite that already has a name keeps it, so its own name may differ from the key it is
  // stored under.
  if (sprite && sprite->name().empty()) sprite->setName(name);
  state().sprites[name] = std::move(sprite);
}

void SpriteLibrary::remove(const std::string& name) { state().sprites.erase(name); }

void SpriteLibrary::setResolver(Resolver resolver) { state().resolver = std::move(resolver); }

bool SpriteLibrary::has(const std::string& name) { return state().sprites.count(name) != 0; }

std::shared_ptr<Sprite> SpriteLibrary::find(const std::string& name) {
  auto& s = state();
  // A registered name hides the resolver and the resources, even if a null sprite was stored under
  // it; that null comes back without a warning.
  if (auto it = s.sprites.find(name); it != s.sprites.end()) return it->second;
  // Resolver results are not stored, so the resolver is asked again at each lookup, while the
  // resource sprite below is kept in the table.
  if (s.resolver)
    if (auto sp = s.resolver(name)) return sp;
  if (auto tex = Texture::fromResource(name)) {
    auto sp = Sprite::whole(tex);
    sp->setName(name);
    s.sprites[name] = sp;
    return sp;
  }
  Log::warning("sprite " + name + " not found");
  return nullptr;
}

int SpriteLibrary::loadSheet(const std::filesystem::path& file) {
  auto text = Storage::readFile(file);
  if (!text) throw TemplateError(file.string(), 0, "cannot read the sprite sheet");
  // Receives the text as well as the path, so that fail() can turn a node's offset into a line
  // number.
  TemplateContext ctx(file.string(), &*text);
  pugi::xml_document doc;
  auto result = doc.load_buffer(text->data(), text->size());
  if (!result) throw TemplateError(file.string(), 1, std::string("malformed XML: ") + result.description());
  auto root = doc.document_element();
  if (std::string(root.name()) != "SpriteSheet") ctx.fail(root, "the root element must be <SpriteSheet>");
  const std::string texName = root.attribute("texture").value();
  std::shared_ptr<Texture> tex;
  const auto beside = file.parent_path() / texName;
  std::error_code ec;
  // The error_code overload reports a file system error as false instead of throwing, which leads
  // on to the resource lookup.
  if (std::filesystem::is_regular_file(beside, ec)) {
    std::string why;
    tex = Texture::load(beside, &why);
    if (!tex) ctx.fail(root, "texture " + beside.string() + " unreadable: " + why);
  } else {
    tex = Texture::fromResource(texName);
    if (!tex) ctx.fail(root, "texture \"" + texName + "\" not found");
  }
  int n = 0;
  for (auto node : root.children("Sprite")) {
    Props p(node);
    const std::string name = p.str("name");
    if (name.empty()) ctx.fail(node, "a <Sprite> without a name");
    // Without a rect attribute the sprite covers the whole texture; tex cannot be null here, since
    // both branches above fail otherwise.
    const Vec4 r = p.vec4("rect", {0.f, 0.f, static_cast<float>(tex->width()), static_cast<float>(tex->height())});
    auto sp = Sprite::create(tex, {r.x, r.y, r.z, r.w}, p.vec2("pivot", {0.5f, 0.5f}), p.num("pixelsPerUnit", 100.f),
                             p.vec4("border", {}));
    p.checkAllUsed();
    sp->setName(name);
    // Sprites are registered as they are read: a repeated name replaces the earlier one, and an
    // error in a later node leaves those before it in the table.
    add(name, sp);
    ++n;
  }
  return n;
}

}  // namespace engine
