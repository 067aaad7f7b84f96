#include "engine/tween/TweenManager.h"

#include <limits>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"

namespace engine {
namespace {
std::unique_ptr<TweenManager>& slot() {
  static std::unique_ptr<TweenManager> m;
  return m;
}
Ease gDefaultEase = Ease::OutQuad;

const StaticReset kReset([] {
  // Dropping the manager drops every tween without a callback: the objects
  // those callbacks would touch belong to the engine that is going away.
  slot().reset();
  gDefaultEase = Ease::OutQuad;
});
}  // namespace

TweenManager::TweenManager() {
  engine_ = &Engine::current();
  engine_->addSystem(Phase::Tweens, this);
}

TweenManager::~TweenManager() {
  if (engine_ && Engine::hasCurrent() && &Engine::current() == engine_) engine_->removeSystem(this);
  auto doomed = std::move(tweens_);
  tweens_.clear();
}

TweenManager& TweenManager::instance() {
  auto& m = slot();
  if (!m) m.reset(new TweenManager());
  return *m;
}

bool TweenManager::exists() { return slot() != nullptr; }

Ease TweenManager::defaultEase() { return gDefaultEase; }

void TweenManager::setDefaultEase(Ease ease) {
  if (ease != Ease::Unset && ease != Ease::Count) gDefaultEase = ease;
}

void TweenManager::add(TweenPtr tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::tick(Engine& engine) {
  const int64_t frame = engine.time().frameCount();
  const float dt = engine.time().deltaTime();
  const float udt = engine.time().unscaledDeltaTime();
  // Index loop: callbacks may add tweens (they wait for the next frame) and the
  // vector may move, but each Tween stays where its shared_ptr keeps it.
  const size_t n = tweens_.size();
  bool advanced = false, ambient = false;
  for (size_t i = 0; i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (t->killed_ || t->parent_ || t->createdFrame_ == frame) continue;
    const float step = t->unscaled_ ? udt : dt;
    const bool moves = t->isPlaying() && step > 0.f && t->secondsUntilChange() <= step;
    if (moves && t->loops_ < 0) ambient = true;
    else advanced = advanced || moves;
    t->advance(step);
  }
  if (ambient) ambientMoved_ = engine.time().unscaledTime();
  // A tween's last step and its callbacks come after this frame's routines and state
  // machines: the next frame must run for them to see it. An endless loop never ends
  // by itself; what reads it is read again at its next step (a routine's condition is
  // read at every wait of the loop).
  if (advanced) engine.noteActivity();
  std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->parent_; });
}

float TweenManager::secondsUntilDue() const {
  const float scale = engine_ ? engine_->time().timeScale() : 1.f;
  double due = std::numeric_limits<double>::infinity();
  const double ambientLeft =
      engine_ && ambientMoved_ >= 0.0 ? kAmbientStep - (engine_->time().unscaledTime() - ambientMoved_) : 0.0;
  for (const auto& t : tweens_) {
    if (!t->isPlaying() || t->parent_ || (!t->unscaled_ && scale <= 0.f)) continue;
    const double own = t->secondsUntilChange();
    double wait = t->unscaled_ ? own : own / scale;
    if (t->loops_ < 0) wait = std::max(wait, ambientLeft);
    if (wait <= 0.0) return 0.f;
    due = std::min(due, wait);
  }
  return static_cast<float>(due);
}

std::vector<TweenPtr> TweenManager::live(TweenGroup group) const {
  std::vector<TweenPtr> out;
  for (auto& t : tweens_)
    if (!t->killed_ && !t->parent_ && t->group_ == group) out.push_back(t);
  return out;
}

int TweenManager::killAll(TweenGroup group, bool complete) {
  int n = 0;
  for (auto& t : live(group)) {
    if (!t->isActive()) continue;
    t->kill(complete);
    ++n;
  }
  return n;
}

int TweenManager::completeAll(TweenGroup group) {
  int n = 0;
  for (auto& t : live(group)) {
    if (!t->isActive()) continue;
    t->complete();
    ++n;
  }
  return n;
}

int TweenManager::pauseAll(TweenGroup group) {
  int n = 0;
  for (auto& t : live(group)) {
    if (t->paused_) continue;
    t->pause();
    ++n;
  }
  return n;
}

int TweenManager::playAll(TweenGroup group) {
  int n = 0;
  for (auto& t : live(group)) {
    if (!t->paused_) continue;
    t->play();
    ++n;
  }
  return n;
}

int TweenManager::killTarget(const void* targetIdentity, bool complete) {
  if (!targetIdentity) return 0;
  std::vector<TweenPtr> hit;
  for (auto& t : tweens_)
    if (!t->killed_ && !t->parent_ && t->targetIdentity() == targetIdentity) hit.push_back(t);
  for (auto& t : hit) t->kill(complete);
  return static_cast<int>(hit.size());
}

size_t TweenManager::count(TweenGroup group) const {
  size_t n = 0;
  for (auto& t : tweens_)
    if (!t->killed_ && !t->parent_ && t->group_ == group) ++n;
  return n;
}

}  // namespace engine
