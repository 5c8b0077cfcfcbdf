#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/store/XdgFolder.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(XdgFolderTest, AnAbsoluteVariableWinsAndAnythingElseFallsBackBelowHome) {
    struct Case { const char* xdg; const char* expected; };
    const Case cases[] = {
        {"/var/xdg", "/var/xdg"},
        {"relative/xdg", "/home/rider/.cache"},  // a relative value is not a base folder
        {"", "/home/rider/.cache"},
        {nullptr, "/home/rider/.cache"},
    };
    ScopedEnv home("HOME", "/home/rider");
    for (const Case& c : cases) {
        ScopedEnv xdg("SKARVELO_TEST_XDG", c.xdg);
        EXPECT_EQ(engine::XdgFolder("SKARVELO_TEST_XDG", ".cache").string(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(XdgFolderTest, WithoutHomeTheAccountsOwnFolderIsUsed) {
    ScopedEnv xdg("SKARVELO_TEST_XDG", nullptr);
    ScopedEnv home("HOME", "");
    const std::string folder = engine::XdgFolder("SKARVELO_TEST_XDG", ".local/share").string();
    EXPECT_NE(folder, ".local/share");
    EXPECT_EQ(folder.front(), '/');
    EXPECT_EQ(folder.substr(folder.size() - 12), ".local/share");
}

}  // namespace
