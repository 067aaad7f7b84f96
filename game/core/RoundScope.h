#pragma once
// The running round as a generation number. Every deal and every restart
// begins a new generation; a continuation that moves the game on (a tween's
// end, a routine's step, a delayed call) keeps the token of the round it was
// made in and does nothing once that round is over. So a restart's clean-up
// (kill all tweens, stop all delayed calls) can never run the end step of an
// old round inside the new deal, whatever the clean-up fires.
//
//   auto token = RoundScope::Capture();
//   tween->onComplete([token] { if (token.Alive()) FinishGameManger::Instance()->CheckRoundEnd(); });
//   DelayManager::DelayCallBack(1.2f, RoundScope::Bind([] { ... }));
#include <cstdint>
#include <functional>
#include <utility>

namespace Korvane::Quelt {

class RoundScope {
 public:
  class Token {
   public:
    Token() = default;
    // Whether the round this token was taken in is still the running one.
    bool Alive() const;
    uint64_t Generation() const { return generation_; }

   private:
    friend class RoundScope;
    explicit Token(uint64_t g) : generation_(g) {}
    uint64_t generation_ = 0;
  };

  static uint64_t Generation();
  static Token Capture();
  // Ends every continuation of the running round. The round start calls it
  // before its kill-all, and the restart clean-up before it stops anything.
  static void Next();

  // f, run only while the round it was bound in is still the running one.
  template <class F>
  static std::function<void()> Bind(F f) {
    return [token = Capture(), f = std::move(f)]() mutable {
      if (token.Alive()) f();
    };
  }
};

}  // namespace Korvane::Quelt
