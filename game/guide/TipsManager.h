#pragma once
// The floating toasts: short messages over the table or over the dialogs. At
// most one toast exists at a time (the table's isAttentSuit is the gate; a
// request while one shows is dropped, not queued), and none shows while the
// guided game runs. One variant names card suits by their symbols, hearts and
// diamonds in red. A language switch takes the toast on screen away: its words
// are those of the language just left.
#include <initializer_list>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/core/GameTypes.h"
#include "game/table/ITipsManager.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

class LanguageService;

namespace Korvane::Quelt {

class GameModule;
class TipsTextObj;

class TipsManager : public engine::Component, public ITipsManager {
 public:
  // The published service: the first one made.
  static inline TipsManager* instance = nullptr;

  // Parents of the toasts over the table and over the dialogs.
  engine::Object* gameTipsRoot = nullptr;
  engine::Object* uiTipsRoot = nullptr;

  void ShowNormalTips(float showTime, const std::string& tipsKey, const std::string& extraInfo,
                      bool gameTips) override;
  void ShowNormalTipsWithTarget(float showTime, const std::string& tipsKey, const std::string& extraInfo,
                                engine::Object* parent) override;
  // The text of tipsKey with the symbols of the trick put in: the trump's as
  // {0} when the player to move leads; otherwise the led suit's as {0}, or with
  // isTrump the trump's as {0} and the led suit's as {1}.
  void ShowCardSuitTips(float showTime, const std::string& tipsKey, bool isTrump) override;

  // "♠", "<color=red>♥</color>", "<color=red>♦</color>", "♣"; "" for any other value.
  static std::string GetSuitStr(CardSuit cardSuit);
  std::string SuitSymbol(CardSuit suit) const override { return GetSuitStr(suit); }
  // {0}, {1}... replaced by the arguments; a placeholder without an argument
  // stays as written, so a translation that asks for more than it is given
  // still shows.
  static std::string Format(const std::string& format, std::initializer_list<std::string> args);

  // The service on its own object, with its two roots on layers just above the
  // table's canvas and the dialogs' canvas.
  static TipsManager* Create(engine::Engine& engine);

  // A toast has ended: the gate opens if it was the toast on screen.
  void OnTipsEnd(const TipsTextObj* tips);

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  GameModule* gameModule();
  // The gate and the new toast under the parent; null when dropped.
  TipsTextObj* Spawn(engine::Object* parent);

  engine::WeakRef<engine::Component> _gameModule;
  const TipsTextObj* current_ = nullptr;
  LanguageService* language_ = nullptr;
  int languageSubscription_ = 0;
};

}  // namespace Korvane::Quelt
