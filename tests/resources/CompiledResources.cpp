/*
 * Compiles and parses the resource script, keeping either the entries or the error text in statics
 * that later suites reuse, so a failed compile is not retried.
 */
#include "CompiledResources.h"

#include "ResourceCompiler.h"

void CompiledResources::SetUpTestSuite() {
    if (entries_ || error_) return;
    try {
        const auto bytes = compileResourceScript(SHOWCASE_WINDRES, SHOWCASE_RESOURCE_SCRIPT);
        entries_ = parseResFile(bytes);
    } catch (const std::exception& e) {
        error_ = e.what();
    }
}

void CompiledResources::SetUp() {
    // A fatal failure here keeps the test body from running, so resources() is not read while
    // entries_ is empty.
    if (error_) FAIL() << *error_;
}

const ResEntry* CompiledResources::only(ResType type, const ResId& name) {
    const ResEntry* found = nullptr;
    int count = 0;
    for (const ResEntry* e : entriesOfType(resources(), type)) {
        if (e->name.ordinal != name.ordinal || e->name.name != name.name) continue;
        found = e;
        ++count;
    }
    EXPECT_EQ(count, 1) << "resources of type " << static_cast<int>(type) << " with the wanted name";
    return count == 1 ? found : nullptr;
}
