// The main of a folder's test program: runs the test named by the first argument in a private
// environment, passing it the remaining arguments as QtTest's own.

#include "testenv.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace QuorvTest {

namespace {
std::map<std::string, TestRunner>& Registry()
{
    static std::map<std::string, TestRunner> tests;
    return tests;
}

std::string TestName(const char* sourceFile)
{
    std::string name(sourceFile);
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}
} // namespace

bool RegisterTest(const char* sourceFile, TestRunner run)
{
    return Registry().emplace(TestName(sourceFile), run).second;
}

} // namespace QuorvTest

int main(int argc, char** argv)
{
    const auto& tests = QuorvTest::Registry();
    const auto test = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (test == tests.end()) {
        std::fprintf(stderr, "Usage: %s TEST [QtTest options]\nTests:\n", argv[0]);
        for (const auto& entry : tests)
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    QuorvTest::IsolateEnvironment();
    return test->second(argc - 1, args.data());
}
