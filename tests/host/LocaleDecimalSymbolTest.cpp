// The decimal symbol comes from the user's locale without touching the process's own.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "LocaleDecimalSymbol.h"

using plat::host::localeDecimalSymbol;

namespace {

class LocaleDecimalSymbolTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"}) unsetenv(name);
    }
    void TearDown() override {
        if (!localeDir.empty()) std::filesystem::remove_all(localeDir);
    }

    // Compiles a locale into a private folder (the machine need not have it installed) and
    // points the environment at it. False when this machine cannot compile locales.
    bool useCompiledLocale(const std::string& source, const std::string& name) {
        char pattern[] = "/tmp/host-locale-XXXXXX";
        if (!mkdtemp(pattern)) return false;
        localeDir = pattern;
        const std::string command = "localedef -i " + source + " -f UTF-8 " + localeDir + "/" + name + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 || !std::filesystem::exists(localeDir + "/" + name)) return false;
        setenv("LOCPATH", localeDir.c_str(), 1);
        setenv("LC_ALL", name.c_str(), 1);
        return true;
    }

    std::string localeDir;
};

TEST_F(LocaleDecimalSymbolTest, CommaLocaleGivesCommaAndLeavesTheProcessLocaleAlone) {
    if (!useCompiledLocale("de_DE", "de_DE.UTF-8")) GTEST_SKIP() << "localedef cannot build de_DE here";
    EXPECT_EQ(localeDecimalSymbol(), ",");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST_F(LocaleDecimalSymbolTest, FallsBackToPointWhenTheLocaleCannotBeLoaded) {
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(localeDecimalSymbol(), ".");
}

TEST_F(LocaleDecimalSymbolTest, PlainEnvironmentGivesPoint) { EXPECT_EQ(localeDecimalSymbol(), "."); }

}  // namespace
