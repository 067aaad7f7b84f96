// The round-end effects through ParticleManager: the star flash with the
// round-complete banner, the win fountains and the lost-match effect; and a
// headless picture of them over the table.
#include <gtest/gtest.h>

#include "engine/core/LookupError.h"
#include "engine/particles/UiParticleSystem.h"
#include "framework/effects/ParticleManager.h"
#include "ui_support.h"

using Korvane::Quelt::ParticleManager;
using KorvaneFrame::UI::CanvasType;

namespace {

// The helpers go through ParticleManager's own fields on each call and dereference the result, so
// they may only be used while the scene still has that effect.
class UiEffectsTest : public uimod::SceneTest {
 protected:
  // Rendering is off unless a derived fixture asks for it, as the counting tests need no picture.
  explicit UiEffectsTest(bool render = false) : uimod::SceneTest(render) {}
  ParticleManager& pm() { return *ParticleManager::Instance(); }
  engine::Object& flash() { return *pm().flashStar.get(); }
  engine::Object& lost() { return *pm().endGamePS3.get(); }
  engine::UiParticleSystem& left() { return *pm().winParticleLeft.get(); }
  engine::UiParticleSystem& right() { return *pm().winParticleRight.get(); }
  engine::UiParticleSystem& emitterOf(engine::Object& o) { return *o.getComponent<engine::UiParticleSystem>(); }
};

TEST_F(UiEffectsTest, TheRoundCompleteFlashPlaysWhileShown) {
  EXPECT_FALSE(flash().activeSelf());
  pm().PlayRoundCompleteEffect();
  // The emitter needs frames to run before there are particles to count.
  eng().stepFrames(30);
  EXPECT_TRUE(emitterOf(flash()).isEmitting());
  EXPECT_GT(emitterOf(flash()).particleCount(), 10);
  pm().CloseRoundCompleteEffect();
  EXPECT_FALSE(flash().activeSelf());
  // No step lies between the close and this check, so the particles have to be dropped at once and
  // not fade out.
  EXPECT_EQ(emitterOf(flash()).particleCount(), 0);
}

TEST_F(UiEffectsTest, AWinPlaysBothFountainsAndTheCloseClearsThem) {
  EXPECT_FALSE(left().isPlaying());
  // True stands for a win and plays the two fountains; false plays the loss effect.
  pm().PlayEndGameEffect(true);
  eng().stepFrames(20);
  EXPECT_TRUE(left().isEmitting());
  EXPECT_TRUE(right().isEmitting());
  EXPECT_GT(left().particleCount(), 40);
  EXPECT_FALSE(lost().activeSelf());
  pm().CloseEndGameEffect(true);
  EXPECT_FALSE(left().isPlaying());
  EXPECT_EQ(right().particleCount(), 0);
}

TEST_F(UiEffectsTest, ClosingTheWinAfterALossLeavesTheLossEffect) {
  pm().PlayEndGameEffect(false);
  EXPECT_TRUE(lost().activeSelf());
  EXPECT_FALSE(left().isPlaying());
  // The argument picks which effect to close, so true stops the fountains and leaves the loss
  // effect running.
  pm().CloseEndGameEffect(true);
  EXPECT_TRUE(lost().activeSelf());
  pm().CloseEndGameEffect(false);
  EXPECT_FALSE(lost().activeSelf());
}

TEST_F(UiEffectsTest, CloseAllClearsBothKinds) {
  // Both results are played so that CloseAllEffect has both kinds to clear.
  pm().PlayEndGameEffect(true);
  pm().PlayEndGameEffect(false);
  pm().PlayRoundCompleteEffect();
  eng().stepFrames(10);
  pm().CloseAllEffect();
  EXPECT_FALSE(lost().activeSelf());
  // Counts can't be negative, so a sum of zero means that both fountains are empty.
  EXPECT_EQ(left().particleCount() + right().particleCount(), 0);
  EXPECT_FALSE(left().isEmitting());
  EXPECT_TRUE(flash().activeSelf()) << "the round flash has its own close";
}

TEST_F(UiEffectsTest, AnEffectTheSceneLacksIsALookupError) {
  // The immediate form removes the object without a step, so the next call already finds it
  // missing.
  eng().destroyImmediate(&lost());
  EXPECT_THROW(pm().PlayEndGameEffect(false), engine::LookupError);
  // The missing loss effect must not stop a win from playing.
  EXPECT_NO_THROW(pm().PlayEndGameEffect(true));
}

class UiEffectsShotTest : public UiEffectsTest {
 protected:
  UiEffectsShotTest() : UiEffectsTest(true) {}
};

TEST_F(UiEffectsShotTest, PictureOfTheRoundEndEffects) {
  ui().LoadModule("GameModule", CanvasType::GameCanvas);
  pm().PlayRoundCompleteEffect();
  pm().PlayEndGameEffect(true);
  eng().stepFrames(60);
  // Only the saving is checked; whether the picture looks right is left to a person.
  ASSERT_TRUE(backend_->saveScreenshot(uimod::artifact("ui_round_end_effects_win.png")));
  pm().CloseAllEffect();
  // CloseAllEffect leaves the star flash on, so it needs its own close or it would show in the
  // loss picture too.
  pm().CloseRoundCompleteEffect();
  pm().PlayEndGameEffect(false);
  eng().stepFrames(150);
  ASSERT_TRUE(backend_->saveScreenshot(uimod::artifact("ui_round_end_effects_loss.png")));
}

}  // namespace
