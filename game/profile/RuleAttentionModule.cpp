/*
 * Puts the current language's word pictures on the notice and covers the table for as long as it
 * is up. SetCovered(true) on opening is matched by SetCovered(false) in OnBtnClick, and
 * CloseThisView runs that same handler, so both ways out play the sound, uncover the table and
 * then close.
 */
#include "game/profile/RuleAttentionModule.h"

#include "engine/core/Object.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/SpriteManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UISprites.h"
#include "framework/ui/UIWidget.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::UIManager;

namespace {

void PlaySound(SoundType type) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(type);
}

void ShowWordPicture(KorvaneFrame::UI::UIWidget* widget, const char* spriteName) {
  engine::Image* image = widget->image();
  if (!image) return;
  // The sprite goes in first because the native size is taken from it; in the other order the
  // widget would keep the size of the previous word.
  image->setSprite(KorvaneFrame::UI::UISprites::FromRecord(SpriteManger::GetLanguageSprite(spriteName)));
  image->setNativeSize();
}

}  // namespace

GameModule* RuleAttentionModule::Table() { return GameModule::Find(_gameModule); }

void RuleAttentionModule::onFirstFrame() { SetLanguageImage(); }

void RuleAttentionModule::SetLanguageImage() {
  ShowWordPicture(FindWidget("AttentionTitle#"), "Attention");
  KorvaneFrame::UI::UIWidget* button = FindWidget("ContinueImage#");
  ShowWordPicture(button, "CONTINUE");
  // Has to follow ShowWordPicture, whose setNativeSize would otherwise undo the width limit.
  AdjustImageWidth(button->rectTransform(), kContinueMaxWidth);
}

void RuleAttentionModule::OpenModuleView() {
  UIModuleBase::OpenModuleView();
  PlaySound(SoundType::OpenView);
  if (GameModule* table = Table()) table->SetCovered(true);
}

void RuleAttentionModule::OnBtnClick() {
  PlaySound(SoundType::OpenView);
  if (GameModule* table = Table()) table->SetCovered(false);
  CloseModuleViewAnime();
}

void RuleAttentionModule::CloseThisView() { OnBtnClick(); }

void RuleAttentionModule::RegisterType() {
  UIModuleBase::RegisterType<RuleAttentionModule>("RuleAttentionModule");
  engine::ComponentRegistry::addMethod("RuleAttentionModule", "OnBtnClick", &RuleAttentionModule::OnBtnClick);
}

}  // namespace Korvane::Quelt
