/*
 * The gallery is tested from its data folder to the finished picture. A temporary folder is filled
 * with a small atlas and empty sound files, loaded into a content list, and shown as a scene on a
 * headless platform. Scripted key presses and clicks then step frames through that platform, and
 * the results are read from scene objects, the recording audio backend and a saved screenshot.
 */
#include <gtest/gtest.h>

#include <string>

#include "SdlTestSupport.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/script/InputDriver.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Text.h"
#include "scenes/GalleryScene.h"

namespace {

using game::GalleryContent;

class Gallery : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::WriteTestAtlas(dir_.path() / "atlases");
    sdltest::WriteText(dir_.path() / "sounds" / "zap.wav", "");
    sdltest::WriteText(dir_.path() / "sounds" / "Level Completed Jingle.wav", "");
    // This file is not a sound and must stay out of the sound list.
    sdltest::WriteText(dir_.path() / "sounds" / "index.tsv", "");
  }
  sdltest::TempFolder dir_;
};

TEST_F(Gallery, ReadsEverySpriteAndSoundOfTheSharedData) {
  // A second atlas, whose name sorts before "Test", checks the order. With three sprites per
  // atlas, index 4 is the second sprite of "Test".
  sdltest::WriteTestAtlas(dir_.path() / "atlases", "Alpha");
  const GalleryContent content = GalleryContent::Load(dir_.path());
  ASSERT_EQ(content.sprites.size(), 6u);
  EXPECT_EQ(content.sprites[0].atlas, "Alpha");
  EXPECT_EQ(content.sprites[0].name, "check");
  EXPECT_EQ(content.sprites[4].atlas, "Test");
  EXPECT_EQ(content.sprites[4].name, "halves");
  EXPECT_EQ(content.sprites[4].size, (eng::Vec2{16, 16}));
  // Names lose their extension and come out sorted, although zap was written first.
  EXPECT_EQ(content.sounds, (std::vector<std::string>{"Level Completed Jingle", "zap"}));
}

TEST_F(Gallery, PagesThroughTheSpritesAndPlaysSoundsOnClick) {
  GalleryContent content = GalleryContent::Load(dir_.path());
  const std::vector<GalleryContent::Sprite> some = content.sprites;
  content.sprites.clear();
  // Thirty entries overflow a 28-cell page by two. Entry 29 repeats source sprite 29 % 3 = 2,
  // which is why cell1 on the second page shows "Test/white".
  for (int i = 0; i < 30; ++i) content.sprites.push_back(some[static_cast<size_t>(i % 3)]);

  eng::Engine engine;
  eng::sdl::SdlPlatform platform;
  eng::sdl::PlatformOptions options;
  options.mode = eng::sdl::PlatformOptions::Mode::Headless;
  options.shareFolder = dir_.path();
  ASSERT_TRUE(platform.Init(engine, options));
  // The scene builder captures content by reference, so content is declared before the engine and
  // outlives it.
  engine.scenes().Register("gallery", [&content](eng::Scene& s) { game::BuildGalleryScene(s, content); });
  engine.scenes().LoadScene("gallery");
  eng::InputDriver input(engine);
  // Input steps go through the platform's frame, so each simulated frame runs as the headless
  // program would run it.
  input.frameStepper = [&](double seconds) { platform.StepFrame(engine, seconds); };
  input.Frames(2);

  auto header = [&] { return engine.Find("HUD/header")->GetComponent<eng::Text>()->text(); };
  EXPECT_NE(header().find("1-28 of 30"), std::string::npos) << header();
  EXPECT_NE(header().find("page 1/2"), std::string::npos);
  input.Press("PageDown");
  EXPECT_NE(header().find("29-30 of 30"), std::string::npos) << header();
  EXPECT_NE(engine.Find("Grid/cell1"), nullptr);
  EXPECT_EQ(engine.Find("Grid/cell2"), nullptr) << "cells past the last sprite are hidden";
  EXPECT_EQ(engine.Find("Grid/cell1/sprite")->GetComponent<eng::SpriteRenderer>()->sprite(), "Test/white");
  input.Press("Home");
  EXPECT_NE(header().find("page 1/2"), std::string::npos);

  ASSERT_TRUE(input.Click("Sounds/list/zap")) << "the sound rows take clicks";
  // The cast succeeds only if the headless platform installed the recording backend, which is what
  // lets the test see the played effects.
  auto* audio = dynamic_cast<eng::RecordingAudioBackend*>(&engine.audio().Backend());
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->EffectsPlayed(), (std::vector<std::string>{"zap"}));

  const std::string shot = (dir_.path() / "gallery.png").string();
  ASSERT_TRUE(platform.SaveScreenshot(engine, shot));
  sdltest::Picture picture(shot);
  ASSERT_TRUE(picture.ok());
  EXPECT_NE(picture.Rgb(10, 10), picture.Rgb(1300, 10)) << "the panel is drawn over the grid's background";
}

}  // namespace
