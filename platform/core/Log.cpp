/*
 * Collects log lines in memory for later reading and, while echo is on, also prints them to
 * stderr. Errors are counted as well.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <set>

namespace platform {
namespace {
std::vector<std::string> g_lines;
std::set<std::string> g_onceKeys;
int g_errors = 0;
bool g_echo = true;

void Say(const char* prefix, const std::string& line) {
    // Drops the oldest 5000 lines once there are more than 10000, so the list never holds more
    // than 10001.
    if (g_lines.size() > 10000) g_lines.erase(g_lines.begin(), g_lines.begin() + 5000);
    g_lines.push_back(line);
    if (g_echo) std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}
}  // namespace

void Log::Info(const std::string& line) { Say("", line); }
void Log::Warning(const std::string& line) { Say("warning: ", line); }
void Log::Error(const std::string& line) {
    ++g_errors;
    Say("error: ", line);
}
// Only the key decides: a second call with the same key is dropped even if its line differs, until
// Clear forgets the keys.
void Log::WarningOnce(const std::string& key, const std::string& line) {
    if (g_onceKeys.insert(key).second) Warning(line);
}
const std::vector<std::string>& Log::Lines() { return g_lines; }
int Log::ErrorCount() { return g_errors; }
void Log::Clear() {
    g_lines.clear();
    g_onceKeys.clear();
    g_errors = 0;
}
void Log::SetEcho(bool echo) { g_echo = echo; }

}  // namespace platform
