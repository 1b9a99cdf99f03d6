/*
 * Supplies the setting keys as one shared read-only vector.
 */
#include "startup/KnownSettings.h"

namespace Morvane {

const std::vector<std::string>& KnownSettingKeys() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // A comma left out between two entries would silently join them into one key. Entries ending
    // in a dot are prefixes, so a plain equality test misses the keys below them.
    static const std::vector<std::string> keys = {
        "adverts.answer_timeout_seconds", "adverts.default_placement", "adverts.game_id", "adverts.ready.",
        "adverts.result.", "adverts.show_seconds", "adverts.supported", "analytics.event_file", "android.sdk_int",
        "app.package_name", "app.store_review_url", "app.version", "content_server.bucket",
        "content_server.endpoint", "content_server.project", "debug.development", "debug.menu_patterns",
        "device.free_storage_bytes",
        "http.connect_timeout_seconds", "http.low_speed_bytes_per_second", "http.low_speed_seconds", "layers.user",
        "microphone.devices", "microphone.wav_files", "notifications.enabled", "notifications.plugin_class",
        "permissions.", "quality.level", "quality.names", "save.cipher_password", "save.cipher_salt",
        "store.app_link", "store.web_link", "transfer.work_iv", "transfer.work_key", "transfer.work_xor",
        "transfer_service.endpoint"};
    return keys;
}

}  // namespace Morvane
