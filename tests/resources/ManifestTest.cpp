/*
 * Tests the application manifest inside the compiled resources by parsing it anew in each test and
 * looking at the element tree. Two tests walk a path of local names to one element and compare its
 * full attribute set, one pins the top-level children, and one searches the whole tree for
 * elements that must not appear. Matching on local names makes the checks independent of namespace
 * prefixes.
 */
#include "CompiledResources.h"
#include "XmlTree.h"

#include <functional>
#include <string>

namespace {

class Manifest : public CompiledResources {
protected:
    static XmlElement document() {
        const ResEntry* e = only(ResType::Manifest, ResId{1, {}});
        // ASSERT macros work only in functions returning void, so a missing manifest is reported
        // by throwing, which fails the calling test.
        if (!e) throw std::runtime_error("no manifest resource 1");
        EXPECT_EQ(e->language, kLangEnglishUs);
        return parseXml({reinterpret_cast<const char*>(e->data.data()), e->data.size()});
    }

    // The one element at the end of a path of local names, or a failed test.
    static const XmlElement* single(const XmlElement& from, std::initializer_list<std::string_view> path) {
        // The pointer returned leads into the tree passed in, so callers keep the root in a local
        // variable for as long as they use the result.
        const XmlElement* at = &from;
        for (std::string_view step : path) {
            const auto found = at->childrenNamed(step);
            EXPECT_EQ(found.size(), 1u) << "<" << step << "> under <" << at->name << ">";
            // The EXPECT above has already recorded the failure; null lets the caller stop, and it
            // keeps found[0] from being read when nothing matched.
            if (found.size() != 1) return nullptr;
            at = found[0];
        }
        return at;
    }
};

TEST_F(Manifest, DeclaresOnlyTheDependencyAndTrustInfo) {
    EXPECT_EQ(entriesOfType(resources(), ResType::Manifest).size(), 1u);
    const XmlElement root = document();
    EXPECT_EQ(root.localName(), "assembly");
    // Looks before calling at(), which would throw on a missing attribute instead of giving a
    // readable mismatch.
    EXPECT_EQ(root.attributes.count("manifestVersion") ? root.attributes.at("manifestVersion") : "", "1.0");
    std::vector<std::string> names;
    for (const XmlElement& c : root.children) names.emplace_back(c.localName());
    EXPECT_EQ(names, (std::vector<std::string>{"dependency", "trustInfo"}));
}

TEST_F(Manifest, DependsOnCommonControlsVersionSix) {
    const XmlElement root = document();
    const XmlElement* identity = single(root, {"dependency", "dependentAssembly", "assemblyIdentity"});
    ASSERT_NE(identity, nullptr);
    const std::map<std::string, std::string> expected = {
        {"type", "win32"},
        {"name", "Microsoft.Windows.Common-Controls"},
        {"version", "6.0.0.0"},
        {"publicKeyToken", "6595b64144ccf1df"},
        {"language", "*"},
        {"processorArchitecture", "*"},
    };
    // Comparing whole maps also fails on an attribute that is not listed, not just on a wrong or
    // missing one.
    EXPECT_EQ(identity->attributes, expected);
}

TEST_F(Manifest, RunsAsInvokerWithoutUiAccess) {
    const XmlElement root = document();
    const XmlElement* level =
        single(root, {"trustInfo", "security", "requestedPrivileges", "requestedExecutionLevel"});
    ASSERT_NE(level, nullptr);
    const std::map<std::string, std::string> expected = {{"level", "asInvoker"}, {"uiAccess", "false"}};
    EXPECT_EQ(level->attributes, expected);
}

// Declaring either would change how Windows scales and treats the window.
TEST_F(Manifest, ClaimsNoDpiAwarenessAndNoSupportedOsList) {
    const XmlElement root = document();
    std::vector<std::string> offending;
    // A std::function gives the lambda a name it can call itself by, so elements at every depth
    // are visited.
    const std::function<void(const XmlElement&)> walk = [&](const XmlElement& e) {
        const std::string_view n = e.localName();
        if (n == "dpiAware" || n == "dpiAwareness" || n == "supportedOS" || n == "compatibility" ||
            n == "windowsSettings")
            offending.emplace_back(n);
        for (const XmlElement& c : e.children) walk(c);
    };
    walk(root);
    EXPECT_TRUE(offending.empty()) << "found <" << (offending.empty() ? "" : offending.front()) << ">";
}

}  // namespace
