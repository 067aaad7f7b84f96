#pragma once
// UI templates: one XML file per template (under resources/UI/ for the game),
// a tree of named objects, each with an active flag, a tag, a rect transform
// and components with their properties:
//
//   <Object name="DemoPanel" active="true">
//     <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
//     <Image sprite="demo/panel" type="Sliced" color="#FFFFFFFF"/>
//     <Object name="OkBtn#">
//       <RectTransform anchoredPosition="0 -300" sizeDelta="300 100"/>
//       <Image color="#3A7BD5"/>
//       <Button onClick="DemoModule.OnOkClick"/>
//     </Object>
//   </Object>
//
// Loading parses and checks the whole file (XML, unknown components, widget
// names ending in a widget token that occur twice, handler methods); any fault is
// a TemplateError naming the file and line. Instantiation builds the tree
// inactive, resolves object references and handler bindings, then activates
// it, so every component's onCreate sees the complete tree.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/ui/TemplateError.h"

namespace engine {

class Object;

class UiTemplate {
 public:
  // Parses and checks a file; throws TemplateError.
  static std::shared_ptr<const UiTemplate> loadFile(const std::filesystem::path& file);
  // Parses text; `label` names it in errors.
  static std::shared_ptr<const UiTemplate> parse(const std::string& xml, const std::string& label);
  // A template by resource name: "GameModule" is looked up as "UI/GameModule.xml" in the
  // current engine's resources; kept for the run. Throws TemplateError (also when missing).
  static std::shared_ptr<const UiTemplate> load(const std::string& name);

  const std::string& name() const { return name_; }
  const std::string& label() const { return label_; }

  // Builds the tree under `parent`; the root keeps the template's name. Throws TemplateError
  // (a binding that cannot be resolved) after removing what it built.
  Object* instantiate(Object* parent = nullptr) const;
  // The same, logging the error and answering null instead of throwing.
  Object* tryInstantiate(Object* parent = nullptr) const;

  // Name endings that mark widgets, which must be unique in a template ("#", "*").
  static void setWidgetTokens(std::vector<std::string> tokens);
  static const std::vector<std::string>& widgetTokens();

 private:
  void check() const;
  Object* build(const pugi::xml_node& node, Object* parent, class TemplateContext& ctx) const;

  std::string label_;
  std::string name_;
  std::string source_;
  pugi::xml_document doc_;
};

}  // namespace engine
