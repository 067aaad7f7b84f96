#pragma once
// Pointer events routed to handlers bound in the template by method name
// (onPointerClick="CardInstance.OnCardClick", onBeginDrag=..., onDrag=...,
// onEndDrag=...), or to listeners added in code. As it hears drags, it also
// takes them from the objects above it.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler {
 public:
  UiEvent<PointerEventData&> pointerEnter, pointerExit, pointerDown, pointerUp, pointerClick, beginDrag, drag,
      endDrag, drop;

  void onPointerEnter(PointerEventData& e) override { pointerEnter.invoke(e); }
  void onPointerExit(PointerEventData& e) override { pointerExit.invoke(e); }
  void onPointerDown(PointerEventData& e) override { pointerDown.invoke(e); }
  void onPointerUp(PointerEventData& e) override { pointerUp.invoke(e); }
  void onPointerClick(PointerEventData& e) override { pointerClick.invoke(e); }
  void onBeginDrag(PointerEventData& e) override { beginDrag.invoke(e); }
  void onDrag(PointerEventData& e) override { drag.invoke(e); }
  void onEndDrag(PointerEventData& e) override { endDrag.invoke(e); }
  void onDrop(PointerEventData& e) override { drop.invoke(e); }
};

}  // namespace engine
