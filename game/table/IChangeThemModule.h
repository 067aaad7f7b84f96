#pragma once
// What the table screen asks of the theme dialog "ChangeThemModule".
namespace Korvane::Quelt {

class IChangeThemModule {
 public:
  virtual ~IChangeThemModule() = default;
  // Writes the unlock state of every table theme.
  virtual void SaveThemeUnlock() {}
};

}  // namespace Korvane::Quelt
