// `orchard play` as a person would script it: headless, with the software
// renderer and no sound card (see headless_environment.cpp).
//
// The reference picture is compared pixel by pixel with a strict tolerance
// rather than byte for byte, so that another PNG encoder still passes while
// any visible change fails. Regenerate it after a deliberate change of the
// look with ORCHARD_UPDATE_REFERENCE=1 (the test then writes the file).
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/lenient_json.h"
#include "platform/sdl/screen_layout.h"
#include "platform/sdl/sdl_handles.h"
#include "support/orchard_process.h"
#include "window_pixels.h"

namespace orchard::sdl {
namespace {

namespace fs = std::filesystem;

class PlayCli : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::path(::testing::TempDir()) / ("orchard_play_" + std::string(test->name()) + "_" +
                                               std::to_string(getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // `environment` goes before the command, e.g. "SDL_AUDIODRIVER=none".
  ProcessOutput Play(const std::string& arguments, const std::string& environment = {}) const {
    return RunOrchard("play " + arguments, environment);
  }

  std::string Script(const std::string& text) const {
    const fs::path path = folder / "script.txt";
    std::ofstream(path) << text;
    return path.string();
  }

  // Every-kind level as level 1 of an assets folder of its own.
  std::string EveryKindAssets() const {
    const fs::path levels = folder / "assets" / "levels";
    fs::create_directories(levels);
    fs::copy_file(fs::path(ORCHARD_WINDOW_TEST_DIR) / "every_kind.json", levels / "MapBlendo1.json",
                  fs::copy_options::overwrite_existing);
    return "ORCHARD_ASSETS=" + (folder / "assets").string();
  }

  fs::path folder;
};

SurfacePtr LoadPicture(const fs::path& path) {
  SurfacePtr loaded(IMG_Load(path.string().c_str()));
  if (!loaded) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

TEST_F(PlayCli, LevelOneOpensAsInTheReferencePicture) {
  const fs::path shot = folder / "level1.png";
  // 1.5 s: after the opening has grown the pieces in.
  const ProcessOutput result = Play("--level 1 --size 270x480 --frames 90 --screenshot " + shot.string());
  ASSERT_EQ(result.status, 0) << result.err;
  const fs::path reference = fs::path(ORCHARD_WINDOW_TEST_DIR) / "level1_opening.png";
  if (std::getenv("ORCHARD_UPDATE_REFERENCE") != nullptr) {
    fs::copy_file(shot, reference, fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "wrote " << reference;
  }
  const SurfacePtr expected = LoadPicture(reference);
  const SurfacePtr actual = LoadPicture(shot);
  ASSERT_TRUE(expected && actual);
  ASSERT_EQ(actual->w, expected->w);
  ASSERT_EQ(actual->h, expected->h);
  const SDL_Rect whole{0, 0, actual->w, actual->h};
  // Rounding may move a channel by a level or two; nothing visible may change.
  EXPECT_EQ(testing::DifferentPixels(*actual, *expected, whole, {0, 0}, 2), 0);
  EXPECT_LE(testing::DifferentPixels(*actual, *expected, whole, {0, 0}, 0), actual->w * actual->h / 500);
}

TEST_F(PlayCli, TheSameScriptGivesTheSamePictureByteForByte) {
  const std::string script = Script(
      "t=0.1 down 3,2\n"
      "t=0.2 move 4,2\n"
      "t=0.3 up 4,2\n"
      "t=0.4 resize 400x700\n");
  const std::string arguments = "--level 1 --script " + script + " --frames 40 --screenshot ";
  const fs::path first = folder / "first.png";
  const fs::path second = folder / "second.png";
  const ProcessOutput one = Play(arguments + first.string());
  const ProcessOutput two = Play(arguments + second.string());
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(two.status, 0) << two.err;
  EXPECT_EQ(one.out, two.out);
  const std::string bytes = ReadWholeFile(first.string());
  EXPECT_GT(bytes.size(), 1000u);
  EXPECT_TRUE(bytes == ReadWholeFile(second.string())) << "the two pictures differ";
}

TEST_F(PlayCli, ScriptedTouchesReachTheBoardThroughTheHitTest) {
  const std::string script = Script(
      "t=0.1 down 3,2\n"
      "t=0.2 move 4,2\n"
      "t=0.3 up 4,2\n"
      "t=0.4 down 2,1px\n"
      "t=0.5 up 2,1px\n");
  const ProcessOutput result = Play("--frames 40 --script " + script);
  ASSERT_EQ(result.status, 0) << result.err;
  const Json report = Json::parse(result.out);
  const Json& touches = report.at("touches");
  ASSERT_EQ(touches.size(), 5u) << touches.dump();
  const std::pair<const char*, Json> expected[] = {
      {"BEGIN", Json::array({3, 2})}, {"MOVE", Json::array({4, 2})}, {"END", Json::array({4, 2})},
      {"BEGIN", Json()},              {"END", Json()}};
  for (std::size_t i = 0; i < touches.size(); ++i) {
    EXPECT_EQ(touches[i].at("phase"), expected[i].first) << i;
    EXPECT_EQ(touches[i].at("cell"), expected[i].second) << i;
  }
  EXPECT_EQ(report.at("board").size(), 8u);
  EXPECT_EQ(report.at("moves"), 21);
}

TEST_F(PlayCli, NextAndReplayByKeyAndByButton) {
  // The buttons sit in the bottom bar of the default 540 x 960 window.
  const ScreenLayout layout = ComputeLayout(540, 960, 9, 8, {});
  const int nextX = static_cast<int>(layout.X(393.0f));
  const int barY = static_cast<int>(layout.bottomBar.centreY());
  const std::pair<std::string, Json> cases[] = {
      {"t=0.1 key N\n", 2},
      {"t=0.1 key N\nt=0.2 key R\n", 2},
      {"t=0.1 down " + std::to_string(nextX) + "," + std::to_string(barY) + "px\nt=0.2 up " +
           std::to_string(nextX) + "," + std::to_string(barY) + "px\n",
       2},
      // Let go off the button: nothing happens.
      {"t=0.1 down " + std::to_string(nextX) + "," + std::to_string(barY) + "px\nt=0.2 up 270,100px\n", 1},
  };
  for (const auto& [text, level] : cases) {
    const ProcessOutput result = Play("--frames 20 --script " + Script(text));
    ASSERT_EQ(result.status, 0) << result.err;
    const Json report = Json::parse(result.out);
    EXPECT_EQ(report.at("level"), level) << text;
    EXPECT_TRUE(report.at("touches").empty()) << text;
  }
  // Past the last level the game starts again from the first.
  const ProcessOutput wrapped = Play("--level 8 --frames 20 --script " + Script("t=0.1 key N\n"));
  ASSERT_EQ(wrapped.status, 0) << wrapped.err;
  EXPECT_EQ(Json::parse(wrapped.out).at("level"), 1);
}

// The game loop scales its interface by the window's camera: a tall window
// gets larger panels, a wide one smaller, and a level started after a resize
// takes the new shape.
TEST_F(PlayCli, TheGameLoopsInterfaceScaleComesFromTheWindowsShape) {
  struct Case {
    const char* size;
    const char* script;
    float scale;
  };
  const Case cases[] = {
      {"540x960", "", 1.0f},
      {"480x1000", "", 1.1f},
      {"650x900", "", 0.81f},
      {"650x900", "t=0.1 resize 480x1000\nt=0.2 key R\n", 1.1f},
      // Until the next level starts, the running one keeps the scale it started with.
      {"650x900", "t=0.1 resize 480x1000\n", 0.81f},
  };
  for (const Case& c : cases) {
    const ProcessOutput result =
        Play(std::string("--frames 20 --size ") + c.size + " --script " + Script(c.script));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_FLOAT_EQ(Json::parse(result.out).at("interfaceScale").get<float>(), c.scale) << c.size << " " << c.script;
  }
}

TEST_F(PlayCli, AResizeDuringACascadeChangesNothingInTheGame) {
  const std::string swap = "t=2 down 7,0\nt=2.05 up 7,0\nt=2.1 down 8,0\nt=2.15 up 8,0\n";
  const std::string arguments = "--level 1 --seed 3 --frames 300 --script ";
  const ProcessOutput still = Play(arguments + Script(swap));
  const ProcessOutput resized = Play(arguments + Script(swap + "t=2.5 resize 120x200\nt=2.6 resize 800x500\n"));
  ASSERT_EQ(still.status, 0) << still.err;
  ASSERT_EQ(resized.status, 0) << resized.err;
  const Json a = Json::parse(still.out);
  const Json b = Json::parse(resized.out);
  EXPECT_EQ(a.at("moves"), 20) << "the swap was made and spent a move";
  EXPECT_GT(a.at("score").get<int>(), 0);
  EXPECT_EQ(a.at("score"), b.at("score"));
  EXPECT_EQ(a.at("moves"), b.at("moves"));
  EXPECT_EQ(a.at("board"), b.at("board"));
}

TEST_F(PlayCli, ResizedAndTinyWindowsKeepPlaying) {
  const fs::path resized = folder / "resized.png";
  const ProcessOutput result =
      Play("--script " + Script("t=0.1 resize 300x700\nt=0.3 down 4,4\nt=0.4 resize 900x500\n") +
           " --screenshot " + resized.string(), EveryKindAssets());
  ASSERT_EQ(result.status, 0) << result.err;
  SurfacePtr picture = LoadPicture(resized);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->w, 900);
  EXPECT_EQ(picture->h, 500);

  const fs::path tiny = folder / "tiny.png";
  const ProcessOutput small = Play("--size 7x5 --frames 3 --screenshot " + tiny.string(), EveryKindAssets());
  ASSERT_EQ(small.status, 0) << small.err;
  picture = LoadPicture(tiny);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->w, 7);
}

TEST_F(PlayCli, WithoutAnAudioDevicePlaysOnSilentWithOneLogLine) {
  const ProcessOutput silent = Play("--frames 30", "SDL_AUDIODRIVER=no_such_driver");
  ASSERT_EQ(silent.status, 0) << silent.err;
  EXPECT_EQ(silent.err.find("No audio device"), silent.err.rfind("No audio device"));
  EXPECT_NE(silent.err.find("No audio device"), std::string::npos) << silent.err;
  const ProcessOutput dummy = Play("--frames 30");
  ASSERT_EQ(dummy.status, 0) << dummy.err;
  EXPECT_EQ(dummy.err.find("No audio device"), std::string::npos) << dummy.err;
}

TEST_F(PlayCli, BadInputFailsWithOneLine) {
  const std::string script = Script("t=1 down 3,2\nt=2 wiggle 3,2\n");
  const ProcessOutput bad = Play("--script " + script);
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "orchard play: " + script + ":2: unknown event \"wiggle\" (down, move, up, key, resize)\n");
  const ProcessOutput missing = Play("--level 99 --frames 1");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("level 99"), std::string::npos) << missing.err;
  EXPECT_EQ(Play("--frames 0").status, 2);
  EXPECT_EQ(Play("--level").status, 2);
  EXPECT_EQ(Play("--colour red").status, 2);
}

}  // namespace
}  // namespace orchard::sdl
