#pragma once
// A UI template that cannot be used: malformed XML, an unknown component or
// property, a duplicate widget name, a handler that names no method. The
// message starts with "file:line:".
#include <stdexcept>
#include <string>

namespace engine {

class TemplateError : public std::runtime_error {
 public:
  TemplateError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), file_(file), line_(line) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

}  // namespace engine
