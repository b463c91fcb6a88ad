// The main function of a test batch: runs the one test program named by the
// first argument, with the remaining arguments as its Qt Test options. The
// choice is kept in QM_TEST_BATCH for child processes, which tests start
// through QCoreApplication::applicationFilePath() with their own arguments.
#include "test_batch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace qm_test_batch {
namespace {
struct Entry
{
    const char* name;
    TestMain testMain;
};

std::vector<Entry>& registry()
{
    static std::vector<Entry> entries;
    return entries;
}

TestMain find(const char* name)
{
    for (const Entry& entry : registry()) {
        if (std::strcmp(entry.name, name) == 0)
            return entry.testMain;
    }
    return nullptr;
}
} // namespace

Registration::Registration(const char* name, TestMain testMain)
{
    registry().push_back({name, testMain});
}
} // namespace qm_test_batch

int main(int argc, char* argv[])
{
    using namespace qm_test_batch;
    const char* selected = nullptr;
    std::vector<char*> arguments(argv, argv + argc);
    if (argc > 1 && find(argv[1])) {
        selected = argv[1];
        arguments.erase(arguments.begin() + 1);
        setenv("QM_TEST_BATCH", selected, 1);
    } else if (const char* inherited = std::getenv("QM_TEST_BATCH"); inherited && find(inherited)) {
        selected = inherited;
    }
    if (!selected) {
        std::fprintf(stderr, "Usage: %s <test> [Qt Test options]\nTests:", argv[0]);
        for (const Entry& entry : registry())
            std::fprintf(stderr, " %s", entry.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The application name comes from argv[0]: keep it the test's own name,
    // as if the test were its own program.
    std::string programName(argv[0]);
    const std::string::size_type slash = programName.rfind('/');
    programName =
        (slash == std::string::npos ? std::string() : programName.substr(0, slash + 1)) + selected;
    arguments[0] = programName.data();
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    return find(selected)(count, arguments.data());
}
