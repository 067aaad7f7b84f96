// What the framework binds into the engine's UI layer: language labels on
// their Text, English-only objects, table sprites named "Table/Name" in
// templates and from records, and templates fetched by the asset path table.
#include <gtest/gtest.h>

#include "engine/core/LookupError.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiTemplate.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/SpriteManger.h"
#include "framework/localization/LanguageService.h"
#include "framework/ui/UISprites.h"
#include "framework/ui/UIWidget.h"
#include "framework/ui/UiTemplateLoader.h"
#include "ui_support.h"

using KorvaneFrame::UI::CanvasType;
using KorvaneFrame::UI::UISprites;

namespace {

class UiBindingsTest : public uimod::SceneTest {};

TEST_F(UiBindingsTest, LanguageLabelsFollowTheLanguage) {
  ui().LoadModule("QuitGameModule", CanvasType::UICanvas);
  ui().LoadModule("GameModule", CanvasType::GameCanvas);
  eng().step();
  auto* question = module("QuitGameModule")->FindWidget("Question#")->text();
  auto* title = module("GameModule")->FindWidget("Title#")->text();
  EXPECT_EQ(question->text(), "Do you want to leave the game?");
  EXPECT_EQ(title->text(), "ROUND") << "upper-cased by the culture";
  // The texts are read straight after this call with no step between, so the labels have to change
  // at once and not in the next frame.
  LanguageService::Instance()->CurrentLanguage(1);
  EXPECT_EQ(question->text(), "Oyundan çıkmak istiyor musun?");
  EXPECT_EQ(title->text(), "EL");
}

TEST_F(UiBindingsTest, TemplatesNameTheFrameworkComponents) {
  for (const char* type : {"LanguageText", "DictionaryActive", "UIModuleBase", "DefaultModule", "PoolObject",
                           "ModuleObject", "View", "UiParticleSystem"})
    EXPECT_TRUE(engine::ComponentRegistry::has(type)) << type;
  // The label's text comes from the key and is upper-cased by isToUpper, hence "YES" below.
  auto t = engine::UiTemplate::parse(R"(
    <Object name="EnglishOnly">
      <DictionaryActive/>
      <Object name="Label"><Text/><LanguageText File="UI" Key="Btn_Yes" isToUpper="true"/></Object>
    </Object>)",
                                     "inline");
  // Index 2 is the canvas that modules loaded with CanvasType::UICanvas are put on.
  engine::Object* o = t->instantiate(ui().canvasTransList[2]);
  eng().step();
  EXPECT_EQ(o->find("Label")->getComponent<engine::Text>()->text(), "YES");
  // The x scale tells whether the English-only object shows: 1 in the starting language and 0 in
  // language 1. The test does not look at the active flag.
  EXPECT_EQ(o->transform().localScale.x, 1.f);
  LanguageService::Instance()->CurrentLanguage(1);
  EXPECT_EQ(o->transform().localScale.x, 0.f);
  // A LanguageText without its Key is refused. Parsing and instantiating share one expression, so
  // the error may come from either step.
  EXPECT_THROW(engine::UiTemplate::parse(R"(<Object name="X"><LanguageText File="UI"/></Object>)", "bad")
                   ->instantiate(),
               engine::TemplateError);
}

TEST_F(UiBindingsTest, TableSpritesKeepTheirRectBorderAndScale) {
  auto button = engine::SpriteLibrary::find("ButtonSprite/BtnGreen");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->rect(), engine::Rect(0.f, 0.f, 360.f, 128.f));
  // With 48 on each side of 360 by 128, the part between the borders is 264 by 32.
  EXPECT_EQ(button->border(), engine::Vec4(48.f, 48.f, 48.f, 48.f));
  // At 200 pixels per unit the 360 pixel width comes to 1.8 units, so losing this value would
  // change the sprite's size.
  EXPECT_EQ(button->pixelsPerUnit(), 200.f);
  ASSERT_NE(button->texture(), nullptr);
  EXPECT_EQ(button->texture()->width(), 360);
  // The comparison is by pointer: a second lookup has to hand out the same sprite and not an equal
  // copy.
  EXPECT_EQ(engine::SpriteLibrary::find("ButtonSprite/BtnGreen"), button) << "one sprite per name";

  ui().LoadModule("GameModule", CanvasType::GameCanvas);
  auto* deck = module("GameModule")->FindWidget("Deck*")->image();
  ASSERT_NE(deck->sprite(), nullptr);
  // The sprite's own name has no table in front of it.
  EXPECT_EQ(deck->sprite()->name(), "Back_Normal");

  // The capture starts before the lookups, because a miss is reported by a warning and a null
  // result, not by an exception.
  engine::Log::Capture log;
  EXPECT_EQ(engine::SpriteLibrary::find("ButtonSprite/NoSuchButton"), nullptr);
  EXPECT_EQ(engine::SpriteLibrary::find("NoSuchTable/BtnGreen"), nullptr);
  EXPECT_EQ(log.count(engine::LogLevel::Warning, "sprite ButtonSprite/NoSuchButton not found"), 1);
}

TEST_F(UiBindingsTest, RecordsBecomeSprites) {
  Korvane::Quelt::SpriteManger::Init();
  auto table = UISprites::FromRecord(Korvane::Quelt::SpriteManger::GetThemeSprite("BGImage0"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rect().width, 1080.f);
  // This theme picture has 100 pixels per unit where the button above has 200, so the value
  // follows the sprite and is not one constant.
  EXPECT_EQ(table->pixelsPerUnit(), 100.f);

  // A user picture has pixels instead of a resource.
  Korvane::Quelt::SpriteRecord custom;
  custom.name = "CustomBg";
  auto px = std::make_shared<Korvane::Quelt::PixelImage>();
  px->width = 2;
  px->height = 1;
  // Four bytes per pixel, so 2 by 1 pixels need 8: a red one, then a blue one, both opaque.
  px->rgba = {255, 0, 0, 255, 0, 0, 255, 255};
  custom.pixels = px;
  custom.rect = {0, 0, 2, 1};
  auto sprite = UISprites::FromRecord(custom);
  ASSERT_NE(sprite, nullptr);
  // The bytes have to reach the texture in the same order and with the same values.
  EXPECT_EQ(sprite->texture()->pixels(), px->rgba);

  // Without pixels the record depends on its texture name. As there is no such picture, the result
  // is null and not an empty sprite.
  custom.pixels.reset();
  custom.texture = "Art/NoSuchPicture";
  engine::Log::Capture log;
  EXPECT_EQ(UISprites::FromRecord(custom), nullptr);
}

TEST_F(UiBindingsTest, TemplatesLoadByTheAssetPathTable) {
  auto* assets = Korvane::Quelt::AssetManager::GetInstance();
  auto quit = assets->GetAssetByName<engine::UiTemplate>("QuitGameModule");
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->name(), "QuitGameModule");
  // The same pointer comes back, so the template is not parsed into a second one for each request.
  EXPECT_EQ(assets->GetAssetByName<engine::UiTemplate>("QuitGameModule"), quit) << "kept for the run";
  EXPECT_NE(assets->GetAssetByName<engine::UiTemplate>("FlyTextObj"), nullptr) << "effects live under UI/Effects";
  // A direct request for an unknown name throws, whereas UIManager's LoadModule logs an error and
  // goes on.
  EXPECT_THROW(assets->GetAssetByName<engine::UiTemplate>("NoSuchModule"), engine::LookupError);
}

}  // namespace
