/*
 * Exercises whole-file writes and bounded reads against real files in a temporary folder. Most
 * write tests set up a target, call WriteFileAtomically and then check three things: the result
 * and message, the bytes at the target, and the folder's list of names, which would show a
 * temporary file left behind. Failures are provoked through the operating system, with a file size
 * limit, folder permissions, a FIFO and a symbolic link. The read tests check the size limit, the
 * refusal of anything but a regular file, and that a refused read leaves the caller's text alone.
 */
#include "engine/data/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <future>

#include "engine/data/TempFolder.h"

namespace {

using testing_support::TempFolder;

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // Directory iteration has no defined order, so the names are sorted to compare with a fixed
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

std::string Contents(const std::filesystem::path& path) {
  std::string text;
  std::string error;
  EXPECT_TRUE(eng::ReadFile(path, &text, &error)) << error;
  return text;
}

void WriteByHand(const std::filesystem::path& path, const std::string& text) {
  // The stream is a temporary, so the file is flushed and closed by the end of this statement and
  // can be read straight after.
  std::ofstream(path, std::ios::binary) << text;
}

TEST(AtomicFileWrite, CreatesAndReplacesTheWholeFile) {
  TempFolder folder;
  const auto path = folder / "save.sav";
  std::string error;
  ASSERT_TRUE(eng::WriteFileAtomically(path, "a much longer first version", &error)) << error;
  EXPECT_EQ(Contents(path), "a much longer first version");

  // Going from long to short shows that no tail of the old content survives; the empty write after
  // it must still leave a file.
  ASSERT_TRUE(eng::WriteFileAtomically(path, "short", &error)) << error;
  EXPECT_EQ(Contents(path), "short");

  ASSERT_TRUE(eng::WriteFileAtomically(path, "", &error)) << error;
  EXPECT_EQ(Contents(path), "");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"save.sav"});
}

TEST(AtomicFileWrite, KeepsEveryByte) {
  TempFolder folder;
  std::string bytes(3 * 1024 * 1024 + 17, '\0');
  // The i / 251 term shifts the pattern every 251 bytes, so blocks that were swapped or repeated
  // would show. Byte 0 is 0, while byte 256 is 1792 + 1, which wraps to 1. The odd 17 bytes make
  // the last block a partial one.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  std::string error;
  ASSERT_TRUE(eng::WriteFileAtomically(folder / "big.bin", bytes, &error)) << error;
  EXPECT_EQ(Contents(folder / "big.bin"), bytes);
}

TEST(AtomicFileWrite, FailuresLeaveNothingBehind) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "taken");
  WriteByHand(folder / "taken" / "inside", "x");
  WriteByHand(folder / "plain", "not a folder");
  const struct {
    std::filesystem::path target;
    const char* message;
  } cases[] = {
      {folder / "taken", "not a regular file"},
      {folder / "missing" / "save.sav", "cannot create a temporary file"},
      {folder / "plain" / "save.sav", "cannot create a temporary file"},
      {folder.Path() / "", "no file name"},
  };
  // The targets are a folder, a file in a folder that does not exist, a file below a plain file,
  // and a path ending in a separator, which has no file name. None may create, change or remove
  // anything, as the listings afterwards confirm.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(eng::WriteFileAtomically(c.target, "new", &error)) << c.target;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.target << ": " << error;
  }
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"plain", "taken"}));
  EXPECT_EQ(Names(folder / "taken"), std::vector<std::string>{"inside"});
  EXPECT_EQ(Contents(folder / "plain"), "not a folder");
}

TEST(AtomicFileWrite, FailedWriteKeepsTheOldFile) {
  TempFolder folder;
  const auto path = folder / "save.sav";
  WriteByHand(path, "the good old save");

  // A file size limit makes the write stop part way, as a full disk would.
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  // Only the soft limit is lowered. The hard limit stays, so an ordinary process may raise the
  // soft one again.
  small.rlim_cur = 1000;
  // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write call return an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  // 5000 bytes against a limit of 1000 fail part way through. Limit and handler are put back
  // before the checks, so that test output and later tests are not bound by them.
  const bool written = eng::WriteFileAtomically(path, std::string(5000, 'n'), &error);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(Contents(path), "the good old save");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"save.sav"});
}

TEST(AtomicFileWrite, ReadOnlyFolderKeepsTheOldFile) {
  // Root may create files in a folder whatever its mode, so the failure wanted here would not
  // occur.
  if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
  TempFolder folder;
  const auto path = folder / "save.sav";
  WriteByHand(path, "old");
  // Read and search permission remain, so the old file can still be found; without write
  // permission no new name can be added to the folder.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::string error;
  EXPECT_FALSE(eng::WriteFileAtomically(path, "new", &error));
  // Write permission must return before the folder's entries can be removed again.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
  EXPECT_NE(error.find("cannot create a temporary file"), std::string::npos) << error;
  EXPECT_EQ(Contents(path), "old");
}

TEST(AtomicFileWrite, ReplacesOnlyARegularFile) {
  TempFolder folder;
  const auto fifo = folder / "fifo", link = folder / "link";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/null", link);
  for (const auto& path : {fifo, link}) {
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_FALSE(eng::WriteFileAtomically(path, "picture", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  // is_symlink looks at the link itself, so this shows it was neither replaced nor removed by the
  // refused write.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"fifo", "link"}));
}

TEST(AtomicFileRead, RefusesWhatItShouldNotRead) {
  TempFolder folder;
  WriteByHand(folder / "ten", "0123456789");
  std::string text = "unchanged";
  std::string error;
  // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9.
  EXPECT_TRUE(eng::ReadFile(folder / "ten", &text, &error, 10)) << error;
  EXPECT_EQ(text, "0123456789");

  text = "unchanged";
  EXPECT_FALSE(eng::ReadFile(folder / "ten", &text, &error, 9));
  EXPECT_NE(error.find("larger than the limit of 9 bytes"), std::string::npos) << error;
  EXPECT_FALSE(eng::ReadFile(folder / "absent", &text, &error));
  EXPECT_NE(error.find("absent"), std::string::npos) << error;
  EXPECT_FALSE(eng::ReadFile(folder.Path(), &text, &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_EQ(text, "unchanged");
}

TEST(AtomicFileRead, AFifoInThePlaceOfAFileIsRefusedWithoutWaiting) {
  TempFolder folder;
  const auto path = folder / "save.sav";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  std::string text;
  std::string error;
  // Opening a FIFO for reading normally blocks until a writer appears, so the read runs on its own
  // thread and can be timed. A future from std::async also waits in its destructor, so a stuck
  // reader has to be released before the test can return.
  auto reading = std::async(std::launch::async, [&] { return eng::ReadFile(path, &text, &error); });
  if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Lets a reader stuck in open() go, so the test can end.
    ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
    reading.wait();
    FAIL() << "reading a FIFO waited for a writer";
  }
  // get joins the result of the other thread, after which error may be read here.
  EXPECT_FALSE(reading.get());
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
