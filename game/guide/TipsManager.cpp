/*
 * A toast request goes through Spawn, which tests the gate, shuts it and builds the toast from its
 * template; the calling method then gives the toast its text and starts it. The toast reports its
 * end to OnTipsEnd, which opens the gate again. The gate flag belongs to the table, while current_
 * remembers which toast is entitled to open it. The table is looked up when needed, because the
 * manager can exist before it.
 */
#include "game/guide/TipsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/core/Object.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplate.h"
#include "framework/assets/AssetManager.h"
#include "framework/localization/LanguageService.h"
#include "framework/tool/SystemDefine.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UiTemplateLoader.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/guide/TipsTextObj.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

namespace {

engine::StaticReset gReset([] { TipsManager::instance = nullptr; });

// Just above the table's canvas and the dialogs' canvas, below the next one.
constexpr int kTipsSortingAbove = 6;

// A canvas at order 10 gives a layer at 16; without a canvas, or without a Canvas component on it,
// the base is 0 and the layer sits at 6.
engine::Object* TipsLayer(engine::Engine& e, const char* name, engine::Object* canvas) {
  engine::Object* o = e.createObject(name, canvas);
  engine::RectTransform::ensure(o)->stretchToParent();
  auto* layer = o->addComponent<engine::Canvas>();
  const auto* base = canvas ? canvas->getComponent<engine::Canvas>() : nullptr;
  layer->setOverrideSorting(true);
  layer->setSortingOrder((base ? base->sortingOrder() : 0) + kTipsSortingAbove);
  return o;
}

}  // namespace

// ---------------------------------------------------------------------------
// Life

TipsManager* TipsManager::Create(engine::Engine& e) {
  engine::Object* o = e.createObject("TipsManager");
  auto* tips = o->addComponent<TipsManager>();
  tips->gameTipsRoot = TipsLayer(e, "GameTipsRoot", KorvaneFrame::Tool::SystemDefine::gameCanvas());
  tips->uiTipsRoot = TipsLayer(e, "UITipsRoot", KorvaneFrame::Tool::SystemDefine::uiCanvas());
  return tips;
}

// A second manager does not take over the published pointer, and its destruction leaves that
// pointer alone.
void TipsManager::onCreate() {
  if (!instance) instance = this;
}

void TipsManager::onDestroy() {
  if (instance == this) instance = nullptr;
  // The subscription is removed only if the service it was made on is still the current one;
  // language_ is a plain pointer and must not be followed after that service is gone.
  if (languageSubscription_ && LanguageService::Peek() == language_)
    language_->ChangeLanguageEvent.remove(languageSubscription_);
  languageSubscription_ = 0;
}

// The table is cached weakly, so once it is destroyed the next call searches again and stores the
// new one. Callers must expect null.
GameModule* TipsManager::gameModule() {
  if (auto* table = dynamic_cast<GameModule*>(_gameModule.get())) return table;
  try {
    auto* table = dynamic_cast<GameModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule"));
    if (table) _gameModule = table->weak();
    return table;
  } catch (const engine::LookupError&) {
    return nullptr;  // no canvases, so no table yet
  }
}

// ---------------------------------------------------------------------------
// Toasts

TipsTextObj* TipsManager::Spawn(engine::Object* parent) {
  GameModule* table = gameModule();
  // Both tests come before any change, so a dropped request leaves the gate and the toast on
  // screen untouched.
  if (GameLinks::guideManager().shouldShowPlayGuide() || (table && table->isAttentSuit)) return nullptr;
  if (table) table->isAttentSuit = true;
  auto tpl = AssetManager::GetInstance()->GetAssetByName<engine::UiTemplate>("TipsTextObj");
  if (!tpl) throw engine::LookupError("the toast template \"TipsTextObj\" is missing");
  engine::Object* o = tpl->instantiate(parent);
  auto* tips = o ? o->getComponent<TipsTextObj>() : nullptr;
  if (!tips) throw engine::LookupError("the toast template \"TipsTextObj\" has no TipsTextObj");
  current_ = tips;
  // Subscribed once, with the first toast. Destroying the toast on a language switch is enough to
  // reopen the gate, because its onDestroy reports to OnTipsEnd.
  if (!languageSubscription_) {
    language_ = LanguageService::Instance();
    languageSubscription_ = language_->ChangeLanguageEvent.add([this] {
      if (current_) engine().destroy(current_->object());
    });
  }
  return tips;
}

// If toast A was cut short and B now shows, A's late report finds current_ pointing to B and
// leaves the gate shut for B. The pointer is only compared, never followed.
void TipsManager::OnTipsEnd(const TipsTextObj* tips) {
  // The table may have cut this toast short and another may show by now.
  if (tips != current_) return;
  current_ = nullptr;
  if (GameModule* table = gameModule()) table->isAttentSuit = false;
}

void TipsManager::ShowNormalTips(float showTime, const std::string& tipsKey, const std::string& extraInfo,
                                 bool gameTips) {
  if (TipsTextObj* tips = Spawn(gameTips ? gameTipsRoot : uiTipsRoot)) tips->InitTips(showTime, tipsKey, extraInfo);
}

void TipsManager::ShowNormalTipsWithTarget(float showTime, const std::string& tipsKey, const std::string& extraInfo,
                                           engine::Object* parent) {
  // Without a parent the toast falls back to the layer over the table.
  if (TipsTextObj* tips = Spawn(parent ? parent : gameTipsRoot)) tips->InitTips(showTime, tipsKey, extraInfo);
}

void TipsManager::ShowCardSuitTips(float showTime, const std::string& tipsKey, bool isTrump) {
  TipsTextObj* tips = Spawn(gameTipsRoot);
  if (!tips) return;
  const std::string format = LanguageService::Instance()->GetStringByKey(tipsKey, "Not Found");
  auto* gc = GameController::GetInstance();
  const std::string trump = GetSuitStr(gc->trumpSuit());
  std::string text;
  // Equal indexes mean the player to move opens the trick: there is no led suit to name yet, so
  // LedSuit is not asked and isTrump makes no difference.
  if (gc->firstMovePlayerIndex == gc->nowMovePlayerIndex) {
    text = Format(format, {trump});
  } else {
    const std::string led = GetSuitStr(gc->LedSuit());
    // With spades as trump and hearts led, isTrump puts ♠ in {0} and the red heart in {1}; without
    // it the red heart alone goes in {0}.
    text = isTrump ? Format(format, {trump, led}) : Format(format, {led});
  }
  tips->InitCardSuitTips(showTime, text);
}

// ---------------------------------------------------------------------------
// Texts

std::string TipsManager::GetSuitStr(CardSuit cardSuit) {
  switch (cardSuit) {
    case CardSuit::Spade: return "♠";
    case CardSuit::Heart: return "<color=red>♥</color>";
    case CardSuit::Diamond: return "<color=red>♦</color>";
    case CardSuit::Club: return "♣";
  }
  return "";
}

// One pass from left to right. Inserted arguments are not scanned again, so braces inside an
// argument stay as text.
std::string TipsManager::Format(const std::string& format, std::initializer_list<std::string> args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      const size_t close = format.find('}', i + 1);
      // Accepts one or two characters between the braces: "{0}" has a distance of 2 and "{12}" of
      // 3, while "{}" and "{123}" are copied as text. The limit also keeps the number far too
      // small for stoul to overflow.
      if (close != std::string::npos && close > i + 1 && close - i <= 3) {
        const std::string digits = format.substr(i + 1, close - i - 1);
        if (digits.find_first_not_of("0123456789") == std::string::npos) {
          const size_t n = std::stoul(digits);
          // With two arguments, "{2}" fails this test and falls through to the plain copy, brace
          // first and the rest in later rounds.
          if (n < args.size()) {
            out += *(args.begin() + n);
            // Moves to the closing brace; the loop's own increment then steps past it.
            i = close;
            continue;
          }
        }
      }
    }
    out += format[i];
  }
  return out;
}

}  // namespace Korvane::Quelt
