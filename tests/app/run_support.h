#pragma once
// Runs the game's main path with the given options, as the executable would;
// what a whole run may log at error level; whether a decision dialog of the
// running game takes a tap.
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/view/View.h"
#include "framework/ui/UIManager.h"
#include "game/bidding/DecisionDialog.h"
#include "game/core/GameFSM.h"

inline int runQuelt(std::vector<std::string> args) {
  args.insert(args.begin(), "quelt");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return quelt::runGame(static_cast<int>(argv.size()), argv.data());
}

// Errors other than the status lines the game logs at error level on purpose
// (the strategy file at start, the banner's load).
inline int UnexpectedErrors(const engine::Log::Capture& log) {
  return log.count(engine::LogLevel::Error) - log.count(engine::LogLevel::Error, "Has AD strategyConfig") -
         log.count(engine::LogLevel::Error, "BannerSuccuss");
}

// The decision dialog of that name when it is up and takes taps; else null.
inline Korvane::Quelt::DecisionDialog* ReadyDialog(const char* name) {
  using Korvane::Quelt::DecisionDialog;
  if (!Korvane::Quelt::GameFSM::instance) return nullptr;  // the game scene is not up yet
  auto* d = dynamic_cast<DecisionDialog*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule(name));
  if (!d || !d->object()->activeInHierarchy() || d->ChoiceTaken() || !d->isCanClick) return nullptr;
  if (d->myUIView && (!d->myUIView->isVisible() || d->myUIView->isAnimating())) return nullptr;
  return d;
}
