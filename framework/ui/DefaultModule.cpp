/*
 * Both handlers sound first and throw a LookupError when the scene has no SoundManager; in that
 * case the No button does not get as far as closing the dialog.
 */
#include "framework/ui/DefaultModule.h"

#include "engine/core/LookupError.h"
#include "framework/sound/SoundManager.h"

namespace Korvane::Quelt {

namespace {
void playOpenView() {
  if (!SoundManager::instance) throw engine::LookupError("DefaultModule: the scene has no SoundManager");
  SoundManager::instance->PlaySound(SoundType::OpenView);
}
}  // namespace

void DefaultModule::OnYesBtnClick() { playOpenView(); }

void DefaultModule::OnNoBtnClick() {
  playOpenView();
  CloseModuleViewAnime();
}

void DefaultModule::Register() {
  RegisterType<DefaultModule>("DefaultModule");
  // Templates bind to these strings, so renaming a handler in C++ alone leaves them valid.
  engine::ComponentRegistry::addMethod("DefaultModule", "OnYesBtnClick", &DefaultModule::OnYesBtnClick);
  engine::ComponentRegistry::addMethod("DefaultModule", "OnNoBtnClick", &DefaultModule::OnNoBtnClick);
}

}  // namespace Korvane::Quelt
