/*
 * Loads a UI template from the current engine's resources, giving null when there is no engine, no
 * file or no valid template.
 */
#include "framework/ui/UiTemplateLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

std::shared_ptr<engine::UiTemplate> Korvane::Quelt::AssetLoader<engine::UiTemplate>::Load(const std::string& path) {
  if (!engine::Engine::hasCurrent()) return nullptr;
  auto file = engine::Engine::current().resources().find(path, {".xml"});
  if (!file) return nullptr;
  // Only TemplateError becomes null here; any other exception reaches the caller.
  try {
    // Shared read-only: instantiation never changes a template.
    return std::const_pointer_cast<engine::UiTemplate>(engine::UiTemplate::loadFile(*file));
  } catch (const engine::TemplateError& e) {
    engine::Log::error(e.what());
    return nullptr;
  }
}
