#pragma once
// A test driver whose first scene creates the application root, with the
// save folder in the driver's data folder, a shipped data folder of the
// test's own, a virtual screen and a recording analytics sink.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Main.h"
#include "engine/net/Analytics.h"
#include "scenes/RootScene.h"
#include "support/TestDriver.h"

namespace game::test {

class MainFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RootSetup& services = driver.services().root;
    services.saveFolder = driver.dataDir() / "save";
    services.shareFolder = share.path();
    services.screen = screen;
    services.analytics = analytics;
    services.systemLanguage = [] { return std::string("English"); };
    WriteShared("lang/texts.tsv",
                "Key\tType\tDesc\tEnglish\tPortuguese\n"
                "round\tText\tbanner\tRound {0}/{1}\tRodada {0}/{1}\n");
  }

  void WriteShared(const std::string& name, const std::string& text) {
    const auto path = share.path() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void WriteSave(const std::string& json) {
    const auto folder = driver.dataDir() / "save";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "save.sav", std::ios::binary) << json;
  }

  // Loads the first scene and runs its first frame.
  Main& Start() {
    EXPECT_TRUE(driver.Load(kRootSceneName));
    driver.RunFrames(1);
    EXPECT_NE(Main::main, nullptr);
    return *Main::main;
  }

  // One frame of exactly one fixed step.
  void FixedStep() {
    driver.engine().time().fixedDeltaTime = kStep;
    driver.engine().Frame(kStep);
  }

  static constexpr float kStep = 0.25f;

  ::test::TempDir share;
  std::shared_ptr<VirtualScreen> screen = std::make_shared<VirtualScreen>(eng::Vec2{1920, 1080});
  std::shared_ptr<eng::RecordingAnalytics> analytics = std::make_shared<eng::RecordingAnalytics>();
  ::test::TestDriver driver;
};

}  // namespace game::test
