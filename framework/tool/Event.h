#pragma once
// A multicast event: handlers added and removed by the id that add returns,
// raised in the order added. Raising works on a copy, so a handler may add or
// remove handlers (the change shows from the next raise).
#include <functional>
#include <utility>
#include <vector>

namespace KorvaneFrame::Tool {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  int add(Handler h) {
    int id = next_++;
    handlers_.emplace_back(id, std::move(h));
    return id;
  }
  void remove(int id) { std::erase_if(handlers_, [id](auto& p) { return p.first == id; }); }
  void clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  size_t size() const { return handlers_.size(); }
  void invoke(Args... args) const {
    auto copy = handlers_;
    for (auto& [id, h] : copy) h(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int next_ = 1;
};

}  // namespace KorvaneFrame::Tool
