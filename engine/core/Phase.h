#pragma once
// The fixed order of one frame. Components choose the phase of their onUpdate;
// systems (input, tweens, rendering) register for one.
namespace engine {

enum class Phase {
  Input,         // posted work, input events, focus changes
  FirstFrame,    // onFirstFrame of new components
  StateMachine,  // the state-machine ticker
  Update,        // ordinary component updates
  Delayed,       // delayed callbacks
  Routines,      // routine driver
  Tweens,        // tweens
  BackKey,       // the back-key watch
  Destroy,       // scene activation, deferred destroys
  Render,        // drawing; then the routines waiting for the end of the frame
  Count
};

class Engine;

class System {
 public:
  virtual ~System() = default;
  virtual void tick(Engine& engine) = 0;
  // Seconds until the next tick would change something by itself; 0 (the
  // default) when every frame may, infinity when only input can.
  virtual float secondsUntilDue() const { return 0.f; }
  // Whether it ticks while the app is paused (Engine::setPaused).
  virtual bool runsWhilePaused() const { return false; }
};

}  // namespace engine
