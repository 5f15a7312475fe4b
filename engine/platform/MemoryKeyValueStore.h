#pragma once

#include "engine/platform/KeyValueStore.h"

#include <map>

namespace Engine {

// The store in memory, for tests. It keeps what was saved apart from what was
// only written, so a test can drop the unsaved writes as a killed game would.
class MemoryKeyValueStore final : public IKeyValueStore {
public:
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    bool IsFailingToSave() const override { return savesFail; }
    // Makes every save fail (keeping the writes readable), as a full device would.
    void SetSavesFail(bool fail) { savesFail = fail; }

    int SaveCount() const { return saveCount; }
    // True when every write has been saved.
    bool IsSaved() const { return current == saved; }
    // Back to the state of the last save.
    void DiscardUnsaved() { current = saved; }

protected:
    std::optional<StoredValue> Read(std::string_view key) const override;
    void Write(std::string_view key, StoredValue value) override;

private:
    using Map = std::map<std::string, StoredValue, std::less<>>;
    Map current;
    Map saved;
    int saveCount = 0;
    bool savesFail = false;
};

} // namespace Engine
