#pragma once
// Helpers of the widget tests: a canvas to hang UI objects on, and text-like
// meshes built by hand (one quad per character, top left first).
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace widgettest {

// A character quad from (x, bottom) to (x + w, top), all vertices in one colour.
inline void addChar(engine::VertexHelper& vh, float x, float bottom, float top, float w = 10.f,
                    engine::Color32 c = {200, 200, 200, 255}) {
  engine::UIVertex q[4] = {engine::UIVertex::make({x, top, 0.f}, c, {0.f, 1.f}),
                           engine::UIVertex::make({x + w, top, 0.f}, c, {1.f, 1.f}),
                           engine::UIVertex::make({x + w, bottom, 0.f}, c, {1.f, 0.f}),
                           engine::UIVertex::make({x, bottom, 0.f}, c, {0.f, 0.f})};
  vh.addUIVertexQuad(q);
}

// A line of `count` characters starting at x, 12 units apart.
inline void addLine(engine::VertexHelper& vh, int count, float x, float bottom, float top) {
  for (int i = 0; i < count; ++i) addChar(vh, x + 12.f * static_cast<float>(i), bottom, top);
}

struct CanvasFixture {
  explicit CanvasFixture(engine::EngineConfig config = {}) : engine(config) {
    canvas = engine.createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
  }
  // An active UI object of the given size under the canvas (or a parent).
  engine::Object* ui(const char* name, engine::Vec2 size, engine::Object* parent = nullptr) {
    engine::Object* o = engine.createObject(name, parent ? parent : canvas);
    o->addComponent<engine::RectTransform>()->setSizeDelta(size);
    return o;
  }
  engine::Engine engine;
  engine::Object* canvas = nullptr;
};

}  // namespace widgettest
