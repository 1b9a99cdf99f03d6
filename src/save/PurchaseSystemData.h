#pragma once
// PurchaseSystemData: the user file's last block, a text and a list of texts (UTF-8, int32
// lengths), kept as read and written back unchanged. A new game holds an empty text and an
// empty list. Lengths and counts are checked against the block's bytes.
#include <string>
#include <vector>

#include "core/DataStream.h"
#include "core/SaveDataInterfaces.h"

namespace Morvane {

struct PurchaseSystemData {
    std::string text;
    std::vector<std::string> texts;

    Bytes GetBytes(int = 0) const;
    int GetSize() const { return 0; }
    bool SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset);
    bool operator==(const PurchaseSystemData&) const = default;
};

class PurchaseSystemDataAccessor : public SaveDataAccessor<PurchaseSystemData> {
public:
    const std::string& Text() const { return _data.text; }
    void Text(const std::string& value) { _data.text = value; }
    bool Contains(const std::string& value) const;
    // Adds the text unless the list holds it already; true when it was added.
    bool AddIfAbsent(const std::string& value);
};

}  // namespace Morvane
