#pragma once
// What the guide layer adds before its templates load: the template type of
// the toast ("TipsTextObj"). Call once per engine, after the framework's and
// the table's components; calling again does no harm.
namespace Korvane::Quelt {

class GuideComponents {
 public:
  static void Register();
};

}  // namespace Korvane::Quelt
