/*
 * Forwards preference calls to the one installed store through a pointer shared by the whole
 * process. The pointer does not own the store, so Use(nullptr) has to come before the store is
 * destroyed, as the runtime's destructor does.
 */
#include "platform/store/PlayerPrefs.h"

#include "platform/store/SettingsStore.h"

namespace platform {
namespace {
SettingsStore* g_store = nullptr;
}

void PlayerPrefs::Use(SettingsStore* store) { g_store = store; }
SettingsStore* PlayerPrefs::Store() { return g_store; }

int PlayerPrefs::GetInt(const std::string& key, int def) { return g_store ? g_store->GetInt(key, def) : def; }

float PlayerPrefs::GetFloat(const std::string& key, float def) {
    return g_store ? g_store->GetFloat(key, def) : def;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    return g_store ? g_store->GetString(key, def) : def;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    if (g_store) g_store->SetInt(key, value);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (g_store) g_store->SetFloat(key, value);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (g_store) g_store->SetString(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) { return g_store && g_store->HasKey(key); }

}  // namespace platform

namespace platform {
void PlayerPrefs::BeginBatch() {
    if (SettingsStore* s = Store()) s->BeginBatch();
}
void PlayerPrefs::EndBatch() {
    // The store is looked up again here. One installed in mid-batch ignores this call at depth 0,
    // and the replaced one commits its open batch when destroyed.
    if (SettingsStore* s = Store()) s->EndBatch();
}
}  // namespace platform
