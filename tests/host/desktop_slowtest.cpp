// The desktop program as a player and a test harness run it: what it says without a
// cartridge or with a wrong file; damaged images that once hung or crawled; an input
// script it cannot use; a termination signal during start-up; a window size no
// window can have; the pictures of public test cartridges after 300 paced frames in a
// real window (Xvfb) against their reference pictures; sound through SDL's disk audio
// driver; an input script whose presses a pad test cartridge reads back; and a
// virtual gamepad seated and read the same way; a scripted save and load, a resumed
// snapshot's first picture and the save-state browser driven from the self-test pad.
// Each run uses a copy of the program in a scratch folder, so that its configuration,
// key bindings and ROM cache stay there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/desktop_harness.h"
#include "support/test_support.h"

namespace {

using namespace desktop_harness;

// Pixels of the screenshot beyond 8 per channel from the reference picture; -1 when
// either cannot be read or the sizes differ.
long Mismatch(const std::string &ppm, const std::string &png) {
  int w = 0, h = 0, n = 0;
  unsigned char *ref = stbi_load(png.c_str(), &w, &h, &n, 3);
  if (!ref) return -1;
  FILE *f = std::fopen(ppm.c_str(), "rb");
  int pw = 0, ph = 0, max = 0;
  bool ok = f && std::fscanf(f, "P6 %d %d %d", &pw, &ph, &max) == 3 && std::fgetc(f) != EOF && pw == w && ph == h;
  std::vector<unsigned char> pixels((size_t)w * h * 3);
  ok = ok && std::fread(pixels.data(), 1, pixels.size(), f) == pixels.size();
  if (f) std::fclose(f);
  long bad = 0;
  for (size_t i = 0; ok && i < pixels.size(); i++) bad += std::abs(pixels[i] - ref[i]) > 8;
  stbi_image_free(ref);
  return ok ? bad : -1;
}

TEST(Desktop, WithoutACartridgeItSaysWhatToDo) {
  Sandbox box;
  std::string out;
  EXPECT_EQ(RunProgram(box, {}, {"SDL_VIDEODRIVER=dummy"}, &out), 1);
  EXPECT_NE(out.find("give the ROM path on the command line"), std::string::npos) << out;
  EXPECT_NE(out.find("usage:"), std::string::npos) << out;
  EXPECT_NE(out.find("You must legally own a copy of Korvane 3."), std::string::npos) << out;
  EXPECT_EQ(RunProgram(box, {"--help"}, {}, &out), 0);
  EXPECT_NE(out.find("usage:"), std::string::npos);
  EXPECT_EQ(RunProgram(box, {"--frobnicate"}, {}, &out), 2);
  EXPECT_NE(out.find("unknown option: --frobnicate"), std::string::npos) << out;
}

TEST(Desktop, AWrongFileIsRefusedWithTheReason) {
  Sandbox box;
  WriteText(box.dir.file("notes.sfc"), std::string(40000, 'n'));
  std::string zip(40000, '\0');
  zip.replace(0, 4, "PK\x03\x04", 4);
  WriteText(box.dir.file("game.zip"), zip);
  struct Case {
    const char *file, *reason;
  } cases[] = {
      {"missing.sfc", "the file does not exist"},
      {"notes.sfc", "it is a text file, not a cartridge image"},
      {"game.zip", "ZIP archive"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    std::string out;
    EXPECT_EQ(RunProgram(box, {box.dir.file(c.file)}, {"SDL_VIDEODRIVER=dummy"}, &out), 1);
    EXPECT_NE(out.find("Error: unable to load rom"), std::string::npos) << out;
    EXPECT_NE(out.find(c.reason), std::string::npos) << out;
  }
}

TEST(Desktop, WithoutADisplayOrSoundItSaysSo) {
  std::string program = krvtest::asm_program("pad_echo");
  Sandbox box;
  std::string out;
  // No display and no driver asked for: no invisible run.
  EXPECT_EQ(RunProgram(box, {program}, {}, &out), 1);
  EXPECT_TRUE(out.find("No display is available") != std::string::npos ||
              out.find("Failed to init SDL") != std::string::npos)
      << out;
  // An audio output that cannot be opened leaves the game running without sound.
  EXPECT_EQ(RunProgram(box, {program},
                       {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/nonexistent/dir/audio.raw",
                        "HALYARD_RUN_FRAMES=30"},
                       &out),
            0)
      << out;
  EXPECT_NE(out.find("Sound is off for this run"), std::string::npos) << out;
  EXPECT_NE(out.find("RUN_FRAMES reached after 30 frames"), std::string::npos) << out;
}

// Damaged images that once hung a frame or ran every frame to the step cap: 60 frames
// under a frame limit end cleanly, well inside a minute.
TEST(Desktop, DamagedImagesRunSixtyFramesWellInsideAMinute) {
  for (const char *name : {"hang-beam-driver", "slow-brk-loop", "slow-step-cap"}) {
    SCOPED_TRACE(name);
    std::string image = krvtest::testroms_dir() + "/../fuzz/" + name + ".sfc";
    if (access(image.c_str(), R_OK) != 0) GTEST_SKIP() << "no " << image;
    Sandbox box;
    std::string log = box.dir.file("run.log");
    auto start = std::chrono::steady_clock::now();
    pid_t pid =
        Start(box, {image}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HALYARD_RUN_FRAMES=60"}, log, false);
    int status = 0;
    double seconds = 0;
    while (waitpid(pid, &status, WNOHANG) == 0 && seconds < 60.0) {
      usleep(20000);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (seconds >= 60.0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    std::string out = ReadText(log);
    EXPECT_LT(seconds, 15.0) << out;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("RUN_FRAMES reached after 60 frames"), std::string::npos) << out;
  }
}

// A script that cannot be read ends the run with a failure before the game starts.
TEST(Desktop, UnusableScriptEndsTheRunBeforeTheGame) {
  Sandbox box;
  std::string fifo = box.dir.file("script.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (std::string script : {box.dir.file("missing.txt"), std::string("/dev/zero"), fifo}) {
    SCOPED_TRACE(script);
    std::string out;
    EXPECT_EQ(RunProgram(box, {"--script", script, krvtest::asm_program("pad_echo")},
                         {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HALYARD_RUN_FRAMES=30"}, &out),
              1)
        << out;
    EXPECT_NE(out.find("script: cannot open"), std::string::npos) << out;
    EXPECT_EQ(out.find("RUN_FRAMES reached"), std::string::npos) << out;
  }
}

// A start-up step that waits (here on a FIFO where the key bindings belong) is ended
// by a termination signal; a FIFO given as the resume state is refused, not waited on.
TEST(Desktop, StartUpThatWaitsEndsOnATerminationSignal) {
  Sandbox box;
  ASSERT_EQ(mkfifo(box.dir.file("keybinds.ini").c_str(), 0600), 0);
  std::string log = box.dir.file("run.log");
  pid_t pid =
      Start(box, {krvtest::asm_program("pad_echo")}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, log, false);
  usleep(500000);
  kill(pid, SIGTERM);
  int status = 0;
  bool ended = false;
  for (int i = 0; i < 250 && !ended; i++) {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) usleep(20000);
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  EXPECT_TRUE(ended) << ReadText(log);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status << "\n" << ReadText(log);

  Sandbox other;
  std::string fifo = other.dir.file("resume.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string out;
  EXPECT_EQ(RunProgram(other, {"--resume-state", fifo, krvtest::asm_program("pad_echo")},
                       {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HALYARD_RUN_FRAMES=5"}, &out),
            0)
      << out;
  EXPECT_NE(out.find("the snapshot is not a regular file"), std::string::npos) << out;
}

// A WindowSize no window can have falls back to the default size, naming the setting.
TEST(Desktop, WindowSizeTooLargeFallsBackToTheDefault) {
  Sandbox box;
  WriteText(box.dir.file("config.ini"), "[Graphics]\nWindowSize = 100000x100000\n");
  std::string out;
  EXPECT_EQ(RunProgram(box, {krvtest::asm_program("pad_echo")},
                       {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HALYARD_RUN_FRAMES=5"}, &out),
            0)
      << out;
  EXPECT_NE(out.find("WindowSize = 100000x100000 cannot be opened"), std::string::npos) << out;
  EXPECT_NE(out.find("RUN_FRAMES reached after 5 frames"), std::string::npos) << out;
}

TEST(Desktop, TestCartridgesInARealWindowMatchTheirPictures) {
  if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << "no " << kXvfbRun;
  struct Case {
    const char *rom;
    pid_t pid;
    Sandbox box;
  } cases[] = {
      {"HelloWorld/HelloWorld", 0, {}},
      {"PlotPixel/Mode7/PlotPixelMode7", 0, {}},
      {"PPU/HDMA/Mode7HDMA/Mode7HDMA", 0, {}},
      {"PPU/HDMA/RedSpaceHDMA/RedSpaceHDMA", 0, {}},
  };
  for (Case &c : cases) {
    if (!krvtest::file_exists(Rom(c.rom) + ".sfc")) GTEST_SKIP() << "no test cartridges";
    c.pid = Start(c.box, {"--no-launcher", Rom(c.rom) + ".sfc"},
                  {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HALYARD_RUN_FRAMES=300",
                   "HALYARD_SCREENSHOT=" + c.box.dir.file("out.ppm")},
                  c.box.dir.file("run.log"), true);
  }
  for (Case &c : cases) {
    SCOPED_TRACE(c.rom);
    EXPECT_EQ(Wait(c.pid), 0);
    std::string log = ReadText(c.box.dir.file("run.log"));
    EXPECT_NE(log.find("SDL init ok: video=x11"), std::string::npos) << log;
    EXPECT_NE(log.find("exit: RUN_FRAMES reached after 300 frames"), std::string::npos) << log;
    EXPECT_EQ(Mismatch(c.box.dir.file("out.ppm"), Rom(c.rom) + ".png"), 0);
  }
}

TEST(Desktop, SoundReachesTheDiskAudioDriver) {
  if (!krvtest::file_exists(Rom("SPC700/PlayNoise/PlayNoise.sfc"))) GTEST_SKIP() << "no test cartridges";
  Sandbox box;
  std::string out, raw = box.dir.file("audio.raw");
  EXPECT_EQ(RunProgram(
                box, {"--no-launcher", Rom("SPC700/PlayNoise/PlayNoise.sfc")},
                {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw, "HALYARD_RUN_FRAMES=120"},
                &out),
            0)
      << out;
  std::vector<uint8_t> bytes = krvtest::read_file(raw);
  size_t samples = bytes.size() / 2, loud = 0;
  for (size_t i = 0; i < samples; i++) {
    int16_t v = (int16_t)(bytes[2 * i] | bytes[2 * i + 1] << 8);
    loud += v > 256 || v < -256;
  }
  EXPECT_GT(samples, 32040u);  // more than half a second of stereo sound
  EXPECT_GT(loud, samples / 4) << out;
}

TEST(Desktop, ScriptPressesReachTheCartridge) {
  std::string program = krvtest::asm_program("pad_echo");
  ASSERT_TRUE(krvtest::file_exists(program));
  Sandbox box;
  struct Case {
    const char *name, *script;
    int exit_code;
  } cases[] = {
      // $0102-$0103 collect every pad bit read: A is $4218 bit 7, Right $4219 bit 0.
      {"presses read back", "wait 20\npress a+right 10\nuntil16 0102 == 0180 120\nquit\n", 0},
      {"a wait that times out", "press x 5\nuntil16 0102 == 0180 30\nquit\n", 3},
      {"a slot saved and loaded",
       "wait 10\npoke 0200 AA\nsavestate 3\npoke 0200 55\nloadstate 3\nuntil 0200 == AA 5\nquit\n", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(box.dir.file("script.txt"), c.script);
    std::string out;
    EXPECT_EQ(RunProgram(box, {"--script", box.dir.file("script.txt"), program},
                         {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, &out),
              c.exit_code)
        << out;
  }
}

TEST(Desktop, ResumeStateDeletesOnlyTheProgramsOwnFile) {
  std::string program = krvtest::asm_program("pad_echo");
  Sandbox box;
  std::string out;
  WriteText(box.dir.file("save.txt"), "wait 10\npoke 0200 AA\nsavestate 3\nquit\n");
  ASSERT_EQ(RunProgram(box, {"--script", box.dir.file("save.txt"), program},
                       {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, &out),
            0)
      << out;
  std::vector<uint8_t> state = krvtest::read_file(box.dir.file("saves/save3.sav"));
  ASSERT_FALSE(state.empty()) << out;
  std::string own = box.dir.file("saves/resume.sav"), mine = box.dir.file("mine.sav");
  for (const std::string &path : {own, mine})
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(state.data()), (std::streamsize)state.size());
  WriteText(box.dir.file("check.txt"), "until 0200 == AA 1\nquit\n");
  for (const std::string &path : {mine, own}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(RunProgram(box, {"--resume-state", path, "--script", box.dir.file("check.txt"), program},
                         {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, &out),
              0)
        << out;
    EXPECT_NE(out.find("resume state loaded"), std::string::npos) << out;
  }
  EXPECT_TRUE(krvtest::file_exists(mine));  // the player's own file stays
  EXPECT_FALSE(krvtest::file_exists(own));  // the program's resume file is used up
}

TEST(Desktop, AVirtualGamepadIsSeatedAndItsButtonsArrive) {
  std::string program = krvtest::asm_program("pad_echo");
  Sandbox box;
  // The self-test pad holds Select+R at frame 20 (the save-state browser's chord), then
  // Down and B inside it; at frame 80 Select+R3 (the rewind gesture), then Left and B.
  std::string out;
  EXPECT_EQ(RunProgram(box, {program},
                       {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HALYARD_OVERLAY_SELFTEST_PAD=20",
                        "HALYARD_RUN_FRAMES=100"},
                       &out),
            0)
      << out;
  EXPECT_NE(out.find("assigning to player 1"), std::string::npos) << out;
  EXPECT_NE(out.find("save-state browser CLOSED"), std::string::npos) << out;
  EXPECT_NE(out.find("rewind filmstrip CLOSED"), std::string::npos) << out;
  EXPECT_EQ(out.find("FAIL"), std::string::npos) << out;
}

// The state trace's lines without their frame numbers.
std::vector<std::string> TraceStates(const std::string &path) {
  std::vector<std::string> states;
  std::istringstream in(ReadText(path));
  for (std::string line; std::getline(in, line);) states.push_back(line.substr(line.find(',') + 1));
  return states;
}

TEST(Desktop, AScriptedSaveAndLoadResumesTheSavedGame) {
  std::string program = krvtest::asm_program("field_echo");
  Sandbox box;
  WriteText(box.dir.file("script.txt"), "wait 120\nsavestate 1\nwait 60\nloadstate 1\nwait 5\nquit\n");
  std::string out, trace = box.dir.file("trace.csv");
  EXPECT_EQ(RunProgram(box, {"--script", box.dir.file("script.txt"), program},
                       {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HALYARD_STATE_TRACE=" + trace,
                        "HALYARD_STATE_TRACE_START_FRAME=1"},
                       &out),
            0)
      << out;
  EXPECT_EQ(out.find("cold booting"), std::string::npos) << out;
  EXPECT_EQ(out.find("LLE boot from RESET vector"), out.rfind("LLE boot from RESET vector")) << out;
  // The frames after the load repeat the frames after the save, state for state.
  std::vector<std::string> states = TraceStates(trace);
  ASSERT_GT(states.size(), 180u);
  std::vector<std::string> after_load(states.end() - 5, states.end());
  auto at = std::search(states.begin(), states.end() - 5, after_load.begin(), after_load.end());
  ASSERT_NE(at, states.end() - 5) << "the loaded game did not go on from the saved state";
  EXPECT_GT(at - states.begin(), 100);
}

// A binary PPM: width, height and RGB bytes (width 0 when it cannot be read).
struct Ppm {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
};
Ppm ReadPpm(const std::string &path) {
  Ppm img;
  FILE *f = std::fopen(path.c_str(), "rb");
  int max = 0;
  if (f && std::fscanf(f, "P6 %d %d %d", &img.w, &img.h, &max) == 3 && std::fgetc(f) != EOF) {
    img.rgb.resize((size_t)img.w * img.h * 3);
    if (std::fread(img.rgb.data(), 1, img.rgb.size(), f) != img.rgb.size()) img.w = 0;
  } else {
    img.w = 0;
  }
  if (f) std::fclose(f);
  return img;
}

TEST(Desktop, WidescreenInASixteenByNineWindowWidensThePicture) {
  if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << "no " << kXvfbRun;
  std::string rom = Rom("HelloWorld/HelloWorld.sfc");
  if (!krvtest::file_exists(rom)) GTEST_SKIP() << "no test cartridges";
  struct Run {
    const char *config;
    Sandbox box;
    pid_t pid = 0;
  } runs[2] = {{"[Graphics]\nWindowSize = 896x504\nWidescreen = 1\n", {}},
               {"[Graphics]\nWindowSize = 640x480\nWidescreen = 0\n", {}}};
  for (Run &r : runs) {
    WriteText(r.box.dir.file("config.ini"), r.config);
    r.pid = Start(r.box, {"--no-launcher", rom},
                  {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HALYARD_RUN_FRAMES=120",
                   "HALYARD_SCREENSHOT=" + r.box.dir.file("out.ppm")},
                  r.box.dir.file("run.log"), true);
  }
  for (Run &r : runs) EXPECT_EQ(Wait(r.pid), 0) << ReadText(r.box.dir.file("run.log"));
  Ppm wide = ReadPpm(runs[0].box.dir.file("out.ppm")), narrow = ReadPpm(runs[1].box.dir.file("out.ppm"));
  ASSERT_EQ(narrow.w, 256);
  ASSERT_EQ(narrow.h, 224);
  // A 16:9 drawable gives a 342-pixel frame: 43 extra columns per side.
  ASSERT_GT(wide.w, 256);
  ASSERT_EQ(wide.h, 224);
  const int left = (wide.w - 256) / 2;
  long differ = 0;
  for (int y = 0; y < 224; y++)
    for (int x = 0; x < 256 * 3; x++)
      differ += wide.rgb[((size_t)y * wide.w + left) * 3 + x] != narrow.rgb[(size_t)y * 256 * 3 + x];
  EXPECT_EQ(differ, 0) << "the middle 256 columns are the 4:3 picture";
  EXPECT_EQ(Mismatch(runs[1].box.dir.file("out.ppm"), Rom("HelloWorld/HelloWorld.png")), 0);
}

TEST(Desktop, AResumedSnapshotShowsTheGameFromItsFirstFrame) {
  if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << "no " << kXvfbRun;
  std::string rom = Rom("HelloWorld/HelloWorld.sfc");
  if (!krvtest::file_exists(rom)) GTEST_SKIP() << "no test cartridges";
  Sandbox box;
  WriteText(box.dir.file("script.txt"), "wait 120\nsavestate 3\nquit\n");
  std::string out;
  ASSERT_EQ(RunProgram(box, {"--no-launcher", "--script", box.dir.file("script.txt"), rom},
                       {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, &out),
            0)
      << out;
  std::string saved = box.dir.file("saves/save3.sav");
  ASSERT_TRUE(krvtest::file_exists(saved)) << out;
  std::string shot = box.dir.file("resumed.ppm");
  EXPECT_EQ(
      Wait(Start(box, {"--no-launcher", "--resume-state", saved, rom},
                 {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HALYARD_RUN_FRAMES=1", "HALYARD_SCREENSHOT=" + shot},
                 box.dir.file("run.log"), true)),
      0);
  out = ReadText(box.dir.file("run.log"));
  EXPECT_NE(out.find("LLE load extra"), std::string::npos) << out;
  EXPECT_EQ(out.find("LLE boot from RESET vector"), std::string::npos) << out;
  EXPECT_EQ(Mismatch(shot, Rom("HelloWorld/HelloWorld.png")), 0) << out;
}

TEST(Desktop, TheSaveStateBrowserOpensSavesAndClosesFromThePad) {
  if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << "no " << kXvfbRun;
  std::string rom = Rom("HelloWorld/HelloWorld.sfc");
  if (!krvtest::file_exists(rom)) GTEST_SKIP() << "no test cartridges";
  Sandbox box;
  std::string dump = box.dir.file("browser.ppm");
  EXPECT_EQ(
      Wait(Start(box, {"--no-launcher", rom},
                 {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HALYARD_RUN_FRAMES=120",
                  "HALYARD_OVERLAY_SELFTEST=60", "HALYARD_OVERLAY_SELFTEST_SAVEONLY=1", "HALYARD_OVERLAY_DUMP=" + dump},
                 box.dir.file("run.log"), true)),
      0);
  std::string out = ReadText(box.dir.file("run.log"));
  EXPECT_NE(out.find("[overlay_dump] wrote"), std::string::npos) << out;
  EXPECT_NE(out.find("closed: ok"), std::string::npos) << out;
  // The slot selected at start (SLOT 01) was saved with its thumbnail beside it.
  std::vector<uint8_t> thumb = krvtest::read_file(box.dir.file("saves/save0.sav.thumb"));
  ASSERT_EQ(thumb.size(), 57356u) << out;
  EXPECT_EQ(std::string(thumb.begin(), thumb.begin() + 4), "STHB");
  EXPECT_EQ(thumb[4] | thumb[5] << 8, 128);
  EXPECT_EQ(thumb[8] | thumb[9] << 8, 112);
}

}  // namespace
