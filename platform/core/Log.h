#pragma once
// The game's log: one line per message on stderr, and kept in memory so tests can read what was said.
#include <string>
#include <vector>

namespace platform {

class Log {
public:
    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);
    // Says `line` the first time `key` is seen, never again.
    static void WarningOnce(const std::string& key, const std::string& line);
    static const std::vector<std::string>& Lines();
    static int ErrorCount();
    static void Clear();
    // Headless tests keep stderr quiet; lines are still recorded.
    static void SetEcho(bool echo);
};

}  // namespace platform
