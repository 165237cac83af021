// The real game started in a folder it cannot write to: it runs, and leaves
// the folder as it found it. Run as root, the game is started as nobody, so
// that the folder's permissions bind it.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "tests/hardening/file_state.h"
#include "tests/support/fixture.h"

namespace tuko::testing {
namespace {

using std::filesystem::perms;

TEST(Read_only_folder, GameRunsAndWritesNothingThere) {
    Temp_dir top;
    const std::string folder = top / "game";
    const std::string runtime = top / "runtime";
    std::filesystem::create_directory(folder);
    std::filesystem::create_directory(runtime);
    Write_map(folder + "/mups.mp",
              Level_of({"#######", "#@ $ .#", "#     #", "#     #", "#     #", "#######"}));
    std::filesystem::permissions(folder + "/mups.mp", perms(0444));
    std::filesystem::permissions(folder, perms(0555));
    std::filesystem::permissions(runtime, perms(0700));

    uid_t uid = getuid();
    gid_t gid = getgid();
    std::string program = TUKO_GAME;
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        ASSERT_EQ(chown(runtime.c_str(), uid, gid), 0);
        // nobody must reach the folder, and the game, through the temporary one above it.
        program = Copy_for_other_users(TUKO_GAME, top);
    }
    // Under the sanitizers, their suppression files where nobody can read them.
    std::vector<std::pair<std::string, std::string>> sanitizers;
    if (geteuid() == 0)
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS"})
            sanitizers.emplace_back(name, Sanitizer_options_for_other_users(name, top));
    const File_state map_before = State_of(folder + "/mups.mp");
    const File_state folder_before = State_of(folder);
    const std::string log = top / "stderr.txt";
    const std::string no_bus = No_session_bus_address();

    const pid_t game = fork();
    if (game == 0) {
        if (chdir(folder.c_str()) != 0) _exit(120);
        if (freopen(log.c_str(), "w", stderr) == nullptr) _exit(121);
        if (geteuid() == 0 && (setgid(gid) != 0 || setuid(uid) != 0)) _exit(122);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("HOME", folder.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", no_bus.c_str(), 1);
        for (const auto& [name, options] : sanitizers)
            if (!options.empty()) setenv(name.c_str(), options.c_str(), 1);
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            unsetenv(name);
        execl(program.c_str(), "tuko", static_cast<char*>(nullptr));
        _exit(123);
    }
    ASSERT_GT(game, 0);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    int status = 0;
    const pid_t ended = waitpid(game, &status, WNOHANG);
    if (ended == 0) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
    }
    std::ifstream err(log);
    const std::string errors{std::istreambuf_iterator<char>(err), {}};

    EXPECT_EQ(ended, 0) << "the game ended within a second, status " << status << ":\n" << errors;
    EXPECT_EQ(State_of(folder + "/mups.mp"), map_before);
    EXPECT_EQ(State_of(folder), folder_before);
    std::filesystem::permissions(folder, perms(0755));
}

}  // namespace
}  // namespace tuko::testing
