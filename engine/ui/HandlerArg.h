#pragma once
// The argument a bound event handler receives: nothing, the event's own value
// (a toggle's bool, a slider's float, a pointer event) or the fixed argument
// written in the template ("OnBidClick(5)").
#include <string>
#include <variant>

namespace engine {

class Object;
struct PointerEventData;

using HandlerArg = std::variant<std::monostate, bool, int, float, std::string, PointerEventData*, Object*>;

// Conversions between the kinds a template or an event may hand over.
bool handlerArgToBool(const HandlerArg& a);
int handlerArgToInt(const HandlerArg& a);
float handlerArgToFloat(const HandlerArg& a);
std::string handlerArgToString(const HandlerArg& a);

}  // namespace engine
