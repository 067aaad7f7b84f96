#pragma once
// The table screen: the module "GameModule" on GameCanvas. It holds the four
// seats (avatar, seat colour, bid badge, trick counter, nil mark, hand area,
// trick root and spot), the score panels of each layout, the round caption,
// the centre suit logo, the table background and the setting, game-mode and
// avatar buttons. The rest of the game uses it three ways: as the place of the
// widgets it animates, through the setters that refresh captions, counters and
// colours, and as the holder of values several parts share (the human's
// record, the illegal cards of the turn, whether a dialog covers the table,
// the new-game choices).
//
// Seats: player i sits at seat i (0 bottom, the human; 1 left; 2 top; 3
// right); in Gommeli and Fixed players 0, 1, 2 sit at seats 0, 1, 3 and the
// top seat stays empty. Seat widgets carry the seat number ("Player{0}#"); the
// three-player match-start avatars "ThreeAnimeHead{0}#" carry the player index.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Color.h"
#include "framework/tool/DelayManager.h"
#include "framework/ui/UIModuleBase.h"
#include "game/core/IGameModule.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class View;
}  // namespace engine

namespace KorvaneFrame::UI {
class UIWidget;
}

namespace Korvane::Quelt {

class CardInstance;
class PlayerInfo;

class GameModule : public KorvaneFrame::UI::UIModuleBase, public IGameModule {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  using UIWidget = KorvaneFrame::UI::UIWidget;

  // Card dragging adds it to the pointer (the hand area's pivot sits at its bottom centre).
  static inline engine::Vec2 dragOffset{540.f, -300.f};
  // The human's face-turn: stagger between neighbours, extra fade time, each half of the turn.
  float delayTime = 0.08f;
  float firstDelayTime = 0.f;
  float halfTime = 0.12f;
  engine::Ease ease1 = engine::Ease::Linear;
  engine::Ease ease2 = engine::Ease::Linear;
  // The card-play flight of the computer seats.
  engine::Ease ease3 = engine::Ease::Flash;
  engine::RectTransform* tipsTrans = nullptr;
  engine::Object* gameModeMask = nullptr;
  engine::RectTransform* cardAreaRect = nullptr;
  std::vector<engine::View*> headPanelViewList;
  // Avatars by avatar index; seat colours by seat; nil made (0) and bust (1);
  // suit images; the suits the trump choice shows (by CardSuit).
  std::vector<SpritePtr> headSprite, tieSprite, nilSprite, suitSpirte, BidSuitSprite;
  // Per seat: the bid badge container "PlayerCallBid{0}#" and the trick counter "ShowBid{0}#".
  std::vector<engine::Object*> playerBidObjList, showBidObjList;
  // Per seat: the seat panel "Player{0}#".
  std::vector<UIWidget*> playerWidgetList;
  // The human's cards that may not be played this turn.
  std::vector<CardInstance*> unLegalCards;
  PlayerInfo* player = nullptr;
  // A floating toast is on screen.
  bool isAttentSuit = false;
  // Choices the game-mode and new-game dialogs leave for the restart of a match.
  bool roundIdNeedReturnZero = false;
  int changeNumber = 0;
  int aiTypeNumber = 0;
  int roundSelectIndex = 0;
  int HeadChangePlayerIndex = 0;
  CardInstance* suggestCard = nullptr;
  engine::Image* expImage = nullptr;
  engine::Color bustColor{1.f, 1.f, 1.f, 0.5f};
  engine::Color cardBlackColor{0.6901961f, 0.6901961f, 0.6901961f, 1.f};
  // The y of the side seats in the four-player and the three-player layouts.
  static inline float normalPosY = 230.f;
  static inline float threePosY = 390.f;
  DelayManager::Handle delayTipsTask;
  bool isCanChangeMode = false;

  // Table themes ("BGImage0" .. "BGImage2").
  static constexpr int kThemeCount = 3;

  // A dialog covers the table.
  bool isLookingOther() const { return _isLookingOther; }
  void isLookingOther(bool value) { _isLookingOther = value; }
  // A dialog over the table dims it (gameModeMask) and covers it (isLookingOther), or gives it back.
  void SetCovered(bool covered);
  // The registered table module, found by its name on first use and kept in `kept`; null while there is none.
  static GameModule* Find(engine::WeakRef<GameModule>& kept);

  // ---- Setters, in their slot order.
  void SetGoalText() override;
  virtual void SetPlayerInitState();
  void SetScoreText() override;
  void SetTieColor() override;
  void SetShowBidBoard(bool showAnime, bool roundEnd) override;
  void SetGameModeBtnState(bool interactable, bool showAnime) override;
  virtual void InitSandBagText();
  virtual void SetSandBagText();
  void SetHIntBtnState(bool interactable) override;
  virtual SpritePtr GetBgSprite(int index);
  virtual void SetGameTable();
  virtual void ClickChangeModeBtn();

  // ---- The rest of the screen.
  void SetCardSuitBg() override;
  void SetAiHeadToken() override;
  void UpdateHeadImage(int seatIndex, int itemIndex);
  SpritePtr GetHeadSprite(int index) const;
  void SetShowBidBoardInit() override;
  void ClearSuggestCard() override { suggestCard = nullptr; }
  void SetBidBoardInitPos();
  void UpdateBtnState() override;
  void ResetGameLogo(bool isCancel) override;
  void PlayLastGameInit() override;
  // A resumed round's table, from the restored state (GameModuleResume.cpp).
  void RestoreClosedHands(bool openPartnerHand) override;
  void RestoreCurrentTrick() override;
  void RestoreHumanHand() override;
  void RestoreBidBubbles(bool allPlayers) override;
  void RestoreKitty() override;
  void SetModePlayerRootPos(float posY);
  void CheckTrumpBroken();
  void ToAiTurn();
  void DropCardTip() override;
  void StopDropCardTip() override;
  void ClickSettingBtn();
  void ClickOpenHeadPanel(int seatIndex);
  void SetTopTextInfo();

  // ---- The human's turn (the model side of his card).
  void SetRightCards() override;
  // Plays a card of the human's hand (a tap, a drag, or the partner's choice
  // for him in Part): it joins the trick and flies, the hand locks and greys,
  // and the turn passes on.
  void DropCard(CardInstance* card) override;
  // The one-shot tip that the human holds a card beating the trick's best one.
  static void GamerDropGuideTip(PlayerInfo* playerInfo);
  // After the human's last card (in Part, the partnership's last) the top
  // group and the seat panels stop taking touches until the next round start.
  void LimitBtnAfterEnd(PlayerInfo* playerInfo);
  void BackCardLightEndTurn() override;
  void BackCardLightEndTurn(PlayerInfo* player) override;
  // Lights the legal cards of the human's hand (or of the given open hand) and
  // lists the others as illegal; every other hand of the computer seats lights up.
  void DarkLightUnLegalCards();
  void DarkLightUnLegalCards(PlayerInfo* player);
  void ClearUnLegalCards() override { unLegalCards.clear(); }

  // ---- Widgets by name, for the game core.
  engine::Object* FindWidgetObject(const std::string& widget) override;
  engine::Vec3 WidgetWorldPosition(const std::string& widget) override;
  void SetTouchable(const std::string& widget, bool on) override;
  void SetWidgetAlpha(const std::string& widget, float alpha) override;
  // The round end's share (GameModuleRoundEnd.cpp).
  bool TakeRoundIdNeedReturnZero() override;
  void ShowNilSuccessText(int playerID, int point) override;

  // Every widget name the game looks up on the table (seat names for seats
  // 0..3, the three-player ones for players 0..2, the panel families by index),
  // for the template's data test.
  static std::vector<std::string> WidgetNames();

  // The template type "GameModule": the module's view, the sprite lists (names
  // separated by spaces), tipsTrans, cardAreaRect and headPanelViewList (paths).
  static void RegisterType();

 protected:
  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;
  // A window given another width: the drag and the human's arc follow the canvas.
  void onUpdate() override;
  void onFocus(bool focused) override;
  void onDestroy() override;

 private:
  // The handlers ClickChangeModeBtn and ClickSettingBtn attach.
  void OnChangeModeBtnClick();
  void OnSettingBtnClick();
  // The human's hand closes up on the arc after his card has left it.
  void ReLayHumanHand();
  // The idle hint of the human's turn, delayed by the hint time; none while a dialog is open.
  static void ShowDropCardHint();
  // --autoplay: the human seat's computer rule picks the card, and the card is tapped.
  static void AutoPlayHumanCard();

  static std::string Seat(const char* format, int i);
  UIWidget* Widget(const std::string& name) const { return FindWidget(name); }
  engine::Object* WidgetObject(const std::string& name) const;
  void SetPanelAlpha(const std::string& name, float alpha);
  void SetSprite(const std::string& widget, const SpritePtr& sprite, bool nativeSize = false);
  // headSprite[index], or headSprite[0] with a warning when the index is not an avatar.
  SpritePtr HeadSpriteChecked(int index) const;

  bool _isLookingOther = false;
  float followedWidth_ = 0.f;  // the canvas width the drag and the arc were last set for
  bool modeHandlerAttached_ = false;
  bool settingHandlerAttached_ = false;
};

}  // namespace Korvane::Quelt
